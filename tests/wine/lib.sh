# Helpers for Windows programs under Wine on a private Xvfb, on top of
# tests/x11/lib.sh (which they source). Source it:
#   source tests/wine/lib.sh
# A Windows program's top-level windows are X windows of the process that
# `wine PROGRAM.exe` becomes, so the X11 helpers find and read them as they
# do a Linux program's. Every wait polls a condition with a timeout.

# shellcheck source=../x11/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../x11/lib.sh"
x11_need wine wineserver wineboot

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
    local dir
    dir=$(wine_server_dir)
    wineserver -k >/dev/null 2>&1 || true
    timeout 30 wineserver -w
    rm -rf "$dir"
}

# wine_server_dir: the folder of $WINEPREFIX's server, which Wine names
# after the prefix's device and inode and never removes: in /tmp/.wine-UID,
# or, with Debian's Wine, in the /tmp folder the prefix's file "wineserver"
# names (copies of a template share the template's).
wine_server_dir() {
    local dev ino parent=.wine-$(id -u)
    [[ -f $WINEPREFIX/wineserver ]] && parent=$(<"$WINEPREFIX/wineserver")
    read -r dev ino < <(stat -c '%d %i' "$WINEPREFIX")
    printf '/tmp/%s/server-%x-%x\n' "$parent" "$dev" "$ino"
}

# wine_new_prefix LOG: makes $WINEPREFIX afresh, with a persistent server,
# the output to LOG. A session left behind by an interrupted run goes first,
# and so does its prefix: what one run installed or changed must not reach
# the next.
wine_new_prefix() {
    local log=$1
    wine_server_stop
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # Every descriptor to the log: the server outlives this shell, and
    # CTest waits for whoever holds its pipes.
    if ! { wineserver -p && wineboot -i; } </dev/null >"$log" 2>&1; then
        cat "$log" >&2
        echo "wineboot failed" >&2
        return 1
    fi
    if [[ ! -f $WINEPREFIX/.update-timestamp ]]; then
        cat "$log" >&2
        echo "no prefix in $WINEPREFIX after wineboot" >&2
        return 1
    fi
}

