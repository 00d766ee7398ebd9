#!/usr/bin/env bash
# Runs the validation cases of examples/validation/ with keldor-run, computes
# each closed form and each hand-worked p-y point independently (awk), prints
# the comparison and rewrites the generated tables of docs/validation.md.
#
#   scripts/validation.sh              builds with scripts/build.sh, then runs
#   KELDOR_RUN=/path/keldor-run scripts/validation.sh   uses that program as is
#
# Exit status 0 when every case ran (whatever the differences show), 1 when a
# case could not be run or read.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cases="$root/examples/validation"
manual="$root/docs/validation.md"

if [[ -z "${KELDOR_RUN:-}" ]]; then
  "$root/scripts/build.sh" >/dev/null
  if [[ -x "$root/build/bin/keldor-run" ]]; then
    KELDOR_RUN="$root/build/bin/keldor-run"
  else
    KELDOR_RUN="$root/build/engine/keldor-run"
  fi
fi
[[ -x "$KELDOR_RUN" ]] || { echo "validation: no keldor-run at $KELDOR_RUN" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tables="$work/tables"
mkdir -p "$tables"

# Agreement band of the "agrees" column: the plot-data file carries results
# with 4 significant digits and p-y points with 3, so 0.5 % covers rounding
# and the finite-difference error of the chosen increments.
band=0.5

# run_case DATAFILE [OUTNAME]: analyses DATAFILE into $work; prints the plot-data path.
run_case() {
  local data=$1 name=${2:-$(basename "$1" .kd4d)}
  local copy="$work/$name.kd4d"
  [[ "$data" == "$copy" ]] || cp "$data" "$copy"
  if ! "$KELDOR_RUN" "$copy" --out-dir "$work" >"$work/$name.console" 2>&1; then
    echo "validation: keldor-run failed on $data (see its report)" >&2
    cat "$work/$name.console" >&2
    exit 1
  fi
  echo "$work/$name.kd4p"
}

# with_increments DATAFILE NI OUTFILE: copy of DATAFILE with NI increments of
# the same wall length (record 3 is line 3; station numbers 40 become NI).
with_increments() {
  awk -v ni="$2" 'NR == 3 { len = $1 * $2; $1 = ni; $2 = len / ni }
                  NR > 3 && $0 ~ /(^| )40( |$)/ { for (i = 1; i <= NF; ++i) if ($i == "40") $i = ni }
                  { print }' "$1" >"$3"
}

# result PLOTFILE STATION COLUMN: value of a results row (columns: 1 depth,
# 2 deflection, 3 moment, 4 shear, 5 soil reaction).
result() {
  awk -v sta="$2" -v col="$3" '
    NF == 3 && $1 ~ /^[0-9]+$/ && $2 ~ /^[0-9]+$/ { row = 0; inres = 1; next }
    inres && NF == 5 { if (row == sta) { print $col; found = 1; exit } ++row }
    END { if (!found) exit 1 }' "$1"
}

# largest_abs PLOTFILE COLUMN: the value of largest magnitude in a results column.
largest_abs() {
  awk -v col="$2" '
    NF == 3 && $1 ~ /^[0-9]+$/ && $2 ~ /^[0-9]+$/ { inres = 1; next }
    inres && NF == 5 { v = $col + 0; if (v * v > best * best) best = v }
    END { printf "%.4E\n", best }' "$1"
}

# row TABLE CASE QUANTITY FORMULA CLOSED KELDOR: one comparison row.
row() {
  local table=$1 case=$2 quantity=$3 formula=$4 closed=$5 keldor=$6
  awk -v c="$case" -v q="$quantity" -v f="$formula" -v e="$closed" -v k="$keldor" -v band="$band" 'BEGIN {
    d = (e == 0) ? 0 : 100 * (k - e) / e
    ok = (d <= band && d >= -band) ? "yes" : "no"
    printf "| %s | %s | %s | %.5g | %.4g | %+.2f %% | %s |\n", c, q, f, e, k, d, ok }' >>"$tables/$table"
  printf '%-34s %-34s closed %-12.5g keldor %-12.4g\n' "$case" "$quantity" "$closed" "$keldor"
}

