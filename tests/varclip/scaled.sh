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

# s V: V pixels at the case's scale, rounded half up.
s() { echo $(((2 * $1 * pct + 100) / 200)); }
# The image's pixel at (X, Y) at scale 1.
image_pixel() { x11_pixel "$win" $(($(s 8) + $(s "$1"))) $(($(s 40) + $(s "$2"))); }
image_pixel_is() { [[ $(image_pixel "$1" "$2") == "$3" ]]; }

for entry in "${cases[@]}"; do
    IFS='|' read -r case dpi environment pct <<<"$entry"
    if ! x11_program_start "$dpi" "$environment"; then
        x11_check "$case: a window appears" yes no
        continue
    fi
    if [[ $platform == wine ]]; then
        # The system's frame takes the place and size, round a smaller
        # client area: the sides and the bottom as wide as each other, the
        # title bar on top.
        IFS='x+' read -r w h x y <<<"$(x11_geometry "$win")"
        side=$((x - $(s 192)))
        x11_check "$case: the frame placed and sized" \
            "$(s 563)x$(s 339)+$(s 192)+$(s 124), title bar above" \
            "$((w + 2 * side))x$((y + h + side - $(s 124)))+$(s 192)+$(s 124), $(
                ((y - $(s 124) > side && side > 0)) && echo "title bar above" ||
                    echo "frame $side, top $((y - $(s 124)))")"
    else
        x11_check "$case: placed and sized" "$(s 563)x$(s 339)+$(s 192)+$(s 124)" \
            "$(x11_geometry "$win")"
    fi
    xdotool mousemove --window "$win" "$(s 64)" "$(s 20)" click 1
    # The frame's sides are a pen's width round their line, whichever way
    # it rounds: the scaled point of the line lies on it.
    declare -A expected=(
        ["red frame, left side"]="100 120 255,0,0"
        ["red frame, bottom side"]="200 199 255,0,0"
        ["white inside the frame"]="150 100 255,255,255"
        ["white outside the frame"]="20 20 255,255,255"
    )
    for name in "${!expected[@]}"; do
        read -r x y colour <<<"${expected[$name]}"
        x11_wait_for 10 image_pixel_is "$x" "$y" "$colour" || true
        x11_check "$case: $name" "$colour" "$(image_pixel "$x" "$y")"
    done
    x11_program_stop
done

echo "$x11_failures failed"
((x11_failures == 0))
