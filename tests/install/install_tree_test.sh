#!/usr/bin/env bash
# Installs the build tree into a scratch prefix, then runs the installed
# keldor-run on an installed example and the installed keldor --version.
# Usage: install_tree_test.sh BUILD_DIR BINDIR PRIVATE_LIBDIR VERSION
set -euo pipefail
build=$1 bindir=$2 libdir=$3 version=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix with space"

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
[[ -f "$prefix/$libdir/libKeldor2013_DLL.so" ]] || fail "engine library not in $libdir"
[[ ! -e "$prefix/$bindir/libKeldor2013_DLL.so" ]] || fail "engine library installed beside the programs"
for file in share/applications/keldor.desktop share/icons/hicolor/scalable/apps/keldor.svg \
            share/mime/packages/keldor.xml share/man/man1/keldor-run.1.gz share/man/man1/keldor-convert.1.gz \
            share/doc/keldor/validation.md share/doc/keldor/copyright share/doc/keldor/changelog.gz \
            share/lintian/overrides/keldor share/keldor/examples/validation/hetenyi_springs.kd4d; do
  [[ -f "$prefix/$file" ]] || fail "$file not installed"
done

# Man pages and the changelog as gzip -9n leaves them: no file name (flag
# byte 3, bit 3) and no time stamp (bytes 4-7) in the header, so two builds
# give the same bytes.
for file in "$prefix"/share/man/man1/*.1.gz "$prefix/share/doc/keldor/changelog.gz"; do
  header=$(od -An -tx1 -N8 "$file" | tr -d ' \n')
  [[ $header == 1f8b080000000000 ]] || fail "$file: gzip header $header carries a name or time stamp"
  gzip -t "$file" || fail "$file is not a whole gzip file"
done
zcat "$prefix/share/man/man1/keldor-run.1.gz" | grep -q '^\.TH KELDOR-RUN 1' || fail "keldor-run.1.gz is not its man page"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' "$prefix/share/doc/keldor/copyright" ||
  fail "copyright is not in the machine-readable format"

# The installed programs carry a run path to the private library folder.
runpath=$(readelf -d "$prefix/$bindir/keldor" | grep -E 'R(UN)?PATH' || true)
[[ "$runpath" == *'$ORIGIN/'* ]] || fail "keldor has no run path relative to itself: $runpath"

mkdir "$scratch/run"
cp "$prefix/share/keldor/examples/cantilever_sand_si.kd4d" "$scratch/run/"
"$prefix/$bindir/keldor-run" --quiet "$scratch/run/cantilever_sand_si.kd4d" >/dev/null || fail "keldor-run exited with $?"
[[ -s "$scratch/run/cantilever_sand_si.kd4o" ]] || fail "no report written"

got=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$prefix/$bindir/keldor" --version)
[[ "$got" == "KELDOR $version" ]] || fail "keldor --version printed '$got'"
echo "installed tree works: $prefix"
