#!/usr/bin/env bash
# Pastes into segclip's fields from another owner (xclip), as a user makes
# them: Ctrl+V and Shift+Insert from the clipboard, the middle button from
# the primary selection, of the texts in hostile_texts.txt. Each arrives
# whole, exactly as sent (blanks, CR, NUL and invalid UTF-8 included), up to
# the fields' limit of 16 KiB; a larger one is refused as a whole and leaves
# the field as it was. The field's text is read back by
# copying it to the clipboard. A pasted text that is not an integer gives the
# error box when clicked, as the same text typed does: centred in the work
# area and within it, no wider than its width rule, its lines broken at
# each CR, LF and CR LF.
# Under Wine the cases are the same, from the same table, with what Windows
# makes of them: Wine hands the X clipboard to the program as the system's
# clipboard text (invalid UTF-8 as U+FFFD, ending at a NUL), and a
# single-line edit takes a paste up to its first line break (LF or CR LF; a
# CR alone stays), with the same limit.
#   paste.sh COMMAND [ARG...]
# COMMAND starts segclip (the program, or tests/wine/wine.sh BUILD
# segclip.exe).
set -euo pipefail
(($# >= 1)) || { echo "usage: paste.sh COMMAND [ARG...]" >&2; exit 2; }
# shellcheck source=../x11/lib.sh
source "${X11_LIB:?run through tests/x11/own-display.sh}"
x11_need xclip
windows=no
if [[ ${*: -1} == *.exe ]]; then
    windows=yes
    # shellcheck source=../wine/lib.sh
    source "${WINE_LIB:?run through the WINE fixture}"
fi

x11_scratch
owner=
table=$(dirname "$(readlink -f "$0")")/hostile_texts.txt

edx2=(520 70)
button1=(532 128)

x11_start_window "$@" 2>"$work/stderr"
xdotool windowfocus --sync "$win"

# own SELECTION FILE: xclip holds FILE as the selection until someone else
# takes it; it then finishes the transfer it is in, if any, and exits. None
# is killed before the end: a paste still under way would be cut.
own() {
    # It says so once it owns the selection, and after each request. Its log
    # is emptied here: a wait that looked before it started would read the
    # last owner's.
    : >"$work/xclip.log"
    xclip -verbose -selection "$1" "$2" </dev/null >/dev/null 2>>"$work/xclip.log" &
    owner=$!
    x11_owned+=("$owner")
    if ! x11_wait_for 10 x11_has_line "$work/xclip.log" "Waiting for selection requests*"; then
        echo "FAIL xclip did not take the $1 selection in 10 s: $(cat "$work/xclip.log")"
        exit 1
    fi
}
# field_text FILE: EdX2's text, copied by the field to the clipboard. The
# field has the focus already: a paste still on its way lands where the
# cursor is when it comes, and a click would move the cursor.
field_text() {
    # The field's copy takes the clipboard from a marker: once the marker's
    # owner is gone, the field has handled the paste and the copy after it,
    # and its text is there.
    own clipboard "$work/marker"
    xdotool key ctrl+a ctrl+c
    # Wine's edit lays out a long text slowly, the more so on a machine
    # busy with other tests: the bound is generous, the wait ends when done.
    if ! x11_wait_for 60 owner_gone; then
        echo "FAIL the field did not take the clipboard for its copy in 60 s"
        exit 1
    fi
    owner=
    xclip -o -selection clipboard >"$1"
}
owner_gone() { ! kill -0 "$owner" 2>/dev/null; }
# asked: the owner has answered a request. A paste is asked for once the
# program has handled its key or click, which may be after the script's
# next step: the copy that reads the field back must not take the
# clipboard from the owner before.
asked() { x11_has_line "$work/xclip.log" "*request number 2*"; }
# set_field TEXT: EdX2 holds TEXT (typed).
set_field() { x11_set_field "${edx2[@]}" "$1"; }
# nine_then KEY...: EdX2 made to hold "9", as set_field makes it, then a
# click in it and KEYs, in one xdotool.
nine_then() {
    xdotool mousemove --window "$win" "${edx2[@]}" click --delay 0 1 key ctrl+a BackSpace 9 \
        mousemove --window "$win" "${edx2[@]}" click --delay 0 1 key "$@"
}
# field_becomes FILE: EdX2's text, read back until it is FILE's or 20 s have
# gone; in $work/got.
field_becomes() {
    local deadline=$((SECONDS + 20))
    field_text "$work/got"
    until cmp -s "$1" "$work/got"; do
        ((SECONDS < deadline)) || return 1
        field_text "$work/got"
    done
}
alive() { kill -0 "$x11_pid" 2>/dev/null; }
# first_line: standard input up to its first NUL or line break (LF or
# CR LF).
first_line() {
    local text=
    IFS= read -r -d '' text || true
    if [[ $text == *$'\n'* ]]; then
        text=${text%%$'\n'*}
        text=${text%$'\r'}
    fi
    printf '%s' "$text"
}

# check_paste NAME FILE HOW EXPECTED: pastes FILE into EdX2 holding "9",
# by Ctrl+V or Shift+Insert over the selected text or by the middle button
# after it; EdX2 must then hold the file EXPECTED.
check_paste() {
    local name=$1 file=$2 how=$3 expected=$4
    case $how in
        ctrl+v | shift+insert)
            # Typing takes no clipboard: its owner comes first, and the "9"
            # and the paste go in one xdotool.
            own clipboard "$file"
            nine_then ctrl+a "${how/insert/Insert}" ;;
        middle)
            # The field's Ctrl+A takes the primary selection: its owner
            # comes after.
            set_field 9
            own primary "$file"
            xdotool mousemove --window "$win" "${edx2[@]}" click --delay 0 2 ;;
    esac
    # On Linux a refused transfer in pieces never ends, and its owner never
    # says so.
    [[ $windows == no && $expected == "$work/nine" ]] || x11_wait_for 20 asked || true
    if ! alive; then
        x11_check "$name: the program lives" alive "dead: $(tail -n3 "$work/stderr")"
        exit 1
    fi
    # The paste ends in the loop, perhaps after the copy: read again until
    # it shows, for a while.
    if field_becomes "$expected"; then
        x11_check "$name" same same
    else
        x11_check "$name" "$(wc -c <"$expected") bytes as pasted" \
            "$(wc -c <"$work/got") bytes: $(cmp "$expected" "$work/got" 2>&1 | head -n1)"
    fi
}

