#!/usr/bin/env bash
# Two monitors side by side (one X screen cut in two by RandR, which the
# Xinerama extension reports as two heads, as on a real desktop): with segclip's window moved onto the
# second, a bad field's error box opens centred on that monitor, and the main
# window keeps drawing while the box is up.
#   two_monitors.sh SEGCLIP
set -euo pipefail
program=${1:?usage: two_monitors.sh SEGCLIP}
lib=$(dirname "$(readlink -f "$0")")/../x11/lib.sh
# shellcheck source=../x11/lib.sh
source "$lib"
x11_need xrandr

x11_own_server -screen 0 2304x1024x24
xrandr --setmonitor left 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor right 1024/270x768/203+1280+0 none >/dev/null
x11_check "two monitors" 2 "$(xrandr --listmonitors | sed -n 's/^Monitors: //p')"
# A panel 30 pixels high along the top of the desktop.
xprop -root -format _NET_WORKAREA 32c -set _NET_WORKAREA "0, 30, 2304, 994"

x11_start "$program"
win=$(x11_find_window "$x11_pid" segclip) || true
if [[ -z $win ]]; then
    echo "FAIL no window of class segclip appeared"
    exit 1
fi
# The second monitor starts at x = 1280; without a window manager the window
# goes exactly where it is sent.
xdotool windowmove --sync "$win" 1400 200
xdotool windowfocus --sync "$win"
x11_check "moved onto the second monitor" "631x255+1400+200" "$(x11_geometry "$win")"


# A segment first, so that the bad click has something to clear.
xdotool mousemove --window "$win" 532 128 click 1
x11_wait_for 10 x11_pixel_is 430 100 0,0,0 || x11_check "the default segment" 0,0,0 "$(x11_pixel "$win" 430 100)"
xdotool mousemove --window "$win" 520 70 click 1 key ctrl+a type abc
xdotool mousemove --window "$win" 532 128 click 1
if ! x11_wait_box 10; then
    x11_check "a bad field brings up the error box" yes no
    exit 1
fi
read -r w h x y < <(x11_geometry "$box" | tr 'x+' '  ')
# Centred on what the panel leaves of the second monitor: 1024 × 738 at (1280, 30).
x11_check "the box is centred on the second monitor's work area" \
    "$((1280 + (1024 - w) / 2)),$((30 + (738 - h) / 2))" "$x,$y"
# Cleared and redrawn while the box is up: the segment gone, the frame there.
if x11_wait_for 10 x11_pixel_is 430 100 128,0,0; then
    x11_check "the main window draws while the box is up" yes yes
else
    x11_check "the main window draws while the box is up" 128,0,0 "$(x11_pixel "$win" 430 100)"
fi
x11_check "the frame is drawn while the box is up" 0,128,0 "$(x11_pixel "$win" 100 10)"

echo "$x11_failures failed"
((x11_failures == 0))
