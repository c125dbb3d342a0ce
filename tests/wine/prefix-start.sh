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

wine_new_prefix "$prefix.log" || exit 1
wine_start_session "$session" "$prefix.log" || exit 1
echo "Wine prefix $prefix ready ($(wine --version 2>/dev/null))"
