#!/usr/bin/env bash
# Builds the Debian package build-deb/sudoku-voltane_<version>-1_<arch>.deb: the game built for
# /usr, its programs in /usr/games (Debian's folder for games; /usr/bin/sv belongs to another
# package), its menu library in the game's own folder under the system's library folder, its
# dependencies from dpkg-shlibdeps.
# Install it with `apt-get install ./build-deb/sudoku-voltane_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh package
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_INSTALL_BINDIR=games -DSV_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
# Only what the package holds: the tests are built and run by scripts/test.sh.
cmake --build build-deb -j "$(nproc)" --target sv sv-cli
rm -f build-deb/sudoku-voltane_*.deb
(cd build-deb && cpack -G DEB)
ls build-deb/sudoku-voltane_*.deb
