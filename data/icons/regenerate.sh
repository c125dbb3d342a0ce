#!/usr/bin/env bash
# Redraws the committed 48×48 PNG icons from their SVGs (rsvg-convert comes in
# Debian's librsvg2-bin). Run it after changing an SVG and commit both.
set -euo pipefail
cd "$(dirname "$0")"
for svg in segclip.svg varclip.svg; do
    rsvg-convert --width 48 --height 48 --format png --output "${svg%.svg}.png" "$svg"
done
