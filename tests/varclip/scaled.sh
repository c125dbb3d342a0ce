#!/usr/bin/env bash
# varclip at the desktop's scale, on an X server of this test's own: its
# place and size, and where the picture's key pixels land, at 200 % (Xft.dpi)
# and at 150 % (CLIPDEMO_SCALE over Xft.dpi).
#   scaled.sh VARCLIP
set -euo pipefail
program=${1:?usage: scaled.sh VARCLIP}
lib=$(dirname "$(readlink -f "$0")")/../x11/lib.sh
# shellcheck source=../x11/lib.sh
source "$lib"

x11_own_server -screen 0 2560x1600x24
unset CLIPDEMO_SCALE GDK_SCALE

# Each case: its name, Xft.dpi, the environment, the scale in per cent.
cases=(
    "Xft.dpi 192|192||200"
    "CLIPDEMO_SCALE over Xft.dpi|192|CLIPDEMO_SCALE=1.5|150"
)

# s V: V pixels at the case's scale, rounded half up.
s() { echo $(((2 * $1 * pct + 100) / 200)); }
# The image's pixel at (X, Y) at scale 1.
image_pixel() { x11_pixel "$win" $(($(s 8) + $(s "$1"))) $(($(s 40) + $(s "$2"))); }
image_pixel_is() { [[ $(image_pixel "$1" "$2") == "$3" ]]; }

for entry in "${cases[@]}"; do
    IFS='|' read -r case dpi environment pct <<<"$entry"
    printf 'Xft.dpi: %s\n' "$dpi" | xrdb -nocpp -load
    # shellcheck disable=SC2086 # the case's settings, one word each
    env $environment "$program" </dev/null &
    pid=$!
    win=$(x11_find_window "$pid" varclip)
    if [[ -z $win ]]; then
        x11_check "$case: a window appears" yes no
        continue
    fi
    x11_check "$case: placed and sized" "$(s 563)x$(s 339)+$(s 192)+$(s 124)" \
        "$(x11_geometry "$win")"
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
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
done

echo "$x11_failures failed"
((x11_failures == 0))
