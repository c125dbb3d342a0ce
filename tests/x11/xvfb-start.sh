#!/usr/bin/env bash
# Fixture set-up: starts an Xvfb of this build's own on a display it picks
# itself (-displayfd), waits until it answers, and writes DISPLAY and
# XVFB_PID to the state file for with-display.sh and xvfb-stop.sh.
#   xvfb-start.sh STATE_FILE
set -euo pipefail
state=${1:?usage: xvfb-start.sh STATE_FILE}
dir=$(dirname "$state")
mkdir -p "$dir"

# A server left behind by an interrupted run of this build goes first.
if [[ -f $state ]]; then
    old_pid=$(sed -n 's/^XVFB_PID=//p' "$state")
    if [[ -n $old_pid && $(cat "/proc/$old_pid/comm" 2>/dev/null) == Xvfb ]]; then
        kill "$old_pid" 2>/dev/null || true
    fi
    rm -f "$state"
fi

# shellcheck source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
x11_start_xvfb "$dir" || exit 1

printf 'DISPLAY=%s\nXVFB_PID=%s\n' "$x11_display" "$x11_xvfb_pid" >"$state.tmp"
mv "$state.tmp" "$state"
echo "Xvfb $x11_xvfb_pid on $x11_display"
