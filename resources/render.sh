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

# Each picture at 100%, 150% and 200%, as NAME.png, NAME_1_5x.png and NAME_2x.png: the
# names the toolkit's bitmap bundles look for. A scaled size is rounded half away from
# zero, as the toolkit rounds the size it then asks for.
# The app picture and the store badges have French drawings too (NAME_FR).
for name in BRANTEL_LOGO_SMALL BRANTEL_LOGO_DARK LP2CELL_SMALL2 BRANTELCONNECT GOOGLEPLAY ITUNES \
            BRANTELCONNECT_FR GOOGLEPLAY_FR ITUNES_FR; do
    rsvg-convert "src/$name.svg" -o "$name.png"
    set -- $(identify -format '%w %h' "$name.png")
    for scale in 1.5 2; do
        suffix=_$(echo "$scale" | tr . _)x
        w=$(awk -v a="$1" -v s="$scale" 'BEGIN { printf "%d", a * s + 0.5 }')
        h=$(awk -v a="$2" -v s="$scale" 'BEGIN { printf "%d", a * s + 0.5 }')
        rsvg-convert -w "$w" -h "$h" "src/$name.svg" -o "$name$suffix.png"
    done
done

# The window icon "sample": a pixel-aligned drawing for 16 px, the detailed one above that;
# 16, 24 and 32 px serve the small icon at 100%, 150% and 200%, 32, 48 and 64 px the large one.
rsvg-convert src/sample_16.svg -o sample_16.png
for size in 24 32 48 64 256; do
    rsvg-convert -w "$size" -h "$size" src/sample.svg -o "sample_$size.png"
done

# Windows icon with every size; ImageMagick stores the 256 px image PNG-compressed.
convert sample_16.png sample_24.png sample_32.png sample_48.png sample_64.png sample_256.png \
    sample.ico
