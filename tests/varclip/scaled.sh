#!/usr/bin/env bash
# varclip at the desktop's scale, on an X server of this test's own, on
# Linux and under Wine alike: its place and size, and where the picture's
# key pixels land, at 200 % (the desktop's density: Xft.dpi, or under Wine
# LogPixels in a Wine prefix of the test's own) and at 150 % (CLIPDEMO_SCALE
# over it).
#   scaled.sh VARCLIP
#   scaled.sh --wine SESSION_EXE VARCLIP.exe
set -euo pipefail
dir=$(dirname "$(readlink -f "$0")")
# shellcheck source=../x11/lib.sh
source "$dir/../x11/lib.sh"
x11_program_args "scaled.sh VARCLIP | scaled.sh --wine SESSION_EXE VARCLIP.exe" "$@"

x11_own_server -screen 0 2560x1600x24
unset CLIPDEMO_SCALE GDK_SCALE
x11_program_session

# Each case: its name, the desktop's dots per inch, the environment, the
# scale in per cent.
cases=(
    "192 dpi|192||200"
    "CLIPDEMO_SCALE over the dpi|192|CLIPDEMO_SCALE=1.5|150"
)


for entry in "${cases[@]}"; do
    IFS='|' read -r case dpi environment pct <<<"$entry"
    x11_scale_lengths "$pct" 563
    if ! x11_program_start "$dpi" "$environment"; then
        x11_check "$case: a window appears" yes no
        continue
    fi
    if [[ $platform == wine ]]; then
        # The system's frame takes the place and size, round a smaller
        # client area: the sides and the bottom as wide as each other, the
        # title bar on top.
        IFS='x+' read -r w h x y <<<"$(x11_geometry "$win")"
        side=$((x - ${S[192]}))
        x11_check "$case: the frame placed and sized" \
            "${S[563]}x${S[339]}+${S[192]}+${S[124]}, title bar above" \
            "$((w + 2 * side))x$((y + h + side - ${S[124]}))+${S[192]}+${S[124]}, $(
                ((y - ${S[124]} > side && side > 0)) && echo "title bar above" ||
                    echo "frame $side, top $((y - ${S[124]}))")"
    else
        x11_check "$case: placed and sized" "${S[563]}x${S[339]}+${S[192]}+${S[124]}" \
            "$(x11_geometry "$win")"
    fi
    xdotool mousemove --window "$win" "${S[64]}" "${S[20]}" click 1
    # The frame's sides are a pen's width round their line, whichever way
    # it rounds: the scaled point of the line lies on it.
    declare -A expected=(
        ["red frame, left side"]="100 120 255,0,0"
        ["red frame, bottom side"]="200 199 255,0,0"
        ["white inside the frame"]="150 100 255,255,255"
        ["white outside the frame"]="20 20 255,255,255"
    )
    # The image's pixels at (X, Y) at scale 1, waited for together.
    pixels=()
    for name in "${!expected[@]}"; do
        read -r x y colour <<<"${expected[$name]}"
        pixels+=("$case: $name" $((S[8] + S[$x])) $((S[40] + S[$y])) "$colour")
    done
    x11_expect_pixels "${pixels[@]}"
    x11_program_stop
done

echo "$x11_failures failed"
((x11_failures == 0))