printf 'marker' >"$work/marker"
printf '9' >"$work/nine"
x11_write_texts "$table" "$work"

# The table read once: each text's outcome on this platform and its name.
declare -A outcomes names
while IFS=$'\t' read -r id _ _ on_linux on_windows _ what; do
    [[ -z $id || $id == \#* ]] && continue
    outcomes[$id]=$on_linux names[$id]=$what
    [[ $windows == yes ]] && outcomes[$id]=$on_windows
done <"$table"

# expect_for ID: sets expected to what the field holds after a paste of
# the text, on this platform, by the table: a file, "refused", or nothing
# where the row is left out here.
expect_for() {
    [[ -v "outcomes[$1]" ]] || { echo "FAIL no text $1 in the table"; exit 1; }
    expected=
    case ${outcomes[$1]} in
        -) ;;
        as) expected=$work/$1 ;;
        refused) expected=$work/nine ;;
        "first line")
            first_line <"$work/$1" >"$work/$1.first"
            expected=$work/$1.first ;;
        =*)
            printf '%b' "${outcomes[$1]#=}" >"$work/$1.expected"
            expected=$work/$1.expected ;;
    esac
}
# paste_row ID HOW [NAME]: the text pasted, where the table has the row
# for this platform.
paste_row() {
    local expected name=${3:-${names[$1]}}
    expect_for "$1"
    [[ -n $expected ]] || return 0
    if [[ $2 == middle && $expected != "$work/nine" ]]; then
        # After the "9" the field held.
        cat "$work/nine" "$expected" >"$work/after9"
        expected=$work/after9
    fi
    check_paste "$name" "$work/$1" "$2" "$expected"
}

