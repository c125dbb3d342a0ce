#!/usr/bin/env bash
# varclip under a window manager (openbox, on an X server of this test's
# own): the frame, as the manager reports it (_NET_FRAME_EXTENTS round the
# client area), is 563 × 339 at (192, 124), and so is the manager's own frame
# window; the window does not move or change size after it is shown.
#   frame.sh VARCLIP
set -euo pipefail
program=${1:?usage: frame.sh VARCLIP}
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

echo "$x11_failures failed"
((x11_failures == 0))
