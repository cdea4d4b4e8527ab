#!/usr/bin/env bash
# The real program ended by SIGTERM: with a game in progress (a kept game brought back at start)
# the game is written again before the program ends with status 0; with nothing placed on the
# board, nothing is kept.
# Usage: kept_game_sigterm.sh <path to sv> <a kept game file>
set -uo pipefail
sv=$1
sample=$2
tmp=$(mktemp -d)
running=()
cleanup() {
    for p in "${running[@]}"; do kill -9 "$p" 2>/dev/null; done
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
       XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/Sudoku Voltane" && chmod 700 "$XDG_RUNTIME_DIR"
kept="$XDG_DATA_HOME/Sudoku Voltane/partie-en-cours.txt"
socket="$XDG_RUNTIME_DIR/sudoku-voltane.socket"

# Starts the game, waits until it listens for later starts (its handlers are in place by then),
# lets it settle, then ends it with SIGTERM and checks it ended by itself with status 0.
start_and_terminate() {
    "$sv" >"$tmp/sv.log" 2>&1 &
    local pid=$!
    running+=("$pid")
    for _ in $(seq 300); do [ -S "$socket" ] && break; sleep 0.1; done
    [ -S "$socket" ] || fail "the game did not start"
    sleep 1
    kill -TERM "$pid"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "the game did not end on SIGTERM"
    wait "$pid"
    local status=$?
    [ "$status" -eq 0 ] || fail "the game ended with status $status"
}

cp "$sample" "$kept"
touch -d '2001-01-01' "$kept"
start_and_terminate
[ -f "$kept" ] || fail "the game in progress was not kept"
[ "$(stat -c %Y "$kept")" -gt "$(date -d '2002-01-01' +%s)" ] || fail "the kept game was not written on SIGTERM"
for key in puzzle board history caption time; do
    [ "$(grep "^$key " "$kept")" = "$(grep "^$key " "$sample")" ] || fail "the kept game's $key changed"
done
tail -1 "$kept" | grep -qx end || fail "the kept game is not whole"

# The resumed game's board was veiled and untouched; a fresh start with no game kept deals a
# puzzle, on which nothing is placed: nothing to keep.
rm "$kept"
start_and_terminate
[ -e "$kept" ] && fail "a game with nothing placed was kept"
echo "PASS"