calc() { awk "BEGIN { printf \"%.10g\n\", $1 }"; }

# ---------------------------------------------------------------- beams
printf "| Case | Quantity | Closed form | Value | Keldor | Difference | Within %s %% |\n|---|---|---|---:|---:|---:|---|\n" "$band" >"$tables/beams"
EI=100000; L=10; P=100; W=10; M0=100; K=10000

plot=$(run_case "$cases/cantilever_point_load.kd4d")
row beams "Cantilever, head load P" "head deflection" "PL³/3EI" "$(calc "$P*$L^3/(3*$EI)")" "$(result "$plot" 0 2)"
row beams "Cantilever, head load P" "fixed-end moment (tip)" "P·L" "$(calc "$P*$L")" "$(result "$plot" 40 3)"
row beams "Cantilever, head load P" "moment at mid-length" "P·L/2" "$(calc "$P*$L/2")" "$(result "$plot" 20 3)"

plot=$(run_case "$cases/cantilever_uniform_pressure.kd4d")
row beams "Cantilever, uniform load w" "head deflection" "wL⁴/8EI" "$(calc "$W*$L^4/(8*$EI)")" "$(result "$plot" 0 2)"
row beams "Cantilever, uniform load w" "fixed-end moment (tip)" "wL²/2" "$(calc "$W*$L^2/2")" "$(result "$plot" 40 3)"
row beams "Cantilever, uniform load w" "moment at mid-length" "w(L/2)²/2" "$(calc "$W*($L/2)^2/2")" "$(result "$plot" 20 3)"

plot=$(run_case "$cases/cantilever_head_couple.kd4d")
row beams "Cantilever, head couple M" "head deflection" "ML²/2EI" "$(calc "$M0*$L^2/(2*$EI)")" "$(result "$plot" 0 2)"
row beams "Cantilever, head couple M" "moment at the head" "M" "$M0" "$(result "$plot" 0 3)"
row beams "Cantilever, head couple M" "moment at mid-length" "M" "$M0" "$(result "$plot" 20 3)"
row beams "Cantilever, head couple M" "moment at the tip" "M" "$M0" "$(result "$plot" 40 3)"

beta=$(calc "($K/(4*$EI))^0.25")
pi=$(calc "atan2(0, -1)")
for variant in springs linear_py; do
  label="Hetényi, $([[ $variant == springs ]] && echo "spring table" || echo "linear p-y set")"
  plot=$(run_case "$cases/hetenyi_$variant.kd4d")
  row beams "$label" "head deflection" "2Pβ/k" "$(calc "2*$P*$beta/$K")" "$(result "$plot" 0 2)"
  row beams "$label" "largest moment" "(P/β)e^(−π/4)sin(π/4)" \
    "$(calc "$P/$beta*exp(-$pi/4)*sin($pi/4)")" "$(largest_abs "$plot" 3)"
done

# ---------------------------------------------------------------- convergence
printf "| NI | H (m) | Head load: Keldor y0 (m) | Difference | Uniform load: Keldor y0 (m) | Difference |\n|---:|---:|---:|---:|---:|---:|\n" >"$tables/convergence"
declare -A head_deflection
for ni in 5 10 20 40 80; do
  for case in point_load uniform_pressure; do
    with_increments "$cases/cantilever_$case.kd4d" "$ni" "$work/conv_${case}_$ni.kd4d"
    plot=$(run_case "$work/conv_${case}_$ni.kd4d")
    head_deflection[$case]=$(result "$plot" 0 2)
  done
  awk -v ni="$ni" -v l="$L" -v yp="${head_deflection[point_load]}" -v yu="${head_deflection[uniform_pressure]}" \
      -v ep="$(calc "$P*$L^3/(3*$EI)")" -v eu="$(calc "$W*$L^4/(8*$EI)")" 'BEGIN {
    printf "| %d | %.4g | %.4g | %+.2f %% | %.4g | %+.2f %% |\n", ni, l / ni, yp, 100 * (yp - ep) / ep, yu, 100 * (yu - eu) / eu }' \
    >>"$tables/convergence"
