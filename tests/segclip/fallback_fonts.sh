#!/usr/bin/env bash
# Characters that segclip's font lacks are drawn in the error box and in the
# fields with fonts that have them: Arabic letters, Arabic-Indic and
# full-width digits, emoji.
# Each box, for three such characters, is compared with the box for as many characters that no font on
# the system has (U+10FFFD, private use), which can only be the font's
# missing-glyph box: drawn with a font that has them, the two must differ;
# so must the field holding each. Right-to-left text is drawn in its visual
# order.
#   fallback_fonts.sh SEGCLIP SELECTION_SOURCE
set -euo pipefail
program=${1:?usage: fallback_fonts.sh SEGCLIP SELECTION_SOURCE}
source_program=${2:?usage: fallback_fonts.sh SEGCLIP SELECTION_SOURCE}
# shellcheck source=../x11/lib.sh
source "${X11_LIB:?run through tests/x11/own-display.sh}"
x11_need xclip fc-list

work=$(mktemp -d)
pid=
owner=
cleanup() {
    [[ $BASHPID == "$$" ]] || return 0
    if [[ -n $owner ]]; then kill "$owner" 2>/dev/null || true; fi
    if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

if [[ -n $(fc-list ':charset=10fffd') ]]; then
    echo "FAIL a font has U+10FFFD: no missing-glyph reference"
    exit 1
fi

"$program" </dev/null &
pid=$!
win=$(x11_find_window "$pid" segclip) || true
if [[ -z $win ]]; then
    echo "FAIL no window of class segclip appeared"
    exit 1
fi
xdotool windowfocus --sync "$win"

other_window() {
    xdotool search --onlyvisible --all --pid "$pid" --class '^segclip$' 2>/dev/null |
        grep -vx "$win" | head -n1 | grep .
}
box_gone() { ! other_window; }
drawn() { import -window "$1" "$2" 2>/dev/null; }

# box TEXT FILE: the error box for EdX2 holding TEXT (pasted), as an image.
box() {
    printf '%s' "$1" >"$work/text"
    if [[ -n $owner ]]; then kill "$owner" 2>/dev/null || true; fi
    # It says when it owns the clipboard, and when it has sent the text: the
    # click then comes after the text, as the paste ends in the loop.
    "$source_program" paste CLIPBOARD "$work/text" </dev/null >"$work/owner.log" 2>&1 &
    owner=$!
    x11_wait_for 10 grep -qx owner "$work/owner.log"
    xdotool mousemove --window "$win" 520 70 click 1 key ctrl+a ctrl+v
    x11_wait_for 10 grep -qx sent "$work/owner.log"
    xdotool mousemove --window "$win" 532 128 click 1
    x11_wait_for 10 other_window || return 1
    local id
    id=$(other_window)
    x11_wait_for 10 drawn "$id" "$2"
    # EdX2 as the box's loop has drawn it, the focus gone to the box.
    import -window "$win" -crop 65x21+487+60 +repage "${2%.png}.field.png"
    xdotool windowfocus --sync "$id" key Return
    x11_wait_for 10 box_gone
    xdotool windowfocus --sync "$win"
}

missing=$'\xf4\x8f\xbf\xbd\xf4\x8f\xbf\xbd\xf4\x8f\xbf\xbd'  # U+10FFFD three times
box "$missing" "$work/missing.png"
# Three characters each, as many as the reference, so that only the glyphs
# can differ.
declare -A cases=(
    ["Arabic letters"]="مرح"
    ["Arabic-Indic digits"]="١٢٣"
    ["full-width digits"]="１２３"
    ["emoji"]="😀🚀👍"
)
for name in "${!cases[@]}"; do
    text=${cases[$name]}
    if ! box "$text" "$work/case.png"; then
        x11_check "$name: the error box" yes no
        continue
    fi
    if [[ $(identify -format %wx%h "$work/case.png") != "$(identify -format %wx%h "$work/missing.png")" ]]; then
        differ=yes
    else
        [[ $(compare -metric AE "$work/case.png" "$work/missing.png" null: 2>&1 || true) != 0 ]] &&
            differ=yes || differ=no
    fi
    x11_check "$name: not the missing-glyph box" yes "$differ"
    [[ $(compare -metric AE "$work/case.field.png" "$work/missing.field.png" null: 2>&1 || true) != 0 ]] &&
        differ=yes || differ=no
    x11_check "$name: the field, not its missing-glyph boxes" yes "$differ"
done

# Right-to-left text in its visual order: Hebrew, which has no joining
# forms, draws as the same letters reversed and forced left to right (LRO …
# PDF) do.
if box "אבג" "$work/hebrew.png" && box $'\u202dגבא\u202c' "$work/forced.png"; then
    x11_check "Hebrew: drawn right to left" 0 \
        "$(compare -metric AE "$work/hebrew.png" "$work/forced.png" null: 2>&1 || true)"
else
    x11_check "Hebrew: the error boxes" yes no
fi

echo "$x11_failures failed"
((x11_failures == 0))
