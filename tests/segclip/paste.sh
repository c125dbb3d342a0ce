#!/usr/bin/env bash
# Pastes into segclip's fields from another owner (xclip), as a user makes
# them: Ctrl+V from the clipboard, the middle button from the primary
# selection. Each arrives whole, exactly as sent (blanks, CR, NUL and invalid
# UTF-8 included), up to the fields' limit of 4 MiB, also when the owner has
# to send it in pieces (INCR, from 256 KiB on); a larger one is refused as a
# whole and leaves the field as it was. The field's text is read back by
# copying it to the clipboard. A pasted text that is not an integer gives the
# error box when clicked, as the same text typed does.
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
[[ ${*: -1} == *.exe ]] && windows=yes

work=$(mktemp -d)
x11_pid=
owner=
owners=()
cleanup() {
    [[ $BASHPID == "$$" ]] || return 0
    local o
    for o in "${owners[@]}"; do kill "$o" 2>/dev/null || true; done
    if [[ -n $x11_pid ]]; then kill "$x11_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

edx2=(520 70)
button1=(532 128)
limit=$((4 << 20))

x11_start_window "$@" 2>"$work/stderr"
pid=$x11_pid
xdotool windowfocus --sync "$win"

# own SELECTION FILE: xclip holds FILE as the selection until someone else
# takes it; it then finishes the transfer it is in, if any, and exits. None
# is killed before the end: a paste still under way would be cut.
own() {
    # It says so once it owns the selection.
    xclip -quiet -selection "$1" "$2" </dev/null >/dev/null 2>"$work/xclip.log" &
    owner=$!
    owners+=("$owner")
    if ! x11_wait_for 10 grep -q "Waiting for selection requests" "$work/xclip.log"; then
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
# set_field TEXT: EdX2 holds TEXT (typed).
set_field() {
    xdotool mousemove --window "$win" "${edx2[@]}" click 1 key ctrl+a BackSpace
    [[ -z $1 ]] || xdotool type -- "$1"
}
alive() { kill -0 "$pid" 2>/dev/null; }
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

# check_paste NAME FILE HOW [EXPECTED]: pastes FILE into EdX2 holding "9",
# by Ctrl+V over the selected text or by the middle button after it; EdX2
# must then hold EXPECTED (default: what the paste makes of it).
check_paste() {
    local name=$1 file=$2 how=$3 expected=${4:-}
    set_field 9
    case $how in
        ctrl+v)
            [[ -n $expected ]] || expected=$file
            own clipboard "$file"
            xdotool mousemove --window "$win" "${edx2[@]}" click 1 key ctrl+a ctrl+v ;;
        middle)
            if [[ -z $expected ]]; then
                expected=$work/expected
                cat "$work/nine" "$file" >"$expected"
            fi
            own primary "$file"
            xdotool mousemove --window "$win" "${edx2[@]}" click 2 ;;
    esac
    if ! alive; then
        x11_check "$name: the program lives" alive "dead: $(tail -n3 "$work/stderr")"
        exit 1
    fi
    # The paste ends in the loop, perhaps after the copy: read again until
    # it shows, for a while.
    local deadline=$((SECONDS + 20))
    field_text "$work/got"
    until cmp -s "$expected" "$work/got" || ((SECONDS >= deadline)); do
        field_text "$work/got"
    done
    if cmp -s "$expected" "$work/got"; then
        x11_check "$name" same same
    else
        x11_check "$name" "$(wc -c <"$expected") bytes as pasted" \
            "$(wc -c <"$work/got") bytes: $(cmp "$expected" "$work/got" 2>&1 | head -n1)"
    fi
}

printf 'marker' >"$work/marker"
printf '12' >"$work/small"
printf '9' >"$work/nine"
printf '5 ' >"$work/blank5"
printf '   ' >"$work/blanks"
printf '1\r' >"$work/cr"
printf 'a\0b\x80\xff\r\n c ' >"$work/odd"
printf 'b\x80\xff\r\nzzzz' >"$work/invalid"
printf 'b\xef\xbf\xbd\xef\xbf\xbd' >"$work/invalid_as_fffd"
# A lead byte that claims five more bytes than the text has.
printf '12\xfc' >"$work/cut"
printf '12\xef\xbf\xbd' >"$work/cut_as_fffd"
# Wine's Liberation Sans made Wine's own edit crash on it.
printf 'жёлтый' >"$work/cyrillic"
head -c 200000 /dev/zero | tr '\0' '\200' >"$work/invalid200k"
head -c 20000 /dev/zero | tr '\0' W >"$work/letters20k"
head -c 100000 /dev/zero | tr '\0' 7 >"$work/100k"
head -c 1048576 /dev/zero | tr '\0' a >"$work/1m_letters"
head -c 1049004 /dev/urandom >"$work/1m"
head -c $((limit)) /dev/zero | tr '\0' 7 >"$work/limit"
head -c $((limit + 1)) /dev/zero | tr '\0' 7 >"$work/over"
head -c $((limit)) /dev/zero | tr '\0' a >"$work/limit_letters"
head -c $((limit + 1)) /dev/zero | tr '\0' a >"$work/over_letters"
head -c 5000000 /dev/zero | tr '\0' 7 >"$work/5m"

