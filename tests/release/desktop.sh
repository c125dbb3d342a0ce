#!/usr/bin/env bash
# desktop.sh ENTRY...: each desktop entry validates with no error and no
# warning (hints are advice and pass).
set -euo pipefail
command -v desktop-file-validate >/dev/null || {
    echo "desktop-file-validate is not installed (desktop-file-utils)" >&2
    exit 1
}
status=0
for entry in "$@"; do
    out=$(desktop-file-validate "$entry" 2>&1) || status=1
    [[ -n $out ]] && printf '%s\n' "$out"
    grep -qE ': (error|warning): ' <<<"$out" && status=1
done
exit "$status"
