#!/usr/bin/env bash
# Drops and pastes into segclip's fields take text the same way: CR LF
# stays, a STRING is Latin-1 and arrives as UTF-8 (also when the owner
# answers a request for UTF8_STRING with one), and every drop is answered
# with XdndFinished, taken or refused. A paste never holds up the window:
# while an owner is slow it repaints and closes, and a transfer that stalls
# (5 s without a step) or runs past 10 s is given up, the field as it was.
# The owner and the drag source are selection_source, a client of the
# test's own.
#   transfers.sh SEGCLIP SELECTION_SOURCE
set -euo pipefail
(($# == 2)) || { echo "usage: transfers.sh SEGCLIP SELECTION_SOURCE" >&2; exit 2; }
program=$1 source_program=$2
# shellcheck source=../x11/lib.sh
source "${X11_LIB:?run through the X11 fixture}"

x11_scratch

edx2=(520 70)
x11_start_window "$program" 2>"$work/stderr"
xdotool windowfocus --sync "$win"
IFS='x+' read -r _ _ win_x win_y <<<"$(x11_geometry "$win")"

# source NAME ARG...: selection_source ARG... in the background, its steps
# in $work/NAME.log.
source_start() {
    local name=$1
    shift
    # Emptied here, not by the background process: a wait that looks before
    # that one starts would read an earlier owner's steps.
    : >"$work/$name.log"
    "$source_program" "$@" >>"$work/$name.log" 2>&1 </dev/null &
    x11_owned+=($!)
}
said() { x11_has_line "$work/$1.log" "$2"; }
# set_field TEXT: EdX2 holds TEXT (typed), the cursor at its end.
set_field() { x11_set_field "${edx2[@]}" "$1"; }
# expect_field NAME FILE: EdX2 comes to hold FILE's bytes; read back by
# copying it to the clipboard.
clipboard_is() { cmp -s "$1" <(xclip -o -selection clipboard 2>/dev/null); }
expect_field() {
    xdotool mousemove --window "$win" "${edx2[@]}" click --delay 0 1 key ctrl+a ctrl+c
    if x11_wait_for 10 clipboard_is "$2"; then
        x11_check "$1" same same
    else
        x11_check "$1" "$(od -An -c "$2" | tr -s ' ')" \
            "$(xclip -o -selection clipboard 2>/dev/null | od -An -c | tr -s ' ')"
    fi
}

printf '1\r\n2' >"$work/crlf"
printf '\xe9t\xe9' >"$work/latin1"
printf '\xc3\xa9t\xc3\xa9' >"$work/latin1_as_utf8"
# Every printable Latin-1 character, and the same text in UTF-8 as iconv
# makes it.
for code in $(seq 32 126) $(seq 160 255); do printf '%b' "\\x$(printf %x "$code")"; done >"$work/latin1_all"
iconv -f ISO-8859-1 -t UTF-8 "$work/latin1_all" >"$work/latin1_all_as_utf8"
printf 'жёлтый' >"$work/cyrillic"
head -c 300000 /dev/zero | tr '\0' 7 >"$work/300k"

# NAME | FILE | SELECTION_SOURCE OPTIONS | EXPECTED (after "9"; "-": "9"
# alone) | XdndFinished's "accepted"
drops=(
    "a CR LF stays|crlf|--type UTF8_STRING|crlf|1"
    "UTF-8 as text/plain;charset=utf-8|cyrillic|--type text/plain;charset=utf-8|cyrillic|1"
    "Latin-1 as STRING|latin1|--type STRING|latin1_as_utf8|1"
    "a drop in pieces: refused, and answered|300k|--type UTF8_STRING --incr 65536|-|0"
)
for row in "${drops[@]}"; do
    IFS='|' read -r name file options expected accepted <<<"$row"
    set_field 9
    # shellcheck disable=SC2086 # the options, one word each
    source_start drop drop "$win" $((win_x + 550)) $((win_y + edx2[1])) "$work/$file" $options
    # Two busy CPUs running many tests have taken over 20 s for a drop.
    if x11_wait_for 60 grep -q '^finished\|^no XdndFinished' "$work/drop.log"; then
        x11_check "drop, $name: XdndFinished" "finished $accepted" "$(grep '^finished' "$work/drop.log")"
    else
        x11_check "drop, $name: XdndFinished" "finished $accepted" "$(tail -n1 "$work/drop.log")"
    fi
    if [[ $expected == - ]]; then
        printf 9 >"$work/expected"
    else
        { printf 9; cat "$work/$expected"; } >"$work/expected"
    fi
    expect_field "drop, $name: the field" "$work/expected"
done

# NAME | FILE | OPTIONS | EXPECTED (the field, all selected, pasted over)
pastes=(
    "a CR LF stays|crlf|--type UTF8_STRING|crlf"
    "Latin-1 as STRING|latin1|--type STRING|latin1_as_utf8"
    # An owner that offers STRING alone and one that offers UTF-8: the same text.
    "every Latin-1 character, STRING only|latin1_all|--type STRING|latin1_all_as_utf8"
    "every Latin-1 character, UTF-8|latin1_all_as_utf8|--type UTF8_STRING|latin1_all_as_utf8"
    "Latin-1 as STRING for UTF8_STRING|latin1|--type UTF8_STRING --reply-type STRING|latin1_as_utf8"
    "Latin-1 as STRING for UTF8_STRING, in pieces|latin1|--type UTF8_STRING --reply-type STRING --incr 1|latin1_as_utf8"
)
for row in "${pastes[@]}"; do
    IFS='|' read -r name file options expected <<<"$row"
    set_field 9
    # shellcheck disable=SC2086 # the options, one word each
    source_start paste paste CLIPBOARD "$work/$file" $options
    x11_wait_for 10 said paste owner || true
    xdotool key ctrl+a ctrl+v
    x11_wait_for 10 said paste sent || true
    expect_field "paste, $name" "$work/$expected"
done

# A slow owner: a paste over EdX2, which holds 9 with the crossing segment's
# other ends in the other fields.
button1=(532 128) bitbtn1=(524 240)
fields() { x11_type_over 520 22 "$1" 520 46 "$2" 520 70 "$3" 520 94 "$4"; }
gone() { said paste "requestor gone"; }
# slow_paste OPTIONS: starts a paste of ten bytes from an owner with OPTIONS.
slow_paste() {
    printf 1234567890 >"$work/ten"
    fields -1 1 9 3
    # shellcheck disable=SC2086 # the options, one word each
    source_start paste paste CLIPBOARD "$work/ten" --incr 1 $1
    x11_wait_for 10 said paste owner || true
    xdotool mousemove --window "$win" "${edx2[@]}" click --delay 0 1 key ctrl+a ctrl+v
    x11_wait_for 10 said paste "piece 1" || true
}
printf 9 >"$work/nine"

# Stalled after the first piece: the clip button draws the crossing segment
# (black inside the window) while the transfer waits, and once it is given
# up the field holds 9 still.
slow_paste "--stall-after 1"
xdotool mousemove --window "$win" "${button1[@]}" click --delay 0 1
if x11_wait_for 10 x11_pixel_is 230 110 0,0,0 && ! gone; then
    x11_check "a stalled paste: the window draws meanwhile" yes yes
else
    x11_check "a stalled paste: the window draws meanwhile" yes "no ($(tail -n1 "$work/paste.log"))"
fi
x11_wait_for 20 gone || true
x11_check "a stalled paste: given up" "requestor gone" "$(tail -n1 "$work/paste.log")"
expect_field "a stalled paste: the field as it was" "$work/nine"

# A piece every 2 s, each in time: the whole is given up at 10 s.
start=$(date +%s%N)
slow_paste "--every 2"
x11_wait_for 30 gone || true
elapsed=$((($(date +%s%N) - start) / 1000000000))
x11_check "a slow paste: given up after 10 s" yes "$( ((elapsed >= 9 && elapsed < 16)) &&
    echo yes || echo "no: $elapsed s, $(tail -n1 "$work/paste.log")")"
expect_field "a slow paste: the field as it was" "$work/nine"

# Closed while a paste stalls: the program ends at once, with status 0.
slow_paste "--stall-after 1"
xdotool mousemove --window "$win" "${bitbtn1[@]}" click --delay 0 1
# Not in $(...): a subshell cannot wait for this shell's child. Sooner than
# a step's 5 s.
x11_wait_exit "$x11_pid" 4 >"$work/status" 2>/dev/null
x11_pid=
x11_check "closed while a paste stalls: ends with status 0" 0 "$(<"$work/status")"

echo "$x11_failures failed"
((x11_failures == 0))
