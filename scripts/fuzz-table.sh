#!/usr/bin/env bash
# Prints a Markdown table of a fuzz campaign from its libFuzzer logs:
#   scripts/fuzz-table.sh BUILD_DIR HARNESS...
# Edges are the coverage counts when the corpus was loaded and at the end;
# findings are the inputs written to BUILD_DIR/findings/ for the harness.
set -euo pipefail
build=$1
shift
echo "| Harness | Execs | Exec/s | Edges (start → end) | Findings |"
echo "|---|---:|---:|---|---:|"
for harness in "$@"; do
  log=$build/logs/$harness.log
  [[ -f $log ]] || { echo "| $harness | no log | | | |"; continue; }
  execs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
  speed=$(awk '/stat::average_exec_per_sec/ {print $2}' "$log")
  start=$(awk '/INITED cov:/ {for (i = 1; i < NF; ++i) if ($i == "cov:") print $(i + 1); exit}' "$log")
  end=$(awk '/ cov: / {for (i = 1; i < NF; ++i) if ($i == "cov:") last = $(i + 1)} END {print last}' "$log")
  findings=$(find "$build/findings" -maxdepth 1 -name "$harness-*" 2>/dev/null | wc -l)
  echo "| $harness | ${execs:-?} | ${speed:-?} | ${start:-?} → ${end:-?} | $findings |"
done
