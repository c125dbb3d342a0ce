#!/usr/bin/env bash
# metainfo.sh BUILD_DIR SOURCE_DIR: installs the build into a temporary
# folder; each installed AppStream metainfo validates strictly with nothing
# to say (offline: no URL is fetched), launches an installed desktop entry,
# provides an installed program, and shows a screenshot that the repository
# holds at the size the metainfo states.
set -euo pipefail
build=${1:?usage: metainfo.sh BUILD_DIR SOURCE_DIR}
src=${2:?source folder missing}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "metainfo: $*" >&2
    exit 1
}
command -v appstreamcli >/dev/null || fail "appstreamcli is not installed (appstream)"

DESTDIR=$tmp cmake --install "$build" --prefix /usr >/dev/null
shopt -s nullglob
files=("$tmp"/usr/share/metainfo/*.metainfo.xml)
((${#files[@]} == 2)) || fail "expected two installed metainfo files, got: ${files[*]##*/}"

homepage=$(sed -n 's/^CLIPDEMO_HOMEPAGE:STRING=//p' "$build/CMakeCache.txt")
for file in "${files[@]}"; do
    name=${file##*/}
    if ! out=$(appstreamcli validate --strict --pedantic --no-net --no-color "$file" 2>&1) ||
        grep -q '^[EWIP]: ' <<<"$out"; then
        printf '%s\n' "$out" >&2
        fail "$name does not validate cleanly"
    fi
    value() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$file" | head -n1; }
    id=$(value id)
    [[ $name == "$id.metainfo.xml" ]] || fail "$name holds the component $id"
    entry=$(value launchable)
    [[ -f $tmp/usr/share/applications/$entry ]] || fail "$name launches $entry, which is not installed"
    binary=$(value binary)
    [[ -x $tmp/usr/bin/$binary ]] || fail "$name provides $binary, which is not installed"
    [[ $(sed -n 's/^Exec=//p' "$tmp/usr/share/applications/$entry") == "$binary" ]] ||
        fail "$entry does not start $binary"

    url=$(value image)
    image=${url#"$homepage"/}
    [[ $image != "$url" ]] || fail "$name: screenshot $url is not under the homepage $homepage"
    [[ -f $src/$image ]] || fail "$name: screenshot $image is not in the repository"
    size=$(sed -n 's|.*<image[^>]* width="\([0-9]*\)" height="\([0-9]*\)".*|\1x\2|p' "$file")
    actual=$(file -b "$src/$image" | sed -n 's/.*, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
    [[ $size == "$actual" ]] || fail "$name: screenshot $image is $actual, the metainfo says $size"
    echo "metainfo: $name clean, screenshot $image"
done
