#!/usr/bin/env bash
# The class layer's floors run one way: no toolkit or system GUI header
# outside the backends' folders, no circle among the layer's headers, no
# source file of the neutral layer that includes a header built on its own,
# and no circle among the files of any one folder of the layer.
#   floors.sh SOURCE_DIR
set -uo pipefail
src=${1:?usage: floors.sh SOURCE_DIR}
cd "$src" || exit 1
# shellcheck source=../x11/lib.sh
source tests/x11/lib.sh

neutral=(vcl/include vcl/src vcl/testing segclip varclip core)
gui=$(grep -rlE '#include <(FL|X11)/|#include <windows\.h>' "${neutral[@]}")
x11_check "no FLTK, X11 or Windows header outside the backends" "" "$gui"

# The quoted includes of every file of the layer, read once: includes[FILE]
# lists the paths FILE names (letters and slashes, ending .h), in order.
declare -A includes=()
while IFS=$'\t' read -r f to; do
    includes[$f]+="$to "
done < <(find vcl -type f \( -name '*.h' -o -name '*.cpp' \) -exec awk '
    match($0, /^#include "[A-Za-z0-9_\/]*\.h"/) { print FILENAME "\t" substr($0, 11, RLENGTH - 11) }' {} +)
# layer_includes FILE: the layer's headers FILE includes, as vcl/include/...
layer_includes() {
    local to
    for to in ${includes[$1]:-}; do
        [[ $to =~ ^vcl/[A-Za-z0-9_]*\.h$ ]] && echo "vcl/include/$to"
    done
}

# edges: "includer included" pairs between the layer's headers.
edges() {
    local f to
    for f in vcl/include/vcl/*.h; do
        for to in $(layer_includes "$f"); do echo "$f $to"; done
    done
}
loop=$(edges | tsort 2>&1 >/dev/null)
x11_check "no circle among the layer's headers" "" "$loop"

# reaches FROM TO: whether header FROM includes TO, directly or not.
reaches() {
    local from=$1 to=$2 seen=" " next f
    local -a todo=("$from")
    while ((${#todo[@]})); do
        next=${todo[0]}
        todo=("${todo[@]:1}")
        [[ $next == "$to" ]] && return 0
        [[ $seen == *" $next "* ]] && continue
        seen+="$next "
        for f in $(layer_includes "$next"); do todo+=("$f"); done
    done
    return 1
}
upward=""
for cpp in vcl/src/*.cpp; do
    own=${cpp##*/}
    own=vcl/include/vcl/${own%.cpp}.h
    [[ -f $own ]] || continue
    for inc in $(layer_includes "$cpp"); do
        [[ $inc != "$own" ]] && reaches "$inc" "$own" && upward+="$cpp includes $inc; "
    done
done
x11_check "no source includes a header above its own" "" "$upward"

# rooms DIR: "includer included" pairs between the files of DIR, X.h and
# X.cpp standing as the one room X: X.cpp including Y.h and Y.cpp including
# X.h is a circle. A quoted include is looked for beside the file, then
# under vcl/include.
rooms() {
    local dir=$1 f name to
    for f in "$dir"/*.h "$dir"/*.cpp; do
        [[ -f $f ]] || continue
        name=${f##*/}
        name=${name%.*}
        for to in ${includes[$f]:-}; do
            if [[ -f $dir/$to ]]; then
                to=$dir/$to
            elif [[ -f vcl/include/$to ]]; then
                to=vcl/include/$to
            else
                continue
            fi
            [[ ${to%/*} == "$dir" ]] || continue
            to=${to##*/}
            to=${to%.h}
            [[ $to != "$name" ]] && echo "$name $to"
        done
    done
}
circles=""
while read -r dir; do
    loop=$(rooms "$dir" | tsort 2>&1 >/dev/null | sed -n 's/^tsort: \([^:]*\)$/\1/p' | tr '\n' ' ')
    [[ -n $loop ]] && circles+="$dir:$loop; "
done < <(find vcl -type d | sort)
x11_check "no circle among the files of a folder" "" "$circles"
((x11_failures == 0))
