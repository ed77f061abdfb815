#!/bin/sh
# Renders the program's pictures from the SVG drawings in src/.
# Needs rsvg-convert (librsvg2-bin), ImageMagick (imagemagick) and the fonts
# the drawings name: DejaVu Sans (fonts-dejavu-core) and Nimbus Sans (fonts-urw-base35).
# Run it from anywhere; it writes next to itself.
set -eu
cd "$(dirname "$0")"

for font in "DejaVu Sans" "Nimbus Sans"; do
    if ! fc-list : family | grep -q "^$font"; then
        echo "render.sh: font '$font' is missing" >&2
        exit 1
    fi
done

# The five pictures, each drawn at its own pixel size.
for name in BRANTEL_LOGO_SMALL LP2CELL_SMALL2 BRANTELCONNECT GOOGLEPLAY ITUNES; do
    rsvg-convert "src/$name.svg" -o "$name.png"
done

# The window icon "sample": a pixel-aligned drawing for 16 px, the detailed one above that.
rsvg-convert src/sample_16.svg -o sample_16.png
for size in 32 48 256; do
    rsvg-convert -w "$size" -h "$size" src/sample.svg -o "sample_$size.png"
done

# Windows icon with every size; ImageMagick stores the 256 px image PNG-compressed.
convert sample_16.png sample_32.png sample_48.png sample_256.png sample.ico

# XPM for wxICON(sample) off Windows. XPM has on/off transparency only, so the
# alpha channel is cut at half; the wx macro expects the array name sample_xpm.
convert sample_32.png -channel A -threshold 50% +channel xpm:- \
    | sed -e 's/^static \(const \)\{0,1\}char \*[A-Za-z0-9_]*\[\] = {/static const char *sample_xpm[] = {/' \
    > sample.xpm
grep -q '^static const char \*sample_xpm\[\] = {' sample.xpm
