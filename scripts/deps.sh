#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# `deps.sh fuzz` also installs clang and its libFuzzer runtime (only scripts/fuzz.sh needs them);
# `deps.sh package` what scripts/package.sh needs to build the Debian package; `deps.sh art` the
# drawing tools of scripts/make-art.sh.
set -euo pipefail
# libexpat1-dev: the core reads XML puzzle collections with expat (no Qt in the core).
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev libexpat1-dev libgtest-dev
          libbenchmark-dev qqwing xvfb xauth qt6-translations-l10n poppler-utils xdotool
          desktop-file-utils appstream trayer x11-utils)
for group in "$@"; do
    case "$group" in
        fuzz) packages+=(clang libclang-rt-dev) ;;
        package) packages+=(dpkg-dev file) ;;
        art) packages+=(imagemagick librsvg2-bin) ;;
        *) echo "deps.sh: unknown group '$group'" >&2; exit 2 ;;
    esac
done
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
