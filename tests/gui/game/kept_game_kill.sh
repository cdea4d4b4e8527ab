#!/usr/bin/env bash
# A scripted game killed at random moments: with SIGKILL (nothing can run on the way out) the
# kept game must always load and miss at most the last second of moves; with SIGTERM it must
# miss none. Usage: kept_game_kill.sh DRIVER [KILLS]
set -euo pipefail
driver=$1
kills=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The driver's temporary files go here, where a killed driver's leftovers show.
export TMPDIR="$work/tmp"
mkdir "$TMPDIR"
now_ms() { date +%s%3N; }

for i in $(seq "$kills"); do
    kept="$work/$i/partie.txt" log="$work/$i/moves.log"
    mkdir -p "$work/$i"
    "$driver" play "$kept" "$log" &
    pid=$!
    # Between 0.3 s and 2.7 s into the game: before, during and after the first writes.
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.3 + 2.4 * r / 32767 }')"
    moment=$(now_ms)
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    echo -n "SIGKILL $i: "
    "$driver" check "$kept" "$log" "$moment" 1000
done

kept="$work/term/partie.txt" log="$work/term/moves.log"
mkdir -p "$work/term"
"$driver" play "$kept" "$log" &
pid=$!
sleep 1.5
moment=$(now_ms)
kill -TERM "$pid"
wait "$pid"
echo -n "SIGTERM: "
"$driver" check "$kept" "$log" "$moment" 0
left=$(ls -A "$TMPDIR")
[ -z "$left" ] || { echo "killed drivers left temporary files behind: $left"; exit 1; }
