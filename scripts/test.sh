#!/usr/bin/env bash
# Builds everything and runs every test: the full build in build/ (preset release), then the
# core again under AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ (preset asan).
# CI runs this (.ci/run).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
jobs=$(nproc)

for preset in release asan; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
