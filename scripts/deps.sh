#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing, after saying
# which and why. `deps.sh fuzz` also installs clang and its libFuzzer runtime (only
# scripts/fuzz.sh needs them); `deps.sh package` what scripts/package.sh needs to build and
# check the Debian package; `deps.sh art` the drawing tools of scripts/make-art.sh.
# INSTALL.md says the same, at more length.
set -euo pipefail

# package|why, one line each.
needs=(
    "cmake|configures the build"
    "ninja-build|runs the build"
    "g++|compiles C++20"
    "ccache|keeps compiled files, so a second build takes seconds"
    "qt6-base-dev|Qt 6 Widgets, PrintSupport, Test and Network: the game and its window tests"
    "qt6-base-dev-tools|moc, Qt's code generator"
    "libgl-dev|OpenGL headers, which Qt's CMake files look for"
    "libfontconfig-dev|fontconfig's header: the game reads the font configuration on a second core while it connects to the display"
    "libexpat1-dev|expat, the small C parser the core reads XML puzzle collections with (no Qt in the core)"
    "libgtest-dev|GoogleTest, for the core's tests"
    "libbenchmark-dev|Google Benchmark, for the benchmark programs"
    "qqwing|the yardstick of the benchmark scripts"
    "xvfb|a virtual X display for the tests that start the real game"
    "xauth|lets xvfb-run open that display"
    "dbus-daemon|dbus-run-session: a session bus, as a desktop has, for each start the start-up measurement times"
    "qt6-translations-l10n|message-box buttons in the desktop's language"
    "poppler-utils|the printing tests read the PDF files back (pdftotext, pdfinfo)"
    "xdotool|the script tests click as a player would"
    "desktop-file-utils|the installed-game test checks the desktop entry"
    "appstream|the installed-game test checks the AppStream file"
    "openbox|a window manager on the virtual display, for the tests that need one"
    "trayer|a notification area on the virtual display, for the notification-area test"
    "x11-utils|xwininfo: whether the window is mapped and what is docked"
    "help2man|writes sv-cli's manual page from its --help, so the two never disagree"
)
for group in "$@"; do
    case "$group" in
        fuzz) needs+=("clang|compiles the libFuzzer targets"
                      "libclang-rt-dev|libFuzzer and its sanitizer runtimes") ;;
        package) needs+=("dpkg-dev|dpkg-shlibdeps computes the package's dependencies"
                         "file|CPack finds the binaries with it"
                         "lintian|checks the package against Debian's policy") ;;
        art) needs+=("imagemagick|draws the skins and puts the icon file together"
                     "librsvg2-bin|rsvg-convert renders the SVG icon") ;;
        *) echo "deps.sh: unknown group '$group'" >&2; exit 2 ;;
    esac
done

missing=()
reasons=()
for need in "${needs[@]}"; do
    p=${need%%|*}
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
        reasons+=("$(printf '  %-22s %s' "$p" "${need#*|}")")
    fi
done
if ((${#missing[@]})); then
    echo "Installing ${#missing[@]} missing Debian packages with apt-get (INSTALL.md says more):"
    printf '%s\n' "${reasons[@]}"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
