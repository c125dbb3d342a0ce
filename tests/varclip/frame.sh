#!/usr/bin/env bash
# varclip under a window manager (openbox, on an X server of this test's
# own): the frame, as the manager reports it (_NET_FRAME_EXTENTS round the
# client area), is 563 × 339 at (192, 124), and so is the manager's own frame
# window; the window does not move or change size after it is shown. With
# SEGCLIP, its window and error box too: their frames are centred in the
# work area.
#   frame.sh VARCLIP [SEGCLIP]
set -euo pipefail
program=${1:?usage: frame.sh VARCLIP [SEGCLIP]}
segclip=${2:-}
lib=$(dirname "$(readlink -f "$0")")/../x11/lib.sh
# shellcheck source=../x11/lib.sh
source "$lib"

x11_own_server
x11_start_openbox || exit 1

x11_start_window --within 10 --class varclip "$program" 2>"$work/stderr"
# Ended with the test, as segclip's start below takes x11_pid.
x11_owned+=("$x11_pid")
x11_wait_for 10 x11_framed "$win" || true
placed() { [[ $(x11_outer "$win") == 563x339+192+124 ]]; }
if x11_wait_for 10 placed; then
    x11_check "the frame by _NET_FRAME_EXTENTS" 563x339+192+124 563x339+192+124
else
    x11_check "the frame by _NET_FRAME_EXTENTS" 563x339+192+124 "$(x11_outer "$win")"
fi
frame=$(x11_frame_window "$win") || true
x11_check "the manager's frame window" 563x339+192+124 "$(x11_geometry "$frame" 2>&1)"
((x11_failures == 0)) || cat "$work/stderr"

# What the manager's work area leaves either side of $win's frame.
sides() {
    local w h x y
    IFS='x+' read -r w h x y <<<"$(x11_outer "$win")"
    echo "$x $((1280 - x - w)) $y $((1024 - y - h))"
}
# Either way to a pixel's rounding.
centred() {
    local left right top bottom
    read -r left right top bottom <<<"$(sides)"
    ((left >= 0 && right >= 0 && top >= 0 && bottom >= 0 &&
        left - right <= 1 && right - left <= 1 &&
        top - bottom <= 1 && bottom - top <= 1))
}
# check_centred WHAT: $win's frame comes to be centred.
check_centred() {
    x11_wait_for 10 x11_framed "$win" || true
    if x11_wait_for 10 centred; then
        x11_check "$1's frame centred in the work area, and within it" yes yes
    else
        x11_check "$1's frame centred in the work area, and within it" yes \
            "no: $(x11_outer "$win"); room left, right, above, below: $(sides)"
    fi
}
if [[ -n $segclip ]]; then
    x11_start_window --within 10 --class segclip "$segclip" 2>"$work/stderr"
    check_centred segclip
    xdotool mousemove --window "$win" 520 70 click 1 key ctrl+a type abc
    xdotool mousemove --window "$win" 532 128 click 1
    if x11_wait_box 10; then
        win=$box
        check_centred "the error box"
    else
        x11_check "a bad field brings up the error box" yes no
    fi
fi

echo "$x11_failures failed"
((x11_failures == 0))
