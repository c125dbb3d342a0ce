#!/usr/bin/env bash
# Lint the tracked sources.
#   lint.sh format SOURCE_DIR BUILD_DIR  every C++ file is as .clang-format lays it out
#   lint.sh tidy SOURCE_DIR BUILD_DIR [JOBS] [--only FOLDER...]
#                                        every .cpp passes .clang-tidy, compiled with
#                                        the flags BUILD_DIR/compile_commands.json gives;
#                                        with --only, those in the FOLDERs alone
# A file is checked again only when something its verdict depends on changed
# since it last passed: its text, the project headers it includes (as the
# build's ninja recorded them), the tool's version, its configuration and, for
# tidy, the compile flags. The verdicts of passing files are kept in
# BUILD_DIR/lint/.
# A .cpp the build does not compile (a fuzz target in the normal build) gets the
# flags of its nearest neighbour in the database, as clang tooling infers them;
# one in a folder the build compiles nothing of (the benchmarks, when they are
# off) has no neighbour whose flags fit, and is left to a build that has them.
set -euo pipefail

mode=${1:?usage: lint.sh format|tidy SOURCE_DIR BUILD_DIR [JOBS]}
src=${2:?source folder missing}
build=$(readlink -f "${3:?build folder missing}")
cd "$src"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "lint: $src is not a git work tree, so its tracked files are unknown" >&2
    exit 1
fi

# tracked PATTERN...: the tracked files that are present, NUL-separated.
tracked() {
    local f
    while IFS= read -r -d '' f; do
        [[ -f $f ]] && printf '%s\0' "$f"
    done < <(git ls-files -z -- "$@")
}

need() {
    command -v "$1" >/dev/null || { echo "lint: $1 is not installed" >&2; exit 1; }
}

# project_deps: "SOURCE HEADER..." lines, paths relative to the source folder,
# from the dependencies ninja recorded for each object file of the build.
project_deps() {
    [[ -f $build/.ninja_deps ]] || return 0
    local root
    root=$(pwd -P)/
    ninja -C "$build" -t deps 2>/dev/null | awk -v root="$root" '
        /^[^ ]/ { if (line != "") print line; line = ""; next }
        /^ +/ {
            sub(/^ +/, "")
            if (index($0, root) != 1) next
            path = substr($0, length(root) + 1)
            line = (line == "") ? path : line " " path
        }
        END { if (line != "") print line }'
}

