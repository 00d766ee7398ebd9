#!/usr/bin/env bash
# Runs keldor-run on every examples/*.kd4d and compares the report, plot-data
# and run-notes files byte for byte with a saved baseline, so that a change
# meant to leave results alone can be shown to do so.
#   scripts/check-example-outputs.sh --save [DIR]   record the baseline
#   scripts/check-example-outputs.sh [DIR]          compare with it
# DIR defaults to build/example-baseline; keldor-run is taken from build/bin/
# (override with KELDOR_RUN=path).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${KELDOR_RUN:-$root/build/bin/keldor-run}
save=false
if [[ ${1:-} == --save ]]; then save=true; shift; fi
baseline=${1:-$root/build/example-baseline}
[[ -x $program ]] || { echo "no keldor-run at $program (build it first)" >&2; exit 2; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for example in "$root"/examples/*.kd4d; do
  # The exit status is part of what is compared: an input error stays one.
  status=0
  "$program" "$example" --out-dir "$out" >/dev/null 2>&1 || status=$?
  echo "$status" >"$out/$(basename "$example" .kd4d).status"
done

if $save; then
  rm -rf "$baseline"
  mkdir -p "$baseline"
  cp "$out"/* "$baseline"/
  echo "baseline of $(ls "$baseline" | wc -l) files saved in $baseline"
  exit 0
fi

[[ -d $baseline ]] || { echo "no baseline in $baseline (run with --save first)" >&2; exit 2; }
if diff -r -q "$baseline" "$out"; then
  echo "all $(ls "$out" | wc -l) example output files are byte-identical to $baseline"
else
  echo "example outputs differ from $baseline" >&2
  exit 1
fi
