#!/usr/bin/env bash
# Builds everything, then the Debian package keldor_<version>_amd64.deb into
# build/package/, and prints the package's path. Where lintian is installed
# the package is checked with it, and an error or warning fails the build
# (the tags kept on purpose are overridden, with the reason, in
# packaging/lintian-overrides).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
out="$root/build/package"
rm -f "$out"/keldor_*.deb
(cd "$root/build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/keldor_*_amd64.deb)
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" >&2 || { echo "package.sh: lintian found errors or warnings in $deb" >&2; exit 1; }
else
  echo "package.sh: lintian is not installed; the package was not checked" >&2
fi
echo "$deb"
