#!/usr/bin/env bash
# The program keeps no settings: started with a fresh, empty home folder, run
# to its first window and closed, it leaves the folder empty. Under Wine the
# prefix's user profile is left as it was, too.
#   fresh_home.sh [--profile DIR] CLOSE_REQUEST COMMAND [ARG...]
# COMMAND starts the program (the program, or tests/wine/wine.sh BUILD
# PROGRAM.exe); CLOSE_REQUEST WINDOW asks its window to close as its close
# box does; DIR is the profile to watch as well.
set -euo pipefail
profile=
if [[ ${1:-} == --profile ]]; then
    profile=${2:?usage: fresh_home.sh [--profile DIR] CLOSE_REQUEST COMMAND [ARG...]}
    shift 2
fi
(($# >= 2)) || { echo "usage: fresh_home.sh [--profile DIR] CLOSE_REQUEST COMMAND [ARG...]" >&2; exit 2; }
close_request=$1
shift
# shellcheck source=../x11/lib.sh
source "${X11_LIB:?run through the X11 fixture}"

x11_scratch

home=$work/home
mkdir "$home"
touch "$work/stamp"
# The desktop's own folders default to ones under the home folder.
x11_start_window env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME \
    HOME="$home" "$@"
"$close_request" "$win"
x11_wait_exit "$x11_pid" 10 >"$work/status"
x11_pid=
x11_check "closed, the program ends with status 0" 0 "$(<"$work/status")"

x11_check "the home folder is left empty" "" "$(find "$home" -mindepth 1 | sed "s|^$home/||")"
if [[ -n $profile ]]; then
    x11_check "the profile is left as it was" "" \
        "$(find "$profile" -newer "$work/stamp" | sed "s|^$profile/||")"
fi

echo "$x11_failures failed"
((x11_failures == 0))
