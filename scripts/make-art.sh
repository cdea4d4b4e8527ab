#!/usr/bin/env bash
# Draws the program's own pictures with ImageMagick (and rsvg-convert for the icon): the
# background skins data/skins/Fond_Zadude_*.jpg (747x582, the main window's size), the window
# icon data/me.ico and the icon theme's PNGs, both from the hand-written SVG icon.
# Deterministic: the same pictures come out on every run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh art
W=747 H=582
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
RANDOM=1729

# Azur: a clear sky gradient with soft out-of-focus light discs.
discs=""
for _ in $(seq 1 34); do
    x=$((RANDOM % W)) y=$((RANDOM % H)) r=$((12 + RANDOM % 58))
    a=$((10 + RANDOM % 22))
    discs+=" -fill 'rgba(255,255,255,0.$a)' -draw \"circle $x,$y $((x + r)),$y\""
done
eval convert -size ${W}x${H} xc:none $discs -blur 0x5 "$tmp/discs.png"
convert -size ${W}x${H} -define gradient:angle=160 gradient:'#f4f9ff-#9cc6ee' \
    "$tmp/discs.png" -composite -quality 90 data/skins/Fond_Zadude_Azur.jpg

# Sable: warm dunes, gentle waves of light across a sand gradient.
waves=""
for k in $(seq 0 11); do
    base=$((20 + k * 52)) pts=""
    for x in $(seq 0 12 $((W + 12))); do
        y=$(awk -v x="$x" -v b="$base" -v k="$k" \
            'BEGIN { printf "%d", b + 14 * sin(x / 95 + k * 0.7) + 6 * sin(x / 37 + k) }')
        pts+=" $x,$y"
    done
    waves+=" -draw \"polyline$pts\""
done
eval convert -size ${W}x${H} xc:none -fill none -stroke "'rgba(255,255,255,0.45)'" \
    -strokewidth 3 $waves -blur 0x1.5 "$tmp/waves.png"
convert -size ${W}x${H} -define gradient:angle=180 gradient:'#fff6ea-#efc48f' \
    "$tmp/waves.png" -composite -quality 90 data/skins/Fond_Zadude_Sable.jpg

# Menthe: a fresh diagonal green with a faint lattice of small diamonds.
convert -size 36x36 xc:none -fill none -stroke 'rgba(255,255,255,0.35)' -strokewidth 1.2 \
    -draw "polygon 18,4 32,18 18,32 4,18" "$tmp/diamond.png"
convert -size ${W}x${H} xc:none -fill "$tmp/diamond.png" -draw "color 0,0 reset" \
    -define png:color-type=6 "$tmp/lattice.png"
convert -size ${W}x${H} -define gradient:angle=135 gradient:'#f1fbf6-#8fd3b4' \
    "$tmp/lattice.png" -composite -quality 90 data/skins/Fond_Zadude_Menthe.jpg

# The icon, drawn once as packaging/icons/hicolor/scalable/apps/sudoku-voltane.svg: the icon
# theme's PNG sizes beside it, and the window and notification-area icon data/me.ico.
svg=packaging/icons/hicolor/scalable/apps/sudoku-voltane.svg
for s in 16 24 32 48 64 128 256; do
    mkdir -p packaging/icons/hicolor/${s}x${s}/apps
    rsvg-convert -w $s -h $s "$svg" -o "$tmp/icon$s.png"
    # Stripped of dates and names, so a run that changes no pixel changes no file.
    convert "$tmp/icon$s.png" -strip -define png:exclude-chunks=date,time \
        packaging/icons/hicolor/${s}x${s}/apps/sudoku-voltane.png
done
convert "$tmp"/icon{16,24,32,48,64,256}.png -depth 8 data/me.ico
