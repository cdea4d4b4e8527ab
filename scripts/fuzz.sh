#!/usr/bin/env bash
# Builds one libFuzzer target with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/ (preset fuzz, or fuzz-qt) and runs it.
#   scripts/fuzz.sh TARGET [SECONDS] [extra libFuzzer options...]
# e.g. scripts/fuzz.sh rtf 600. The run starts from the saved corpus tests/fuzz/TARGET/ (and the
# words in fuzz/TARGET.dict when there is one) and keeps what it learns in
# build-fuzz/corpus/TARGET/; an input that crashes, hangs or breaks an invariant is written to
# build-fuzz/artifacts/TARGET/. Once the reader is mended, copy that input into
# tests/fuzz/TARGET/ so the ordinary test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS] [libFuzzer options...]}
seconds=${2:-600}
shift $(( $# >= 2 ? 2 : 1 ))
./scripts/deps.sh fuzz

# The core alone builds quickly; a target that needs Qt is fuzzed with SV_FUZZ_QT=1.
preset=fuzz
[ -n "${SV_FUZZ_QT:-}" ] && preset=fuzz-qt
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target "fuzz_$target"

corpus=build-fuzz/corpus/$target
artifacts=build-fuzz/artifacts/$target
mkdir -p "$corpus" "$artifacts"
seeds=(tests/fuzz/"$target")
[ "$target" = rtf ] && seeds+=(data/SudokuVoltaneHelp.rtf)
[ "$target" = language ] && seeds+=(data/default.lng)
for s in "${seeds[@]}"; do
    if [ -d "$s" ]; then cp -n "$s"/* "$corpus"/ 2>/dev/null || true
    elif [ -f "$s" ]; then cp -n "$s" "$corpus"/; fi
done

dict=()
[ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")

ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build-fuzz/fuzz/fuzz_$target" "$corpus" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$artifacts/" -print_final_stats=1 "${dict[@]}" "$@"
