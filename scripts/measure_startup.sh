#!/usr/bin/env bash
# Start-up figures of the game under a virtual X server: time from process start to the first
# playable board painted, resident memory at that moment, and the time to rebuild a 16x16
# board. Uses a throw-away settings store, so the player's own settings are not touched.
# Measured starts are a returning player's: the settings store as the start before left it (the
# first start of all stores the player's name and the like, and is measured on its own line).
# No game is kept between the runs, so each start deals; with a kept game file, each start finds
# it in the data folder and brings it back instead.
# Usage: scripts/measure_startup.sh [build-dir] [runs] [kept-game-file]
#        BEFORE=<another build-dir> also times that build's game, taking turns with the other starts
#        (a build older than 2026-12-13 counts in the kernel's 10 ms ticks).
set -euo pipefail
build=${1:-build}
runs=${2:-5}
kept=${3:+$(realpath "$3")}
sv="$(cd "$build" && pwd)/sv"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Each kind of start has a settings store of its own: the 9x9 and the 16x16 player's, and one
# made anew before every first start of all.
store() { # name: uses that store from here on
    export XDG_CONFIG_HOME="$home/config-$1"
}
fresh_store() { # griller: a settings store naming the grid size alone, as on a first start
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_CONFIG_HOME/Sudoku Voltane"
    printf '[Options]\nGriller=%s\n' "$1" >"$XDG_CONFIG_HOME/Sudoku Voltane/Sudoku Voltane.ini"
}
run() { # extra args
    rm -f "$XDG_DATA_HOME/Sudoku Voltane/partie-en-cours.txt"
    if [ -n "$kept" ]; then
        mkdir -p "$XDG_DATA_HOME/Sudoku Voltane"
        cp "$kept" "$XDG_DATA_HOME/Sudoku Voltane/partie-en-cours.txt"
    fi
    launch "${program:-$sv}" --measure-startup "$@"
}
# Runs a program under its own virtual X server; the program reads the moment of its exec from
# SV_LAUNCHED_AT, which gives the start-up in microseconds instead of the kernel's 10 ms ticks.
# A desktop session has a D-Bus session bus, which Qt asks about accessibility at start; without
# one, the D-Bus library looks for a program to start one along the whole PATH first. Each start
# gets a session bus of its own when dbus-run-session is there (NO_SESSION_BUS=1: never).
session=()
if [ -z "${NO_SESSION_BUS:-}" ] && command -v dbus-run-session >/dev/null; then
    session=(dbus-run-session --)
fi
# What the programs say on standard error is kept aside and shown at the end, without the bus's
# own complaint about its descriptor limit: a filter running beside each start would take the
# processor from it.
launch() {
    xvfb-run -a -s "-screen 0 1280x1024x24" "${session[@]}" \
        bash -c 'SV_LAUNCHED_AT=$EPOCHREALTIME exec "$@"' launcher "$@" 2>>"$home/errors"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

report() { # label, output of the runs
    ms=$(grep -o 'startup_ms=[0-9.]*' <<<"$2" | cut -d= -f2 | median)
    kb=$(grep -o 'rss_kb=[0-9]*' <<<"$2" | cut -d= -f2 | median)
    echo "$1 ${ms} ms (median of $runs), RSS $((kb / 1024)) MB"
}
# A bare Qt window, taking turns with the game, gives the floor under the same load.
empty="$(cd "$build" && pwd)/empty_window"
floor=""
first=""
before=""
nine=""
sixteen=""
# The first start of all of each player, which the later starts find behind them.
store 9 && fresh_store 0 && run >/dev/null
store 16 && fresh_store 1 && run >/dev/null
# Every kind of start takes a turn in each round, so a machine that slows down or speeds up
# during the measurement moves all the figures alike and their differences stay true.
for _ in $(seq "$runs"); do
    store 9 && nine+=$(run)$'\n'
    store 16 && sixteen+=$(run)$'\n'
    [ -x "$empty" ] && floor+=$(launch "$empty")$'\n'
    [ -n "${BEFORE:-}" ] && store 9 && before+=$(program="$(cd "$BEFORE" && pwd)/sv" run)$'\n'
    store first && fresh_store 0 && first+=$(run)$'\n'
done
report "9x9: start-up to playable board" "$nine"
report "16x16: start-up to playable board" "$sixteen"
report "9x9, the first start of all (a settings store naming the grid size alone):" "$first"
[ -n "$before" ] && report "9x9, the game built in $BEFORE:" "$before"
[ -n "$floor" ] && report "an empty Qt window (the floor), start-up to painted:" "$floor"
store 9
if [ ${#session[@]} -gt 0 ]; then
    echo "each start in a D-Bus session of its own"
else
    echo "each start without a D-Bus session bus"
fi
echo "16x16 board rebuild: $(run --measure-rebuild=20 | grep -o 'rebuild16_ms=[0-9.]*' | cut -d= -f2) ms (mean of 20)"
grep -v '^dbus-daemon\[' "$home/errors" >&2 || true
