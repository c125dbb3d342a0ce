#!/usr/bin/env bash
# segclip in a real window on the test display, driven as a user drives it,
# on Linux and under Wine alike: it opens centred, fixed in size, with the
# frame drawn; each click of the table in clicks.txt leaves the picture the
# oracle drew for it; a bad field brings up the error box, and after it the
# next click works; the picture survives the window being hidden and shown;
# Tab runs from the clip button through the fields in their order; the exit
# button, clicked or pressed with Space, ends the program with status 0.
#   window.sh PICTURES COMMAND [ARG...]
# COMMAND starts segclip (the program, or tests/wine/wine.sh BUILD
# segclip.exe); PICTURES holds the expected pictures, NAME.ppm for each case.
set -euo pipefail
(($# >= 2)) || { echo "usage: window.sh PICTURES COMMAND [ARG...]" >&2; exit 2; }
pictures=$1
shift
clicks=$(dirname "$(readlink -f "$0")")/clicks.txt
# shellcheck source=../x11/lib.sh
source "${X11_LIB:?run through tests/x11/own-display.sh}"
windows=no
[[ ${*: -1} == *.exe ]] && windows=yes

x11_scratch

# Centres of the controls in the client area; the panel is at (455, 4).
button1=(532 128)
bitbtn1=(524 240)
edx1=(520 22)
edy1=(520 46)
edx2=(520 70)
edy2=(520 94)

start() {
    x11_start_window "$@"
    # No window manager gives the focus; the form itself puts it on Button1.
    xdotool windowfocus --sync "$win"
}

# xdotool waits its repeat delay, 100 ms, even after a single click.
click() { xdotool mousemove --window "$win" "$1" "$2" click --delay 0 1; }
# fields X1 Y1 X2 Y2: types each into its field over what it held.
fields() { x11_type_over "${edx1[@]}" "$1" "${edy1[@]}" "$2" "${edx2[@]}" "$3" "${edy2[@]}" "$4"; }
# stop NAME: the program ends on its own, with status 0.
stop() {
    # Not in $(...): a subshell cannot wait for this shell's child.
    # Its watchdog, killed when the program ends in time, may complain on stderr.
    x11_wait_exit "$x11_pid" 10 >"$work/status" 2>/dev/null
    x11_pid=
    x11_check "$1" 0 "$(<"$work/status")"
}

maroon=128,0,0 green=0,128,0 black=0,0,0

# The client area left of the panel, where the canvas shows whole.
canvas=455x255+0+0
# shows NAME: the canvas on screen is the expected picture NAME.
# Both cropped as they are read, the window read by compare itself (its X
# reader): one process a look.
differing() {
    x11_differing "$pictures/$1.ppm[$canvas]" "x:$win[$canvas]"
}
shows() { [[ $(differing "$1") == 0 ]]; }
# picture NAME CASE: the canvas comes to show CASE's picture, pixel for pixel.
picture() {
    if x11_wait_for 10 shows "$2"; then
        x11_check "$1" "0 pixels differ" "0 pixels differ"
    else
        x11_check "$1" "0 pixels differ" "$(differing "$2") pixels differ"
    fi
}

start "$@"
IFS=', ' read -r area_x area_y area_w area_h <<<"$(xprop -root _NET_WORKAREA | sed 's/.*= //')"
x11_check "caption" '"Кирус-Бек"' "$(x11_prop "$win" _NET_WM_NAME)"
# Without a window manager the X window is the client area. On Linux the
# client area is what is centred; on Windows the whole window is, the title
# bar above the client area pushing it down by half the bar's height.
IFS='x+' read -r w h x y <<<"$(x11_geometry "$win")"
x11_check "client area 631 × 255" 631x255 "${w}x$h"
x11_check "centred across the work area" $((area_x + (area_w - 631) / 2)) "$x"
centre_y=$((area_y + (area_h - 255) / 2))
if [[ $windows == yes ]]; then
    below=$((y - centre_y))
    x11_check "centred down the work area, frame and all" "5 to 20 pixels below" \
        "$( ((below >= 5 && below <= 20)) && echo "5 to 20" || echo $below) pixels below"
else
    x11_check "centred down the work area" "$centre_y" "$y"
fi
x11_check "cannot be resized" "631 by 255 631 by 255" \
    "$(xprop -id "$win" WM_NORMAL_HINTS | sed -n 's/.*m[ai][nx]imum size: //p' | tr '\n' ' ' | sed 's/ $//')"
x11_expect_pixels "on opening the frame is drawn" 100 10 "$green"

# Every click of the table, one after another in the same window.
while read -r -u 3 name x1 y1 x2 y2 _; do
    [[ -z $name || $name == \#* ]] && continue
    fields "$x1" "$y1" "$x2" "$y2"
    click "${button1[@]}"
    picture "click $name: the oracle's picture" "$name"
done 3<"$clicks"

# Hidden and shown again, the window shows the same picture.
xdotool windowunmap --sync "$win"
xdotool windowmap --sync "$win"
picture "hidden and shown: the picture is kept" rejected_right
# Unmapped, the window lost the keyboard's focus, which a window manager
# would give back as it shows it again: else keys typed at once may reach
# no window before Wine has taken the focus for the click in the field.
xdotool windowfocus --sync "$win"

fields -1 1 9 3
click "${button1[@]}"
picture "before the error: crossing" crossing_left_right

fields abc 1 9 3
click "${button1[@]}"
if x11_wait_box 10; then
    x11_check "error box title" '"segclip"' "$(x11_prop "$box" _NET_WM_NAME)"
    x11_dismiss_box "$box" && gone=yes || gone=no
    x11_check "Return dismisses the error box" yes "$gone"
else
    x11_check "a bad field brings up the error box" yes no
fi
x11_expect_pixels "after the error: no segment" 230 110 "$maroon"
x11_expect_pixels "after the error: the frame" 100 10 "$green"

fields -1 1 9 3
click "${button1[@]}"
picture "the next click reads the fields again" crossing_left_right

click "${bitbtn1[@]}"
stop "the exit button ends the program with status 0"

# Tab from the clip button: EdY1, EdX2, EdY2, EdX1, the exit button, and
# round to the clip button. Entering a field selects its text, so typing
# replaces it: (1, 1)–(7, 3) only if the order is that one.
start "$@"
# One xdotool, the keys in that order.
xdotool key Tab 1 Tab 7 Tab 3 Tab 1 Tab Tab space
x11_expect_pixels "Tab order: (1, 1)-(7, 3) drawn" 230 110 "$black"
x11_expect_pixels "Tab order: its lower end" 82 160 "$black"
xdotool key shift+Tab space
stop "Space on the exit button ends the program with status 0"

echo "$x11_failures failed"
((x11_failures == 0))
