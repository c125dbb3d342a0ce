#!/usr/bin/env bash
# Fixture clean-up: ends the session of the build's Wine prefix (its
# wineserver and every program still running in it). The prefix stays for a
# look after a failure; the next set-up makes it afresh.
#   prefix-stop.sh PREFIX
set -euo pipefail
prefix=${1:?usage: prefix-stop.sh PREFIX}
# shellcheck source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
[[ -d $prefix ]] || exit 0
wine_env "$prefix"
wine_server_stop
# The folder the copies' server folders were in goes too, once they have:
# every test of the tree has ended by now.
rmdir "$(dirname "$(wine_server_dir)")" 2>/dev/null || true
