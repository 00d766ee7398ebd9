#!/usr/bin/env bash
# Analyses per second of keldor-run in a batch: COPIES copies of the speed
# example (bench/data/speed_pile_wall_sand_si.kd4d) in one call with
# --jobs JOBS --quiet, timed ROUNDS times; prints each round and the median.
#   bench/batch_speed.sh [COPIES [JOBS [ROUNDS]]]   (defaults 1000 2 5)
# keldor-run is taken from build/ (override with KELDOR_RUN=path).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${KELDOR_RUN:-$root/build/bin/keldor-run}
copies=${1:-1000}
jobs=${2:-2}
rounds=${3:-5}
[[ -x $program ]] || { echo "no keldor-run at $program (build it first)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data" "$work/out"
for i in $(seq -w 1 "$copies"); do cp "$root/bench/data/speed_pile_wall_sand_si.kd4d" "$work/data/wall_$i.kd4d"; done

# One untimed call first, so the program and the files are in the page cache.
"$program" --jobs "$jobs" --quiet --out-dir "$work/out" "$work"/data/*.kd4d >/dev/null
rates=()
for round in $(seq "$rounds"); do
  start=$(date +%s%N)
  "$program" --jobs "$jobs" --quiet --out-dir "$work/out" "$work"/data/*.kd4d >/dev/null
  end=$(date +%s%N)
  rate=$(awk -v n="$copies" -v ns="$((end - start))" 'BEGIN { printf "%.0f", n / (ns / 1e9) }')
  rates+=("$rate")
  awk -v r="$round" -v n="$copies" -v ns="$((end - start))" -v rate="$rate" \
    'BEGIN { printf "round %d: %d analyses in %.3f s, %d per second\n", r, n, ns / 1e9, rate }'
done
median=$(printf '%s\n' "${rates[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "median: $median analyses per second (--jobs $jobs, $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg))"
