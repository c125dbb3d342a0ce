#!/usr/bin/env bash
# Runs a window test under Wine in a session of its own, on the display of
# its own that own-display.sh gave it: a copy of the build's template
# prefix, whose server and programs end with the test.
#   own-session.sh [--unmanaged] TEMPLATE SESSION_EXE COMMAND [ARG...]
# --unmanaged: Wine frames and places the windows itself, as Windows does,
# rather than leaving them to a window manager (there is none on the test's
# display; wm-state.py only keeps the windows' WM_STATE). For tests that
# judge the windows through the system's calls only; those that look at
# the X windows keep the default.
# The command's wine.sh (the build's emulator) runs in this session.
set -euo pipefail
keys=
if [[ ${1:-} == --unmanaged ]]; then
    keys='[Software\\Wine\\X11 Driver]
"Managed"="N"'
    shift
fi
usage="usage: own-session.sh [--unmanaged] TEMPLATE SESSION_EXE COMMAND [ARG...]"
template=${1:?$usage}
session=${2:?$usage}
shift 2
(($# >= 1)) || { echo "$usage" >&2; exit 2; }
: "${DISPLAY:?own-session.sh runs on a display of its own (x11/own-display.sh)}"
work=$(mktemp -d)
# shellcheck source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
CLIPDEMO_WINE_TEMPLATE=$template
pid=
x11_xvfb_pid=
wine_own_session "$session" "$keys"
export CLIPDEMO_WINE_PREFIX=$WINEPREFIX
status=0
"$@" || status=$?
exit "$status"
