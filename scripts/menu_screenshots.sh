#!/usr/bin/env bash
# Takes the pictures of two popup menus drawn by the Tasknook library
# (docs/menu-tasknook.png, docs/menu-levels.png) on a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target menu_screenshots >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" build/tests/menu_screenshots docs data
