#!/usr/bin/env bash
# The layer's test form in a real window: window manager hints and titles,
# place, the retained canvas across an unmap and map, Escape ignored, the
# error box dismissed with Return, and the close button ending the program
# with 0.
#   x11_form.sh DEMO_BINARY     (run through with-display.sh)
set -uo pipefail
demo=${1:?usage: x11_form.sh DEMO_BINARY}
source "$X11_LIB"
name=$(basename "$demo")

"$demo" &
pid=$!
win=$(x11_find_window "$pid" "$name")
if [[ -z $win ]]; then
    echo "FAIL no window of $name"
    kill "$pid" 2>/dev/null
    exit 1
fi

x11_check "WM_CLASS" "\"$name\", \"${name^}\"" "$(x11_prop "$win" WM_CLASS)"
x11_check "_NET_WM_NAME" '"Проба @ & %s"' "$(x11_prop "$win" _NET_WM_NAME)"
x11_check "WM_NAME is UTF-8" 'WM_NAME(UTF8_STRING) = "Проба @ & %s"' "$(xprop -id "$win" WM_NAME)"
x11_check "WM_ICON_NAME is UTF-8" 'WM_ICON_NAME(UTF8_STRING) = "Проба @ & %s"' \
    "$(xprop -id "$win" WM_ICON_NAME)"
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
x11_check "minimum size" 1 "$(grep -c 'minimum size: 300 by 200' <<<"$hints")"
x11_check "maximum size" 1 "$(grep -c 'maximum size: 300 by 200' <<<"$hints")"
# Second field: the frame functions; resize is 0x2, maximise 0x10.
functions=$(x11_prop "$win" _MOTIF_WM_HINTS | cut -d, -f2)
x11_check "no resize or maximise" 0 $((functions & 0x12))
x11_check "client area at (100, 80)" 300x200+100+80 "$(x11_geometry "$win")"

x11_expect_pixels "canvas frame" 20 20 0,128,0 "canvas inside" 60 60 128,0,0 \
    "panel face" 280 110 240,240,240 "inner panel's edit" 180 66 255,255,255

# Unmapped and mapped again, the window is repainted from the canvas.
# (An unmap is also what iconifying does: the program must go on.)
timeout 10 xdotool windowunmap --sync "$win"
timeout 10 xdotool windowmap --sync "$win"
x11_expect_pixels "canvas after repaint" 20 20 0,128,0

# Escape leaves the form be; Space then clicks the focused button, whose
# conversion of "abc" fails.
timeout 10 xdotool windowfocus --sync "$win"
xdotool key Escape
xdotool key space
box=$(timeout 10 xdotool search --sync --onlyvisible --all --pid "$pid" --name "^$name\$" | head -n1)
x11_check "error box" 1 "$([[ -n $box ]] && echo 1)"
if [[ -n $box ]]; then
    x11_check "box is modal" '_NET_WM_STATE_MODAL' "$(x11_prop "$box" _NET_WM_STATE)"
    x11_check "box belongs to the form" "window id # $(printf '0x%x' "$win")" \
        "$(x11_prop "$box" WM_TRANSIENT_FOR)"
    timeout 10 xdotool windowfocus --sync "$box"
    xdotool key Return
    gone() { ! xwininfo -id "$box" >/dev/null 2>&1; }
    x11_check "Return dismisses the box" 0 "$(x11_wait_for 10 gone; echo $?)"
fi
x11_check "still running" 0 "$(kill -0 "$pid"; echo $?)"

# The close button, by the mouse (its left end is hidden under the panel's edge).
xdotool mousemove --window "$win" 190 170 click 1
# Not in $(...): a subshell cannot wait for this shell's child, and got -1
# whenever the program had not ended yet.
status_file=$(mktemp)
x11_wait_exit "$pid" 10 >"$status_file"
x11_check "exit status" 0 "$(<"$status_file")"
rm -f "$status_file"

((x11_failures == 0))
