#!/usr/bin/env bash
# segclip in a real window on the test display, driven as a user drives it:
# it opens centred, fixed in size, with the frame drawn; the clip button draws
# the default segment, a crossing one, nothing but the frame for a rejected
# one; a bad field brings up the error box, and after it the next click
# works; Tab runs from the clip button through the fields in their order; the
# exit button, clicked or pressed with Space, ends the program with status 0.
#   window.sh SEGCLIP
set -euo pipefail
program=${1:?usage: window.sh SEGCLIP}
# shellcheck source=../x11/lib.sh
source "${X11_LIB:?run through the X11 fixture}"

work=$(mktemp -d)
pid=
cleanup() {
    # Subshells (x11_wait_exit's watchdog) inherit the trap; only this shell cleans up.
    [[ $BASHPID == "$$" ]] || return 0
    if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# Centres of the controls in the client area; the panel is at (455, 4).
button1=(532 128)
bitbtn1=(524 240)
edx1=(520 22)
edy1=(520 46)
edx2=(520 70)
edy2=(520 94)

start() {
    "$program" </dev/null &
    pid=$!
    win=$(x11_find_window "$pid" segclip)
    if [[ -z $win ]]; then
        echo "FAIL no window of class segclip appeared"
        exit 1
    fi
    # No window manager gives the focus; the form itself puts it on Button1.
    xdotool windowfocus --sync "$win"
}

pixel_is() { [[ $(x11_pixel "$win" "$1" "$2") == "$3" ]]; }
# expect NAME X Y R,G,B: the window's pixel turns (or is) that colour.
expect() {
    if x11_wait_for 10 pixel_is "$2" "$3" "$4"; then
        x11_check "$1" "$4" "$4"
    else
        x11_check "$1" "$4" "$(x11_pixel "$win" "$2" "$3")"
    fi
}
# xdotool waits its repeat delay, 100 ms, even after a single click.
click() { xdotool mousemove --window "$win" "$1" "$2" click --delay 0 1; }
# fields X1 Y1 X2 Y2: types each into its field over what it held.
fields() {
    local -a at=("${edx1[@]}" "${edy1[@]}" "${edx2[@]}" "${edy2[@]}")
    local i
    for i in 0 1 2 3; do
        click "${at[2 * i]}" "${at[2 * i + 1]}"
        xdotool key ctrl+a type -- "${@:i+1:1}"
    done
}
# stop NAME: the program ends on its own, with status 0.
stop() {
    # Not in $(...): a subshell cannot wait for this shell's child.
    # Its watchdog, killed when the program ends in time, may complain on stderr.
    x11_wait_exit "$pid" 10 >"$work/status" 2>/dev/null
    pid=
    x11_check "$1" 0 "$(<"$work/status")"
}
# other_window: a second visible window of the program (the error box).
other_window() {
    xdotool search --onlyvisible --all --pid "$pid" --class '^segclip$' 2>/dev/null |
        grep -vx "$win" | head -n1 | grep .
}
box_gone() { ! other_window; }

maroon=128,0,0 green=0,128,0 aqua=0,255,255 black=0,0,0

start
IFS=', ' read -r area_x area_y area_w area_h <<<"$(xprop -root _NET_WORKAREA | sed 's/.*= //')"
x11_check "caption" '"Кирус-Бек"' "$(x11_prop "$win" _NET_WM_NAME)"
x11_check "631 × 255, centred in the work area" \
    "631x255+$((area_x + (area_w - 631) / 2))+$((area_y + (area_h - 255) / 2))" \
    "$(x11_geometry "$win")"
x11_check "cannot be resized" "631 by 255 631 by 255" \
    "$(xprop -id "$win" WM_NORMAL_HINTS | sed -n 's/.*m[ai][nx]imum size: //p' | tr '\n' ' ' | sed 's/ $//')"
expect "on opening the frame is drawn" 100 10 "$green"

click "${button1[@]}"
expect "default fields: black along the right side" 430 100 "$black"
expect "default fields: maroon beside it" 433 100 "$maroon"

fields -1 1 9 3
click "${button1[@]}"
expect "crossing: black inside" 230 110 "$black"
expect "crossing: aqua left of the window" 10 154 "$aqua"
expect "crossing: aqua right of the window" 450 66 "$aqua"
expect "crossing: the last picture is gone" 430 100 "$maroon"

fields abc 1 9 3
click "${button1[@]}"
if x11_wait_for 10 other_window; then
    box=$(other_window)
    x11_check "error box title" '"segclip"' "$(x11_prop "$box" _NET_WM_NAME)"
    xdotool windowfocus --sync "$box" key Return
    x11_wait_for 10 box_gone && gone=yes || gone=no
    x11_check "Return dismisses the error box" yes "$gone"
    xdotool windowfocus --sync "$win"
else
    x11_check "a bad field brings up the error box" yes no
fi
expect "after the error: no segment" 230 110 "$maroon"
expect "after the error: the frame" 100 10 "$green"

fields -1 1 9 3
click "${button1[@]}"
expect "the next click reads the fields again" 230 110 "$black"

fields 10 2 12 2
click "${button1[@]}"
expect "rejected: the segment is gone" 230 110 "$maroon"
expect "rejected: the frame stays" 40 209 "$green"

click "${bitbtn1[@]}"
stop "the exit button ends the program with status 0"

# Tab from the clip button: EdY1, EdX2, EdY2, EdX1, the exit button, and
# round to the clip button. Entering a field selects its text, so typing
# replaces it: (1, 1)–(7, 3) only if the order is that one.
start
for text in 1 7 3 1; do
    xdotool key Tab
    xdotool type "$text"
done
xdotool key Tab Tab space
expect "Tab order: (1, 1)-(7, 3) drawn" 230 110 "$black"
expect "Tab order: its lower end" 82 160 "$black"
xdotool key shift+Tab space
stop "Space on the exit button ends the program with status 0"

echo "$x11_failures failed"
((x11_failures == 0))
