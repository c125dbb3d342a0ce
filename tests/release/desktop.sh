#!/usr/bin/env bash
# desktop.sh ENTRY...: desktop-file-validate has nothing to say about each
# desktop entry: no error, no warning, no hint.
set -euo pipefail
command -v desktop-file-validate >/dev/null || {
    echo "desktop-file-validate is not installed (desktop-file-utils)" >&2
    exit 1
}
status=0
for entry in "$@"; do
    out=$(desktop-file-validate "$entry" 2>&1) || status=1
    if [[ -n $out ]]; then
        printf '%s\n' "$out"
        status=1
    fi
done
((status)) || echo "desktop entries clean: $*"
exit "$status"