# wine_lean_boot: for $WINEPREFIX, whose server has ended, a boot that
# starts only what the tests' programs use: Wine's services that start at
# every boot (the mount manager, plug and play, the event log, the network
# drivers) start when a program asks for one, and the menu builder, which
# the tests override off anyway, is not started for nothing. Each session's
# boot then costs about a quarter less.
# Nor are the USB and HID buses there (the devices of ROOT\WINE): the
# service manager starts the driver of every root device whatever its start
# type, and their device host, for joysticks and USB devices that no
# program of the tests asks for, was a tenth of a session's start. Mouse
# and keyboard reach the programs through the X11 driver, not these buses.
wine_lean_boot() {
    local reg=$WINEPREFIX/system.reg
    awk '
        /^\[/ { service = $0 ~ /^\[System\\\\CurrentControlSet\\\\Services\\\\[^\\]*\]/
                 run = index($0, "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\RunServices]") == 1
                 bus = index($0, "[System\\\\CurrentControlSet\\\\Enum\\\\ROOT\\\\WINE\\\\") == 1 }
        bus { next }
        service && $0 == "\"Start\"=dword:00000002" { print "\"Start\"=dword:00000003"; next }
        run && /^"winemenubuilder"=/ { next }
        { print }
    ' "$reg" >"$reg.new" && mv "$reg.new" "$reg"
}

# wine_start_session SESSION_EXE LOG: starts the session of $WINEPREFIX on
# $DISPLAY, held open by SESSION_EXE (session.cpp), and waits until it is.
# The program answers the requests of wine_set_dpi and wine_box_facts on
# the FIFOs $WINEPREFIX/session.in and .out, which this shell holds open.
wine_start_session() {
    local session=$1 log=$2 ready=$WINEPREFIX/session.ready
    rm -f "$WINEPREFIX/session.in" "$WINEPREFIX/session.out"
    mkfifo "$WINEPREFIX/session.in" "$WINEPREFIX/session.out"
    wine_open_session_fifos
    # In a session of its own: CTest must not take it for this test's child.
    setsid wine "$session" "Z:$ready" <"$WINEPREFIX/session.in" >"$WINEPREFIX/session.out" \
        2>>"$log" &
    # test is the shell's own, and the wait starts no process either.
    if ! x11_wait_for 30 test -e "$ready"; then
        cat "$log" >&2
        echo "$session did not start" >&2
        return 1
    fi
}

# wine_copy_prefix TEMPLATE LOG [USER_KEYS]: makes $WINEPREFIX a copy of
# TEMPLATE, a prefix whose server has ended, and starts its persistent
# server, the output to LOG. Far cheaper than a wineboot: the files are hard
# links (no program writes Wine's own files), the registry files copies, as
# the server rewrites them. USER_KEYS, keys in the form of user.reg, go into
# the user's registry before the server reads it, with no program run.
wine_copy_prefix() {
    local template=$1 log=$2 keys=${3:-} reg
    if [[ ! -f $template/.update-timestamp ]]; then
        echo "no Wine prefix in $template (did the WINE fixture run?)" >&2
        return 1
    fi
    wine_server_stop
    rm -rf "$WINEPREFIX"
    cp -al "$template" "$WINEPREFIX"
    for reg in "$template"/*.reg; do
        cp --remove-destination "$reg" "$WINEPREFIX/"
    done
    [[ -z $keys ]] || printf '\n%s\n' "$keys" >>"$WINEPREFIX/user.reg"
    wineserver -p </dev/null >>"$log" 2>&1
}

# wine_own_session SESSION_EXE [USER_KEYS]: for a test with an X server of
# its own (x11_own_server, called first): a Wine prefix of the test's own in
# $work, a copy of the build's template ($CLIPDEMO_WINE_TEMPLATE) with
# USER_KEYS (wine_copy_prefix), and its session on that server. On exit the
# session goes, then what x11_own_server leaves.
wine_own_session() {
    wine_env "$work/prefix"
    trap wine_own_session_cleanup EXIT
    wine_copy_prefix "${CLIPDEMO_WINE_TEMPLATE:?no template prefix (CLIPDEMO_WINE_TEMPLATE)}" "$work/wine.log" "${2:-}"
    wine_keep_wm_state "$work/wine.log"
    wine_start_session "$1" "$work/wine.log"
}

# wine_keep_wm_state LOG: tests/wine/wm-state.py on $DISPLAY, its complaints
# to LOG, from now until the test's end (x11_owned); returns once it watches.
wine_keep_wm_state() {
    # Debian's python3, which ./dev installs: a version manager's shim
    # found first on PATH costs more than the script does.
    local ready='' python=/usr/bin/python3
    [[ -x $python ]] || python=python3
    x11_need "$python"
    rm -f "$work/wm-state.fifo"
    mkfifo "$work/wm-state.fifo"
    "$python" -I -S "$(dirname "${BASH_SOURCE[0]}")/wm-state.py" </dev/null >"$work/wm-state.fifo" 2>>"$1" &
    x11_owned+=($!)
    read -r -t 10 ready <"$work/wm-state.fifo" || true
    rm -f "$work/wm-state.fifo"
    if [[ $ready != ready ]]; then
        cat "$1" >&2
        echo "wm-state.py did not start" >&2
        return 1
    fi
}

wine_own_session_cleanup() {
    [[ $BASHPID == "$$" ]] || return 0
    wine_server_stop || true
    x11_cleanup
}

# wine_open_session_fifos: $WINEPREFIX's session FIFOs open in this shell
# as wine_session_in and wine_session_out, each for reading and writing:
# opening either end alone would wait for the other.
wine_open_session_fifos() {
    exec {wine_session_in}<>"$WINEPREFIX/session.in" {wine_session_out}<>"$WINEPREFIX/session.out"
}

# wine_session_ask REQUEST: the answer of the session's program
# (wine_start_session) to REQUEST, one line, in $wine_answer; waits for it
# up to 30 s. A script that a test's session runs opens the session's FIFOs
# itself.
wine_session_ask() {
    wine_answer=
    if [[ -z ${wine_session_in:-} ]]; then
        [[ -p $WINEPREFIX/session.in ]] || { echo "no Wine session in $WINEPREFIX" >&2; return 1; }
        wine_open_session_fifos
    fi
    printf '%s\n' "$1" >&"$wine_session_in"
    read -r -t 30 wine_answer <&"$wine_session_out" || true
}

# wine_set_dpi DPI: the screen's density, as the Display settings set it,
# for every program started after.
# Written by the session's program as reg.exe would, without a program
# started for each.
wine_set_dpi() {
    wine_session_ask "$1"
    if [[ $wine_answer != ok ]]; then
        echo "the Wine session did not set the density to $1 dpi (${wine_answer:-no answer})" >&2
        return 1
    fi
}

# wine_box_facts TITLE FILE: what the system says of the message box titled
# TITLE on screen (its frame, "box W H X Y", and "text " and its text) in
# FILE, asked of the session's program, without a program started for each.
# Fails if there is no such box.
wine_box_facts() {
    rm -f "$2"
    wine_session_ask "box"$'\t'"$1"$'\t'"Z:$2"
    [[ $wine_answer == ok && -f $2 ]]
}
