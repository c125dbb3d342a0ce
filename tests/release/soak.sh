#!/usr/bin/env bash
# Soak of segclip's clip button on an Xvfb of its own (see SegclipSoak.cpp).
#   tests/release/soak.sh BUILD_DIR [CLICKS]
set -euo pipefail
build=$(readlink -f "${1:?usage: soak.sh BUILD_DIR [CLICKS]}")
clicks=${2:-10000}
x11=$(dirname "$(readlink -f "$0")")/../x11
soak=$build/tests/release/segclip_soak
[[ -x $soak ]] || { echo "soak.sh: $soak is not built" >&2; exit 2; }

state=$build/soak/xvfb.state
bash "$x11/xvfb-start.sh" "$state"
trap 'bash "$x11/xvfb-stop.sh" "$state"' EXIT
# A box nobody dismisses would hang the soak; a generous bound ends it.
timeout 1800 bash "$x11/with-display.sh" "$state" "$soak" "$clicks"
