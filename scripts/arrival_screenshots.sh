#!/usr/bin/env bash
# Takes the pictures of a pasted puzzle, the player's own puzzle and the collection chooser
# (docs/paste.png, docs/own-puzzle.png, docs/own-puzzle-played.png, docs/collection-chooser.png)
# on a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target arrival_screenshots >/dev/null
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" build/tests/arrival_screenshots docs