# ID | WHAT OF THE BOX: the text pasted and clicked brings up the error box
# (a pasted text converts as the same text typed does: not at all), centred
# in the work area and within it; for a long text, no wider than three
# quarters of it ("wide"); the message's lines ("lines", where the field
# takes the text: that paste is the text's row of the paste table).
clicks=(
    "blank5|opens" "blanks|opens" "cr|opens"
    "invalid5000|wide" "letters16k|wide"
    "breaks_cr|lines" "breaks_lf|lines" "breaks_crlf|lines" "breaks_mixed|lines"
)
# Every text of the table by Ctrl+V; some again by the middle button (not
# under Wine, where no X primary selection reaches an edit) and by
# Shift+Insert.
while IFS=$'\t' read -r id _; do
    [[ -z $id || $id == \#* || " ${clicks[*]} " == *" $id|lines "* ]] || paste_row "$id" ctrl+v
done <"$table"
if [[ $windows == no ]]; then
    paste_row cut middle "ending inside a character, middle button"
    paste_row every_byte middle "every byte, 64 times, middle button"
    paste_row 5m middle "5,000,000 bytes, middle button: refused"
fi
paste_row odd shift+insert "NUL, CR, LF, blanks and invalid UTF-8, Shift+Insert"
# The owners of the refused ones are still there, waiting to send more.
paste_row small ctrl+v "small, after the refused ones"

# paste_and_click FILE: FILE's text pasted over EdX2's, then the clip button.
paste_and_click() {
    own clipboard "$1"
    nine_then ctrl+a ctrl+v
    x11_wait_for 20 asked || true
    # On Linux the paste ends in the loop: the click must come after it.
    if [[ $windows == no ]]; then field_becomes "$1" || true; fi
    xdotool mousemove --window "$win" "${button1[@]}" click --delay 0 1
}

IFS=', ' read -r area_x area_y area_w area_h <<<"$(xprop -root _NET_WORKAREA | sed 's/.*= //')"
# box_place BOX: sets w, h, x and y to the box's frame on the screen (y
# empty if unknown). Without a window manager the box's X window is all of
# it on Linux; under Wine it is the client area, and the system's frame is
# asked for.
box_place() {
    w= h= x= y=
    if [[ $windows == yes ]]; then
        if wine_box_facts segclip "$work/facts"; then
            read -r w h x y < <(sed -n 's/^box //p' "$work/facts") || true
        fi
    else
        x11_read_geometry "$1" || true
        w=$x11_w h=$x11_h x=$x11_x y=$x11_y
    fi
}
# box_text_lines BOX W H: the ink of the box's lines of text, one a line, as
# "TOP WIDTH", from a capture of the W × H box: the rows right of the icon
# and above the button (12 + 32 + 12 and 12 + 23 pixels at this scale) that
# hold dark pixels, run by run. The window read by convert itself.
box_text_lines() {
    local w=$2 h=$3
    convert "x:$1" -crop "$((w - 56))x$((h - 36))+56+0" +repage -colorspace gray \
        -threshold 50% -negate -depth 8 txt:- |
        awk -F'[,: ]+' '/^[0-9]/ && /#FFFFFF|white|gray\(255\)/ {
                ink[$2] = 1
                if (!($2 in left) || $1 < left[$2]) left[$2] = $1
                if ($1 > right[$2]) right[$2] = $1
            }
            END {
                for (y = 0; y <= 4096; y++) {
                    if (y in ink) {
                        if (!inrun) { top = y; l = left[y]; r = right[y]; inrun = 1 }
                        if (left[y] < l) l = left[y]
                        if (right[y] > r) r = right[y]
                    } else if (inrun) { print top, r - l + 1; inrun = 0 }
                }
            }'
}
# message FILE: the box's text for EdX2 holding FILE's text, each line
# break (CR, LF or CR LF) as one LF.
message() {
    { printf "'"; cat "$1"; printf "' is not a valid integer value."; } |
        sed -z 's/\r\n/\n/g; s/\r/\n/g'
}
# check_lines NAME BOX FILE W H: the W × H box shows the message's lines, in order.
# Under Wine the system's box is asked for its text; on Linux its lines are
# read from its pixels: as many runs of ink as lines, at one pitch (no line
# left empty), each wider than the one before, as the texts' lines are.
check_lines() {
    local name=$1 box=$2 want
    want=$(message "$3")
    if [[ $windows == yes ]]; then
        x11_check "$name: the box's text" "$want" "$(sed -n '/^text /,$p' "$work/facts" | sed '1s/^text //')"
        return
    fi
    local count verdict
    count=$(($(printf '%s' "$want" | tr -cd '\n' | wc -c) + 1))
    box_text_lines "$box" "$4" "$5" >"$work/lines"
    verdict=$(awk -v count="$count" '
        { top[NR] = $1; width[NR] = $2 }
        END {
            if (NR != count) { print NR " lines"; exit }
            for (i = 2; i <= NR; i++) {
                pitch = top[i] - top[i - 1]
                if (i > 2 && (pitch - first > 1 || first - pitch > 1)) { print "line " i " at another pitch"; exit }
                if (i == 2) first = pitch
                if (width[i] <= width[i - 1]) { print "line " i " no wider than line " i - 1; exit }
            }
            print count " lines in order"
        }' "$work/lines")
    x11_check "$name: the box's lines" "$count lines in order" "$verdict"
}

# gap A B: 0 if A and B are within a pixel, else their difference.
gap() { (($1 - $2 <= 1 && $2 - $1 <= 1)) && echo 0 || echo $(($1 - $2)); }
# The widest box: on Linux three quarters of the work area, on Windows all
# of it, the frame included; a long word's box comes within a few letters of
# it.
widest=$((area_w * 3 / 4)) slack=40
[[ $windows == yes ]] && widest=$area_w

for row in "${clicks[@]}"; do
    IFS='|' read -r id what <<<"$row"
    name="${names[$id]} pasted"
    field=$work/$id
    if [[ $what == lines ]]; then
        expect_for "$id"
        field=$expected
        [[ -n $field ]] || continue
    fi
    if [[ $what == lines ]]; then
        paste_row "$id" ctrl+v
        xdotool mousemove --window "$win" "${button1[@]}" click --delay 0 1
    else
        paste_and_click "$work/$id"
    fi
    if ! x11_wait_box 10; then
        x11_check "$name: the error box" yes no
        continue
    fi
    x11_check "$name: the error box" yes yes
    box_place "$box"
    if [[ -z ${y:-} ]]; then
        x11_check "$name: the box's place" known unknown
    else
        # Centred: as much room either side, to a pixel's rounding.
        x11_check "$name: the box centred in the work area" "0 0" \
            "$(gap "$((x - area_x))" "$((area_x + area_w - x - w))") $(gap "$((y - area_y))" "$((area_y + area_h - y - h))")"
        x11_check "$name: the box within the work area" yes "$( ((x >= area_x && y >= area_y &&
            x + w <= area_x + area_w && y + h <= area_y + area_h)) && echo yes || echo "no: ${w}x$h+$x+$y")"
        if [[ $what == wide ]]; then
            x11_check "$name: the box as wide as the width rule lets it" "$widest" \
                "$( ((w <= widest && w > widest - slack)) && echo "$widest" || echo "$w")"
        fi
    fi
    [[ $what == lines ]] && check_lines "$name" "$box" "$field" "$w" "$h"
    x11_dismiss_box "$box"
done

echo "$x11_failures failed"
((x11_failures == 0))
