#!/usr/bin/env bash
# segclip's "Выход" button at 100 % and 200 %, on an X server of this
# test's own, on Linux and under Wine alike: its close glyph's pixels where
# the table of probes (PROBES, read by the layer's test too) puts them,
# found left of the caption, centred down the button.
#   close_glyph.sh PROBES SEGCLIP
#   close_glyph.sh PROBES --wine SESSION_EXE SEGCLIP.exe
set -euo pipefail
dir=$(dirname "$(readlink -f "$0")")
# shellcheck source=../x11/lib.sh
source "$dir/../x11/lib.sh"
probes=${1:?usage: close_glyph.sh PROBES SEGCLIP | close_glyph.sh PROBES --wine SESSION_EXE SEGCLIP.exe}
shift
x11_program_args "close_glyph.sh PROBES SEGCLIP | close_glyph.sh PROBES --wine SESSION_EXE SEGCLIP.exe" "$@"

x11_own_server -screen 0 1600x1200x24
unset CLIPDEMO_SCALE GDK_SCALE
x11_program_session

declare -A colour=([frame]=64,64,64 [door]=160,96,40 [arrow]=0,128,0 [none]=240,240,240)

# s V: V pixels at the case's scale.
s() { echo $(($1 * scale)); }

# The glyph's top-left corner, once drawn: the outline's left side is the
# first pixel of its colour along the glyph's sixth row, left of the
# caption. The button runs from x = 447 (cut at the panel's edge, 455) to
# 602, from y = 228 to 253.
glyph_x= glyph_y=
located() {
    import -window "$win" ppm:- >"$work/shot.ppm"
    local first
    first=$(convert "$work/shot.ppm" -crop "$(s 147)x1+$(s 455)+$((glyph_y + $(s 5)))" +repage \
        -depth 8 txt:- | awk -F'[,:]' '/#404040/ { print $1; exit }')
    [[ -n $first ]] || return 1
    glyph_x=$(($(s 455) + first - $(s 1)))
}

for scale in 1 2; do
    case="$((scale * 100)) %"
    if ! x11_program_start 96 "CLIPDEMO_SCALE=$scale"; then
        x11_check "$case: a window appears" yes no
        continue
    fi
    glyph_y=$(($(s 228) + ($(s 25) - $(s 16)) / 2))
    if ! x11_wait_for 20 located; then
        x11_check "$case: the glyph's outline left of the caption" found "none"
    else
        # Every pixel of the glyph's square, as "X,Y R,G,B" from its corner.
        declare -A shown=()
        while read -r at rgb; do
            shown[$at]=$rgb
        done < <(convert "$work/shot.ppm" -crop "$(s 16)x$(s 16)+$glyph_x+$glyph_y" +repage \
            -depth 8 txt:- | sed -n 's/^\([0-9]*,[0-9]*\): (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2,\3,\4/p')
        while read -r at_scale x y part what; do
            [[ $at_scale == "$scale" ]] || continue
            x11_check "$case: ($x, $y) $what" "${colour[$part]}" "${shown[$x,$y]:-outside}"
        done < <(grep -v '^#' "$probes")
        unset shown
    fi
    x11_program_stop
done

echo "$x11_failures failed"
((x11_failures == 0))
