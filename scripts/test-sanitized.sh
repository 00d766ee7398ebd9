#!/usr/bin/env bash
# Builds the tests with address and undefined-behaviour checks (gcc) into
# build-sanitized/ and runs them; the first report of either check fails
# the test that made it. Warnings are held by the ordinary build: under the
# checks gcc warns falsely (maybe-uninitialized inside std::regex), so they
# are not errors here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-sanitized
"$root/scripts/setup.sh"
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELDOR_WERROR=OFF \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" \
  >/dev/null
cmake --build "$build" -j2
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir "$build" --output-on-failure -j2