done
printf 'convergence (NI, H, head load: y, diff, uniform load: y, diff)\n'; cat "$tables/convergence"

# ---------------------------------------------------------------- p-y curves
# Hand-worked points of one generated curve, excavation-side branch: prints
# "point y p" for points 2 to 17 from the published definition of the soil type.
# Soil values come from the data file: record R10 is line 8 (b = WP, item 3) and
# the layer's top values line 13 (unit weight, strength, friction angle, E50 or
# krm, subgrade modulus or Er, RQD); properties are uniform, the water table is
# below the wall, WA = 4·WP so no p-multiplier applies and no earth pressure is
# generated, so the curve carries no offset.
hand_points() {
  local type=$1 data=$2 xc=$3
  awk -v type="$type" -v xc="$xc" '
    function tan(a) { return sin(a) / cos(a) }
    function min(a, b) { return a < b ? a : b }
    function lookup(r, xs, ys, n,   i) {   # straight lines between points, end segments extended
      for (i = 2; i < n; ++i) if (r < xs[i]) break
      return ys[i-1] + (ys[i] - ys[i-1]) * (r - xs[i-1]) / (xs[i] - xs[i-1])
    }
    FNR == 8 { b = $3 }
    FNR == 13 { g = $1; s = $2; phi = $3 * atan2(0, -1) / 180; e50 = $4; k = $5; rqd = $6 }
    END {
      z = xc; pi = atan2(0, -1)
      if (type == "soft_clay") {
        np = 3 + g * z / s + 0.5 * z / b; pu = (np > 9 ? 9 : np) * s * b; y50 = 2.5 * e50 * b
        for (pt = 2; pt <= 17; ++pt) {
          y = (pt == 2) ? 0.008 * y50 : (pt <= 14) ? (pt - 2) * y50 / 4 : (pt == 15) ? 8 * y50 : (pt == 16) ? 15 * y50 : 20 * y50
          p = (y > 8 * y50) ? pu : 0.5 * pu * (y / y50) ^ (1 / 3)
          print pt, y, p
        }
      } else if (type == "stiff_clay_below_water") {
        split("0 1 2 3 4 5", xs, " "); split("0.223 0.46 0.55 0.59 0.60 0.60", ys, " ")
        as = (z / b >= 4) ? 0.60 : lookup(z / b, xs, ys, 6)
        ca = s; y50 = e50 * b
        pc = min(2 * ca * b + g * b * z + 2.83 * ca * z, 11 * s * b); kz = k * z; a = as * y50
        for (pt = 2; pt <= 17; ++pt) {
          y = (pt <= 13) ? (pt - 1) * 0.5 * a : (pt == 14) ? 10 * a : (pt == 15) ? 14 * a : (pt == 16) ? 18 * a : 200 * a
          if (y <= a) p = 0.5 * pc * (y / y50) ^ 0.5
          else if (y <= 6 * a) p = 0.5 * pc * (y / y50) ^ 0.5 - 0.055 * pc * ((y - a) / a) ^ 1.25
          else if (y <= 18 * a) p = 0.5 * pc * (6 * as) ^ 0.5 - 0.411 * pc - (0.0625 / y50) * pc * (y - 6 * a)
          else p = 0.5 * pc * (6 * as) ^ 0.5 - 0.411 * pc - 0.75 * pc * as
          print pt, y, min(kz * y, p)
        }
      } else if (type == "stiff_clay_above_water") {
        ca = s; pu = min(9 * s * b, 3 * ca * b + g * b * z + 0.5 * ca * z); y50 = 2.5 * e50 * b; y16 = 16 * y50
        split("0 1e-5 5e-5 1e-4 5e-4 0.001 0.005 0.01 0.025 0.05 0.075 0.1 0.25 0.5 1", f, " ")
        for (pt = 2; pt <= 17; ++pt) {
          y = (pt <= 15) ? f[pt] * y16 : (pt == 16) ? 18 * y50 : 20 * y50
          print pt, y, (y > y16) ? pu : 0.5 * pu * (y / y50) ^ 0.25
        }
      } else if (type == "sand" || type == "silt") {
        al = phi / 2; be = pi / 4 + phi / 2; k0 = 0.4
        ka = tan(pi / 4 - phi / 2) ^ 2
        pst = g * z * (k0 * z * tan(phi) * sin(be) / (tan(be - phi) * cos(al)) \
              + tan(be) / tan(be - phi) * (b + z * tan(be) * tan(al)) \
              + k0 * z * tan(be) * (tan(phi) * sin(be) - tan(al)) - ka * b)
        psd = ka * b * g * z * (tan(be) ^ 8 - 1) + k0 * b * g * z * tan(phi) * tan(be) ^ 4
        ps = min(pst, psd)
        split("0 0.5 1.0 1.5 2.0 2.5 3.0 4.0 5.0 6.0", xs, " ")
        split("2.83 2.48 2.11 1.76 1.48 1.23 1.06 0.90 0.88 0.88", atab, " ")
        split("2.14 1.83 1.54 1.27 1.05 0.86 0.71 0.53 0.50 0.50", btab, " ")
        puc = 0
        if (type == "silt") {
          np = 3 + z * g / s + 0.5 * z / b; puc = (np >= 9) ? 9 * s * b : s * np * b
        }
        pu = lookup(z / b, xs, atab, 10) * ps + puc; pm = lookup(z / b, xs, btab, 10) * ps + puc
        yu = 3 * b / 80; ym = b / 60; kz = k * z
        sm = (pu - pm) / (yu - ym); n = pm / (sm * ym); cp = pm / ym ^ (1 / n); yk = (cp / kz) ^ (n / (n - 1))
        for (pt = 2; pt <= 17; ++pt) {
          y = (pt <= 13) ? (pt - 1) * ym / 12 : (pt == 14) ? yu : yu + (pt - 14) * b
          if (y <= yk) p = kz * y
          else if (y <= ym) p = cp * y ^ (1 / n)
          else if (y <= yu) p = pm + sm * (y - ym)
          else p = pu
          print pt, y, min(kz * y, p)
        }
      } else if (type == "rock") {
        c = 0.5 * s; kir = 2000 * c; y1 = 0.0004 * b; p1 = kir * y1; pur = c * b; y2 = (pur - p1) / (100 * c) + y1
        for (pt = 2; pt <= 17; ++pt) {
          y = (pt == 16) ? y2 : (pt - 1) * y2 / 15
          print pt, y, (y < y1) ? kir * y : (y < y2) ? p1 + 100 * c * (y - y1) : 0.5 * g * b * z
        }
      } else if (type == "weak_rock") {
        ar = 1 - rqd * 2 / 300; xr = z
        if (xr <= 3 * b) { pur = ar * s * (b + 1.4 * xr); kir = (100 + 400 * xr / (3 * b)) * k }
        else { pur = 5.2 * ar * s * b; kir = 500 * k }
        yrm = e50 * b; ya = (0.5 * pur / (yrm ^ 0.25 * kir)) ^ (1 / 0.75)
        split("0.0005 0.001 0.003 0.006 0.009 0.02 0.04 0.06 0.08 0.1 0.25 0.5 0.75 1.0 4.0 8.0 12.0", f, " ")
        for (pt = 2; pt <= 17; ++pt) {
          y = f[pt] * yrm
          print pt, y, (y < ya) ? kir * y : min(pur, 0.5 * pur * (y / yrm) ^ 0.25)
        }
      }
    }' "$data"
}

