#!/usr/bin/env bash
# segclip at the desktop's scale, on an X server of this test's own, on
# Linux and under Wine alike: the desktop's density (Xft.dpi set with xrdb;
# under Wine the LogPixels setting, in a Wine prefix of the test's own),
# GDK_SCALE over it on Linux, CLIPDEMO_SCALE over both. Each case checks the
# client area's size and place and where the picture's key pixels land: the
# frame, the 3-pixel segment, a crossing segment's parts.
#   scaled.sh SEGCLIP
#   scaled.sh --wine SESSION_EXE SEGCLIP.exe
set -euo pipefail
dir=$(dirname "$(readlink -f "$0")")
# shellcheck source=../x11/lib.sh
source "$dir/../x11/lib.sh"
x11_program_args "scaled.sh SEGCLIP | scaled.sh --wine SESSION_EXE SEGCLIP.exe" "$@"

# A screen, and a work area off its centre, that hold the window at 200 %.
x11_own_server -screen 0 2560x1600x24
area_x=100 area_y=50 area_w=2300 area_h=1500
xprop -root -format _NET_WORKAREA 32c -set _NET_WORKAREA "$area_x, $area_y, $area_w, $area_h"
unset CLIPDEMO_SCALE GDK_SCALE
x11_program_session

# Each case: its name, the desktop's dots per inch, the environment, the
# scale in per cent it gives, the platforms it runs on, and the line the
# program says on stderr (none when empty). CLIPDEMO_SCALE takes 0.5 to 8;
# another value is refused in one line and the desktop's scale used.
refused="is not a scale from 0.5 to 8; the desktop's scale is used"
cases=(
    "192 dpi|192||200|x11 wine|"
    "144 dpi|144||150|x11 wine|"
    "GDK_SCALE over the dpi|144|GDK_SCALE=2|200|x11|"
    "CLIPDEMO_SCALE over both|192|GDK_SCALE=1 CLIPDEMO_SCALE=1.5|150|x11 wine|"
    "CLIPDEMO_SCALE at its least|96|CLIPDEMO_SCALE=0.5|50|x11|"
    "CLIPDEMO_SCALE of 64 refused|144|CLIPDEMO_SCALE=64|150|x11 wine|CLIPDEMO_SCALE=\"64\" $refused"
    "CLIPDEMO_SCALE of 0.01 refused|144|CLIPDEMO_SCALE=0.01|150|x11 wine|CLIPDEMO_SCALE=\"0.01\" $refused"
    "CLIPDEMO_SCALE not a number|192|CLIPDEMO_SCALE=2.5.1|200|x11 wine|CLIPDEMO_SCALE=\"2.5.1\" $refused"
)

maroon=128,0,0 green=0,128,0 aqua=0,255,255 black=0,0,0

# expect NAME X Y R,G,B [NAME X Y R,G,B]...: the pixels, X and Y in the
# window's pixels, come to be those colours together; named for the case.
expect() {
    local -a args=()
    while (($# >= 4)); do
        args+=("$case: $1" "$2" "$3" "$4")
        shift 4
    done
    x11_expect_pixels "${args[@]}"
}
click_at() { xdotool mousemove --window "$win" "${S[$1]}" "${S[$2]}" click --delay 0 1; }
fields() {
    x11_type_over "${S[520]}" "${S[22]}" "$1" "${S[520]}" "${S[46]}" "$2" \
        "${S[520]}" "${S[70]}" "$3" "${S[520]}" "${S[94]}" "$4"
}

for entry in "${cases[@]}"; do
    IFS='|' read -r case dpi environment pct platforms said <<<"$entry"
    [[ " $platforms " == *" $platform "* ]] || continue
    x11_scale_lengths "$pct" 631
    if ! x11_program_start "$dpi" "$environment"; then
        x11_check "$case: a window appears" yes no
        continue
    fi
    x11_check "$case: what it says on stderr" "${said:+segclip: $said}" \
        "$(grep '^segclip: ' "$work/stderr")"
    xdotool windowfocus --sync "$win"
    w=${S[631]} h=${S[255]}
    # On Windows the whole window is centred: the title bar pushes the
    # client area down by half its height, some 5 to 20 pixels at 100 %.
    IFS='x+' read -r _ _ _ y <<<"$(x11_geometry "$win")"
    x=$((area_x + (area_w - w) / 2)) centre_y=$((area_y + (area_h - h) / 2))
    if [[ $platform == wine ]] && ((y - centre_y >= ${S[5]} && y - centre_y <= ${S[20]})); then
        centre_y=$y
    fi
    x11_check "$case: client area, centred in the work area" "${w}x${h}+$x+$centre_y" \
        "$(x11_geometry "$win")"
    expect "the frame's top side" "${S[100]}" "${S[10]}" "$green" \
        "the frame's left side" "${S[30]}" "${S[100]}" "$green" \
        "above the frame" "${S[100]}" "${S[6]}" "$maroon"

    # The default segment runs down the frame's right side, x = 430: a pen
    # 3 pixels wide, scaled and rounded, centred there (an even width leans
    # left).
    click_at 532 128
    x=${S[430]} pen=${S[3]}
    first=$((x - pen / 2)) last=$((x - pen / 2 + pen - 1)) y=${S[100]}
    expect "the segment's left edge" "$first" "$y" "$black" \
        "the segment's right edge" "$last" "$y" "$black" \
        "left of the segment" $((first - 1)) "$y" "$maroon" \
        "right of the segment" $((last + 1)) "$y" "$maroon"

    fields -1 1 9 3
    click_at 532 128
    expect "crossing: black inside" "${S[230]}" "${S[110]}" "$black" \
        "crossing: aqua left of the window" "${S[10]}" "${S[154]}" "$aqua" \
        "crossing: aqua right of the window" "${S[450]}" "${S[66]}" "$aqua"

    x11_program_stop
done

# At 800 % the window is larger than the work area: the program says so
# before it asks for it (the frame counted where the system gives it; the
# system may already have cut the window to the screen's size plus frame).
case="CLIPDEMO_SCALE at its most"
if x11_program_start 96 CLIPDEMO_SCALE=8; then
    line=$(grep '^segclip: ' "$work/stderr")
    x11_check "$case: says the window is larger than the work area" yes "$(
        [[ $line =~ ^segclip:\ at\ 800\ %\ the\ window\ is\ ([0-9]+)\ x\ ([0-9]+)\ pixels,\ larger\ than\ the\ work\ area\'s\ $area_w\ x\ $area_h$ ]] &&
            ((BASH_REMATCH[1] > area_w && BASH_REMATCH[2] > area_h)) && echo yes || echo "$line")"
    x11_program_stop
else
    x11_check "$case: a window appears" yes no
fi

echo "$x11_failures failed"
((x11_failures == 0))
