#!/usr/bin/env bash
# Printing speed and memory: each case of print_bench in its own process, so the peak memory
# it reports is that case's alone. Books of 4 grids a page, the seven levels in random order,
# level captions on; from the shipped book, and from an empty book with automatic creation on.
# Prints the median wall and CPU time of REPS runs (the empty-book runs: REPS_EMPTY runs of one book each).
#
# Usage: bench/print_book.sh [path/to/print_bench]   (REPS=5 REPS_EMPTY=3 by default)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bench="${1:-$here/build/print_bench}"
reps="${REPS:-5}"
reps_empty="${REPS_EMPTY:-3}"

run() { # name filter repetitions
    local out
    out="$("$bench" --benchmark_filter="^$2\$" --benchmark_repetitions="$3" \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null)"
    echo "$out" | awk -F, -v name="$1" '
        NR == 1 { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); col[$i] = i }; next }
        $1 ~ /_median"?$/ {
            printf "%-46s %8.0f ms %8.0f ms %7.1f MB %6.0f\n", name, $col["real_time"],
                   $col["cpu_time"], $col["peak_rss_MB"], $col["generator_runs"] }'
}

printf '%-46s %11s %11s %10s  %s\n' case "median wall" "median cpu" "peak rss" "generator runs"
run "shipped book, 100 pages x 4, counting printer" "ShippedBookCounting/100" "$reps"
run "shipped book, 25 pages x 4, PDF" "ShippedBookPdf/25" "$reps"
run "shipped book, 100 pages x 4, PDF" "ShippedBookPdf/100" "$reps"
run "shipped book, 400 pages x 4, PDF" "ShippedBookPdf/400" "$reps"
run "empty book + auto-create, 100 x 4, counting" "EmptyBookAutoCreateCounting/100/iterations:1" "$reps_empty"
run "empty book + auto-create, 100 x 4, PDF" "EmptyBookAutoCreatePdf/100/iterations:1" "$reps_empty"
