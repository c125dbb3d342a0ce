#!/usr/bin/env bash
# The manual pages read in any locale: each Russian caption is followed by
# its English meaning in parentheses, and the page as man shows it without a
# locale (where the Cyrillic letters drop out) still has each meaning.
#   man.sh PAGE...
set -euo pipefail
(($# >= 1)) || { echo "usage: man.sh PAGE..." >&2; exit 2; }
command -v man >/dev/null || { echo "FAIL man.sh needs man (man-db), not installed"; exit 1; }
failures=0
for page in "$@"; do
    name=$(basename "$page")
    # Each quoted caption with a Cyrillic letter, and what follows it.
    captions=$(LC_ALL=C.UTF-8 grep -oP '\\\(lq[^\\]*\p{Cyrillic}[^\\]*\\\(rq\s*(\([^)]*\))?' "$page" || true)
    [[ -n $captions ]] || { echo "FAIL $name: no Russian caption found"; failures=$((failures + 1)); }
    shown=$(env -u LANG -u LANGUAGE LC_ALL=C MANWIDTH=80 man -l "$page" 2>/dev/null |
        sed 's/[^A-Za-z0-9]//g' | tr -d '\n')
    while IFS= read -r caption; do
        [[ -n $caption ]] || continue
        meaning=${caption#*\\(rq}
        meaning=$(sed -n 's/^ *(\(.*\))$/\1/p' <<<"$meaning")
        # Compared by letters and digits alone, groff's escapes (\(en) left out.
        letters=$(sed 's/\\(..//g; s/[^A-Za-z0-9]//g' <<<"$meaning")
        if [[ -z $meaning ]]; then
            echo "FAIL $name: $caption has no English meaning after it"
            failures=$((failures + 1))
        elif [[ $shown != *"$letters"* ]]; then
            echo "FAIL $name: ($meaning) is not shown without a locale"
            failures=$((failures + 1))
        else
            echo "ok   $name: ($meaning)"
        fi
    done <<<"$captions"
done
((failures == 0))
