#!/usr/bin/env bash
# Runs each libFuzzer harness for a given time.
#
#   fuzz/run.sh [-b BUILD_DIR] [-p] SECONDS [HARNESS...]
#
# BUILD_DIR (default build-fuzz) must be configured with -DTESSELO_FUZZ=ON and
# clang (see docs/fuzzing.md); the harnesses are built first. With -p the
# harnesses run side by side instead of one after the other. Each harness
# starts from the files under tests/data and the hostile seeds of
# fuzz/make-seeds.sh, uses its dictionary under fuzz/dictionaries when it has
# one, and keeps what it learns in BUILD_DIR/fuzz-corpus/HARNESS. A crash
# input is written to BUILD_DIR/fuzz-crashes/HARNESS/ and the script ends
# with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-fuzz
parallel=false
while [[ $# -gt 0 ]]; do
    case "$1" in
        -b) build="$2"; shift 2 ;;
        -p) parallel=true; shift ;;
        *) break ;;
    esac
done
if [[ $# -lt 1 || ! "$1" =~ ^[0-9]+$ ]]; then
    echo "usage: fuzz/run.sh [-b BUILD_DIR] [-p] SECONDS [HARNESS...]" >&2
    exit 2
fi
seconds="$1"
shift
harnesses=("$@")
if [[ ${#harnesses[@]} -eq 0 ]]; then
    harnesses=(fuzz_template fuzz_settings fuzz_certificate fuzz_issue fuzz_register fuzz_receive)
fi

cmake --build "$build" --target "${harnesses[@]}" >/dev/null
seeds="$build/fuzz-seeds"
fuzz/make-seeds.sh "$seeds"

# fontconfig's process-wide font cache is no leak of ours (as in the tests).
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

run_one() {
    local harness="$1"
    local corpus="$build/fuzz-corpus/$harness"
    local crashes="$build/fuzz-crashes/$harness"
    local log="$build/fuzz-crashes/$harness.log"
    local pattern
    # Long enough to meet the limits: a template or config.json of 1 MiB, a
    # record of 1 MiB inside an uncompressed PDF, texts longer than the
    # form's in a register.
    local max_len=65536
    local options=()
    mkdir -p "$corpus" "$crashes"
    case "$harness" in
        fuzz_template | fuzz_issue) pattern='*.tslx' ;;
        fuzz_register) pattern='*.sqlite' ;;
        fuzz_settings) pattern='*.json' ;;
        fuzz_receive) pattern='*.pdf' ;;
        *) pattern='*' ;;
    esac
    case "$harness" in
        # Grown at once, not step by step from a few bytes: the nesting and
        # the size limits lie far beyond what libFuzzer would reach in a run.
        fuzz_template | fuzz_settings) max_len=1100000 options+=(-len_control=0) ;;
        fuzz_receive) max_len=1100000 ;;
        fuzz_register) max_len=131072 ;;
    esac
    local dictionary="fuzz/dictionaries/${harness#fuzz_}.dict"
    if [[ -f "$dictionary" ]]; then
        options+=(-dict="$dictionary")
    fi
    find tests/data -type f -name "$pattern" -exec cp -n {} "$corpus/" \;
    if [[ -d "$seeds/$harness" ]]; then
        cp -n "$seeds/$harness"/* "$corpus/"
    fi
    if nice -n 10 "$build/fuzz/$harness" -max_total_time="$seconds" -max_len="$max_len" \
        "${options[@]}" -timeout=60 -rss_limit_mb=4096 -artifact_prefix="$crashes/" \
        "$corpus" >"$log" 2>&1; then
        echo "$harness: $(grep -E '^Done [0-9]+ runs' "$log" || tail -n 1 "$log")"
    else
        echo "$harness: CRASH, see $log and $crashes/"
        grep -E 'ERROR|SUMMARY|fuzz failure|Test unit written' "$log" | head -n 5
        return 1
    fi
}

status=0
if $parallel; then
    pids=()
    for harness in "${harnesses[@]}"; do
        run_one "$harness" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do
        wait "$pid" || status=1
    done
else
    for harness in "${harnesses[@]}"; do
        run_one "$harness" || status=1
    done
fi
exit "$status"
