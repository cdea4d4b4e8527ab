#!/usr/bin/env bash
# The real program, twice: a second copy started while the first runs ends at once, shows
# nothing and leaves the settings alone, even when the first copy does not answer its call;
# after the first copy is killed outright (its lock file and socket left behind), the game
# starts again and answers later starts on a socket of its own.
# Usage: second_copy.sh <path to sv>
set -uo pipefail
sv=$1
tmp=$(mktemp -d)
running=()
cleanup() {
    for p in "${running[@]}"; do kill -CONT "$p" 2>/dev/null; kill -9 "$p" 2>/dev/null; done
    rm -rf "$tmp"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
       XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
lock="$XDG_RUNTIME_DIR/sudoku-voltane.lock"
socket="$XDG_RUNTIME_DIR/sudoku-voltane.socket"
ini="$XDG_CONFIG_HOME/Sudoku Voltane/Sudoku Voltane.ini"
fail() { echo "FAIL: $*"; exit 1; }
# A later start: it must end by itself, at once, with status 0, and show no window.
second_copy() {
    timeout 20 "$sv" --measure-startup >"$tmp/second.out" 2>&1
    local status=$?
    [ "$status" -eq 0 ] || fail "second copy ($1) ended with status $status"
    grep -q startup_ms "$tmp/second.out" && fail "second copy ($1) showed a window"
}

"$sv" >/dev/null 2>&1 &
first=$!
running+=("$first")
# The first copy has finished starting once it has stored the level of its first puzzle.
for _ in $(seq 200); do grep -q '^Level=' "$ini" 2>/dev/null && break; sleep 0.05; done
[ -e "$lock" ] || fail "the first copy holds no lock"
[ -S "$socket" ] || fail "the first copy does not listen beside its lock"
grep -q '^Level=' "$ini" || fail "the first copy did not start"
cp "$ini" "$tmp/before.ini"

second_copy "first copy answering"
cmp -s "$ini" "$tmp/before.ini" || fail "second copy changed the settings"
kill -0 "$first" 2>/dev/null || fail "the first copy did not survive"
# A first copy that hangs does not hang the second.
kill -STOP "$first"
second_copy "first copy stopped"
kill -CONT "$first"
kill -0 "$first" 2>/dev/null || fail "the first copy did not survive"

kill -9 "$first"
wait "$first" 2>/dev/null
[ -e "$lock" ] || fail "expected the killed copy's lock file to remain"
[ -S "$socket" ] || fail "expected the killed copy's socket to remain"
stale=$(stat -c %i "$socket")
timeout 20 "$sv" --measure-startup >"$tmp/third.out" 2>&1
grep -q startup_ms "$tmp/third.out" || fail "the game did not start after a crashed copy"
[ -e "$socket" ] && [ "$(stat -c %i "$socket")" = "$stale" ] &&
    fail "the restarted game left the crashed copy's socket in place"
[ -e "$socket" ] && fail "a game that ended left its socket behind"

# Started again and left running, it answers later starts.
"$sv" >/dev/null 2>&1 &
running+=("$!")
for _ in $(seq 200); do [ -S "$socket" ] && break; sleep 0.05; done
[ -S "$socket" ] || fail "the restarted game does not listen"
second_copy "after a crash"
echo "PASS"
