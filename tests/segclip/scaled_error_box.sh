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

# s V: V pixels at the case's scale, rounded half up.
s() { echo $(((2 * $1 * pct + 100) / 200)); }
# expect NAME X Y R,G,B [NAME X Y R,G,B]...: the pixels at (X, Y) of the
# last screenshot, read in one process.
expect() { x11_expect_image_pixels "$work/shot.ppm" "$pct %: " "$@"; }
# expect_face NAME X Y W H: every pixel of the rectangle of the last
# screenshot is the face colour, as in the box's top right corner.
expect_face() {
    x11_check "$pct %: $1" "$face $face" "$(convert "$work/shot.ppm" -colorspace gray \
        -crop "$4x$5+$2+$3" +repage -format '%[fx:int(255*minima+0.5)] %[fx:int(255*maxima+0.5)]' info:)"
}
# expect_dark NAME X Y W H: the rectangle holds a dark pixel (text).
expect_dark() {
    local min
    min=$(convert "$work/shot.ppm" -colorspace gray -crop "$4x$5+$2+$3" +repage \
        -format '%[fx:int(255*minima+0.5)]' info:)
    x11_check "$pct %: $1" dark "$( ((min < 100)) && echo dark || echo "none (darkest $min)")"
}
click_at() { xdotool mousemove --window "$win" "$(s "$1")" "$(s "$2")" click --delay 0 1; }

for dpi in 96 144 192; do
    pct=$((dpi * 100 / 96))
    x11_set_dpi "$dpi"
    x11_start "$program"
    win=$(x11_find_window "$x11_pid" segclip)
    if [[ -z $win ]]; then
        x11_check "$pct %: a window appears" yes no
        continue
    fi
    xdotool windowfocus --sync "$win"
    bevel=$(s 1)

    # The form's bevels: the clip button's outer ring (black at the bottom)
    # and EdX2's inner one (black at the left).
    import -window "$win" "$work/shot.ppm"
    expect "the clip button's bottom ring" "$(s 532)" $(($(s 116) + $(s 25) - bevel)) "$black" \
        "EdX2's inner left ring" $(($(s 487) + 2 * bevel - 1)) "$(s 70)" "$black"

    click_at 520 70
    xdotool key ctrl+a type abc
    click_at 532 128
    if ! x11_wait_for 10 x11_box; then
        x11_check "$pct %: the error box" yes no
        kill "$x11_pid"
        continue
    fi
    box=$(x11_box)
    IFS='x+' read -r w h _ _ <<<"$(x11_geometry "$box")"
    # Margin 12, icon 32, margin, button 23, margin: one line of text is
    # lower than the icon.
    x11_check "$pct %: the box's height" "$(s 91)" "$h"
    import -window "$box" "$work/shot.ppm"
    face=$(convert "$work/shot.ppm" -colorspace gray -format "%[fx:int(255*p{$((w - 1)),0}+0.5)]" info:)
    bx=$(((w - $(s 75)) / 2)) by=$((h - $(s 12) - $(s 23))) bw=$(s 75) bh=$(s 23)
    expect "the icon's left part" "$(s 18)" "$(s 28)" "$red" \
        "the icon's lower part" "$(s 28)" "$(s 42)" "$red" \
        "the button's bottom ring" $((bx + bw / 2)) $((by + bh - bevel)) "$black" \
        "the button's right ring" $((bx + bw - bevel)) $((by + bh / 2)) "$black"
    expect_face "between the text and the button" 0 $(($(s 44) + 1)) "$w" $((by - $(s 44) - 1))
    expect_face "left of the button" 0 "$by" "$bx" "$bh"
    expect_face "right of the button" $((bx + bw)) "$by" $((w - bx - bw)) "$bh"
    expect_face "below the button" 0 $((by + bh)) "$w" $((h - by - bh))
    # Inside the bevel and the focus's dotted frame.
    in=$((2 * bevel + 2))
    expect_dark "\"OK\" inside the button" $((bx + in)) $((by + in)) $((bw - 2 * in)) $((bh - 2 * in))

    xdotool windowfocus --sync "$box" key Return
    kill "$x11_pid"
    wait "$x11_pid" 2>/dev/null || true
    x11_pid=
done

echo "$x11_failures failed"
((x11_failures == 0))
