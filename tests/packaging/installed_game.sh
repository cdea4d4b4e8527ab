#!/usr/bin/env bash
# The installed game, used by a player who may not write to it: install into a temporary
# prefix, check the desktop entry and the AppStream file, make the prefix read-only, then, as an
# unprivileged user (CI runs as root, and root may write anywhere), run the installed sv-cli (a
# puzzle and a printed page), start the installed sv on a virtual display, finish a game there,
# and check that the book and the score went to the player's own folders and that nothing under
# the prefix changed.
# Usage: installed_game.sh <cmake> <build dir>
set -uo pipefail
cmake=$1
build=$(cd "$2" && pwd)
fail() { echo "FAIL: $*"; exit 1; }

# Under /tmp, which every user can reach (the build folder may be under root's home).
tmp=$(mktemp -d /tmp/sv-installed-XXXXXX)
cleanup() {
    chmod -R u+w "$tmp" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
chmod 755 "$tmp"
prefix=$tmp/prefix
home=$tmp/home
cd "$tmp" || exit 1

"$cmake" --install "$build" --prefix "$prefix" >install.log 2>&1 || {
    cat install.log
    fail "cmake --install failed"
}

# What the desktop finds.
entry=$prefix/share/applications/sudoku-voltane.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml || fail "appstreamcli"
grep -qx "Exec=$prefix/bin/sv" "$entry" || fail "the desktop entry does not start $prefix/bin/sv"
for f in bin/sv bin/sv-cli bin/sv-cli-print share/sudoku-voltane/{default.lng,Sudoku.par,SudokuVoltaneHelp.rtf,me.ico} \
         share/icons/hicolor/scalable/apps/sudoku-voltane.svg share/man/man6/sv.6.gz \
         share/man/man1/sv-cli.1.gz; do
    [ -f "$prefix/$f" ] || fail "missing $f"
done
for s in 16 24 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${s}x${s}/apps/sudoku-voltane.png" ] || fail "no ${s}px icon"
done
ls "$prefix"/share/sudoku-voltane/skins/Fond_Zadude_*.jpg >/dev/null || fail "no skins"
# The manual pages name the shipped files where they were installed, and what a second start does.
for page in man6/sv.6.gz man1/sv-cli.1.gz; do
    text=$(zcat "$prefix/share/man/$page" | sed 's/\\-/-/g')
    grep -qF "$prefix/share/sudoku-voltane/" <<<"$text" || fail "$page does not name $prefix/share/sudoku-voltane/"
    ! grep -q "<prefix>\|@SV_" <<<"$text" || fail "$page still holds a placeholder"
done
zcat "$prefix/share/man/man6/sv.6.gz" | tr '\n' ' ' | grep -q "a second start brings the running game's window back" ||
    fail "sv.6 does not say that a second start brings the window back"
ls "$prefix"/lib*/sudoku-voltane/libTasknook.so.1 >/dev/null || fail "no libTasknook.so.1"
# Libraries are looked for in named folders only: an empty entry in a search path would be the
# folder the player starts the program from.
for p in bin/sv bin/sv-cli bin/sv-cli-print; do
    ! readelf -d "$prefix/$p" | grep -E 'R(UN)?PATH' | grep -qE '\[:|::|:\]' ||
        fail "$p looks for libraries in the folder it is started from"
done

chmod -R a-w "$prefix"
snapshot() { (cd "$prefix" && find . -printf '%p %y %s %m %U %T@\n' | sort); }
snapshot >before.txt

# The player: nobody when run as root, else the user running the test (who cannot write to the
# read-only prefix either).
mkdir -p "$home/run"
chmod 700 "$home/run"
player=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$home"
    player=(setpriv --reuid=nobody --regid=nogroup --init-groups)
fi
as_player() {
    "${player[@]}" env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/run" LANG=C.UTF-8 "$@"
}
data="$home/.local/share/Sudoku Voltane"
ini="$home/.config/Sudoku Voltane/Sudoku Voltane.ini"

# sv-cli hands out a puzzle from the player's copy of the installed book, made on first use.
out=$(as_player "$prefix/bin/sv-cli" create --level 3) || fail "sv-cli create: $out"
grep -Eqx '\{"puzzle": "[0-9]{81}"\}' <<<"$out" || fail "sv-cli create printed: $out"
cmp -s "$data/Sudoku.par" "$prefix/share/sudoku-voltane/Sudoku.par" ||
    fail "the player's book is not a copy of the installed one"

# sv-cli print runs the installed printing program beside it: a one-page PDF from that book.
out=$(as_player "$prefix/bin/sv-cli" print --levels 3 --pages 1 --per-page 1 --out "$home/book.pdf") ||
    fail "sv-cli print: $out"
pdfinfo "$home/book.pdf" | grep -Eq '^Pages: +1$' || fail "sv-cli print made no one-page PDF"

# The player's book now holds one puzzle per 9x9 level with a single empty cell, so one hint
# finishes the game that the installed sv deals.
solution=$(awk 'BEGIN { for (r = 0; r < 9; r++) for (c = 0; c < 9; c++)
                            printf "%c", 72 + (r * 3 + int(r / 3) + c) % 9 }')
gap=${solution:0:40}x${solution:41}
for level in Easy Mild Moderate Difficult Hard Harder Hardest; do
    printf '[3%s]\r\n1=%s\r\n' "$level" "$gap"
done >book.par
as_player cp book.par "$data/Sudoku.par" || fail "cannot write the player's book"

# On the virtual display: the window with its dealt puzzle, a click on "Conseiller", Yes to its
# question; the game is then over and its score stored.
play() {
    local prefix=$1 ini=$2 scores=$3 main="" box="" w
    visible() { xdotool search --onlyvisible --name "Sudoku Voltane" 2>/dev/null | sort; }
    cd "$HOME" || return 1
    "$prefix/bin/sv" >sv.log 2>&1 &
    local sv=$!
    trap 'kill $sv 2>/dev/null' EXIT
    for _ in $(seq 200); do
        main=$(visible | head -n 1)
        [ -n "$main" ] && grep -q '^Level=' "$ini" 2>/dev/null && break
        sleep 0.1
    done
    [ -n "$main" ] || { echo "no window"; cat sv.log; return 1; }
    grep -q '^Level=' "$ini" || { echo "no puzzle dealt"; return 1; }
    xdotool mousemove --window "$main" 660 362 click 1 # Conseiller
    for _ in $(seq 100); do
        for w in $(visible); do [ "$w" != "$main" ] && box=$w; done
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || { echo "the hint asked nothing"; return 1; }
    xdotool windowfocus --sync "$box" key Return
    for _ in $(seq 100); do
        ls "$scores"/score_0.txt >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "no score stored"
    return 1
}
as_player xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f play); play \"\$@\"" \
    play "$prefix" "$ini" "$data/score" || fail "the game on the virtual display"
grep -Eq "^[0-9]+:[0-9]{2}#$(as_player id -un)"$'\r'"?$" "$data/score/score_0.txt" ||
    fail "score file: $(cat -A "$data/score/score_0.txt")"

snapshot >after.txt
diff before.txt after.txt >/dev/null || fail "the prefix changed: $(diff before.txt after.txt)"
echo "PASS"
