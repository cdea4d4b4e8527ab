#!/usr/bin/env bash
# Time per generated puzzle, as a player waits for it: `sv-cli generate` (generate until the
# ten-trial grade matches, as the game does with AutoCreate on; in-process "seconds" of
# --stats) for every level at both grid sizes, median, 90th percentile and worst over N9
# puzzles (9x9) and N16 puzzles (16x16). Debian's qqwing generates one puzzle at its hardest
# difficulty after each round of 9x9 levels (its own --timer), so both share the same machine
# load; each 9x9 level's median and 90th percentile are then given as ratios of qqwing's median.
# A run that gives no puzzle within a minute is reported as such, not hidden.
#
# Usage: bench/generate_times.sh [path/to/sv-cli]   (N9=20 N16=5 SEED=1 by default)
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cli="${1:-$here/build/sv-cli}"
n9="${N9:-20}"
n16="${N16:-5}"
seed="${SEED:-1}"
# The level keys in order, as sv-cli knows them ("Easy".."Hardest").
mapfile -t levels < <("$cli" levels | sed -n 's/.*"key": "\([^"]*\)".*/\1/p')
has_qqwing=$(command -v qqwing >/dev/null && echo 1 || echo 0)
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# stdin: one time per line -> "median p90 worst" (nearest-rank percentile)
stats() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "- - -"; exit }
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        r = int((9 * NR + 9) / 10)
        printf "%.4f %.4f %.4f\n", m, v[r], v[NR] }'
}

one() { # size level index
    local s=$((seed + 1000 * $2 + $3))
    timeout 60 "$cli" --seed "$s" generate --level "$2" --size "$1" --jobs 1 --stats \
        >> "$tmp/$1-$2" || echo "NO PUZZLE WITHIN 60 s: size $1 level $2 seed $s"
}
# 9x9: one puzzle of each level, then one qqwing puzzle, round after round.
for ((i = 0; i < n9; i++)); do
    for level in "${!levels[@]}"; do one 9 "$level" "$i"; done
    if [ "$has_qqwing" = 1 ]; then
        qqwing --generate 1 --difficulty expert --one-line --timer 2>/dev/null |
            sed -n 's/^Time: \([0-9.]*\) milliseconds/\1/p' |
            awk '{ printf "%.6f\n", $1 / 1000 }' >> "$tmp/qqwing"
    fi
done
for ((i = 0; i < n16; i++)); do
    for level in "${!levels[@]}"; do one 16 "$level" "$i"; done
done

[ "$has_qqwing" = 1 ] && read -r qmedian qp90 qworst < <(stats < "$tmp/qqwing")
printf '%-6s %-10s %6s %10s %10s %10s %9s %9s %s\n' size level count median_s p90_s worst_s \
    attempts gradings "$([ "$has_qqwing" = 1 ] && echo 'median/qq p90/qq')"
for size in 9 16; do
    for level in "${!levels[@]}"; do
        out="$tmp/$size-$level"
        times="$(sed -n 's/.*"seconds": \([0-9.]*\).*/\1/p' "$out")"
        read -r median p90 worst < <(printf '%s\n' "$times" | grep . | stats)
        attempts=$(sed -n 's/.*"attempts": \([0-9]*\).*/\1/p' "$out" | awk '{s+=$1} END {printf "%.2f", NR ? s/NR : 0}')
        gradings=$(sed -n 's/.*"gradings": \([0-9]*\).*/\1/p' "$out" | awk '{s+=$1} END {printf "%.0f", NR ? s/NR : 0}')
        ratios=""
        if [ "$has_qqwing" = 1 ] && [ "$size" = 9 ]; then
            ratios=$(awk -v m="$median" -v p="$p90" -v q="$qmedian" 'BEGIN {
                if (q > 0) printf "%9.2f %6.2f", m / q, p / q }')
        fi
        printf '%-6s %-10s %6s %10s %10s %10s %9s %9s %s\n' "${size}x$size" "${levels[$level]}" \
            "$(printf '%s\n' "$times" | grep -c .)" "$median" "$p90" "$worst" "$attempts" \
            "$gradings" "$ratios"
    done
done

if [ "$has_qqwing" = 1 ]; then
    echo
    echo "qqwing --generate 1 --difficulty expert (9x9), $n9 runs between the 9x9 rounds:" \
         "median ${qmedian} s, p90 ${qp90} s, worst ${qworst} s"
else
    echo "qqwing not installed (apt-get install qqwing): no comparison"
fi
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
