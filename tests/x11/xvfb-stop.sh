#!/usr/bin/env bash
# Fixture clean-up: stops the Xvfb that xvfb-start.sh recorded.
#   xvfb-stop.sh STATE_FILE
set -euo pipefail
state=${1:?usage: xvfb-stop.sh STATE_FILE}
[[ -f $state ]] || exit 0
pid=$(sed -n 's/^XVFB_PID=//p' "$state")
rm -f "$state"
[[ -n $pid && $(cat "/proc/$pid/comm" 2>/dev/null) == Xvfb ]] || exit 0
kill "$pid"
# It is not our child, so wait on /proc rather than with wait.
for _ in $(seq 200); do
    [[ -d /proc/$pid && $(cat "/proc/$pid/stat" 2>/dev/null | awk '{print $3}') != Z ]] || exit 0
    sleep 0.05
done
kill -9 "$pid" 2>/dev/null || true
