#!/usr/bin/env bash
# Start-up benchmark under Wine: time from exec to the first mapped window,
# and resident memory 300 ms later, for segclip.exe and varclip.exe beside
# startup_win32_floor.exe (segclip's window in bare USER32, with the same
# manifest, controls and font). One X server, one Wine prefix kept in
# WINDOWS_BUILD/bench-prefix and one persistent wineserver with its desktop
# for all starts, as a user's session has; the programs take turns within
# each round, and each figure is the median of the per-round ratios, shown
# with the least and the greatest.
#   bench/startup/wine.sh LINUX_BUILD WINDOWS_BUILD [ROUNDS]
# LINUX_BUILD gives the probe (startup_probe). Exits 1 when a program is
# over target: 1.10 times the floor's time, or 1 MiB more memory.
set -euo pipefail
linux=$(readlink -f "${1:?usage: wine.sh LINUX_BUILD WINDOWS_BUILD [ROUNDS]}")
windows=$(readlink -f "${2:?usage: wine.sh LINUX_BUILD WINDOWS_BUILD [ROUNDS]}")
rounds=${3:-21}
settle_ms=300

probe=$linux/bench/startup/startup_probe
floor=$windows/bench/startup/startup_win32_floor.exe
session=$windows/tests/wine_session.exe
for f in "$probe" "$floor" "$session" "$windows/segclip/segclip.exe" "$windows/varclip/varclip.exe"; do
    [[ -f $f ]] || { echo "wine.sh: $f is not built" >&2; exit 2; }
done

# shellcheck source=../../tests/wine/lib.sh
source "$(dirname "$(readlink -f "$0")")/../../tests/wine/lib.sh"

x11_own_server
wine_env "$windows/bench-prefix"
trap wine_own_session_cleanup EXIT
if [[ ! -f $WINEPREFIX/.update-timestamp ]]; then
    echo "Making the benchmark's Wine prefix in $WINEPREFIX" >&2
    wine_new_prefix "$work/wine.log"
else
    wineserver -p </dev/null >>"$work/wine.log" 2>&1
fi
wine_start_session "$session" "$work/wine.log"

# measure NAME PROGRAM.exe: one start; appends "MAP_MS RSS_KIB" to $work/NAME.
measure() {
    if ! "$probe" "$settle_ms" wine "$2" >>"$work/$1"; then
        echo "wine.sh: $1 did not start" >&2
        exit 2
    fi
}
names=(floor segclip varclip)
start() {
    case $1 in
    floor) measure "$1" "$floor" ;;
    *) measure "$1" "$windows/$1/$1.exe" ;;
    esac
}

# shellcheck source=stats.sh
source "$(dirname "$(readlink -f "$0")")/stats.sh"
take_turns "$work" "$rounds" "${names[@]}"

status=0
printf 'Under Wine (%s), %d rounds, medians (ratios: medians of the per-round ratios)\n' \
    "$(wine --version 2>/dev/null)" "$rounds"
printf '%-14s %10s %10s\n' program "map ms" "RSS KiB"
for name in "${names[@]}"; do
    printf '%-14s %10.2f %10d\n' "$name" "$(median 1 "$work/$name")" "$(median 2 "$work/$name")"
done
for program in segclip varclip; do
    read -r rt rt_min rt_max < <(ratios 1 "$work/$program" "$work/floor" | spread)
    dm=$(differences 2 "$work/$program" "$work/floor" | median_of)
    verdict=$(awk -v rt="$rt" -v lo="$rt_min" -v hi="$rt_max" -v dm="$dm" -v p="$program" 'BEGIN {
        printf "%s.exe: time %.2fx the bare Win32 window (%.2f-%.2f; target <= 1.10x), memory %+d KiB against it (target <= +1024)", p, rt, lo, hi, dm
        if (rt > 1.10 || dm > 1024) { print " OVER"; exit 1 } else print " ok" }') || status=1
    echo "$verdict"
done
exit "$status"
