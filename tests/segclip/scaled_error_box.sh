#!/usr/bin/env bash
# segclip's error box and the bevels of its controls at the desktop's scale,
# on an X server of this test's own: at 100 %, 150 % and 200 % the box's
# icon, margins and OK button are those of 100 % scaled, "OK" stays inside
# its button, and the rings of the buttons' and fields' bevels are as many
# pixels wide as the scale makes one.
#   scaled_error_box.sh SEGCLIP
set -euo pipefail
dir=$(dirname "$(readlink -f "$0")")
# shellcheck source=../x11/lib.sh
source "$dir/../x11/lib.sh"
program=${1:?usage: scaled_error_box.sh SEGCLIP}

x11_own_server -screen 0 2560x1600x24
xprop -root -format _NET_WORKAREA 32c -set _NET_WORKAREA "100, 50, 2300, 1500"
unset CLIPDEMO_SCALE GDK_SCALE

black=0,0,0 red=200,24,24

# expect NAME X Y R,G,B [NAME X Y R,G,B]...: the pixels at (X, Y) of the
# last screenshot, read in one process.
expect() { x11_expect_image_pixels "$work/shot.ppm" "$pct %: " "$@"; }
# expect_now NAME X Y R,G,B...: the same for the window's pixels as they
# are, read by the one capture.
expect_now() {
    x11_pixel_cases "$@"
    x11_check_pixels "$pct %: " "$(x11_pixels "$win" "${x11_points[@]}")"
}
# rect NAME X Y W H: a rectangle of the last screenshot that ranges reads.
rect() { rect_names+=("$1") rects+=("$4x$5+$2+$3"); }
# ranges: the darkest and lightest grey of each rectangle given to rect, as
# "MIN MAX" in range[NAME]; one process for all of them.
declare -A range
ranges() {
    local -a crops=() lines
    local r i
    for r in "${rects[@]}"; do crops+=("(" -clone 0 -crop "$r" +repage ")"); done
    mapfile -t lines < <(convert "$work/shot.ppm" -colorspace gray "${crops[@]}" -delete 0 \
        -format '%[fx:int(255*minima+0.5)] %[fx:int(255*maxima+0.5)]\n' info:)
    range=()
    for i in "${!rect_names[@]}"; do range[${rect_names[i]}]=${lines[i]:-}; done
}
# expect_face NAME: every pixel of the rectangle is the face colour, as in
# the box's top right corner.
expect_face() { x11_check "$pct %: $1" "$face $face" "${range[$1]}"; }
# expect_dark NAME: the rectangle holds a dark pixel (text).
expect_dark() {
    local min=${range[$1]%% *}
    x11_check "$pct %: $1" dark "$( ((min < 100)) && echo dark || echo "none (darkest $min)")"
}

for dpi in 96 144 192; do
    pct=$((dpi * 100 / 96))
    x11_scale_lengths "$pct" 631
    x11_set_dpi "$dpi"
    x11_start "$program"
    win=$(x11_find_window "$x11_pid" segclip)
    if [[ -z $win ]]; then
        x11_check "$pct %: a window appears" yes no
        continue
    fi
    xdotool windowfocus --sync "$win"
    bevel=${S[1]}

    # The form's bevels: the clip button's outer ring (black at the bottom)
    # and EdX2's inner one (black at the left).
    expect_now "the clip button's bottom ring" "${S[532]}" $((${S[116]} + ${S[25]} - bevel)) "$black" \
        "EdX2's inner left ring" $((${S[487]} + 2 * bevel - 1)) "${S[70]}" "$black"

    # "abc" over EdX2's text, then the clip button: one xdotool.
    xdotool mousemove --window "$win" "${S[520]}" "${S[70]}" click --delay 0 1 key ctrl+a a b c \
        mousemove --window "$win" "${S[532]}" "${S[128]}" click --delay 0 1
    if ! x11_wait_box 10; then
        x11_check "$pct %: the error box" yes no
        kill "$x11_pid"
        continue
    fi
    x11_read_geometry "$box" || true
    w=$x11_w h=$x11_h
    # Margin 12, icon 32, margin, button 23, margin: one line of text is
    # lower than the icon.
    x11_check "$pct %: the box's height" "${S[91]}" "$h"
    import -window "$box" "$work/shot.ppm"
    bx=$(((w - ${S[75]}) / 2)) by=$((h - ${S[12]} - ${S[23]})) bw=${S[75]} bh=${S[23]}
    expect "the icon's left part" "${S[18]}" "${S[28]}" "$red" \
        "the icon's lower part" "${S[28]}" "${S[42]}" "$red" \
        "the button's bottom ring" $((bx + bw / 2)) $((by + bh - bevel)) "$black" \
        "the button's right ring" $((bx + bw - bevel)) $((by + bh / 2)) "$black"
    rect_names=() rects=()
    rect face $((w - 1)) 0 1 1
    rect "between the text and the button" 0 $((${S[44]} + 1)) "$w" $((by - ${S[44]} - 1))
    rect "left of the button" 0 "$by" "$bx" "$bh"
    rect "right of the button" $((bx + bw)) "$by" $((w - bx - bw)) "$bh"
    rect "below the button" 0 $((by + bh)) "$w" $((h - by - bh))
    # Inside the bevel and the focus's dotted frame.
    in=$((2 * bevel + 2))
    rect "\"OK\" inside the button" $((bx + in)) $((by + in)) $((bw - 2 * in)) $((bh - 2 * in))
    ranges
    face=${range[face]%% *}
    expect_face "between the text and the button"
    expect_face "left of the button"
    expect_face "right of the button"
    expect_face "below the button"
    expect_dark "\"OK\" inside the button"

    xdotool windowfocus --sync "$box" key Return
    kill "$x11_pid"
    wait "$x11_pid" 2>/dev/null || true
    x11_pid=
done

echo "$x11_failures failed"
((x11_failures == 0))
