#!/usr/bin/env bash
# Asks a Windows program's window under Wine to close as its close box
# does: Alt+F4, which the system turns into the same WM_CLOSE.
#   close-box.sh WINDOW
set -euo pipefail
win=${1:?usage: close-box.sh WINDOW}
xdotool windowfocus --sync "$win" key alt+F4
