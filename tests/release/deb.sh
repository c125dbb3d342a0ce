#!/usr/bin/env bash
# deb.sh BUILD_DIR: packs the build with CPack into a temporary folder, unpacks
# the .deb and checks its files, its control fields and its Depends.
set -euo pipefail
build=${1:?build folder missing}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "deb: $*" >&2
    exit 1
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log" >&2
    fail "cpack failed"
fi
debs=("$tmp"/out/*.deb)
((${#debs[@]} == 1)) && [[ -f ${debs[0]} ]] || fail "expected one .deb, got: ${debs[*]}"
deb=${debs[0]}

# Files: exactly these, nothing else.
dpkg-deb -x "$deb" "$tmp/root"
expected="./usr/bin/segclip
./usr/bin/varclip
./usr/share/applications/segclip.desktop
./usr/share/applications/varclip.desktop
./usr/share/icons/hicolor/48x48/apps/segclip.png
./usr/share/icons/hicolor/48x48/apps/varclip.png
./usr/share/icons/hicolor/scalable/apps/segclip.svg
./usr/share/icons/hicolor/scalable/apps/varclip.svg"
actual=$(cd "$tmp/root" && find . ! -type d | LC_ALL=C sort)
if [[ $actual != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    fail "file list differs (< expected, > packed)"
fi
for program in segclip varclip; do
    bin=$tmp/root/usr/bin/$program
    [[ -x $bin ]] || fail "$program is not executable"
    info=$(file -b "$bin")
    [[ $info == ELF* ]] || fail "$program is not an ELF program: $info"
    [[ $info != *"not stripped"* ]] || fail "$program is not stripped"
done

# Each entry starts a packed program and names a packed icon.
for entry in "$tmp"/root/usr/share/applications/*.desktop; do
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [[ -x $tmp/root/usr/bin/${exec_line%% *} ]] || fail "$(basename "$entry"): Exec=$exec_line is not a packed program"
    for f in 48x48/apps/$icon.png scalable/apps/$icon.svg; do
        [[ -f $tmp/root/usr/share/icons/hicolor/$f ]] || fail "$(basename "$entry"): icon $f is not packed"
    done
done

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == clipdemo ]] || fail "Package: $(field Package)"
[[ $(field Section) == education ]] || fail "Section: $(field Section)"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture: $(field Architecture)"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"

# Depends: the libraries the binaries link, found by dpkg-shlibdeps, plus the
# fonts; nothing a build needs.
depends=$(field Depends)
echo "Depends: $depends"
mapfile -t deps < <(sed 's/, */\n/g' <<<"$depends")
has() {
    local d
    for d in "${deps[@]}"; do [[ $d =~ $1 ]] && return 0; done
    return 1
}
for lib in '^libc6( |$)' '^libfltk1\.3( |$)' '^libstdc\+\+6( |$)'; do
    has "$lib" || fail "Depends has no package matching $lib: $depends"
done
has '^fonts-liberation2 \| fonts-dejavu-core$' || fail "Depends lacks the fonts: $depends"
! has -dev || fail "Depends names a development package: $depends"
! has 'libasan|libubsan' || fail "Depends names a sanitizer runtime: $depends"
echo "deb: $(basename "$deb") checked"
