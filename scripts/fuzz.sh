#!/usr/bin/env bash
# The fuzz harnesses of fuzz/ under libFuzzer (clang, address and
# undefined-behaviour checks), built into build-fuzz/.
#
#   scripts/fuzz.sh build                    installs clang if missing, builds every harness
#   scripts/fuzz.sh run HARNESS [SECONDS]    fuzzes one harness (default 60 s, at most 10^7
#                                            executions) from its corpus
#   scripts/fuzz.sh campaign [SECONDS] [N]   runs every harness (default 1800 s each), N at a
#                                            time (default 2), logs in build-fuzz/logs/, and
#                                            prints a table of executions, speed, edges, findings
#   scripts/fuzz.sh merge HARNESS [DIR...]   minimises (to the fewest inputs covering every edge) the
#                                            kept corpus, the work corpus and any
#                                            further folders into tests/fuzz/corpus/HARNESS
#
# Files named regression-* in the kept corpus (inputs of past findings)
# survive every merge.
# New inputs go to build-fuzz/corpus/HARNESS (not in the tree); a crash
# input is written to build-fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
limits=(-timeout=1 -rss_limit_mb=512)

harness_program() {
  local program=$build/bin/fuzz_$1
  [[ -x $program ]] || { echo "no harness $1 (run: scripts/fuzz.sh build)" >&2; exit 2; }
  echo "$program"
}

case ${1:-} in
  build)
    "$root/scripts/setup.sh" fuzz
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKELDOR_FUZZ=ON -DKELDOR_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" --target keldor_fuzz -j2
    ;;
  run)
    program=$(harness_program "${2:?harness name}")
    work=$build/corpus/$2
    mkdir -p "$work" "$build/findings"
    "$program" "${limits[@]}" -max_total_time="${3:-60}" -runs=10000000 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$2-" "$work" "$root/tests/fuzz/corpus/$2"
    ;;
  campaign)
    mkdir -p "$build/logs"
    harnesses=$(cd "$build/bin" && ls fuzz_* | sed 's/^fuzz_//')
    printf '%s\n' $harnesses | xargs -P "${3:-2}" -I{} sh -c \
      '"$0" run {} "$1" > "$2/logs/{}.log" 2>&1; echo "finished {} (status $?)"' "$root/scripts/fuzz.sh" "${2:-1800}" "$build"
    "$root/scripts/fuzz-table.sh" "$build" $harnesses
    ;;
  merge)
    program=$(harness_program "${2:?harness name}")
    kept=$root/tests/fuzz/corpus/$2
    merged=$(mktemp -d)
    mkdir -p "$kept" "$build/corpus/$2"
    "$program" "${limits[@]}" -merge=1 -use_counters=0 "$merged" "$kept" "$build/corpus/$2" "${@:3}"
    find "$kept" -type f ! -name 'regression-*' -delete
    cp "$merged"/* "$kept"/
    rm -rf "$merged"
    ;;
  *)
    sed -n '2,18p' "$0" >&2
    exit 2
    ;;
esac
