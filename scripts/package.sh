#!/usr/bin/env bash
# Builds everything, then the Debian package keldor_<version>_amd64.deb into
# build/package/, and prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
out="$root/build/package"
rm -f "$out"/keldor_*.deb
(cd "$root/build" && cpack -G DEB -B "$out" >/dev/null)
ls "$out"/keldor_*_amd64.deb
