#!/usr/bin/env bash
# Runs a command on the fixture's Xvfb: DISPLAY from the state file, and
# X11_LIB pointing at lib.sh for shell tests.
#   with-display.sh STATE_FILE COMMAND [ARG...]
set -euo pipefail
state=${1:?usage: with-display.sh STATE_FILE COMMAND [ARG...]}
shift
if [[ ! -f $state ]]; then
    echo "with-display.sh: no Xvfb state in $state (did the X11 fixture run?)" >&2
    exit 1
fi
DISPLAY=$(sed -n 's/^DISPLAY=//p' "$state")
export DISPLAY
X11_LIB=$(dirname "$(readlink -f "$0")")/lib.sh
export X11_LIB
exec "$@"
