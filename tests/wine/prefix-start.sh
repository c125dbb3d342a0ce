#!/usr/bin/env bash
# Fixture set-up: makes the build's Wine prefix afresh and starts its
# session on the test display (run it through x11/with-display.sh).
#   prefix-start.sh PREFIX SESSION_EXE
# The server is persistent, and SESSION_EXE (session.cpp) holds the desktop
# open: a program then starts in some 0.1 s, never waiting for a desktop
# that closes, and every program sees the screen of the display the desktop
# was started on. prefix-stop.sh ends the session.
set -euo pipefail
prefix=${1:?usage: prefix-start.sh PREFIX SESSION_EXE}
session=${2:?usage: prefix-start.sh PREFIX SESSION_EXE}
# shellcheck source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
: "${DISPLAY:?prefix-start.sh runs on the test display (x11/with-display.sh)}"
wine_env "$prefix"

# A session left behind by an interrupted run goes first, and so does its
# prefix: what one run installed or changed must not reach the next.
wine_server_stop
rm -rf "$prefix"
mkdir -p "$prefix"

# Every descriptor to a log: the server and the session's processes outlive
# this script, and CTest waits for whoever holds its pipes.
log=$prefix.log
if ! { wineserver -p && wineboot -i; } </dev/null >"$log" 2>&1; then
    cat "$log" >&2
    echo "prefix-start.sh: wineboot failed" >&2
    exit 1
fi
if [[ ! -f $prefix/.update-timestamp ]]; then
    cat "$log" >&2
    echo "prefix-start.sh: no prefix in $prefix after wineboot" >&2
    exit 1
fi
# In a session of its own: CTest must not take it for this test's child.
ready=$prefix/session.ready
setsid wine "$session" "Z:$ready" </dev/null >>"$log" 2>&1 &
if ! x11_wait_for 30 test -e "$ready"; then
    cat "$log" >&2
    echo "prefix-start.sh: $session did not start" >&2
    exit 1
fi
echo "Wine prefix $prefix ready ($(wine --version 2>/dev/null))"
