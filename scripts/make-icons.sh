#!/bin/sh
# Renders the program's SVG icon as the PNG sizes the desktop looks for (hicolor 48, 128 and
# 256 pixels). The PNGs are committed; run this again after changing the SVG.
set -eu
cd "$(dirname "$0")/.."

ICON=src/resources/org.vistrel.converter.svg
SIZES="48 128 256"

if ! command -v rsvg-convert >/dev/null 2>&1; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then
        SUDO="sudo"
    fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends librsvg2-bin
fi

for size in $SIZES; do
    dir="src/resources/icons/${size}x${size}"
    mkdir -p "$dir"
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
        --output "$dir/org.vistrel.converter.png" "$ICON"
    echo "$dir/org.vistrel.converter.png"
done
