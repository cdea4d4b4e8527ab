#!/usr/bin/env bash
# Builds the game into build/ (the program's own directory) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target sv
exec ./build/sv "$@"
