#!/usr/bin/env bash
# Fixture set-up: makes the build's template prefix, the one every Wine
# session of the tests copies, and starts the shared session, on a copy
# of it, on the fixture's display (run it through x11/with-display.sh).
#   prefix-start.sh TEMPLATE PREFIX SESSION_EXE
# The shared server is persistent, and SESSION_EXE (session.cpp) holds the
# desktop open: a program then starts in some 0.1 s, never waiting for a
# desktop that closes, and every program sees the screen of the display the
# desktop was started on. prefix-stop.sh ends the session.
set -euo pipefail
usage="usage: prefix-start.sh TEMPLATE PREFIX SESSION_EXE"
template=${1:?$usage}
prefix=${2:?$usage}
session=${3:?$usage}
# shellcheck source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
: "${DISPLAY:?prefix-start.sh runs on the test display (x11/with-display.sh)}"

# The template is made anew when Wine or the way it is made changed; the
# tests only ever copy it. Its server ends once wineboot is done, writing
# the registry out, which is then made to boot lean.
here=$(dirname "$(readlink -f "$0")")
key=$({ wine --version 2>/dev/null; cat "$here/lib.sh" "$0"; } | sha256sum | cut -d' ' -f1)
wine_env "$template"
if [[ $(cat "$template/.clipdemo-key" 2>/dev/null) != "$key" ]]; then
    wine_new_prefix "$template.log" || exit 1
    wine_server_stop
    wine_lean_boot
    echo "$key" >"$template/.clipdemo-key"
fi

wine_env "$prefix"
wine_copy_prefix "$template" "$prefix.log" || exit 1
wine_start_session "$session" "$prefix.log" || exit 1
echo "Wine prefix $prefix ready ($(wine --version 2>/dev/null))"
