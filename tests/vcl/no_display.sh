#!/usr/bin/env bash
# Without a display the program says so and fails, in its own words rather
# than the toolkit's.
#   no_display.sh DEMO_BINARY X11_LIB
set -uo pipefail
demo=${1:?usage: no_display.sh DEMO_BINARY X11_LIB}
# shellcheck source=../x11/lib.sh
source "${2:?usage: no_display.sh DEMO_BINARY X11_LIB}"
name=$(basename "$demo")

err=$(env -u DISPLAY timeout 10 "$demo" 2>&1 >/dev/null)
x11_check "unset: status" 1 $?
x11_check "unset: message" "$name: cannot open display: DISPLAY is not set" "$err"

# A display number with no server behind it.
n=90
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
err=$(DISPLAY=:$n timeout 10 "$demo" 2>&1 >/dev/null)
x11_check "no server: status" 1 $?
x11_check "no server: message" "$name: cannot open display :$n" "$err"

((x11_failures == 0))