# NAME | FILE | HOW | ON LINUX | ON WINDOWS: what the field holds after the
# paste: the file (as), "9" as before (refused), or on Windows the file up to
# its first NUL or line break (first line); =FILE: that file; "-" where the
# case cannot be made.
# Under Wine no X primary selection reaches an edit, and Wine's edit takes
# time that grows with the square of a run of digits (100,000 take 15 s, a
# limit's worth hours), so the large cases there are letters.
cases=(
    "small|small|ctrl+v|as|as"
    "a trailing blank stays|blank5|ctrl+v|as|as"
    "three blanks stay|blanks|ctrl+v|as|as"
    "a CR stays|cr|ctrl+v|as|as"
    "NUL, CR, LF, blanks and invalid UTF-8 stay|odd|ctrl+v|as|first line"
    "invalid UTF-8 before a line break|invalid|ctrl+v|as|=invalid_as_fffd"
    "Cyrillic|cyrillic|ctrl+v|as|as"
    "ending inside a character|cut|ctrl+v|as|=cut_as_fffd"
    "ending inside a character, middle button|cut|middle|as|-"
    "100,000 bytes|100k|ctrl+v|as|-"
    "1 MiB of letters|1m_letters|ctrl+v|as|as"
    "1 MiB and a bit of any bytes, in pieces|1m|ctrl+v|as|-"
    "1 MiB and a bit, middle button|1m|middle|as|-"
    "exactly the limit|limit|ctrl+v|as|-"
    "exactly the limit of letters|limit_letters|ctrl+v|as|as"
    "one byte over the limit: refused|over|ctrl+v|refused|refused"
    "one byte over the limit of letters: refused|over_letters|ctrl+v|refused|refused"
    "5,000,000 bytes: refused|5m|ctrl+v|refused|refused"
    "5,000,000 bytes, middle button: refused|5m|middle|refused|-"
    # The owners of the refused ones are still there, waiting to send more.
    "small, after the refused ones|small|ctrl+v|as|as"
)
column=4
[[ $windows == yes ]] && column=5
for row in "${cases[@]}"; do
    IFS='|' read -r name file how _ _ <<<"$row"
    outcome=$(cut -d'|' -f"$column" <<<"$row")
    case $outcome in
        -) continue ;;
        as) check_paste "$name" "$work/$file" "$how" ;;
        refused) check_paste "$name" "$work/$file" "$how" "$work/nine" ;;
        =*) check_paste "$name" "$work/$file" "$how" "$work/${outcome#=}" ;;
        "first line")
            first_line <"$work/$file" >"$work/first"
            check_paste "$name" "$work/$file" "$how" "$work/first" ;;
    esac
done

# other_window: a second visible window of the program (the error box).
other_window() { x11_other_window "$pid" "$win"; }
box_gone() { ! other_window; }
# paste_and_click FILE: FILE's text pasted over EdX2's, then the clip button.
paste_and_click() {
    set_field 9
    own clipboard "$work/$1"
    xdotool mousemove --window "$win" "${edx2[@]}" click 1 key ctrl+a ctrl+v
    # On Linux the paste ends in the loop: the click must come after it.
    if [[ $windows == no ]]; then
        local deadline=$((SECONDS + 20))
        field_text "$work/got"
        until cmp -s "$work/$1" "$work/got" || ((SECONDS >= deadline)); do
            field_text "$work/got"
        done
    fi
    xdotool mousemove --window "$win" "${button1[@]}" click 1
}
# A pasted text converts as the same text typed does: not at all.
for pair in "a trailing blank:blank5" "three blanks:blanks" "a CR:cr"; do
    name=${pair%%:*} text=${pair#*:}
    paste_and_click "$text"
    if x11_wait_for 10 other_window; then
        x11_check "$name pasted: the error box" yes yes
        xdotool windowfocus --sync "$(other_window)" key Return
        x11_wait_for 10 box_gone
        xdotool windowfocus --sync "$win"
    else
        x11_check "$name pasted: the error box" yes no
    fi
done

# Hostile texts pasted and clicked: the error box opens within the work area.
IFS=', ' read -r area_x area_y area_w area_h <<<"$(xprop -root _NET_WORKAREA | sed 's/.*= //')"
for pair in "200,000 bytes of invalid UTF-8:invalid200k" "a word of 20,000 letters:letters20k"; do
    name=${pair%%:*} text=${pair#*:}
    paste_and_click "$text"
    if x11_wait_for 10 other_window; then
        box=$(other_window)
        IFS='x+' read -r w h x y <<<"$(x11_geometry "$box")"
        inside="no: ${w}x$h+$x+$y"
        ((x >= area_x && y >= area_y && x + w <= area_x + area_w && y + h <= area_y + area_h)) &&
            inside=yes
        x11_check "$name pasted: the error box within the work area" yes "$inside"
        xdotool windowfocus --sync "$box" key Return
        x11_wait_for 10 box_gone
        xdotool windowfocus --sync "$win"
    else
        x11_check "$name pasted: the error box" yes no
    fi
done

echo "$x11_failures failed"
((x11_failures == 0))
