#!/usr/bin/env bash
# Lint the tracked sources.
#   lint.sh format SOURCE_DIR            every C++ file is as .clang-format lays it out
#   lint.sh tidy SOURCE_DIR BUILD_DIR [JOBS]
#                                        every .cpp passes .clang-tidy, compiled with
#                                        the flags BUILD_DIR/compile_commands.json gives
# A .cpp the build does not compile (a fuzz target in the normal build) gets the
# flags of its nearest neighbour in the database, as clang tooling infers them.
set -euo pipefail

mode=${1:?usage: lint.sh format|tidy SOURCE_DIR [BUILD_DIR [JOBS]]}
src=${2:?source folder missing}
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

case $mode in
format)
    need clang-format
    mapfile -d '' files < <(tracked '*.cpp' '*.h' '*.hpp' '*.cc' '*.cxx' '*.H')
    ((${#files[@]})) || { echo "lint: no C++ files tracked" >&2; exit 1; }
    clang-format --dry-run -Werror "${files[@]}"
    echo "clang-format: ${#files[@]} files clean"
    ;;
tidy)
    build=${3:?build folder missing}
    jobs=${4:-$(nproc)}
    need clang-tidy
    if [[ ! -f $build/compile_commands.json ]]; then
        echo "lint: $build/compile_commands.json is missing (configure with CMAKE_EXPORT_COMPILE_COMMANDS)" >&2
        exit 1
    fi
    mapfile -d '' files < <(tracked '*.cpp' '*.cc' '*.cxx')
    ((${#files[@]})) || { echo "lint: no .cpp files tracked" >&2; exit 1; }
    # One clang-tidy per file, its report printed whole and only when it fails,
    # so that parallel reports do not interleave.
    status=0
    printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$jobs" sh -c '
        out=$(clang-tidy -p "$0" --quiet "$1" 2>&1) && exit 0
        printf "=== %s\n%s\n" "$1" "$out"
        exit 1' "$build" || status=$?
    if ((status)); then
        echo "clang-tidy: findings above" >&2
        exit 1
    fi
    echo "clang-tidy: ${#files[@]} files clean"
    ;;
*)
    echo "lint: unknown mode $mode" >&2
    exit 2
    ;;
esac
