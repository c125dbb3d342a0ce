#!/usr/bin/env bash
# The Windows packages, packed by CPack from the build: the zip holds one
# folder with the README, the licence if the tree has one, and each program
# built, whose DLLs are all the system's; the installer, run silently under
# Wine, puts the same files into Program Files with an uninstaller, makes a
# Start-menu entry per program and one for the uninstaller, and registers
# itself with "Apps & features"; the uninstaller takes all of it away.
#   package.sh BUILD_DIR PACKAGES_DIR SOURCE_DIR [PROGRAM...]
# PACKAGES_DIR: where the build had CPack pack them.
set -euo pipefail
usage="usage: package.sh BUILD_DIR PACKAGES_DIR SOURCE_DIR [PROGRAM...]"
build=${1:?$usage}
packages=${2:?$usage}
source_dir=${3:?$usage}
shift 3
programs=("$@")
# shellcheck source=lib.sh
source "${WINE_LIB:?run through the WINE fixture}"
wine_env "$build/wine-prefix"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if [[ ! -f $packages/packed ]]; then
    echo "FAIL no packages in $packages (did the build pack them?)"
    exit 1
fi
name=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
x11_check "package name" "clipdemo-$version-win64" "$name"

files=(README.txt)
[[ -f $source_dir/LICENSE ]] && files+=(LICENSE.txt)
for program in "${programs[@]}"; do files+=("$program.exe"); done
listing() { printf '%s\n' "$@" | LC_ALL=C sort; }

# The zip.
zip=$packages/$name.zip
mkdir "$tmp/zip"
(cd "$tmp/zip" && cmake -E tar xf "$zip")
x11_check "zip: one folder, these files" \
    "$(listing "${files[@]/#/$name/}")" "$(cd "$tmp/zip" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)"
x11_check "zip: the README is the tree's" yes \
    "$(cmp -s "$source_dir/README.md" "$tmp/zip/$name/README.txt" && echo yes || echo no)"
system32=$WINEPREFIX/drive_c/windows/system32
for program in "${programs[@]}"; do
    exe=$tmp/zip/$name/$program.exe
    x11_check "$program.exe: a 64-bit GUI program" "PE32+ executable (GUI) x86-64" \
        "$(file -b "$exe" | sed 's/ (stripped to external PDB)//; s/, for MS Windows.*//')"
    # The system's DLLs are the ones a fresh prefix has; MinGW's runtime is not among them.
    missing=()
    while read -r dll; do
        [[ -n $(find "$system32" -maxdepth 1 -iname "$dll") ]] || missing+=("$dll")
    done < <(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
    x11_check "$program.exe: only system DLLs" "" "${missing[*]}"
done

# The installer, silently, to its default folder.
installed=$WINEPREFIX/drive_c/Program\ Files/clipdemo
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/clipdemo
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\clipdemo"
status=0
wine "$packages/$name.exe" /S </dev/null >"$tmp/install.log" 2>&1 || status=$?
x11_check "installer: status 0" 0 "$status"
x11_check "installer: the files and the uninstaller" "$(listing "${files[@]}" Uninstall.exe)" \
    "$(cd "$installed" 2>/dev/null && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)"
links=(Uninstall.lnk)
for program in "${programs[@]}"; do
    links+=("$(cd "$menu" 2>/dev/null && find . -name "$program *.lnk" | sed 's|^\./||')")
done
x11_check "installer: Start-menu entries, one per program" "$((${#programs[@]} + 1))" \
    "$(cd "$menu" 2>/dev/null && find . -name '*.lnk' | wc -l)"
x11_check "installer: the uninstaller is registered" yes \
    "$(wine reg query "$uninstall_key" /v UninstallString </dev/null >/dev/null 2>&1 && echo yes || echo no)"

# The uninstaller copies itself away and returns at once; what it removes goes shortly after.
wine "$installed/Uninstall.exe" /S </dev/null >"$tmp/uninstall.log" 2>&1 || true
all_gone() {
    [[ ! -e $installed && ! -e $menu ]] &&
        ! wine reg query "$uninstall_key" </dev/null >/dev/null 2>&1
}
# Under Wine on a busy machine that has been seen to take over 30 s.
x11_wait_for 120 all_gone && gone=yes || gone=no
x11_check "uninstaller: files, menu entries and registration gone" yes "$gone"

echo "$x11_failures failed"
((x11_failures == 0))
