#!/usr/bin/env bash
# Compares two solver_bench builds: runs them in turn, ROUNDS times each, and prints per
# benchmark the median CPU time of each and their ratio (second / first), then the median of
# the ratios. Taking the builds in turn spreads the machine's other load over both.
#   bench/compare_solver.sh BASE_BENCH NEW_BENCH [ROUNDS]
set -euo pipefail
base=$1 new=$2 rounds=${3:-7}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for ((r = 0; r < rounds; r++)); do
    for which in base new; do
        bin=$base
        [ "$which" = new ] && bin=$new
        "$bin" --benchmark_min_time=0.3 --benchmark_format=json >"$out/$which.$r.json"
    done
done
# Google Benchmark's JSON has one key per line: collect "name" and "cpu_time" pairs.
for which in base new; do
    cat "$out/$which".*.json | awk -v which="$which" '
        /"name":/ { name = $2; gsub(/[",]/, "", name) }
        /"cpu_time":/ { t = $2; gsub(/,/, "", t); print name, which, t }'
done | sort -k1,1 -k2,2 -k3,3g >"$out/times"
# Median of a sorted column of numbers on standard input.
median() { awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for name in $(cut -d' ' -f1 "$out/times" | uniq); do
    b=$(awk -v n="$name" '$1 == n && $2 == "base" { print $3 }' "$out/times" | median)
    n=$(awk -v n="$name" '$1 == n && $2 == "new" { print $3 }' "$out/times" | median)
    printf '%-60s %10.2f %10.2f %7.3f\n' "$name" "$b" "$n" "$(awk -v b="$b" -v n="$n" 'BEGIN { print n / b }')"
done | tee "$out/ratios"
printf 'median ratio (new / base): %.3f\n' "$(awk '{ print $4 }' "$out/ratios" | sort -g | median)"
