#!/usr/bin/env bash
# The layer's test form, placed by position (100, 80) with a client area of
# 300 × 200, under a window manager (openbox, on an X server of this test's
# own) that says its frame before the window is shown: the frame's outer
# corner is at (100, 80), the client area keeps its size inside it, and the
# manager's own frame window agrees.
#   framed_form.sh DEMO_BINARY
set -euo pipefail
demo=${1:?usage: framed_form.sh DEMO_BINARY}
# shellcheck source=../x11/lib.sh
source "$(dirname "$(readlink -f "$0")")/../x11/lib.sh"

x11_own_server
x11_start_openbox || exit 1

x11_start_window --within 10 --class "$(basename "$demo")" "$demo" 2>"$work/stderr"
x11_wait_for 10 x11_framed "$win" || true
IFS=', ' read -r l r t b <<<"$(x11_prop "$win" _NET_FRAME_EXTENTS)"
x11_check "a frame round the window" yes "$( ((l + r + t + b > 0)) && echo yes || echo "$l $r $t $b")"
want="$((300 + l + r))x$((200 + t + b))+100+80"
placed() { [[ $(x11_outer "$win") == "$want" ]]; }
x11_wait_for 10 placed || true
x11_check "the frame's corner at (100, 80), round 300 × 200" "$want" "$(x11_outer "$win")"
x11_check "the client area" "300x200+$((100 + l))+$((80 + t))" "$(x11_geometry "$win")"
frame=$(x11_frame_window "$win") || true
x11_check "the manager's frame window" "$want" "$(x11_geometry "$frame" 2>&1)"
((x11_failures == 0)) || cat "$work/stderr"
echo "$x11_failures failed"
((x11_failures == 0))
