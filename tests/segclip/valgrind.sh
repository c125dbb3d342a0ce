#!/usr/bin/env bash
# segclip under valgrind's memcheck, driven through the hostile texts as a
# user meets them: each pasted into a field, typed where it can be, clicked
# into at its start, middle and end and beyond, selected by dragging the
# mouse across it and by a double click, then clicked through to the error
# box. Not one error may be reported, and the program ends with status 0.
# The texts are those of hostile_texts.txt.
#   valgrind.sh SEGCLIP SELECTION_SOURCE
set -euo pipefail
(($# == 2)) || { echo "usage: valgrind.sh SEGCLIP SELECTION_SOURCE" >&2; exit 2; }
program=$1 source_program=$2
# shellcheck source=../x11/lib.sh
source "${X11_LIB:?run through the X11 fixture}"

x11_scratch

# Centres in the client area; EdX2 runs from x 487 to 551.
edx2=(520 70)
button1=(532 128)
bitbtn1=(524 240)

# Everything runs some thirty times slower under valgrind.
# The program writes no code of its own to run, so only the stack's is
# watched for changes.
x11_start_window --within 60 valgrind --quiet --error-exitcode=9 --smc-check=stack \
    --suppressions="$(dirname "$(readlink -f "$0")")/valgrind.supp" \
    --log-file="$work/valgrind.log" "$program" 2>"$work/stderr"
xdotool windowfocus --sync "$win"

# paste_over FILE: FILE's text pasted over EdX2's. The owner says when it has
# sent the text; what follows comes after it, as the paste ends in the loop.
paste_over() {
    # Emptied here: a wait that looked before the owner started would read the
    # last owner's steps.
    : >"$work/owner.log"
    "$source_program" paste CLIPBOARD "$1" </dev/null >>"$work/owner.log" 2>&1 &
    x11_owned+=($!)
    x11_wait_for 10 x11_has_line "$work/owner.log" owner
    xdotool mousemove --window "$win" "${edx2[@]}" click --delay 0 1 key ctrl+a ctrl+v
    x11_wait_for 60 x11_has_line "$work/owner.log" sent
}
click_at() { xdotool mousemove --window "$win" "$1" "${2:-${edx2[1]}}" click --delay 0 1; }
# error_box NAME: the clip button, clicked in one xdotool after the steps
# mouse_over_field left in steps, brings up the error box; Return closes it.
error_box() {
    steps+=(mousemove --window "$win" "${button1[@]}" click --delay 0 1)
    xdotool "${steps[@]}"
    if x11_wait_box 60; then
        x11_dismiss_box "$box" 60
    else
        x11_check "$1: the error box" yes no
    fi
}
# mouse_over_field: clicks at the field's start, middle, end and beyond its
# text, drags across it both ways, and double-clicks a word; the steps of
# one xdotool for all, the events in the same order, in steps.
mouse_over_field() {
    local x y=${edx2[1]}
    steps=()
    for x in 489 500 520 540 550; do steps+=(mousemove --window "$win" "$x" "$y" click --delay 0 1); done
    steps+=(mousemove --window "$win" 489 "$y" mousedown 1 mousemove --window "$win" 550 "$y" mouseup 1)
    steps+=(mousemove --window "$win" 550 "$y" mousedown 1 mousemove --window "$win" 489 "$y" mouseup 1)
    steps+=(mousemove --window "$win" 540 "$y" click --repeat 2 --delay 50 1)
}
# through_field NAME: the field's text clicked into, selected, then clicked
# through to the error box.
through_field() {
    mouse_over_field
    error_box "$1"
}

x11_write_texts "$(dirname "$(readlink -f "$0")")/hostile_texts.txt" "$work"

# The cursor goes where the pointer was, also beside a last character cut
# short: before the text and after it. First, while the field's text is
# short: a click before the field is drawn again measures with its old
# scrolling.
paste_over "$work/cut"
click_at 489
xdotool type 5
click_at 550
xdotool type x
xdotool key ctrl+a ctrl+c
printf '512\xfcx' >"$work/expected"
clipboard_is() { cmp -s "$work/expected" <(xclip -o -selection clipboard); }
if x11_wait_for 60 clipboard_is; then
    x11_check "typed at the pointer, around a cut last character" same same
else
    x11_check "typed at the pointer, around a cut last character" 512?x \
        "$(xclip -o -selection clipboard | od -An -c | tr -s ' ')"
fi
# Pasted (Ctrl+V over the selected text).
for name in blank5 blanks cr odd invalid cut lead cut3 cyrillic arabic wide bidi marks \
    invalid3000 letters2000; do
    paste_over "$work/$name"
    through_field "pasted $name"
done
# Typed.
for text in 'жёлтый' '12 ' 'abc'; do
    xdotool mousemove --window "$win" "${edx2[@]}" click --delay 0 1 key ctrl+a BackSpace type -- "$text"
    through_field "typed $text"
done

click_at "${bitbtn1[@]}"
# Not in $(...): a subshell cannot wait for this shell's child.
x11_wait_exit "$x11_pid" 60 >"$work/status" 2>/dev/null
x11_pid=
x11_check "the program ends with status 0 under valgrind" 0 "$(<"$work/status")"
if [[ -s $work/valgrind.log ]]; then
    echo "valgrind reported:"
    grep -m 40 . "$work/valgrind.log"
fi
echo "$x11_failures failed"
((x11_failures == 0))
