#!/usr/bin/env bash
# What ./dev run and ./dev test install on a fresh minimal Debian 12: the
# packages, their download and the disk they take, as apt reckons them in a
# debootstrap minbase system plus git, with nothing more downloaded than
# that system. Run as root; the system is kept for the next run.
#   scripts/measure-setup.sh [ROOT]     (default build/minbase)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
root=${1:-build/minbase}
for tool in debootstrap chroot; do
    command -v "$tool" >/dev/null || { echo "measure-setup.sh needs $tool" >&2; exit 1; }
done
# The mirror this machine's apt uses.
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
[[ -n $mirror ]] || mirror=$(awk '$1 == "deb" {print $2; exit}' /etc/apt/sources.list 2>/dev/null)
[[ -n $mirror ]] || { echo "measure-setup.sh: no Debian mirror in apt's sources" >&2; exit 1; }

if [[ ! -x $root/usr/bin/git ]]; then
    rm -rf "$root"
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
        { tail -n 20 "$root.log" >&2; exit 1; }
    chroot "$root" apt-get update -q >>"$root.log" 2>&1
    chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends git \
        >>"$root.log" 2>&1
fi

for command in run test; do
    mapfile -t packages < <(./dev packages "$command")
    out=$(chroot "$root" apt-get install -s --no-install-recommends "${packages[@]}")
    count=$(grep -c '^Inst ' <<<"$out")
    sizes=$(chroot "$root" apt-get install --print-uris -q --no-install-recommends "${packages[@]}" |
        sed -n 's/^Need to get \(.*\) of archives\..*/download \1/p; s/^After this operation, \(.*\) of additional disk space.*/disk \1/p' |
        paste -sd' ')
    echo "./dev $command: $count packages, $sizes ($(date -u +%F), Debian $(cat "$root/etc/debian_version"))"
done
