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

# edges: "includer included" pairs between the layer's headers.
edges() {
    local f
    for f in vcl/include/vcl/*.h; do
        sed -n 's|^#include "\(vcl/[A-Za-z]*\.h\)"|\1|p' "$f" | while read -r to; do
            echo "$f vcl/include/$to"
        done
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
        for f in $(sed -n 's|^#include "\(vcl/[A-Za-z]*\.h\)"|vcl/include/\1|p' "$next"); do
            todo+=("$f")
        done
    done
    return 1
}
upward=""
for cpp in vcl/src/*.cpp; do
    own=vcl/include/vcl/$(basename "$cpp" .cpp).h
    [[ -f $own ]] || continue
    for inc in $(sed -n 's|^#include "\(vcl/[A-Za-z]*\.h\)"|vcl/include/\1|p' "$cpp"); do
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
        name=$(basename "${f%.*}")
        sed -n 's|^#include "\([A-Za-z/]*\.h\)".*|\1|p' "$f" | while read -r to; do
            if [[ -f $dir/$to ]]; then
                to=$dir/$to
            elif [[ -f vcl/include/$to ]]; then
                to=vcl/include/$to
            else
                continue
            fi
            [[ $(dirname "$to") == "$dir" ]] || continue
            to=$(basename "${to%.h}")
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
