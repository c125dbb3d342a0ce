#!/usr/bin/env bash
# Redraws the committed icons from their SVGs: the 48×48 PNGs of the Linux
# desktop, and the .ico files of the Windows programs (16 to 48 pixels as
# bitmaps, 256 as PNG). rsvg-convert comes in Debian's librsvg2-bin, convert
# in imagemagick. Run it after changing an SVG and commit what it wrote.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for svg in segclip.svg varclip.svg; do
    name=${svg%.svg}
    rsvg-convert --width 48 --height 48 --format png --output "$name.png" "$svg"
    sizes=()
    for size in 16 24 32 48 256; do
        rsvg-convert --width "$size" --height "$size" --format png --output "$tmp/$size.png" "$svg"
        sizes+=("$tmp/$size.png")
    done
    convert "${sizes[@]}" "$name.ico"
done
