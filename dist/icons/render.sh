#!/usr/bin/env bash
# Renders the PNG sizes of the icon from its SVG. Run it after changing the SVG
# and commit the PNGs with it (needs rsvg-convert, Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/hicolor"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" scalable/apps/mirevo.svg -o "${size}x${size}/apps/mirevo.png"
done
