#!/usr/bin/env bash
# Start-up benchmark: time from exec to the first mapped window, and resident
# memory 300 ms later, for segclip and varclip beside the toolkit's floor (the
# same windows in bare FLTK) and beside the physical floor (a bare Xlib
# program mapping segclip's window). Every start gets an Xvfb of its own; the
# programs take turns within each round, so that the machine's drift hits all
# alike, and each figure is the median of the per-round ratios.
#   bench/startup/run.sh BUILD_DIR [ROUNDS [BEFORE_DIR]]
# With BEFORE_DIR, the programs built there take their turns too, and each
# program's time is also given against theirs.
# Then bench/repaint/repaint_bench: a full repaint of segclip's window
# beside one shared-memory put of the same size.
# Exits 1 when a program is over target: 1.10 times the toolkit floor's time
# or 2 times the Xlib floor's, more memory than the toolkit floor, or a
# repaint dearer than 2 shared-memory puts. Each ratio is shown with the
# least and the greatest of its rounds.
set -euo pipefail
build=$(readlink -f "${1:?usage: run.sh BUILD_DIR [ROUNDS]}")
rounds=${2:-21}
before=${3:+$(readlink -f "$3")}
settle_ms=300

probe=$build/bench/startup/startup_probe
floor=$build/bench/startup/startup_floor
xlib_floor=$build/bench/startup/startup_xlib_floor
repaint=$build/bench/repaint/repaint_bench
for f in "$probe" "$floor" "$xlib_floor" "$repaint" "$build/segclip/segclip" "$build/varclip/varclip"; do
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

names=(xlib-floor floor-segclip segclip floor-varclip varclip)
[[ -z $before ]] || names+=(before-segclip before-varclip)
start() {
    case $1 in
    before-*) measure "$1" "$before/${1#before-}/${1#before-}" ;;
    xlib-floor) measure "$1" "$xlib_floor" ;;
    floor-segclip) measure "$1" "$floor" segclip ;;
    floor-varclip) measure "$1" "$floor" varclip ;;
    *) measure "$1" "$build/$1/$1" ;;
    esac
}

# shellcheck source=stats.sh
source "$(dirname "$(readlink -f "$0")")/stats.sh"
take_turns "$tmp" "$rounds" "${names[@]}"

status=0
printf '%d rounds, medians (ratios: medians of the per-round ratios)\n' "$rounds"
printf '%-14s %10s %10s\n' program "map ms" "RSS KiB"
printf '%-14s %10.2f %10d\n' "xlib floor" "$(median 1 "$tmp/xlib-floor")" "$(median 2 "$tmp/xlib-floor")"
for program in segclip varclip; do
    printf '%-14s %10.2f %10d\n' "floor $program" "$(median 1 "$tmp/floor-$program")" \
        "$(median 2 "$tmp/floor-$program")"
    printf '%-14s %10.2f %10d\n' "$program" "$(median 1 "$tmp/$program")" "$(median 2 "$tmp/$program")"
done
for program in segclip varclip; do
    read -r rf rf_min rf_max < <(ratios 1 "$tmp/$program" "$tmp/floor-$program" | spread)
    read -r rx rx_min rx_max < <(ratios 1 "$tmp/$program" "$tmp/xlib-floor" | spread)
    dm=$(differences 2 "$tmp/$program" "$tmp/floor-$program" | median_of)
    verdict=$(awk -v rf="$rf" -v rx="$rx" -v dm="$dm" -v p="$program" \
        -v rx_min="$rx_min" -v rx_max="$rx_max" -v rf_min="$rf_min" -v rf_max="$rf_max" 'BEGIN {
        printf "%s: time %.2fx the Xlib floor (%.2f-%.2f; target <= 2x), %.3fx the FLTK floor (%.3f-%.3f; target <= 1.10x), memory %+d KiB against the FLTK floor (target <= 0)", p, rx, rx_min, rx_max, rf, rf_min, rf_max, dm
        if (rf > 1.10 || rx > 2 || dm > 0) { print " OVER"; exit 1 } else print " ok" }') || status=1
    echo "$verdict"
done
if [[ -n $before ]]; then
    for program in segclip varclip; do
        read -r rb rb_min rb_max < <(ratios 1 "$tmp/$program" "$tmp/before-$program" | spread)
        db=$(differences 2 "$tmp/$program" "$tmp/before-$program" | median_of)
        read -r rx rx_min rx_max < <(ratios 1 "$tmp/before-$program" "$tmp/xlib-floor" | spread)
        printf '%s: time %.3fx the earlier build (%.3f-%.3f), memory %+d KiB; the earlier build %.2fx the Xlib floor (%.2f-%.2f)\n' \
            "$program" "$rb" "$rb_min" "$rb_max" "$db" "$rx" "$rx_min" "$rx_max"
    done
fi

x11_start_xvfb "$tmp" || exit 2
xvfb_pid=$x11_xvfb_pid
DISPLAY=$x11_display "$repaint" "$rounds" || status=1
exit "$status"
