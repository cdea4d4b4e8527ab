#!/usr/bin/env bash
# Builds the Debian package build-deb/sudoku-voltane_<version>-1_<arch>.deb: the game built for
# /usr, its programs in /usr/games (Debian's folder for games; /usr/bin/sv belongs to another
# package), its menu library in the game's own folder under the system's library folder, its
# dependencies from dpkg-shlibdeps.
# Then checks it with lintian, which must report no error (warnings are shown).
# Install it with `apt-get install ./build-deb/sudoku-voltane_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh package
# Preset package: only what the package holds; the tests are built and run by scripts/test.sh.
cmake --preset package >/dev/null
cmake --build --preset package -j "$(nproc)"
rm -f build-deb/sudoku-voltane_*.deb
(cd build-deb && cpack -G DEB)
deb=$(ls build-deb/sudoku-voltane_*.deb)
echo "$deb"
lintian --fail-on error "$deb"
