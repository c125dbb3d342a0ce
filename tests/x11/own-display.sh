#!/usr/bin/env bash
# Runs a window test on an Xvfb of its own, with a scratch folder of its own
# as TMPDIR: tests run side by side, none takes another's focus or leaves a
# file behind. The server and the folder go when the command ends.
#   own-display.sh COMMAND [ARG...]
set -euo pipefail
(($# >= 1)) || { echo "usage: own-display.sh COMMAND [ARG...]" >&2; exit 2; }
X11_LIB=$(dirname "$(readlink -f "$0")")/lib.sh
export X11_LIB
# shellcheck source=lib.sh
source "$X11_LIB"
x11_own_server
export TMPDIR=$work
status=0
"$@" || status=$?
exit "$status"
