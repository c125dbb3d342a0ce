#!/usr/bin/env bash
# Fixture set-up: starts an Xvfb of this build's own on a display it picks
# itself (-displayfd), waits until it answers, and writes DISPLAY and
# XVFB_PID to the state file for with-display.sh and xvfb-stop.sh.
#   xvfb-start.sh STATE_FILE
set -euo pipefail
state=${1:?usage: xvfb-start.sh STATE_FILE}
dir=$(dirname "$state")
mkdir -p "$dir"

# A server left behind by an interrupted run of this build goes first.
if [[ -f $state ]]; then
    old_pid=$(sed -n 's/^XVFB_PID=//p' "$state")
    if [[ -n $old_pid && $(cat "/proc/$old_pid/comm" 2>/dev/null) == Xvfb ]]; then
        kill "$old_pid" 2>/dev/null || true
    fi
    rm -f "$state"
fi

fifo=$dir/xvfb.fifo
log=$dir/xvfb.log
rm -f "$fifo"
mkfifo "$fifo"
# Every descriptor is redirected: CTest waits for whoever holds its pipes.
setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$fifo" </dev/null >"$log" 2>&1 &
pid=$!
if ! number=$(timeout 10 head -n1 "$fifo") || [[ -z $number ]]; then
    kill "$pid" 2>/dev/null || true
    cat "$log" >&2
    echo "xvfb-start.sh: Xvfb did not report a display" >&2
    exit 1
fi
rm -f "$fifo"

display=:$number
deadline=$((SECONDS + 10))
until DISPLAY=$display xdpyinfo >/dev/null 2>&1; do
    if ((SECONDS >= deadline)) || ! kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        cat "$log" >&2
        echo "xvfb-start.sh: Xvfb on $display does not answer" >&2
        exit 1
    fi
    sleep 0.05
done

printf 'DISPLAY=%s\nXVFB_PID=%s\n' "$display" "$pid" >"$state.tmp"
mv "$state.tmp" "$state"
echo "Xvfb $pid on $display"
