#!/usr/bin/env bash
# Takes a screenshot of one of the programs after a click of its clip button:
# starts it on an Xvfb of its own, waits for its window, clicks the button,
# waits until the picture is drawn, saves the window's client area as a PNG
# and stops everything again.
#   scripts/screenshot.sh PROGRAM OUT.png
#   scripts/screenshot.sh PROGRAM OUT.png CLICK_X CLICK_Y PIXEL_X PIXEL_Y R,G,B
# PROGRAM is the built binary. segclip and varclip know where their button is
# and which pixel turns black when the picture is there; for another program,
# or to override, give the point to click and the pixel to wait for (window
# coordinates) with its colour. Needs Xvfb, xdotool, xdpyinfo and ImageMagick.
#   e.g. scripts/screenshot.sh build/release/segclip/segclip docs/segclip.png
set -euo pipefail

program=${1:?usage: screenshot.sh PROGRAM OUT.png [CLICK_X CLICK_Y PIXEL_X PIXEL_Y R,G,B]}
out=${2:?output PNG missing}
shift 2
[[ -x $program ]] || { echo "screenshot.sh: $program is not an executable" >&2; exit 1; }
name=$(basename "$program")

if (($# == 5)); then
    read -r click_x click_y pixel_x pixel_y colour <<<"$*"
elif (($# == 0)); then
    case $name in
    # "Отсечь отрезок"; the black line along the window's right side.
    segclip) read -r click_x click_y pixel_x pixel_y colour <<<"532 128 430 100 0,0,0" ;;
    # "Отсечь"; the black visible part, half way down the window.
    varclip) read -r click_x click_y pixel_x pixel_y colour <<<"64 20 339 160 0,0,0" ;;
    *)
        echo "screenshot.sh: no built-in case for $name; give CLICK_X CLICK_Y PIXEL_X PIXEL_Y R,G,B" >&2
        exit 2
        ;;
    esac
else
    echo "screenshot.sh: give either no coordinates or all five" >&2
    exit 2
fi

# shellcheck source=../tests/x11/lib.sh
source "$(dirname "$(readlink -f "$0")")/../tests/x11/lib.sh"

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [[ $BASHPID == "$$" ]] || return 0
    if [[ -n $app_pid ]]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

x11_start_xvfb "$work" || exit 1
xvfb_pid=$x11_xvfb_pid
export DISPLAY=$x11_display

"$program" </dev/null >"$work/app.log" 2>&1 &
app_pid=$!
window=$(x11_find_window "$app_pid" "$name" 10)
if [[ -z $window ]]; then
    cat "$work/app.log" >&2
    echo "screenshot.sh: no window of $name appeared" >&2
    exit 1
fi

xdotool mousemove --window "$window" "$click_x" "$click_y" click 1
drawn() { [[ $(x11_pixel "$window" "$pixel_x" "$pixel_y") == "$colour" ]]; }
if ! x11_wait_for 10 drawn; then
    echo "screenshot.sh: pixel ($pixel_x, $pixel_y) did not turn $colour" >&2
    exit 1
fi
# No date chunks: the same picture gives the same file.
import -window "$window" png:- | convert - -strip "$out"
echo "screenshot.sh: $out"
