#!/usr/bin/env bash
# Charger's file dialog shows a folder without reading any file in it: the folder holds a pipe
# and a device node (reading either can block for ever) and a file whose name says nothing of
# its type, the kind of file whose first bytes Qt's dialog reads to pick its picture (as
# /proc/kmsg, a regular file that blocks when root reads it, hung the game). The dialog opens
# on the folder, closes, opens again; the file's last-read time shows it was never read. Run
# as root and, when run as root (as CI is), again as an unprivileged user.
# Usage: file_dialog.sh <path to sv>
set -uo pipefail
sv=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || "$here/../../../scripts/deps.sh" || exit 1
done

# Under /tmp, which every user can reach (the build folder may be under root's home).
tmp=$(mktemp -d /tmp/sv-file-dialog-XXXXXX)
chmod 755 "$tmp"
# shellcheck source=../../support/virtual_display.sh
source "$here/../../support/virtual_display.sh"

# The program and its shipped files, where an unprivileged user can run them.
program=$tmp/program
mkdir "$program"
build=$(dirname "$sv")
cp -a "$sv" "$build"/libTasknook.so* "$build"/default.lng "$build"/Sudoku.par "$program/" ||
    fail "cannot copy the program"

old_atime=978307200 # 2001-01-01, before the file's last change: a read would move it
# A home whose documents folder (where Charger's dialog opens) holds the three files.
make_home() {
    local home=$1 docs=$1/Documents
    mkdir -p "$docs" "$home/run"
    chmod 700 "$home/run"
    mkfifo "$docs/tube.suf" || fail "cannot make a pipe"
    if [ "$(id -u)" -eq 0 ]; then
        mknod "$docs/appareil.suf" c 1 3 || fail "cannot make a device node"
    fi
    head -c 4096 /dev/urandom >"$docs/grille.suf"
    touch -a -d "@$old_atime" "$docs/grille.suf"
}

# (accents left out: the window's name may reach xdotool in another encoding)
dialog_title='^S.*lectionner le fichier .* charger$'
dialog_shown() { xdotool search --onlyvisible --name "$dialog_title" >/dev/null 2>&1; }
dialog_gone() { ! dialog_shown; }

# Charger twice as `who` (a command prefix) with `home`: each time the dialog lists the folder
# and closes; meanwhile nothing reads the file.
play() {
    local who=$1 home=$2 win=""
    shift 2
    "$@" env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$home" XDG_RUNTIME_DIR="$home/run" \
        XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" "$program/sv" \
        >"$tmp/sv-$who.log" 2>&1 &
    local game=$!
    pids+=($game)
    main_window() {
        win=$(xdotool search --onlyvisible --name '^Sudoku Voltane$' 2>/dev/null | head -1)
        [ -n "$win" ]
    }
    eventually main_window || fail "$who: the game window did not appear"
    for round in 1 2; do
        xdotool mousemove --window "$win" 84 202 click 1 # Charger
        eventually dialog_shown || fail "$who: Charger showed no file dialog (round $round)"
        # The dialog fills its list in the background: give it time to list the folder.
        sleep 2
        [ "$(stat -c %X "$home/Documents/grille.suf")" = "$old_atime" ] ||
            fail "$who: the file dialog read a file to show it"
        xdotool key Escape
        eventually dialog_gone || fail "$who: the file dialog did not close (round $round)"
    done
    kill -0 "$game" 2>/dev/null || fail "$who: the game ended"
    kill "$game"
    wait "$game" 2>/dev/null
}

make_home "$tmp/root-home"
play root "$tmp/root-home"
if [ "$(id -u)" -eq 0 ]; then
    make_home "$tmp/user-home"
    chown -R nobody:nogroup "$tmp/user-home"
    play nobody "$tmp/user-home" setpriv --reuid=nobody --regid=nogroup --clear-groups
fi
echo "PASS"
