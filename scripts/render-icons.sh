#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG. Run it after changing
# desktop/icons/org.tesselo.Tesselo.svg and commit the PNGs (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../desktop/icons"

for size in 16 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" org.tesselo.Tesselo.svg \
        -o "hicolor/${size}x${size}/org.tesselo.Tesselo.png"
done
