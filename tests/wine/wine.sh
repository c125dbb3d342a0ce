#!/usr/bin/env bash
# Runs a Windows program of a cross build under Wine. CTest's emulator for the
# Windows build.
#   wine.sh BUILD_DIR PROGRAM.exe [ARG...]
# In a window test's own session (own-session.sh, which sets
# CLIPDEMO_WINE_PREFIX), on that test's display. Otherwise in the build's
# shared prefix, BUILD_DIR/wine-prefix, made by the WINE fixture
# (prefix-start.sh), on the fixture's display from BUILD_DIR/x11/xvfb.state,
# for every program, with a window or without: the first program of a Wine
# session starts its desktop, and the desktop takes its screen from that
# program's display (without one, 1024 × 768 for all).
# The program replaces this shell, so that its pid is the one started.
set -euo pipefail
build=${1:?usage: wine.sh BUILD_DIR PROGRAM.exe [ARG...]}
shift
# shellcheck source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
if [[ -n ${CLIPDEMO_WINE_PREFIX:-} ]]; then
    wine_env "$CLIPDEMO_WINE_PREFIX"
    exec wine "$@"
fi
wine_env "$build/wine-prefix"
if [[ ! -f $WINEPREFIX/.update-timestamp ]]; then
    echo "wine.sh: no Wine prefix in $WINEPREFIX (did the WINE fixture run?)" >&2
    exit 1
fi
exec bash "$(dirname "$(readlink -f "$0")")/../x11/with-display.sh" "$build/x11/xvfb.state" \
    wine "$@"
