#!/usr/bin/env bash
# Builds and runs the benchmarks, then prints one table:
#   in-process figures from Google Benchmark (median of repetitions), and
#   tesselo-certificate timed as a whole process for 1, 100 and 1000
#   templates, with its peak memory from /usr/bin/time -v.
# Usage: bench/run.sh [build folder]   (default: build-bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTESSELO_BUILD_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target tesselo_bench tesselo-certificate >/dev/null

tool=$build/src/cli/tesselo-certificate
template=$root/bench/data/import-case.tslx
# tmpfs when there is one, so that the figures are not the disk's.
scratch=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/tesselo-bench.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

echo "In-process (median of 5 repetitions; working folder for the disk case: $build)"
(cd "$build" && ./bench/tesselo_bench --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=console 2>/dev/null |
    grep -E '^(Benchmark|-+$)|_median')

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

echo
echo "Whole process: tesselo-certificate, output on tmpfs"
printf '%-10s %5s %10s %8s %16s %10s %8s\n' templates runs "wall ms" "CPU ms" "CPU ms/certif." "peak MiB" "PDF KB"
for count in 1 100 1000; do
    case $count in 1) runs=11 ;; 100) runs=5 ;; *) runs=3 ;; esac
    input=$scratch/in-$count
    mkdir -p "$input"
    for i in $(seq 1 "$count"); do cp "$template" "$input/t$i.tslx"; done
    times=()
    cpus=()
    peaks=()
    for _ in $(seq 1 "$runs"); do
        output=$scratch/out
        rm -rf "$output"
        start=$(date +%s%N)
        /usr/bin/time -v -o "$scratch/time.txt" "$tool" -o "$output" "$input"/*.tslx >/dev/null 2>&1
        end=$(date +%s%N)
        times+=("$(( (end - start) / 1000 ))")
        peaks+=("$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$scratch/time.txt")")
        cpus+=("$(awk -F': ' '/User time|System time/ { s += $2 } END { print s * 1000 }' "$scratch/time.txt")")
    done
    size=$(stat -c %s "$(ls "$output"/*.pdf | head -n 1)")
    t=$(printf '%s\n' "${times[@]}" | median)
    p=$(printf '%s\n' "${peaks[@]}" | median)
    u=$(printf '%s\n' "${cpus[@]}" | median)
    awk -v c="$count" -v r="$runs" -v t="$t" -v u="$u" -v p="$p" -v s="$size" 'BEGIN {
        printf "%-10s %5d %10.1f %8.0f %16.2f %10.1f %8.1f\n", c, r, t / 1000, u, u / c, p / 1024, s / 1024 }'
done

echo
echo "Output folder size: tesselo-certificate, output on tmpfs"
"$root/bench/folder-size.sh" "$tool"
