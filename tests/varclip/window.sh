#!/usr/bin/env bash
# varclip in a real window on the test display, on Linux and under Wine
# alike: the window opens with its caption and an empty image area; a click
# draws the picture; more clicks, hiding and showing the window, shrinking
# and growing it leave it as it was; the close box ends the program with
# status 0.
#   window.sh CLOSE_REQUEST COMMAND [ARG...]
# COMMAND starts varclip (the program, or tests/wine/wine.sh BUILD
# varclip.exe); CLOSE_REQUEST WINDOW asks the window to close as its close
# box does.
set -euo pipefail
(($# >= 2)) || { echo "usage: window.sh CLOSE_REQUEST COMMAND [ARG...]" >&2; exit 2; }
close_request=$1
shift
# shellcheck source=../x11/lib.sh
source "${X11_LIB:?run through tests/x11/own-display.sh}"

x11_scratch

# The image control's place in the client area.
image=529x249+8+40

# shot FILE: the image area as it is on screen, read by convert itself (its
# X reader): one process.
shot() {
    convert "x:$win[$image]" +repage "$1"
}
# differing A B [GEOMETRY]: how many pixels differ (within GEOMETRY of both,
# cropped as they are read).
differing() {
    if [[ -n ${3:-} ]]; then
        x11_differing "$1[$3]" "$2[$3]"
    else
        x11_differing "$1" "$2"
    fi
}
empty_area() {
    shot "$work/now.ppm"
    [[ $(convert "$work/now.ppm" -format %k info:) == 1 &&
        $(x11_image_pixel "$work/now.ppm" 0 0) == 240,240,240 ]]
}
drawn() {
    [[ $(x11_pixel "$win" $((8 + 331)) $((40 + 120))) == 0,0,0 ]]
}
# shows_first [GEOMETRY]: the image area (within GEOMETRY) is as after the first click.
shows_first() {
    shot "$work/now.ppm"
    [[ $(differing "$work/first.ppm" "$work/now.ppm" "${1:-}") == 0 ]]
}

x11_start_window "$@"

x11_check "caption" '"Вариант 23"' "$(x11_prop "$win" _NET_WM_NAME)"
# Without a window manager the X window is the client area. On Linux no
# frame is known, so the client area takes the described place and size; on
# Windows the system's frame does, round a smaller client area: the sides and
# the bottom as wide as each other, the title bar on top.
if [[ ${*: -1} == *.exe ]]; then
    IFS='x+' read -r w h x y <<<"$(x11_geometry "$win")"
    side=$((x - 192))
    x11_check "the frame at (192, 124), 563 × 339 round the client area" \
        "563x339+192+124, title bar above" \
        "$((w + 2 * side))x$((y + h + side - 124))+192+124, $( ((y - 124 > side && side > 0)) &&
            echo "title bar above" || echo "frame $side, top $((y - 124))")"
else
    x11_check "placed at (192, 124), 563 × 339" "563x339+192+124" "$(x11_geometry "$win")"
fi
if x11_wait_for 10 empty_area; then
    x11_check "before a click the image area is the form's background" yes yes
else
    x11_check "before a click the image area is the form's background" \
        "one colour, 240,240,240" "$(convert "$work/now.ppm" -format %k info:) colours"
fi

# BitBtn1 is at (8, 8), 113 × 25.
xdotool mousemove --window "$win" 64 20 click 1
if ! x11_wait_for 10 drawn; then
    x11_check "a click draws the visible part" 0,0,0 "$(x11_pixel "$win" 339 160)"
    exit 1
fi
shot "$work/first.ppm"
# The pixels the first click must leave, a row a pixel of the image area:
# NAME X Y R,G,B (pixels.txt, read by the browser tests too).
while read -r -u 3 name x y colour; do
    [[ -z $name || $name == \#* ]] && continue
    x11_check "${name//_/ }" "$colour" "$(x11_image_pixel "$work/first.ppm" "$x" "$y")"
done 3<"$(dirname "$(readlink -f "$0")")/pixels.txt"

# Hidden and shown again, the window shows the same picture.
xdotool windowunmap --sync "$win"
xdotool windowmap --sync "$win"
if x11_wait_for 10 shows_first; then
    x11_check "hidden and shown, the picture is the first one" yes yes
else
    x11_check "hidden and shown, the picture is the first one" 0 \
        "$(differing "$work/first.ppm" "$work/now.ppm") pixels differ"
fi

# Two more clicks, then a shrink that hides most of the picture: the part
# still shown is the first picture, in the same place.
xdotool mousemove --window "$win" 64 20 click 1 click 1
xdotool windowsize "$win" 300 200
if x11_wait_for 10 shows_first 292x160+0+0; then
    x11_check "shrunk, the part still shown is unchanged" yes yes
else
    x11_check "shrunk, the part still shown is unchanged" 0 \
        "$(differing "$work/first.ppm" "$work/now.ppm" 292x160+0+0) pixels differ"
fi
xdotool windowsize "$win" 563 339
if x11_wait_for 10 shows_first; then
    x11_check "grown again, the picture is the first one" yes yes
else
    x11_check "grown again, the picture is the first one" 0 \
        "$(differing "$work/first.ppm" "$work/now.ppm") pixels differ"
fi

"$close_request" "$win"
# Not in $(...): a subshell cannot wait for this shell's child.
x11_wait_exit "$x11_pid" 10 >"$work/status"
x11_pid=
status=$(<"$work/status")
x11_check "the close box ends the program with status 0" 0 "$status"

echo "$x11_failures failed"
((x11_failures == 0))
