#!/usr/bin/env bash
# Increment study: analyses one data file with several increment counts over
# the same wall length and prints, per block, the head deflection and the
# largest moment for each increment length (after scripts/build.sh):
#
#   bench/increment_study.sh FILE.kd4d [NI ...]
#
# Without NI values the file's own NI is halved in length three times
# (NI, 2 NI, 4 NI, 8 NI; counts above the engine's 407 are skipped). Every
# station number of the file (restraints, FROM-TO rows, user p-y sets,
# moment-EI curves) is scaled with NI, so each NI must place all of them on
# whole stations. Loads and springs of FROM-TO rows that cover several
# stations are per-station shares of a distributed value and are scaled
# with H; single-station rows (anchors, point loads) and EI, axial loads,
# depths and soil data are kept. Records must be one per line, as the
# desktop program writes them. The "order" columns give the observed order
# of convergence, log2 of the ratio of successive changes, where NI doubles.
# KELDOR_RUN overrides the program (default build/bin/keldor-run).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${KELDOR_RUN:-$root/build/bin/keldor-run}
max_increments=407

if [[ $# -lt 1 ]]; then
  echo "usage: $0 FILE.kd4d [NI ...]" >&2
  exit 2
fi
data=$1
shift
[[ -r $data ]] || { echo "$0: cannot read data file '$data'" >&2; exit 2; }
[[ -x $program ]] || { echo "$0: no program '$program' (run scripts/build.sh first)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The first block's NI (third line of the file: NI H YMAX TOL HFREE).
base_ni=$(awk 'NR == 3 { sub(/\r$/, ""); print $1; exit }' "$data")
[[ $base_ni =~ ^[0-9]+$ && $base_ni -gt 0 ]] || { echo "$0: $data, line 3: NI '$base_ni' is not a positive integer" >&2; exit 2; }
if [[ $# -gt 0 ]]; then
  counts=("$@")
else
  counts=()
  for f in 1 2 4 8; do (( base_ni * f <= max_increments )) && counts+=($((base_ni * f))); done
fi

# Rewrites the data file on stdin for NI = new_ni; fails naming the line
# of a record it cannot read or a station that falls between stations.
rewrite() {
  awk -v new_ni="$1" -v file="$data" '
    function fail(msg) { printf "%s, line %d: %s\n", file, p, msg > "/dev/stderr"; failed = 1; exit 1 }
    function record(need) {
      if (p > n) fail("the file ends inside a block")
      k = split(line[p], f)
      if (k < need) fail("expected " need " items, found " k " (records must be one per line)")
    }
    function copy() { record(0); out[++m] = line[p++] }
    function copy_rows(count,   i) { for (i = 0; i < count; ++i) copy() }
    function station(s,   t) {
      t = s * scale
      if (t != int(t)) fail("station " s " does not fall on a station with NI = " new_ni)
      return t
    }
    function emit(k,   i, s) { s = f[1]; for (i = 2; i <= k; ++i) s = s " " f[i]; out[++m] = s; ++p }
    # A FROM-TO row spreads its load or spring over several stations
    # unless it is a constant row on one station.
    function spread(from, to, kcont) { return !(from == to && kcont == 1 && previous_kcont == 1) }
    { sub(/\r$/, ""); line[++n] = $0 }
    END {
      if (failed) exit 1
      p = 1
      while (p <= n) {
        copy()                                            # R1 title
        record(9); IUNITS = f[1]; NBC = f[2]; NEIS = f[3]; NPYMOD = f[4]; KOUTPT = f[5]
        KPYOP = f[6]; NPYSET = f[7]; NSTAGE = f[8]; NMEI = f[9]; copy()
        record(5); scale = new_ni / f[1]
        f[2] = sprintf("%.10g", f[2] / scale); f[1] = new_ni; emit(5)   # R3
        for (r = 0; r < NBC; ++r) { record(4); f[2] = station(f[2]); emit(4) }     # R4
        if (NEIS > 0) {
          for (r = 0; r < NEIS; ++r) { record(4); f[1] = station(f[1]); f[2] = station(f[2]); emit(4) }  # R5
          record(1); rows = f[1]; copy(); previous_kcont = 1                       # R6
          for (r = 0; r < rows; ++r) {
            record(6)
            if (spread(f[2], f[3], f[1])) { f[4] = sprintf("%.10g", f[4] / scale); f[5] = sprintf("%.10g", f[5] / scale) }
            previous_kcont = f[1]; f[2] = station(f[2]); f[3] = station(f[3]); emit(6)
          }
          record(1); rows = f[1]; copy(); previous_kcont = 1                       # R7
          for (r = 0; r < rows; ++r) {
            record(5)
            if (spread(f[1], f[2], f[3])) { f[4] = sprintf("%.10g", f[4] / scale); f[5] = sprintf("%.10g", f[5] / scale) }
            previous_kcont = f[3]; f[1] = station(f[1]); f[2] = station(f[2]); emit(5)
          }
          copy_rows(NPYMOD)                                                        # R8
          if (KOUTPT == 1) { record(1); rows = f[1]; copy(); copy_rows(rows) }     # R9
          if (KOUTPT >= 2 || KPYOP == 2) {
            copy(); copy()                                                         # R10, R11
            record(1); rows = f[1]; copy(); copy_rows(rows)                        # R12
            record(1); rows = f[1]; copy(); copy_rows(3 * rows)                    # R13
          }
        }
        if (NPYSET > 0 && KPYOP <= 2) {
          for (r = 0; r < NPYSET; ++r) { record(4); rows = f[2]; f[1] = station(f[1]); emit(4); copy_rows(rows) }  # R14
        }
        for (r = 0; r < NMEI; ++r) {
          record(3); rows = f[3]; f[1] = station(f[1]); f[2] = station(f[2]); emit(3); copy_rows(rows)  # R15
        }
        record(1); KNEXT = f[1]; copy()                                           # R16
        if (KNEXT == 0 || (KNEXT != 9 && KNEXT >= NSTAGE)) break
      }
      for (i = 1; i <= m; ++i) print out[i]
    }'
}

# Per block: the head deflection (the run summary's largest deflection when
# it lies at depth 0, five digits; else the first results row of the
# plot-data file, four digits) and the summary's largest moment.
block_results() {
  paste -d' ' \
    <(awk '/largest deflection/ { print $3, $7 } /largest moment/ { print $3, $4 }' "$work/summary.txt" | paste -d' ' - -) \
    <(awk 'NF == 3 && $0 !~ /\./ { rows = $2; units = $3; block++; next }
           rows > 0 && NF == 5 { if (first != block) { print $2, units; first = block }; rows-- }' "$work/study.kd4p")
}

for ni in "${counts[@]}"; do
  [[ $ni =~ ^[0-9]+$ && $ni -ge 1 && $ni -le $max_increments ]] || { echo "$0: NI '$ni' must lie between 1 and $max_increments" >&2; exit 2; }
  rewrite "$ni" < "$data" > "$work/study.kd4d"
  "$program" "$work/study.kd4d" --out-dir "$work" > "$work/summary.txt" 2> "$work/console.txt" || {
    echo "$0: NI $ni: the analysis stopped" >&2; cat "$work/console.txt" "$work/summary.txt" >&2; exit 1; }
  # block NI head moment moment-unit IUNITS
  block_results | awk -v ni="$ni" '{ print NR, ni, ($2 == 0 ? $1 : $5), $3, $4, $6 }'
done > "$work/rows.txt"

length=$(awk 'NR == 3 { sub(/\r$/, ""); printf "%.10g", $1 * $2; exit }' "$data")
printf '%s\n' "$data"
printf '%-5s %-5s %5s %10s %12s %6s %12s %-6s %6s\n' block units NI H "head defl." order "max moment" "" order
sort -k1,1n -k2,2n -s "$work/rows.txt" | awk -v L="$length" '
  function abs(x) { return x < 0 ? -x : x }
  function order(a, b, c) { return (a != b && b != c) ? sprintf("%.2f", log(abs(a - b) / abs(b - c)) / log(2)) : "-" }
  {
    if ($1 != block) { count = 0; block = $1 }
    d[++count] = $3; mo[count] = $4; n_of[count] = $2
    od = om = "-"
    if (count >= 3 && n_of[count] == 2 * n_of[count - 1] && n_of[count - 1] == 2 * n_of[count - 2]) {
      od = order(d[count - 2], d[count - 1], d[count]); om = order(mo[count - 2], mo[count - 1], mo[count])
    }
    units = $6 == 1 ? "lb,in" : ($6 == 2 ? "kN,m" : "F,L")
    head = $3 ~ /E/ ? sprintf("%.3e", $3) : $3
    printf "%-5d %-5s %5d %10.6g %12s %6s %12s %-6s %6s\n", $1, units, $2, L / $2, head, od, $4, $5, om
  }'
