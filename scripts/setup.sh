#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, when they
# are missing. Idempotent; prints nothing when everything is present.
# `setup.sh fuzz` also installs what the fuzz build needs (clang, libFuzzer);
# `setup.sh package` the package checker that scripts/package.sh runs (lintian).
set -euo pipefail

packages=(
  cmake
  ninja-build
  g++
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  qt6-base-dev
  qt6-svg-dev
  fonts-liberation2
  fonts-dejavu-core
  python3
  dpkg-dev
  file
)
case ${1:-} in
  fuzz) packages+=(clang libclang-rt-14-dev) ;;
  package) packages+=(lintian) ;;
esac

missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q >/dev/null
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
