#!/usr/bin/env bash
# The X server dies under a running segclip: the program says which display
# it lost, in its own name, and exits with a non-zero status at once.
#   lost_display.sh SEGCLIP
set -euo pipefail
program=${1:?usage: lost_display.sh SEGCLIP}
lib=$(dirname "$(readlink -f "$0")")/../x11/lib.sh
# shellcheck source=../x11/lib.sh
source "$lib"

# A server of this test's own: it is the one to die.
x11_own_server
"$program" </dev/null 2>"$work/stderr" &
pid=$!
if [[ -z $(x11_find_window "$pid" segclip || true) ]]; then
    echo "FAIL no window of class segclip appeared"
    exit 1
fi
kill "$x11_xvfb_pid"
wait "$x11_xvfb_pid" 2>/dev/null || true
x11_xvfb_pid=
x11_wait_exit "$pid" 10 >"$work/status" 2>/dev/null
pid=
status=$(<"$work/status")
x11_check "exits with a failure status, not killed" 1 "$status"
x11_check "says which display it lost" "segclip: lost the connection to the display $DISPLAY" \
    "$(<"$work/stderr")"

echo "$x11_failures failed"
((x11_failures == 0))
