#!/usr/bin/env bash
# Start-up benchmark: time from exec to the first mapped window, and resident
# memory 300 ms later, for segclip and varclip beside the toolkit's floor (the
# same windows in bare FLTK). Every start gets an Xvfb of its own; the programs
# take turns within each round, so that the machine's drift hits all alike.
#   bench/startup/run.sh BUILD_DIR [ROUNDS]
# Exits 1 when a program is over target: 1.10 times the floor's time, or the
# floor's memory plus 1 MiB.
set -euo pipefail
build=$(readlink -f "${1:?usage: run.sh BUILD_DIR [ROUNDS]}")
rounds=${2:-21}
settle_ms=300

probe=$build/bench/startup/startup_probe
floor=$build/bench/startup/startup_floor
for f in "$probe" "$floor" "$build/segclip/segclip" "$build/varclip/varclip"; do
    [[ -x $f ]] || { echo "run.sh: $f is not built" >&2; exit 2; }
done

# shellcheck source=../../tests/x11/lib.sh
source "$(dirname "$(readlink -f "$0")")/../../tests/x11/lib.sh"

tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# measure NAME COMMAND...: one start on a fresh Xvfb; appends "MAP_MS RSS_KIB"
# to $tmp/NAME.
measure() {
    local name=$1
    shift
    x11_start_xvfb "$tmp" || exit 2
    xvfb_pid=$x11_xvfb_pid
    if ! DISPLAY=$x11_display "$probe" "$settle_ms" "$@" >>"$tmp/$name"; then
        echo "run.sh: $name did not start" >&2
        exit 2
    fi
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

names=(floor-segclip segclip floor-varclip varclip)
start() {
    case $1 in
    floor-segclip) measure "$1" "$floor" segclip ;;
    floor-varclip) measure "$1" "$floor" varclip ;;
    *) measure "$1" "$build/$1/$1" ;;
    esac
}

# A first round warms the page cache and the font cache; it is not counted.
for name in "${names[@]}"; do start "$name"; done
rm -f "$tmp"/floor-* "$tmp"/segclip "$tmp"/varclip
for ((r = 0; r < rounds; r++)); do
    # Rotate who goes first.
    for ((i = 0; i < ${#names[@]}; i++)); do
        start "${names[(i + r) % ${#names[@]}]}"
    done
    printf '\rround %d/%d' $((r + 1)) "$rounds" >&2
done
echo >&2

median() { # median COLUMN FILE
    cut -d' ' -f"$1" "$2" | sort -g | awk '{v[NR] = $1} END {
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

status=0
printf '%d rounds, medians\n' "$rounds"
printf '%-14s %10s %10s   %s\n' program "map ms" "RSS KiB" "against its floor"
for program in segclip varclip; do
    ft=$(median 1 "$tmp/floor-$program")
    fm=$(median 2 "$tmp/floor-$program")
    pt=$(median 1 "$tmp/$program")
    pm=$(median 2 "$tmp/$program")
    verdict=$(awk -v ft="$ft" -v fm="$fm" -v pt="$pt" -v pm="$pm" 'BEGIN {
        r = pt / ft; d = pm - fm
        printf "time %.3fx (target <= 1.10x), memory %+d KiB (target <= +1024 KiB)", r, d
        if (r > 1.10 || d > 1024) { print " OVER"; exit 1 } else print " ok" }') || status=1
    printf '%-14s %10.2f %10d\n' "floor" "$ft" "$fm"
    printf '%-14s %10.2f %10d   %s\n' "$program" "$pt" "$pm" "$verdict"
done
exit "$status"
