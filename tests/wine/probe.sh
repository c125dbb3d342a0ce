#!/usr/bin/env bash
# The window-test harness proved on the probe program under Wine: its window
# is found by the pid started, with its caption, client size, fixed size,
# colour and icon; a click brings up the error box, owned by the window and
# titled as the program, which Return dismisses; typed text arrives, in an
# edit field of common controls 6 (the manifest); the exit button ends the
# program with status 0.
#   probe.sh ICON COMMAND [ARG...]
# COMMAND starts the probe (tests/wine/wine.sh BUILD probe.exe); ICON is the
# .ico file its resources hold.
set -euo pipefail
(($# >= 2)) || { echo "usage: probe.sh ICON COMMAND [ARG...]" >&2; exit 2; }
icon=$1
shift
# shellcheck source=lib.sh
source "${WINE_LIB:?run through the WINE fixture}"

x11_scratch

# Centres of the controls in the client area.
error_button=(60 22)
edit=(85 56)
exit_button=(60 89)
teal=0,128,128

click() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
caption_is() { [[ $(x11_prop "$win" _NET_WM_NAME) == "\"$1\"" ]]; }
# expect NAME COMMAND...: COMMAND comes to hold within 10 s.
expect() {
    local name=$1
    shift
    if x11_wait_for 10 "$@"; then x11_check "$name" yes yes; else x11_check "$name" yes no; fi
}

x11_start_window "$@"

x11_check "caption, UTF-8 through UTF-16" '"Проба"' "$(x11_prop "$win" _NET_WM_NAME)"
x11_check "client area 320 × 200" 320x200 "$(x11_geometry "$win" | cut -d+ -f1)"
x11_check "cannot be resized" "320 by 200 320 by 200" \
    "$(xprop -id "$win" WM_NORMAL_HINTS | sed -n 's/.*m[ai][nx]imum size: //p' | tr '\n' ' ' | sed 's/ $//')"
expect "the client area is painted teal" x11_pixel_is 200 150 "$teal"
# The window class's icon, loaded from the resources, is the window's.
x11_image_argb "$icon[2]" >"$work/icon-32.txt"
x11_icon "$win" 32 >"$work/window-icon-32.txt"
if cmp -s "$work/icon-32.txt" "$work/window-icon-32.txt"; then
    x11_check "the window's 32 × 32 icon is the .ico's" yes yes
else
    x11_check "the window's 32 × 32 icon is the .ico's" "$(wc -l <"$work/icon-32.txt") equal pixels" \
        "$(wc -l <"$work/window-icon-32.txt") pixels, not all equal"
fi

click "${error_button[@]}"
if x11_wait_box 10; then
    b=$box
    x11_check "error box title" '"probe"' "$(x11_prop "$b" _NET_WM_NAME)"
    x11_check "the error box belongs to the window" "window id # $(printf '0x%x' "$win")" \
        "$(x11_prop "$b" WM_TRANSIENT_FOR)"
    xdotool windowfocus --sync "$b" key Return
    expect "Return dismisses the error box" x11_box_gone
else
    x11_check "a click brings up the error box" yes no
fi

click "${edit[@]}"
xdotool type 'ok 42'
expect "typed text reaches the edit field" caption_is "ok 42"
# Ctrl+A selects all in the edit field of common controls 6, not in the
# system's older one: the manifest took effect.
xdotool key ctrl+a type 'new'
expect "common controls 6 (the manifest): Ctrl+A selects all" caption_is "new"

click "${exit_button[@]}"
# Not in $(...): a subshell cannot wait for this shell's child.
x11_wait_exit "$x11_pid" 10 >"$work/status" 2>/dev/null
x11_pid=
x11_check "the exit button ends the program with status 0" 0 "$(<"$work/status")"

echo "$x11_failures failed"
((x11_failures == 0))
