#!/usr/bin/env bash
# Takes the pictures of a detailed hint's step drawn on the board (docs/hint-single.png,
# docs/hint-pair.png, docs/hint-forcing.png, docs/hint-16x16.png) on a virtual X display: the
# window test that checks the drawing leaves one picture per case where SV_HINT_PICTURES says.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target tst_window_hint_drawing >/dev/null
SV_HINT_PICTURES="$PWD/docs" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24" build/tests/tst_window_hint_drawing >/dev/null
