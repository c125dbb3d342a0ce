# Helpers for shell tests of GUI programs on a private Xvfb. Source it:
#   source "$X11_LIB"
# Every wait has a timeout and polls a condition; none sleeps for a fixed time.

# What the tools print must not depend on the caller's settings: outside a
# UTF-8 locale xprop escapes non-ASCII text.
export LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= TZ=UTC TERM=dumb

# x11_wait_for SECONDS COMMAND [ARG...]: runs COMMAND until it succeeds;
# fails after SECONDS.
# The clock is bash's and the pause a read that times out on a pipe nobody
# writes to: two processes fewer a poll, which add up on a busy machine.
# The pause grows from 20 ms to about 100 ms: a long wait (a program under
# valgrind, say) then looks about a quarter as often, a short one as soon.
x11_wait_for() {
    local seconds=$1 deadline pause=20
    shift
    deadline=$((${EPOCHREALTIME/./} + seconds * 1000000))
    until "$@" >/dev/null 2>&1; do
        ((${EPOCHREALTIME/./} < deadline)) || return 1
        x11_pause "0.0$pause"
        pause=$((pause * 3 / 2 > 99 ? 99 : pause * 3 / 2))
    done
}
# x11_pause SECONDS: waits that long, in this shell.
x11_pause() {
    [[ -n ${x11_pause_fd:-} ]] || exec {x11_pause_fd}<> <(:)
    read -r -t "$1" -u "$x11_pause_fd" || true
}

# x11_has_line FILE PATTERN: a line of FILE matches PATTERN (a glob, the
# whole line); read by this shell, with no process started, as waits poll it.
x11_has_line() {
    local line
    while IFS= read -r line || [[ -n $line ]]; do
        # shellcheck disable=SC2053 # a pattern
        [[ $line == $2 ]] && return 0
    done <"$1"
    return 1
}

