#!/usr/bin/env bash
# wm_class.sh PROGRAM DESKTOP_ENTRY: the program's window has the WM_CLASS
# that its desktop entry promises: the class is StartupWMClass and the
# instance is the Exec name, so a desktop ties the window to its entry and icon.
set -euo pipefail
# shellcheck source=../x11/lib.sh
source "$X11_LIB"
program=${1:?usage: wm_class.sh PROGRAM DESKTOP_ENTRY}
entry=${2:?desktop entry missing}

class=$(sed -n 's/^StartupWMClass=//p' "$entry")
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[[ -n $class && -n $exec_name ]] || { echo "FAIL $entry lacks StartupWMClass or Exec"; exit 1; }

"$program" </dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
# By the process alone, not by the class under test.
win=
visible() { win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1) && [[ -n $win ]]; }
x11_wait_for 10 visible || true
[[ -n $win ]] || { echo "FAIL $(basename "$program") showed no window"; exit 1; }

x11_check "WM_CLASS of $(basename "$program")" "\"$exec_name\", \"$class\"" "$(x11_prop "$win" WM_CLASS)"
exit $((x11_failures > 0))
