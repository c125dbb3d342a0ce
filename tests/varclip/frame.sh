#!/usr/bin/env bash
# varclip under a window manager (openbox, on an X server of this test's
# own): the frame, as the manager reports it (_NET_FRAME_EXTENTS round the
# client area), is 563 × 339 at (192, 124), and so is the manager's own frame
# window; the window does not move or change size after it is shown. With
# SEGCLIP, its error box too: the box's frame is centred in the work area.
#   frame.sh VARCLIP [SEGCLIP]
set -euo pipefail
program=${1:?usage: frame.sh VARCLIP [SEGCLIP]}
segclip=${2:-}
lib=$(dirname "$(readlink -f "$0")")/../x11/lib.sh
# shellcheck source=../x11/lib.sh
source "$lib"
x11_need openbox

x11_own_server
# openbox's own settings, not the user's.
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
openbox --sm-disable </dev/null >"$work/openbox.log" 2>&1 &
x11_owned+=($!)
# Up, and answering: it announces the frame request and has laid out the
# desktop's work area anew (the whole screen: it has no panels).
managed() {
    xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS &&
        [[ $(xprop -root _NET_WORKAREA) == *"= 0, 0, 1280, 1024"* ]]
}
if ! x11_wait_for 10 managed; then
    cat "$work/openbox.log"
    echo "FAIL openbox did not start"
    exit 1
fi

"$program" </dev/null 2>"$work/stderr" &
pid=$!
win=$(x11_find_window "$pid" varclip) || true
if [[ -z $win ]]; then
    echo "FAIL no window of class varclip appeared"
    cat "$work/stderr"
    exit 1
fi
framed() { [[ -n $(x11_prop "$win" _NET_FRAME_EXTENTS) ]]; }
x11_wait_for 10 framed || true
# outer: the client area grown by the extents, as WxH+X+Y.
outer() {
    local l r t b w h x y
    IFS=', ' read -r l r t b <<<"$(x11_prop "$win" _NET_FRAME_EXTENTS)"
    IFS='x+' read -r w h x y <<<"$(x11_geometry "$win")"
    echo "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))"
}
placed() { [[ $(outer) == 563x339+192+124 ]]; }
if x11_wait_for 10 placed; then
    x11_check "the frame by _NET_FRAME_EXTENTS" 563x339+192+124 563x339+192+124
else
    x11_check "the frame by _NET_FRAME_EXTENTS" 563x339+192+124 "$(outer)"
fi
frame=$(xwininfo -id "$win" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p') || true
x11_check "the manager's frame window" 563x339+192+124 "$(x11_geometry "$frame" 2>&1)"
((x11_failures == 0)) || cat "$work/stderr"

if [[ -n $segclip ]]; then
    x11_start "$segclip" 2>"$work/stderr"
    win=$(x11_find_window "$x11_pid" segclip) || true
    if [[ -z $win ]]; then
        echo "FAIL no window of class segclip appeared"
        exit 1
    fi
    xdotool mousemove --window "$win" 520 70 click 1 key ctrl+a type abc
    xdotool mousemove --window "$win" 532 128 click 1
    if x11_wait_for 10 x11_box; then
        win=$(x11_box)
        x11_wait_for 10 framed || true
        # What the manager's work area leaves either side of the box's frame.
        sides() {
            local w h x y
            IFS='x+' read -r w h x y <<<"$(outer)"
            echo "$x $((1280 - x - w)) $y $((1024 - y - h))"
        }
        # Across to a pixel's rounding. Down, the box centres its client
        # area, which the title bar above it takes off the frame's centre by
        # up to the frame's height.
        centred() {
            local left right top bottom l r t b
            read -r left right top bottom <<<"$(sides)"
            IFS=', ' read -r l r t b <<<"$(x11_prop "$win" _NET_FRAME_EXTENTS)"
            ((left >= 0 && right >= 0 && top >= 0 && bottom >= 0 &&
                left - right <= 1 && right - left <= 1 &&
                top - bottom <= t + b && bottom - top <= t + b))
        }
        if x11_wait_for 10 centred; then
            x11_check "the error box's frame centred in the work area, and within it" yes yes
        else
            x11_check "the error box's frame centred in the work area, and within it" yes \
                "no: $(outer); room left, right, above, below: $(sides)"
        fi
    else
        x11_check "a bad field brings up the error box" yes no
    fi
fi

echo "$x11_failures failed"
((x11_failures == 0))
