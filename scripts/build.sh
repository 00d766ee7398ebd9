#!/usr/bin/env bash
# Configures and builds everything into build/ (Release with debug info).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# Under CI (CI=true) every warning is an error.
werror=OFF
[[ ${CI:-} == true ]] && werror=ON
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELDOR_WERROR=$werror >/dev/null
cmake --build "$root/build"
