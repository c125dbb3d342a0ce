# Helpers for Windows programs under Wine on the fixture's Xvfb, on top of
# tests/x11/lib.sh (which they source). Source it:
#   source tests/wine/lib.sh
# A Windows program's top-level windows are X windows of the process that
# `wine PROGRAM.exe` becomes, so the X11 helpers find and read them as they
# do a Linux program's. Every wait polls a condition with a timeout.

# shellcheck source=../x11/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../x11/lib.sh"

# wine_env PREFIX: exports the settings of every Wine process of the tests,
# whatever the caller's environment held: the private prefix, Debian's own
# loader and server, no debug output, no offer to install Mono or Gecko, no
# menu entries or file associations written into the user's desktop, and a
# UTF-8 locale, so that arguments and file names reach the program as they
# were written.
wine_env() {
    unset WINEARCH WINESERVER WINELOADER
    export WINEPREFIX=$1
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
    export LC_ALL=C.UTF-8
}

# wine_server_stop: ends the wineserver of $WINEPREFIX and every process of
# its session, and waits until the server is gone. Other prefixes' servers
# are left alone.
wine_server_stop() {
    [[ -d $WINEPREFIX ]] || return 0
    wineserver -k >/dev/null 2>&1 || true
    timeout 30 wineserver -w
}
