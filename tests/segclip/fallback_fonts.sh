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

x11_scratch
owner=

if [[ -n $(fc-list ':charset=10fffd') ]]; then
    echo "FAIL a font has U+10FFFD: no missing-glyph reference"
    exit 1
fi

x11_start_window "$program"
xdotool windowfocus --sync "$win"

# drawn BOX FILE: FILE is a capture of the box once it has drawn: the
# window is double-buffered, so its icon's red (at 18, 28) comes with the
# rest.
drawn() {
    import -window "$1" "$2" 2>/dev/null && [[ $(x11_image_pixel "$2" 18 28) == 200,24,24 ]]
}

# box TEXT FILE: the error box for EdX2 holding TEXT (pasted), as an image.
box() {
    printf '%s' "$1" >"$work/text"
    if [[ -n $owner ]]; then kill "$owner" 2>/dev/null || true; fi
    # It says when it owns the clipboard, and when it has sent the text: the
    # click then comes after the text, as the paste ends in the loop.
    # Emptied here: a wait that looked before the owner started would read the
    # last owner's steps.
    : >"$work/owner.log"
    "$source_program" paste CLIPBOARD "$work/text" </dev/null >>"$work/owner.log" 2>&1 &
    owner=$!
    x11_owned+=("$owner")
    x11_wait_for 10 x11_has_line "$work/owner.log" owner
    xdotool mousemove --window "$win" 520 70 click 1 key ctrl+a ctrl+v
    x11_wait_for 10 x11_has_line "$work/owner.log" sent
    xdotool mousemove --window "$win" 532 128 click 1
    local box
    x11_wait_box 10 || return 1
    if ! x11_wait_for 10 drawn "$box" "$2"; then
        x11_check "the error box drawn within 10 s" yes no
        x11_dismiss_box "$box"
        return 1
    fi
    # EdX2 as the box's loop has drawn it, the focus gone to the box.
    import -window "$win" -crop 65x21+487+60 +repage "${2%.png}.field.png"
    x11_dismiss_box "$box"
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
        [[ $(x11_differing "$work/case.png" "$work/missing.png") != 0 ]] &&
            differ=yes || differ=no
    fi
    x11_check "$name: not the missing-glyph box" yes "$differ"
    [[ $(x11_differing "$work/case.field.png" "$work/missing.field.png") != 0 ]] &&
        differ=yes || differ=no
    x11_check "$name: the field, not its missing-glyph boxes" yes "$differ"
done

# Right-to-left text in its visual order: Hebrew, which has no joining
# forms, draws as the same letters reversed and forced left to right (LRO …
# PDF) do.
if box "אבג" "$work/hebrew.png" && box $'\u202dגבא\u202c' "$work/forced.png"; then
    x11_check "Hebrew: drawn right to left" 0 \
        "$(x11_differing "$work/hebrew.png" "$work/forced.png")"
else
    x11_check "Hebrew: the error boxes" yes no
fi

echo "$x11_failures failed"
((x11_failures == 0))
