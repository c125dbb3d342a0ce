#!/usr/bin/env bash
# "Building by hand" in the README names every tool the test scripts call
# that a Debian system may lack (one of a package of priority below
# "important"): by the command's name or its package's, in any case. The
# commands are the words the scripts put where a command goes.
#   tools.sh SOURCE_DIR
set -euo pipefail
src=${1:?usage: tools.sh SOURCE_DIR}
cd "$src"
for tool in git perl dpkg-query; do
    command -v "$tool" >/dev/null || { echo "FAIL tools.sh needs $tool, not installed"; exit 1; }
done
section=$(sed -n '/^### Building by hand/,/^##[^#]/p' README.md)
[[ -n $section ]] || { echo "FAIL README.md has no section \"Building by hand\""; exit 1; }

# Comments, plain quoted text and case patterns dropped; a word at the start of a command
# (after |, ;, &, a backquote, $( or a lone "(", then, do, else, !, exec,
# setsid, or timeout and its seconds), past any VAR=value, not assigned to.
commands=$(git ls-files -z -- 'tests/*.sh' | xargs -0 perl -ne '
    s/^\s*#.*//; s/\s#\s.*//; s/"[^"\$]*"//g; s/^\s*[\w|*.+-]+\)(?=\s)//;
    while (/(?:^\s*|[|;&`]\s*|(?<![(=])\(\s*|\$\(\s*|\b(?:then|do|else|exec|setsid|!)\s+|\b(?:timeout|x11_wait_for)\s+\d+\s+)(?:[A-Za-z_]+=\S*\s+)*([A-Za-z][A-Za-z0-9_+.-]*)(?=[\s;)|&]|$)/g) {
        print "$1\n";
    }' | sort -u)

# The package that owns each command, by its path, where that leads, or
# /bin (merged into /usr/bin): one query for all, as each costs a while, and
# one readlink for all the paths.
declare -A owner=() priority=() resolved=()
names=() found=()
while read -r command; do
    path=$(type -P "$command" 2>/dev/null) || continue
    names+=("$command") found+=("$path")
done <<<"$commands"
((${#found[@]})) || { echo "FAIL no command found in the test scripts"; exit 1; }
mapfile -t targets < <(readlink -f -- "${found[@]}")
paths=()
for i in "${!names[@]}"; do
    resolved[${names[i]}]=${targets[i]}
    paths+=("${found[i]}" "${targets[i]}" "/bin/${names[i]}")
done
while IFS= read -r line; do
    owner[${line#*: }]=${line%%: *}
done < <(dpkg-query -S "${paths[@]}" 2>/dev/null || true)
while read -r package level; do
    priority[$package]=$level
done < <(dpkg-query -W -f '${Package} ${Priority}\n' 2>/dev/null)

# in_section WORD: WORD is in the section as a whole word, in any case, as
# grep -iw finds it.
shopt -s nocasematch
in_section() { [[ $section =~ (^|[^[:alnum:]_])"$1"([^[:alnum:]_]|$) ]]; }

failures=0 checked=0
for i in "${!names[@]}"; do
    command=${names[i]} path=${found[i]}
    package=
    for candidate in "$path" "${resolved[$command]}" "/bin/$command"; do
        package=${owner[$candidate]:-}
        [[ -z $package ]] || break
    done
    package=${package%%,*}
    package=${package%%:*}
    [[ -n $package ]] || continue
    [[ ${priority[$package]:-} == required || ${priority[$package]:-} == important ]] && continue
    checked=$((checked + 1))
    # clang-format-14, imagemagick-6.q16: the name without its version.
    name=${package%%-[0-9]*}
    if in_section "$command" || in_section "$name"; then
        echo "ok   $command ($package)"
    else
        echo "FAIL $command ($package) is called by a test and not in \"Building by hand\""
        failures=$((failures + 1))
    fi
done
((checked > 0)) || { echo "FAIL no command found in the test scripts"; exit 1; }
((failures == 0))
