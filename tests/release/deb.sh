#!/usr/bin/env bash
# deb.sh BUILD_DIR: packs the build with CPack into a temporary folder, unpacks
# the .deb and checks its files, its control fields and its Depends; then
# lintian, pedantic, has nothing to say about it. lintian's verdict is kept in
# BUILD_DIR/lint/ and asked again only when the package's contents change.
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
./usr/share/doc/clipdemo/changelog.gz
./usr/share/doc/clipdemo/copyright
./usr/share/doc/clipdemo/linked-in/libX11
./usr/share/doc/clipdemo/linked-in/libXau
./usr/share/doc/clipdemo/linked-in/libXcursor
./usr/share/doc/clipdemo/linked-in/libXdmcp
./usr/share/doc/clipdemo/linked-in/libXext
./usr/share/doc/clipdemo/linked-in/libXfixes
./usr/share/doc/clipdemo/linked-in/libXft
./usr/share/doc/clipdemo/linked-in/libXinerama
./usr/share/doc/clipdemo/linked-in/libXrandr
./usr/share/doc/clipdemo/linked-in/libXrender
./usr/share/doc/clipdemo/linked-in/libxcb
./usr/share/icons/hicolor/48x48/apps/segclip.png
./usr/share/icons/hicolor/48x48/apps/varclip.png
./usr/share/icons/hicolor/scalable/apps/segclip.svg
./usr/share/icons/hicolor/scalable/apps/varclip.svg
./usr/share/man/man1/segclip.1.gz
./usr/share/man/man1/varclip.1.gz
./usr/share/metainfo/org.clipdemo.segclip.metainfo.xml
./usr/share/metainfo/org.clipdemo.varclip.metainfo.xml"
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
# fonts; nothing a build needs. FLTK, the X client libraries and the C++
# runtime are linked in; the font libraries are not.
depends=$(field Depends)
echo "Depends: $depends"
mapfile -t deps < <(sed 's/, */\n/g' <<<"$depends")
has() {
    local d
    for d in "${deps[@]}"; do [[ $d =~ $1 ]] && return 0; done
    return 1
}
for lib in '^libc6( |$)' '^libfontconfig1( |$)' '^libfreetype6( |$)' '^libfribidi0( |$)'; do
    has "$lib" || fail "Depends has no package matching $lib: $depends"
done
! has '^libfltk|^libstdc\+\+|^libx' || fail "Depends names a library linked in: $depends"
# Each library linked in has its notice, its own package's.
for notice in "$tmp"/root/usr/share/doc/clipdemo/linked-in/*; do
    grep -qi 'copyright' "$notice" || fail "no copyright notice in linked-in/${notice##*/}"
done
has '^fonts-liberation2 \| fonts-dejavu-core$' || fail "Depends lacks the fonts: $depends"
! has -dev || fail "Depends names a development package: $depends"
! has 'libasan|libubsan' || fail "Depends names a sanitizer runtime: $depends"
# The copyright file is machine-readable and carries the licence's own words.
copyright=$tmp/root/usr/share/doc/clipdemo/copyright
[[ $(head -n1 "$copyright") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    fail "copyright is not in the machine-readable format"
licence_text() { tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
permission=$(sed -n '/^License: Expat$/,$p' "$copyright" | sed -n '2,$s/^ \.\{0,1\}//p' | licence_text)
[[ -n $permission && $(licence_text <"$(dirname "$(readlink -f "$0")")/../../LICENSE") == *"$permission"* ]] ||
    fail "the copyright file's licence text is not the one in LICENSE"
for program in segclip varclip; do
    zcat "$tmp/root/usr/share/man/man1/$program.1.gz" | grep -q "^\.TH ${program^^} 1 " ||
        fail "$program.1.gz is not a section 1 manual page of $program"
done

if ! command -v lintian >/dev/null; then
    echo "deb: lintian is not installed; the package's Debian policy checks are left out"
    echo "deb: $(basename "$deb") checked"
    exit 0
fi
# What lintian judges: the files with their modes and contents, and the
# control files; not the time the package was packed.
cache=$build/lint/lintian.sum
dpkg-deb -e "$deb" "$tmp/control"
# lintian's version from dpkg's records where it is a package: asking
# lintian itself costs half a second of Perl.
key=$({
    dpkg-query -W -f '${Version}\n' lintian 2>/dev/null || lintian --version
    cd "$tmp" && find root control -printf '%M %u %g %p %l\n' | LC_ALL=C sort
    find root control -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum
} | sha256sum | cut -d' ' -f1)
if [[ -f $cache && $(<"$cache") == "$key" ]]; then
    echo "deb: lintian --pedantic: clean (contents unchanged since it last passed)"
else
    rm -f "$cache"
    out=$(lintian --pedantic --display-info --display-experimental --tag-display-limit 0 "$deb" 2>&1) || true
    if grep -qE '^[EWIPXO]: ' <<<"$out"; then
        printf '%s\n' "$out" >&2
        fail "lintian has tags for the package"
    fi
    mkdir -p "$(dirname "$cache")"
    echo "$key" >"$cache"
    echo "deb: lintian --pedantic: clean"
fi
echo "deb: $(basename "$deb") checked"
