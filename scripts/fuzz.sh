#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/*_fuzz.cpp, clang's libFuzzer with the address and undefined
# behaviour sanitizers) into build-fuzz, runs each over its corpus in fuzz/corpus/NAME, where
# every kept input, the regression inputs among them, must pass, then fuzzes each for SECONDS
# seconds, several at a time. New inputs the fuzzer finds go to build-fuzz/corpus/NAME and
# are kept there for the next run; a failing input is written to build-fuzz/crashes/NAME/ and
# fails the run: copy it into fuzz/corpus/NAME/ as a regression input once it is mended.
# Usage: scripts/fuzz.sh [SECONDS (default 600)] [NAME...]; FUZZ_JOBS=N runs N at a time.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/scripts/setup.sh"

seconds=${1:-600}
[ $# -gt 0 ] && shift
case $seconds in
    '' | *[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS] [NAME...]" >&2 && exit 2 ;;
esac

OUT=$ROOT/build-fuzz
configure_and_build build-fuzz tandrel_fuzz -DTANDREL_FUZZ=ON -DTANDREL_TESTS=OFF -DTANDREL_BENCH=OFF \
    -DCMAKE_CXX_COMPILER=clang++

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for src in "$ROOT"/fuzz/*_fuzz.cpp; do
        n=$(basename "$src" _fuzz.cpp)
        names+=("$n")
    done
fi

# fuzz_one NAME: the corpus, then SECONDS of fuzzing; the log goes to build-fuzz/logs/NAME.log.
fuzz_one() {
    local name=$1 bin=$OUT/fuzz/${1}_fuzz seeds=$ROOT/fuzz/corpus/$1
    local work=$OUT/corpus/$name crashes=$OUT/crashes/$name/ log=$OUT/logs/$name.log
    mkdir -p "$work" "$crashes" "$seeds" "$(dirname "$log")"
    local options=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$crashes")
    {
        echo "== $name: the corpus"
        "$bin" "${options[@]}" -runs=0 "$seeds" &&
            echo "== $name: $seconds s of fuzzing" &&
            "$bin" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 "$work" "$seeds"
    } >"$log" 2>&1
}

parallel=${FUZZ_JOBS:-$(jobs_count)}
pids=()
for n in "${names[@]}"; do
    [ -x "$OUT/fuzz/${n}_fuzz" ] || { echo "error: no fuzz target named $n" >&2; exit 2; }
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
    fuzz_one "$n" &
    pids+=("$!")
done

failed=0
for i in "${!names[@]}"; do
    n=${names[$i]}
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$OUT/logs/$n.log" | tail -1)
        echo "fuzz $n: ${runs:-0} executions in $seconds s, no failure"
    else
        failed=1
        echo "fuzz $n: FAILED; log in build-fuzz/logs/$n.log, input in build-fuzz/crashes/$n/" >&2
        grep -E 'check failed|runtime error|ERROR:|SUMMARY' "$OUT/logs/$n.log" | head -5 >&2 || true
    fi
done
exit $failed
