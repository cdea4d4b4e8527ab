#!/usr/bin/env bash
# Draws the pictures of the help's "Les huit techniques" (one step of each technique, as the
# game draws a detailed hint) on a virtual X display and puts them into
# data/SudokuVoltaneHelp.rtf, in place of the pictures there. Each picture's paragraph is found
# by its marker {\*\svtechnique N}, which readers skip. Needs only what the tests need, and
# perl (part of every Debian system).
set -euo pipefail
cd "$(dirname "$0")/.."
scale=${1:-0.75} # the pictures' size in the help, as a share of the board's own
cmake --preset release >/dev/null
cmake --build --preset release --target tst_window_hint_drawing >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
SV_HELP_PICTURES="$out" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24" build/tests/tst_window_hint_drawing >/dev/null
for n in 1 2 3 4 5 6 7 8; do
    png="$out/technique-$n.png"
    [ -s "$png" ] || { echo "no picture of technique $n" >&2; exit 1; }
    # PNG width and height: bytes 16-23 of the file, big-endian.
    read -r w h < <(od -An -j16 -N8 -tu1 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    twips_w=$(awk -v p="$w" -v s="$scale" 'BEGIN {printf "%d", p * s * 15}')
    twips_h=$(awk -v p="$h" -v s="$scale" 'BEGIN {printf "%d", p * s * 15}')
    # The data in lines of 128 hex digits.
    od -An -v -tx1 "$png" | tr -d ' \n' | fold -w 128 >"$out/hex-$n"
    PICT="{\\pict\\pngblip\\picwgoal$twips_w\\pichgoal$twips_h
$(cat "$out/hex-$n")}" N=$n perl -0pi -e \
        's/(\{\\\*\\svtechnique $ENV{N}\})\{\\pict[^}]*\}/$1$ENV{PICT}/' data/SudokuVoltaneHelp.rtf
done
echo "pictures of the eight techniques put into data/SudokuVoltaneHelp.rtf"
