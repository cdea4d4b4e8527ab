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
python3 - "$out" "$rounds" <<'PY'
import json, statistics, sys
out, rounds = sys.argv[1], int(sys.argv[2])
times = {}
for which in ("base", "new"):
    for r in range(rounds):
        for b in json.load(open(f"{out}/{which}.{r}.json"))["benchmarks"]:
            times.setdefault(b["name"], {"base": [], "new": []})[which].append(b["cpu_time"])
ratios = []
for name, t in times.items():
    base, new = statistics.median(t["base"]), statistics.median(t["new"])
    ratios.append(new / base)
    print(f"{name:60s} {base:10.2f} {new:10.2f} {new / base:7.3f}")
print(f"median ratio (new / base): {statistics.median(ratios):.3f}")
PY