# x11_need TOOL...: fails at once, naming them, if any of the tools is
# missing, rather than after a wait that cannot end.
x11_need() {
    local tool missing=()
    for tool; do command -v "$tool" >/dev/null || missing+=("$tool"); done
    ((${#missing[@]} == 0)) && return 0
    echo "FAIL this test needs ${missing[*]}, not installed (README: Building by hand)"
    exit 1
}

# The work area the servers' root window announces (_NET_WORKAREA: x, y,
# width, height), as a desktop's panels leave it: smaller than the
# 1280 × 1024 screen and off its centre, so that centring in the work area
# and centring on the screen give different places.
x11_work_area="100, 50, 1100, 900"

# For a test run on Linux as `SCRIPT PROGRAM` and under Wine as
# `SCRIPT --wine SESSION_EXE PROGRAM.exe`:
# x11_program_args USAGE ARG...: sets platform (x11 or wine), session and
# program from the arguments, and under Wine brings in Wine's helpers.
x11_program_args() {
    local usage=$1
    shift
    platform=x11 session=
    if [[ ${1:-} == --wine ]]; then
        platform=wine session=${2:?usage: $usage}
        shift 2
        # shellcheck source=../wine/lib.sh
        source "$(dirname "${BASH_SOURCE[0]}")/../wine/lib.sh"
    fi
    program=${1:?usage: $usage}
}
# x11_program_session: once the test's own server runs, the Wine session on
# it (under Wine); sets run, the command that starts the program, and
# set_dpi, the one that sets the desktop's dots per inch.
x11_program_session() {
    if [[ $platform == wine ]]; then
        wine_own_session "$session"
        set_dpi=wine_set_dpi run=(wine "$program")
    else
        set_dpi=x11_set_dpi run=("$program")
    fi
}
# x11_program_start DPI SETTINGS: the desktop at DPI, then the program
# started with the environment SETTINGS (NAME=VALUE words), its standard
# error kept in $work/stderr; sets pid, and win once its window appears.
# Fails if none does.
x11_program_start() {
    "$set_dpi" "$1"
    # shellcheck disable=SC2086 # the settings, one word each
    env $2 "${run[@]}" </dev/null 2>"$work/stderr" &
    pid=$!
    win=$(x11_find_window "$pid" "$(basename "$program")")
    [[ -n $win ]]
}
# x11_program_stop: ends what x11_program_start started, before the next
# case starts it again.
x11_program_stop() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

# x11_scratch: a scratch folder in $work for the calling test. On exit the
# processes it lists in x11_owned (selection owners, a window manager), the
# program under test ($x11_pid, or $pid, while set), the test's own server
# if it has one, and the folder go.
x11_scratch() {
    work=$(mktemp -d)
    x11_pid="" pid=""
    x11_owned=()
    trap x11_cleanup EXIT
}

x11_cleanup() {
    # Subshells (x11_wait_exit's watchdog) inherit the trap; only the test's
    # own shell cleans up.
    [[ $BASHPID == "$$" ]] || return 0
    local p
    for p in "${x11_owned[@]}" "${x11_pid:-}" "${pid:-}" "${x11_xvfb_pid:-}"; do
        [[ -z $p ]] || kill "$p" 2>/dev/null || true
    done
    rm -rf "$work"
}

# x11_own_server [SCREEN ARGS...]: x11_scratch, and an X server of the
# calling test's own, as x11_start_xvfb starts it, with DISPLAY set to it;
# it goes on exit with the rest.
x11_own_server() {
    x11_scratch
    x11_start_xvfb "$work" "$@"
    export DISPLAY=$x11_display
}

# x11_start_openbox: openbox managing the test's display, with its own
# settings rather than the user's; returns once it is up and answering: it
# announces the frame request, has laid out the work area anew (the whole
# screen: it has no panels) and has loaded its theme, which sets the
# frames' sizes. It goes on exit with the rest.
x11_start_openbox() {
    x11_need openbox
    local screen
    screen=$(xdpyinfo | awk '/dimensions:/ { sub("x", ", ", $2); print $2; exit }')
    XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
        openbox --sm-disable </dev/null >"$work/openbox.log" 2>&1 &
    x11_owned+=($!)
    if ! x11_wait_for 10 x11_managed "$screen"; then
        cat "$work/openbox.log"
        echo "FAIL openbox did not start"
        return 1
    fi
}
x11_managed() {
    xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS &&
        [[ $(xprop -root _NET_WORKAREA) == *"= 0, 0, $1"* ]] &&
        [[ $(xprop -root _OB_THEME) == *'= "'* ]]
}

# x11_start_xvfb DIR [SCREEN ARGS...]: starts an Xvfb on a display the server
# picks itself (-displayfd), in a session of its own and with every
# descriptor redirected (CTest waits for whoever holds its pipes), waits
# until it answers, and sets its work area. SCREEN ARGS replace the one
# 1280x1024 screen (-screen 0 2304x1024x24, say). Sets x11_xvfb_pid and
# x11_display (":N"); its log is DIR/xvfb.log. Call it in this shell, not in
# $(...), so that the server is this shell's child.
x11_start_xvfb() {
    local dir=$1 number
    shift
    # What the helpers here call, in every window test.
    x11_need Xvfb xdpyinfo xprop xdotool xrdb xwininfo import convert
    local screens=("$@")
    ((${#screens[@]})) || screens=(-screen 0 1280x1024x24)
    rm -f "$dir/xvfb.fifo"
    mkfifo "$dir/xvfb.fifo"
    # No GLX: no program here draws with OpenGL, and loading Mesa for it
    # was half of each server's start.
    setsid Xvfb -displayfd 3 "${screens[@]}" -nolisten tcp -noreset -extension GLX \
        3>"$dir/xvfb.fifo" </dev/null >"$dir/xvfb.log" 2>&1 &
    x11_xvfb_pid=$!
    if ! number=$(timeout 10 head -n1 "$dir/xvfb.fifo") || [[ -z $number ]]; then
        kill "$x11_xvfb_pid" 2>/dev/null || true
        cat "$dir/xvfb.log" >&2
        echo "Xvfb did not report a display" >&2
        return 1
    fi
    rm -f "$dir/xvfb.fifo"
    x11_display=:$number
    if ! x11_wait_for 10 env DISPLAY="$x11_display" xdpyinfo; then
        kill "$x11_xvfb_pid" 2>/dev/null || true
        cat "$dir/xvfb.log" >&2
        echo "Xvfb on $x11_display does not answer" >&2
        return 1
    fi
    DISPLAY=$x11_display xprop -root -format _NET_WORKAREA 32c -set _NET_WORKAREA "$x11_work_area"
}

# x11_set_dpi DPI: the desktop's density, as its settings set it (the
# Xft.dpi resource), for every program started after.
x11_set_dpi() {
    printf 'Xft.dpi: %s\n' "$1" | xrdb -nocpp -load
}

# x11_find_window PID CLASS [SECONDS]: prints the id of a visible window of
# process PID whose WM_CLASS is CLASS (exact match).
# Polled here rather than with xdotool's --sync, which looks only every half
# second.
x11_find_window() {
    local pid=$1 class=$2 seconds=${3:-10} found=
    x11_found_window() {
        found=$(xdotool search --onlyvisible --all --pid "$pid" --class "^$class\$" 2>/dev/null) || true
        found=${found%%$'\n'*}
        [[ -n $found ]]
    }
    x11_wait_for "$seconds" x11_found_window || true
    echo "$found"
}

# x11_start COMMAND [ARG...]: starts a program in the background, as a
# child of this shell, and sets x11_pid. COMMAND may be the program itself
# or a command that ends by exec-ing it (tests/wine/wine.sh starts a Windows
# program so): either way x11_pid is the process that owns the windows.
# Call it in this shell, not in $(...).
x11_start() {
    "$@" </dev/null &
    x11_pid=$!
}

# x11_start_window [--within SECONDS] [--class CLASS] COMMAND [ARG...]:
# x11_start, then sets win to the program's first visible top-level window
# (of WM_CLASS CLASS, if given), waiting SECONDS (default 30: a Windows
# program's first window has taken over 10 s on two CPUs busy with many
# tests) for it; the test fails there if none appears, showing $work/stderr
# if the test kept the program's there. Call it in this shell, not in $(...).
x11_start_window() {
    local seconds=30 class=
    if [[ $1 == --within ]]; then
        seconds=$2
        shift 2
    fi
    if [[ $1 == --class ]]; then
        class=$2
        shift 2
    fi
    x11_start "$@"
    if [[ -n $class ]]; then
        win=$(x11_find_window "$x11_pid" "$class" "$seconds") || true
    else
        win=$(x11_main_window "$x11_pid" "$seconds") || true
    fi
    if [[ -z $win ]]; then
        echo "FAIL no window${class:+ of class $class} of the process started appeared"
        if [[ -s ${work:-}/stderr ]]; then cat "$work/stderr"; fi
        exit 1
    fi
}

# x11_main_window PID [SECONDS]: prints the id of the first visible
# top-level window of process PID, whatever its class: a Linux program's
# WM_CLASS is its name, a Windows program's under Wine its file name.
x11_main_window() {
    local pid=$1 seconds=${2:-10}
    timeout "$seconds" xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n1
}

# x11_other_window PID WINDOW: prints the id of a visible window of process
# PID other than WINDOW (its message box, say); fails if there is none.
# One process a look: waits for a box call it often.
x11_other_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        [[ $id == "$2" ]] || { echo "$id"; return 0; }
    done
    return 1
}

# x11_box: prints the id of the program's ($x11_pid) visible window other
# than $win: its message box. Fails if there is none.
x11_box() { x11_other_window "$x11_pid" "$win"; }
x11_box_gone() { ! x11_box; }
# x11_wait_box SECONDS: waits that long for the box; sets box to its id (one
# look fewer than a wait, then x11_box). Fails if none appears.
x11_wait_box() {
    box=
    x11_box_found() { box=$(x11_box); }
    x11_wait_for "$1" x11_box_found
}

# x11_dismiss_box BOX [SECONDS]: Return in the box, then, once it has gone
# (within SECONDS, default 10) or not, the focus back to $win. Fails if
# it stays.
x11_dismiss_box() {
    local gone=0
    xdotool windowfocus --sync "$1" key Return
    x11_wait_for "${2:-10}" x11_box_gone || gone=1
    xdotool windowfocus --sync "$win"
    return "$gone"
}

# x11_image_pixel IMAGE X Y: prints the pixel at (X, Y) of an image file
# ("-": standard input) as "r,g,b" (0-255).
x11_image_pixel() { x11_image_pixels "$1" "$2,$3"; }

# x11_pixel WINDOW X Y: the same for the pixel at (X, Y) of the window's
# contents; one process, and no copy of the whole window made.
x11_pixel() {
    local text
    text=$(import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:-)
    [[ $text =~ 0,0:\ \(([0-9]+),([0-9]+),([0-9]+) ]] &&
        echo "${BASH_REMATCH[1]},${BASH_REMATCH[2]},${BASH_REMATCH[3]}"
}

# x11_pixel_is X Y R,G,B: $win's pixel at (X, Y) is that colour.
x11_pixel_is() { [[ $(x11_pixel "$win" "$1" "$2") == "$3" ]]; }

# x11_type_over X Y TEXT [X Y TEXT]...: for each, a click in $win's field
# at (X, Y), then TEXT typed over all it held, with no repeat delay after
# the click. A text of digits, small letters, "-", "." and blanks is sent as
# its keys, so that fields run on in one xdotool; any other ends it with
# type, which takes the rest of its command line.
x11_type_over() {
    local -a steps=() keys
    local c i
    while (($# >= 3)); do
        steps+=(mousemove --window "$win" "$1" "$2" click --delay 0 1)
        if [[ $3 =~ ^[-0-9a-z.\ ]*$ ]]; then
            keys=(ctrl+a)
            for ((i = 0; i < ${#3}; i++)); do
                c=${3:i:1}
                case $c in
                    -) keys+=(minus) ;;
                    .) keys+=(period) ;;
                    " ") keys+=(space) ;;
                    *) keys+=("$c") ;;
                esac
            done
            steps+=(key "${keys[@]}")
        else
            xdotool "${steps[@]}" key ctrl+a type -- "$3"
            steps=()
        fi
        shift 3
    done
    ((${#steps[@]} == 0)) || xdotool "${steps[@]}"
}
# x11_set_field X Y TEXT: $win's field at (X, Y) emptied, then TEXT typed
# (if any), the cursor at its end; one xdotool.
x11_set_field() {
    local -a text=()
    [[ -z $3 ]] || text=(type -- "$3")
    xdotool mousemove --window "$win" "$1" "$2" click --delay 0 1 key ctrl+a BackSpace "${text[@]}"
}

# x11_scale_lengths PCT MAX: S[V] is V pixels at PCT %, rounded half up,
# for every V from 0 to MAX; looked up, not computed in a subshell each time.
x11_scale_lengths() {
    local v
    S=()
    for ((v = 0; v <= $2; v++)); do S[v]=$(((2 * v * $1 + 100) / 200)); done
}

# x11_pixels WINDOW X,Y...: prints the window's pixel at each point as
# "r,g,b", one a line; one capture for all of them.
x11_pixels() {
    local window=$1
    shift
    x11_pixels_format "$@"
    import -window "$window" -depth 8 -format "$x11_format" info:
}
# x11_image_pixels IMAGE X,Y...: the same for an image file, in one process.
x11_image_pixels() {
    local image=$1
    shift
    x11_pixels_format "$@"
    convert "$image" -depth 8 -format "$x11_format" info:
}
# x11_pixels_format X,Y...: ImageMagick's -format for those lines, in
# x11_format.
x11_pixels_format() {
    local point x y
    x11_format=
    for point; do
        x=${point%,*} y=${point#*,}
        x11_format+="%[fx:int(255*p{$x,$y}.r+0.5)],%[fx:int(255*p{$x,$y}.g+0.5)],%[fx:int(255*p{$x,$y}.b+0.5)]\n"
    done
}

# x11_expect_pixels NAME X Y R,G,B [NAME X Y R,G,B]...: $win's pixel at
# each (X, Y) turns (or is) its colour within 10 s, checked as x11_check
# does; the pixels waited for together: a look is one capture, not one for
# each pixel.
x11_expect_pixels() {
    x11_pixel_cases "$@"
    local want
    printf -v want '%s\n' "${x11_colours[@]}"
    want=${want%$'\n'}
    x11_pixels_seen() {
        x11_seen=$(x11_pixels "$win" "${x11_points[@]}") && [[ $x11_seen == "$want" ]]
    }
    x11_seen=
    x11_wait_for 10 x11_pixels_seen || true
    x11_check_pixels "" "$x11_seen"
}
# x11_expect_image_pixels IMAGE PREFIX NAME X Y R,G,B...: the same for the
# image file, read once, each check's name after PREFIX.
x11_expect_image_pixels() {
    local image=$1 prefix=$2
    shift 2
    x11_pixel_cases "$@"
    x11_check_pixels "$prefix" "$(x11_image_pixels "$image" "${x11_points[@]}")"
}
# x11_pixel_cases NAME X Y R,G,B...: those cases in x11_names, x11_points
# (X,Y) and x11_colours.
x11_pixel_cases() {
    x11_names=() x11_points=() x11_colours=()
    while (($# >= 4)); do
        x11_names+=("$1") x11_points+=("$2,$3") x11_colours+=("$4")
        shift 4
    done
}
# x11_check_pixels PREFIX SEEN: each case's colour against SEEN's lines.
x11_check_pixels() {
    local -a seen
    local i
    mapfile -t seen <<<"$2"
    for i in "${!x11_names[@]}"; do
        x11_check "$1${x11_names[i]}" "${x11_colours[i]}" "${seen[i]:-}"
    done
}

# x11_differing A B: prints how many pixels of the image files A and B
# differ (ImageMagick's count, or its complaint where their sizes differ).
x11_differing() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# x11_icon WINDOW SIZE: prints the pixels of the window's SIZE × SIZE icon
# (_NET_WM_ICON) as ARGB numbers, one a line, row by row; nothing if it has
# no icon of that size.
x11_icon() {
    xprop -id "$1" -notype -f _NET_WM_ICON 32c ' = $0+' _NET_WM_ICON 2>/dev/null |
        sed -n 's/^_NET_WM_ICON = //p' | tr -d ' ' | tr ',' '\n' | awk -v size="$2" '
            state == 0 { w = $1; state = 1; next }
            state == 1 { h = $1; left = w * h; state = 2; next }
            { if (w == size && h == size) print; if (--left == 0) state = 0 }'
}

# x11_image_argb IMAGE: prints an image file's pixels as x11_icon does.
x11_image_argb() {
    convert "$1" -depth 8 rgba:- | od -An -v -tu1 -w4 |
        awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }'
}

# x11_geometry WINDOW: prints the window's client area as WxH+X+Y, X and Y
# on the screen.
x11_geometry() {
    x11_read_geometry "$1" || true
    echo "${x11_w}x$x11_h+$x11_x+$x11_y"
}
# x11_read_geometry WINDOW: the same in x11_w, x11_h, x11_x and x11_y; one
# process, read by this shell.
x11_read_geometry() {
    local line
    x11_w= x11_h= x11_x= x11_y=
    while read -r line; do
        case $line in
            "Absolute upper-left X:"*) x11_x=${line##* } ;;
            "Absolute upper-left Y:"*) x11_y=${line##* } ;;
            "Width:"*) x11_w=${line##* } ;;
            "Height:"*) x11_h=${line##* } ;;
        esac
    done < <(xwininfo -id "$1")
    [[ -n $x11_y ]]
}

# x11_framed WINDOW: the window manager has said how wide WINDOW's frame is
# (_NET_FRAME_EXTENTS).
x11_framed() { [[ -n $(x11_prop "$1" _NET_FRAME_EXTENTS) ]]; }

# x11_outer WINDOW: WINDOW's frame as WxH+X+Y: its client area grown by the
# manager's _NET_FRAME_EXTENTS.
x11_outer() {
    local l r t b w h x y
    IFS=', ' read -r l r t b <<<"$(x11_prop "$1" _NET_FRAME_EXTENTS)"
    IFS='x+' read -r w h x y <<<"$(x11_geometry "$1")"
    echo "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))"
}

# x11_frame_window WINDOW: the manager's frame window round WINDOW, its parent.
x11_frame_window() {
    xwininfo -id "$1" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'
}

# x11_prop WINDOW PROPERTY: prints the property's value as xprop shows it
# (the text after " = " or ": "), empty if unset.
x11_prop() {
    # Unset, xprop says so after ":  " ("not found.", or "no such atom on
    # any window." where no client has named it yet).
    xprop -id "$1" "$2" 2>/dev/null | sed -n '/^[^:=]*:  n[a-z ]*\.$/q; s/^[^:=]*\(: \| = \)//p'
}

# x11_wait_exit PID SECONDS: waits for the child PID of this shell and
# prints its exit status; after SECONDS it kills the child (status 143).
# Call it in this shell, not in $(...): a subshell cannot wait for it.
x11_wait_exit() {
    local pid=$1 seconds=$2 watchdog status=0
    (
        # The subshell inherits the caller's EXIT trap, which must not run
        # when the watchdog is stopped. Its sleep goes with it: a sleep left
        # behind holds the caller's output open, and CTest waits for that.
        trap - EXIT
        sleeper=
        trap '[[ -z $sleeper ]] || kill "$sleeper" 2>/dev/null; exit 0' TERM
        sleep "$seconds" &
        sleeper=$!
        wait "$sleeper"
        kill "$pid" 2>/dev/null
    ) &
    watchdog=$!
    wait "$pid" || status=$?
    kill "$watchdog" 2>/dev/null || true
    wait "$watchdog" 2>/dev/null || true
    echo "$status"
}

# x11_write_texts TABLE DIR: writes each text of TABLE (a file in the form
# of tests/segclip/hostile_texts.txt: ID, TEXT, TIMES, tab-separated, TEXT
# with \xHH and \\ escapes) to DIR/ID, exactly. One process for the table:
# the texts run to megabytes, which copies in the shell took a third of a
# second to make.
x11_write_texts() {
    perl -e '
        my $dir = shift;
        while (my $line = <>) {
            chomp $line;
            # As the shell reads a line split at tabs: none at either end,
            # runs of them as one.
            $line =~ s/^\t+|\t+$//g;
            my ($id, $text, $times) = split /\t+/, $line;
            next if !defined $id || $id eq "" || $id =~ /^#/;
            $text = "" unless defined $text;
            $text =~ s/\\(?:x([0-9A-Fa-f]{2})|(\\))/defined $1 ? chr(hex $1) : "\\"/ge;
            $times = 1 unless defined $times && $times =~ /^\d+$/ && $times > 1;
            open(my $out, ">:raw", "$dir/$id") or die "$dir/$id: $!\n";
            print $out $text x $times;
            close $out or die "$dir/$id: $!\n";
        }' "$2" <"$1"
}

# x11_check NAME EXPECTED ACTUAL: prints a line and counts a failure when
# they differ. x11_failures holds the count.
x11_failures=0
x11_check() {
    if [[ $2 == "$3" ]]; then
        echo "ok   $1"
    else
        echo "FAIL $1: expected '$2', got '$3'"
        x11_failures=$((x11_failures + 1))
    fi
}
