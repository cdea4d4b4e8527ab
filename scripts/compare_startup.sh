#!/usr/bin/env bash
# Start-up of two builds of the game, side by side: each round starts both, in turns that swap
# each round, and the figure is the median of the rounds' differences, which a machine changing
# speed during the measurement disturbs far less than two medians taken apart. Starts are a
# returning player's, each in a D-Bus session of its own, as in measure_startup.sh.
# Usage: scripts/compare_startup.sh <build-dir A> <build-dir B> [pairs]   (SIZE=16 for 16x16)
set -euo pipefail
a="$(cd "$1" && pwd)/sv"
b="$(cd "$2" && pwd)/sv"
pairs=${3:-41}
griller=$([ "${SIZE:-9}" = 16 ] && echo 1 || echo 0)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
for side in a b; do
    mkdir -p "$home/config-$side/Sudoku Voltane"
    printf '[Options]\nGriller=%s\n' "$griller" >"$home/config-$side/Sudoku Voltane/Sudoku Voltane.ini"
done
start() { # side, program: prints the start-up in ms
    XDG_CONFIG_HOME="$home/config-$1" xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \
        bash -c 'SV_LAUNCHED_AT=$EPOCHREALTIME exec "$@"' launcher "$2" --measure-startup \
        2>>"$home/errors" | grep -o 'startup_ms=[0-9.]*' | cut -d= -f2
}
start a "$a" >/dev/null # the first start of all of each player
start b "$b" >/dev/null
rows=""
for round in $(seq "$pairs"); do
    if [ $((round % 2)) = 0 ]; then
        x=$(start a "$a") && y=$(start b "$b")
    else
        y=$(start b "$b") && x=$(start a "$a")
    fi
    rows+="$x $y"$'\n'
done
awk -v a="$1" -v b="$2" '
    NF == 2 { x[n] = $1; y[n] = $2; d[n] = $2 - $1; n++ }
    function median(v, k, i, j, t) {
        for (i = 0; i < k; i++) for (j = i + 1; j < k; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return k % 2 ? v[(k - 1) / 2] : (v[k / 2 - 1] + v[k / 2]) / 2
    }
    END {
        printf "%s: %.1f ms, %s: %.1f ms (medians of %d)\n", a, median(x, n), b, median(y, n), n
        m = median(d, n)
        printf "B - A, median of the %d paired differences: %+.1f ms (quartiles %+.1f, %+.1f)\n", n, m, d[int((n - 1) / 4)], d[int(3 * (n - 1) / 4)]
    }' <<<"$rows"