cache=$build/lint/$mode.sums
declare -A deps=()
# keys_of FILE...: what each file's verdict depends on, as one hash, in
# key[FILE]: the hash of the tool's id and of the sha256sum lines of the
# file and what it depends on. Two sha256sum runs for all the files, not
# two for each.
keys_of() {
    local f d h p i=0 dir
    local -A sum=()
    # shellcheck disable=SC2086 # the dependencies, one word each
    while read -r h p; do sum[$p]=$h; done < <(
        for f; do printf '%s\0' "$f" ${deps[$f]:-$fallback_deps}; done |
            sort -zu | xargs -0 sha256sum -- 2>/dev/null)
    dir=$(mktemp -d)
    for f; do
        {
            printf '%s\n' "$tool_id"
            # shellcheck disable=SC2086 # the same
            for d in "$f" ${deps[$f]:-$fallback_deps}; do
                [[ -z ${sum[$d]:-} ]] || printf '%s  %s\n' "${sum[$d]}" "$d"
            done
        } >"$dir/$i"
        i=$((i + 1))
    done
    local -a names=("$@")
    while read -r h p; do key[${names[${p##*/}]}]=$h; done < <(
        cd "$dir" && printf '%s\0' $(seq 0 $((i - 1))) | xargs -0 sha256sum --)
    rm -rf "$dir"
}

# lint_changed FILE...: runs check_files OK_LIST FILE... on the files whose key
# changed since they last passed; check_files writes those that pass to
# OK_LIST. Sets checked to how many it ran on.
lint_changed() {
    local -a files=("$@") todo=()
    declare -A passed=() key=()
    local f k
    mkdir -p "$(dirname "$cache")"
    if [[ -f $cache ]]; then
        while read -r k f; do passed[$f]=$k; done <"$cache"
    fi
    keys_of "${files[@]}"
    for f in "${files[@]}"; do
        [[ ${passed[$f]:-} == "${key[$f]}" ]] || todo+=("$f")
    done
    local status=0 ok=$build/lint/$mode.ok
    : >"$ok"
    if ((${#todo[@]})); then
        check_files "$ok" "${todo[@]}" || status=1
    fi
    # Keep the verdicts of files still tracked that passed, now or before.
    while read -r f; do passed[$f]=${key[$f]}; done <"$ok"
    for f in "${files[@]}"; do
        [[ ${passed[$f]:-} == "${key[$f]}" ]] && printf '%s %s\n' "${key[$f]}" "$f"
    done >"$cache.tmp"
    mv "$cache.tmp" "$cache"
    rm -f "$ok"
    checked=${#todo[@]}
    return "$status"
}

mapfile -d '' headers < <(tracked '*.h' '*.hpp' '*.H')
# A file of which the build recorded nothing is judged with every tracked header.
fallback_deps="${headers[*]}"
while read -r source rest; do
    deps[$source]="$rest"
done < <(project_deps)

case $mode in
format)
    need clang-format
    mapfile -d '' files < <(tracked '*.cpp' '*.h' '*.hpp' '*.cc' '*.cxx' '*.H')
    ((${#files[@]})) || { echo "lint: no C++ files tracked" >&2; exit 1; }
    tool_id="$(clang-format --version) $(sha256sum .clang-format)"
    # A file's layout depends on itself alone.
    for f in "${files[@]}"; do deps[$f]=/dev/null; done
    check_files() {
        local ok=$1 f status=0
        shift
        clang-format --dry-run -Werror "$@" || status=1
        # One run for all: on failure, find which files passed.
        if ((status == 0)); then
            printf '%s\n' "$@" >"$ok"
        else
            for f in "$@"; do
                clang-format --dry-run -Werror "$f" 2>/dev/null && echo "$f"
            done >"$ok"
        fi
        return "$status"
    }
    status=0
    lint_changed "${files[@]}" || status=1
    ((status)) && exit 1
    echo "clang-format: ${#files[@]} files clean ($checked checked, the others unchanged since they passed)"
    ;;
tidy)
    jobs=$(nproc)
    [[ ${4:-} =~ ^[0-9]+$ ]] && jobs=$4
    only=()
    for ((i = 4; i <= $#; ++i)); do
        [[ ${!i} == --only ]] && only=("${@:i+1}")
    done
    need clang-tidy
    if [[ ! -f $build/compile_commands.json ]]; then
        echo "lint: $build/compile_commands.json is missing (configure with CMAKE_EXPORT_COMPILE_COMMANDS)" >&2
        exit 1
    fi
    mapfile -d '' all < <(tracked '*.cpp' '*.cc' '*.cxx')
    ((${#all[@]})) || { echo "lint: no .cpp files tracked" >&2; exit 1; }
    # Folders the build compiles something in, as dirname names them (in
    # the shell: a process for each file added up to a third of a second).
    folder_of() { [[ $1 == */* ]] && folder=${1%/*} || folder=.; }
    root=$(pwd -P)/
    declare -A compiled_dirs=() compiled=()
    while read -r f; do
        f=${f#"$root"}
        folder_of "$f"
        compiled_dirs[$folder]=1
        compiled[$f]=1
    done < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json")
    # A Windows or a WebAssembly build shares folders with Linux-only sources
    # (X11 tests), which its flags cannot compile: there only what it
    # compiles counts.
    cross=
    grep -q 'mingw32\|/em++ ' "$build/compile_commands.json" && cross=yes
    files=() skipped=()
    for f in "${all[@]}"; do
        if ((${#only[@]})); then
            within=
            for dir in "${only[@]}"; do [[ $f == "${dir%/}"/* ]] && within=yes; done
            [[ -n $within ]] || continue
        fi
        folder_of "$f"
        if [[ -n ${compiled_dirs[$folder]:-} && (-z $cross || -n ${compiled[$f]:-}) ]]; then
            files+=("$f")
        else
            skipped+=("$f")
        fi
    done
    tool_id="$(clang-tidy --version) $(sha256sum .clang-tidy .clang-format) $(sha256sum "$build/compile_commands.json" | cut -d' ' -f1)"
    # clang-tidy misses the C++ headers of Debian's MinGW-w64 (their folder's
    # version is "12-posix"); the cross compiler names them in its search
    # list. Its other folders hold GCC's own intrinsics, which clang has.
    extra=()
    compiler=$(sed -n 's/^ *"command": "\([^ ]*w64-mingw32-g++[^ ]*\) .*/\1/p' \
        "$build/compile_commands.json" | head -n1)
    if [[ -n $compiler ]]; then
        while read -r dir; do
            extra+=("--extra-arg=-isystem$dir")
        done < <("$compiler" -E -x c++ -v - </dev/null 2>&1 |
            sed -n '/^#include <...> search starts here:/,/^End of search list/{//!s/^ //p}' |
            grep '/c++')
    fi
    # em++ gives clang its target, system root and defines itself; it prints
    # them. Its LLVM back-end options and its default of no exceptions (the
    # build asks for them) are nothing to the checks; nor is its
    # -fno-threadsafe-statics to a page's one thread, under which
    # clang-tidy 14 takes every extern declaration in a header for a static
    # initialised at run time.
    if grep -q '"command": "[^ ]*/em++ ' "$build/compile_commands.json"; then
        need em++
        skip=
        for arg in $(em++ --cflags); do
            if [[ -n $skip ]]; then skip=; continue; fi
            case $arg in
                -mllvm) skip=yes ;;
                -fignore-exceptions | -fno-threadsafe-statics) ;;
                *) extra+=("--extra-arg=$arg") ;;
            esac
        done
    fi
    # One clang-tidy per file, its report printed whole and only when it fails,
    # so that parallel reports do not interleave.
    # The tests' own code is analysed with the analyzer's shallow inlining: a
    # deep one follows every path through GoogleTest's assertions, and took
    # ten times as long for the same findings (a null dereference planted
    # after a test's loops is found either way).
    check_files() {
        local ok=$1
        shift
        # The file comes last, after the extra arguments.
        printf '%s\0' "$@" | xargs -0 -n 1 -P "$jobs" sh -c '
            build=$1 ok=$2
            shift 2
            for file; do :; done
            case $file in
            tests/*) set -- --extra-arg=-Xclang --extra-arg=-analyzer-config \
                --extra-arg=-Xclang --extra-arg=mode=shallow "$@" ;;
            esac
            if out=$(clang-tidy -p "$build" --quiet "$@" 2>&1); then
                echo "$file" >>"$ok"
                exit 0
            fi
            printf "=== %s\n%s\n" "$file" "$out"
            exit 1' sh "$build" "$ok" "${extra[@]}"
    }
    status=0
    lint_changed "${files[@]}" || status=1
    if ((status)); then
        echo "clang-tidy: findings above" >&2
        exit 1
    fi
    echo "clang-tidy: ${#files[@]} files clean ($checked checked, the others unchanged since they passed)"
    ((${#skipped[@]} == 0)) ||
        echo "clang-tidy: not built in this tree, so not checked here: ${skipped[*]}"
    ;;
*)
    echo "lint: unknown mode $mode" >&2
    exit 2
    ;;
esac
