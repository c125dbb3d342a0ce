#!/usr/bin/env bash
# Without a display the program says so and fails, in its own words rather
# than the toolkit's.
#   no_display.sh DEMO_BINARY
set -uo pipefail
demo=${1:?usage: no_display.sh DEMO_BINARY}
name=$(basename "$demo")
failures=0
check() {
    if [[ $2 == "$3" ]]; then
        echo "ok   $1"
    else
        echo "FAIL $1: expected '$2', got '$3'"
        failures=$((failures + 1))
    fi
}

err=$(env -u DISPLAY timeout 10 "$demo" 2>&1 >/dev/null)
check "unset: status" 1 $?
check "unset: message" "$name: cannot open display: DISPLAY is not set" "$err"

# A display number with no server behind it.
n=90
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
err=$(DISPLAY=:$n timeout 10 "$demo" 2>&1 >/dev/null)
check "no server: status" 1 $?
check "no server: message" "$name: cannot open display :$n" "$err"

((failures == 0))