# keldor_points PLOTFILE CURVE: "depth point y p" for points 2 to 17 of the
# excavation-side branch of generated curve CURVE (merged points 18 to 33,
# reaction sign turned back to a resistance).
keldor_points() {
  awk -v want="$2" '
    NR == 1 { next }                       # earth-pressure record (no pressure)
    NR == 2 { next }                       # units and number of curves
    NF == 2 && $2 == 33 && left == 0 { ++curve; depth = $1; left = 33; i = 0; next }
    left > 0 { --left; ++i; if (curve == want && i >= 18) print depth, i - 16, $1, -$2 }' "$1"
}

printf "| Soil | XC (m) | Point | y (m) | p by hand (kN/m) | p Keldor (kN/m) | Difference |\n|---|---:|---:|---:|---:|---:|---:|\n" >"$tables/py_points"
printf "| Soil | XC (m) | Curve depth in file (m) | Largest y difference | Largest p difference | Within %s %% |\n|---|---:|---:|---:|---:|---|\n" "$band" >"$tables/py_summary"
# Points shown in the manual for each curve (the rest enter the summary only).
show_points="3 13 16"
for soil in soft_clay sand stiff_clay_below_water stiff_clay_above_water silt rock weak_rock; do
  data="$cases/py_$soil.kd4d"
  plot=$(run_case "$data")
  read -r hfree wall < <(awk 'NR == 3 { ni = $1; h = $2 } NR == 8 { hw = $1 } NR == 12 { zb = $2 }
    END { xmax = ni * h + 2 * h; print hw, (zb < xmax ? zb : xmax) }' "$data")
  for curve in 2 4; do
    xc=$(calc "($wall - $hfree) * ($curve - 1) / 4")
    hand_points "$soil" "$data" "$xc" >"$work/hand"
    keldor_points "$plot" "$curve" >"$work/keldor"
    [[ $(wc -l <"$work/keldor") -eq 16 ]] || { echo "validation: curve $curve of $plot not found" >&2; exit 1; }
    paste -d' ' "$work/hand" "$work/keldor" | awk -v soil="${soil//_/ }" -v xc="$xc" -v hfree="$hfree" \
        -v show=" $show_points " -v band="$band" -v points="$tables/py_points" -v summary="$tables/py_summary" '
      function rel(k, e) { return (e == 0) ? (k == 0 ? 0 : 100) : 100 * (k - e) / e }
      function absv(v) { return v < 0 ? -v : v }
      {
        pt = $1; y = $2; p = $3; depth = $4; ky = $6; kp = $7
        dy = rel(ky, y); dp = rel(kp, p)
        if (absv(dy) > worst_y) worst_y = absv(dy)
        if (absv(dp) > worst_p) worst_p = absv(dp)
        if (index(show, " " pt " "))
          printf "| %s | %.2f | %d | %.4g | %.4g | %.4g | %+.2f %% |\n", soil, xc, pt, y, p, kp, dp >>points
        printf "%-24s XC %5.2f pt %2d  y %-10.4g p hand %-10.4g keldor %-10.4g\n", soil, xc, pt, y, p, kp
      }
      END {
        ok = (worst_y <= band && worst_p <= band) ? "yes" : "no"
        printf "| %s | %.2f | %.2f | %.2f %% | %.2f %% | %s |\n", soil, xc, depth, worst_y, worst_p, ok >>summary
      }'
  done
done

# ---------------------------------------------------------------- the manual
commit=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)
git -C "$root" diff --quiet HEAD -- . ":(exclude)docs/validation.md" 2>/dev/null || commit+=" (with uncommitted changes)"
printf "Figures generated on %s from commit %s with %s.\n" "$(date -u +%Y-%m-%d)" "$commit" "${KELDOR_RUN#"$root"/}" >"$tables/provenance"
# Replaces the lines between "<!-- generated: NAME -->" and "<!-- end: NAME -->"
# with the table body of that name.
[[ -f "$manual" ]] || { echo "validation: $manual is missing" >&2; exit 1; }
awk -v dir="$tables" '
  /^<!-- generated: [a-z_]+ -->$/ { print; name = $3; while ((getline line < (dir "/" name)) > 0) print line; close(dir "/" name); skip = 1; next }
  /^<!-- end: [a-z_]+ -->$/ { skip = 0 }
  !skip { print }' "$manual" >"$work/manual"
cp "$work/manual" "$manual"
echo "validation: tables of docs/validation.md regenerated with $KELDOR_RUN"
