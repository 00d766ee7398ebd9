#!/usr/bin/env bash
# Builds the Debian package and installs it into a fresh Debian root with
# dpkg -i and apt-get -f install, then runs the installed keldor-run on an
# installed example and keldor --version on the offscreen platform.
# Skips (exit 0, with a message) where installing is impossible: not root,
# no debootstrap, no network.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
template=/tmp/fresh-root-template
started=$SECONDS

skip() { echo "test-package: SKIPPED: $*"; exit 0; }
fail() { echo "test-package: FAIL: $*" >&2; exit 1; }

[[ $(id -u) -eq 0 ]] || skip "installing into a fresh root needs root"
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1 || true)
mirror=${mirror:-http://deb.debian.org/debian}
host=$(sed -E 's#^[a-z]+://([^/:]+).*#\1#' <<<"$mirror")
timeout 10 bash -c "exec 3<>/dev/tcp/$host/80" 2>/dev/null || skip "no network to $mirror"

deb=$("$root/scripts/package.sh" | tail -n1)
echo "test-package: built $deb"

scratch=$(mktemp -d /tmp/keldor-package-test.XXXXXX)
fresh="$scratch/root"
cleanup() {
  for mount in "$fresh/proc" "$fresh/dev"; do
    mountpoint -q "$mount" && umount -l "$mount"
  done
  # Never follow into a mount that is still there.
  rm -rf --one-file-system "$scratch"
}
trap cleanup EXIT

if [[ -x "$template/bin/sh" ]]; then
  cp -a "$template" "$fresh"
else
  if ! command -v debootstrap >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap >/dev/null 2>&1 ||
      skip "debootstrap is missing and cannot be installed"
  fi
  debootstrap --variant=minbase bookworm "$fresh" "$mirror" >"$scratch/debootstrap.log" 2>&1 ||
    { tail -n 20 "$scratch/debootstrap.log" >&2; fail "debootstrap failed"; }
fi
mount -t proc proc "$fresh/proc"
mount --bind /dev "$fresh/dev"

cp "$deb" "$fresh/tmp/"
in_root() { chroot "$fresh" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get update -q >"$scratch/apt.log" 2>&1 || { tail -n 20 "$scratch/apt.log" >&2; fail "apt-get update failed"; }
# dpkg -i stops on the missing dependencies; apt-get -f install brings them.
in_root dpkg -i "/tmp/$(basename "$deb")" >>"$scratch/apt.log" 2>&1 || true
in_root apt-get -f install -y -q --no-install-recommends >>"$scratch/apt.log" 2>&1 ||
  { tail -n 20 "$scratch/apt.log" >&2; fail "apt-get -f install failed"; }
[[ $(in_root dpkg-query -W -f='${Status}' keldor) == "install ok installed" ]] || fail "keldor is not installed"

in_root sh -c 'mkdir /tmp/run && cp /usr/share/keldor/examples/cantilever_sand_si.kd4d /tmp/run/ &&
               keldor-run --quiet /tmp/run/cantilever_sand_si.kd4d >/dev/null' || fail "keldor-run exited with $?"
[[ -s "$fresh/tmp/run/cantilever_sand_si.kd4o" ]] || fail "keldor-run wrote no report"
version=$(in_root QT_QPA_PLATFORM=offscreen keldor --version) || fail "keldor --version exited with $?"
expected=$(basename "$deb" | sed -E 's/^keldor_(.*)_amd64\.deb$/KELDOR \1/')
[[ "$version" == "$expected" ]] || fail "keldor --version printed '$version'"

echo "test-package: installed in a fresh root; keldor-run ran an example; '$version'" \
     "($((SECONDS - started)) s)"
