#!/usr/bin/env bash
# Builds and runs the benchmarks, then prints:
#   in-process figures from Google Benchmark (median of repetitions);
#   one certificate as a whole process side by side with the reference
#   program (bench/reference/page_reference.c: the same page drawn by plain
#   cairo + Pango with the system's font configuration), in instructions
#   (valgrind's callgrind, when installed) and CPU time;
#   tesselo-certificate timed as a whole process for 1, 100 and 1000
#   templates on both cores and on one, with its peak memory (/usr/bin/time -v),
#   without the register and, for 1 and 1000, recording in a register.
# The machine may be shared: instructions and CPU times are the figures to
# compare, wall times only when it is idle.
# Usage: bench/run.sh [build folder]   (default: build-bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTESSELO_BUILD_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)" \
    --target tesselo_bench tesselo-certificate tesselo_page_operations page_reference >/dev/null

tool=$build/bin/tesselo-certificate
template=$root/bench/data/import-case.tslx
# tmpfs when there is one, so that the figures are not the disk's.
scratch=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/tesselo-bench.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "In-process (median of 5 repetitions; working folder for the disk case: $build)"
(cd "$build" && ./bench/tesselo_bench --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=console 2>/dev/null |
    grep -E '^(Benchmark|-+$)|_median')

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# The import case's drawing operations, for the reference program.
operations=$scratch/import-case.ops
"$build/bench/tesselo_page_operations" "$operations"
reference=("$build/bench/page_reference" "$operations" "$scratch/reference.pdf")
one=("$tool" --no-register -o "$scratch/one" "$template")
cpu_ms() { # median CPU milliseconds of 11 runs of a command (perf's task clock when it works)
    for _ in $(seq 1 11); do
        if perf stat -x, -e task-clock -o "$scratch/cpu.txt" "$@" >/dev/null 2>&1; then
            awk -F, '/task-clock/ { print $1 }' "$scratch/cpu.txt"
        else
            /usr/bin/time -f '%U %S' -o "$scratch/cpu.txt" "$@" >/dev/null 2>&1
            awk '{ print ($1 + $2) * 1000 }' "$scratch/cpu.txt"
        fi
    done | median
}
instructions() { # instructions of one run, all threads
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        awk '/refs:/ { gsub(",", "", $NF); print $NF }'
}
echo
echo "One certificate, whole process, side by side with plain cairo + Pango"
printf '%-28s %14s %8s\n' program instructions "CPU ms"
ti=-; ri=-
if command -v valgrind >/dev/null; then
    ti=$(instructions "${one[@]}"); ri=$(instructions "${reference[@]}")
fi
tc=$(cpu_ms "${one[@]}"); rc=$(cpu_ms "${reference[@]}")
printf '%-28s %14s %8.1f\n' tesselo-certificate "$ti" "$tc" "reference (cairo + Pango)" "$ri" "$rc"
awk -v ti="$ti" -v ri="$ri" -v tc="$tc" -v rc="$rc" 'BEGIN {
    if (ri > 0) printf "ratio: %.2f in instructions, ", ti / ri
    printf "%.2f in CPU time\n", tc / rc }'

echo
echo "Whole process: tesselo-certificate, output on tmpfs (cores: all, or one with taskset)"
echo "(register: each certificate recorded in a register of the scratch folder)"
printf '%-10s %5s %5s %10s %8s %16s %10s %8s\n' templates cores runs "wall ms" "CPU ms" "CPU ms/certif." "peak MiB" "PDF KB"
for run in 1:all 1:all:register 100:all 1000:all 1000:all:register 1000:one; do
    count=${run%%:*}
    cores=${run#*:}
    cores=${cores%%:*}
    pin=()
    if [ "$cores" = one ]; then pin=(taskset -c 0); fi
    recording=(--no-register)
    label=$count
    if [ "${run##*:}" = register ]; then
        recording=()
        label="$count reg."
    fi
    case $count in 1) runs=11 ;; 100) runs=5 ;; *) runs=3 ;; esac
    input=$scratch/in-$count
    mkdir -p "$input"
    [ -e "$input/t1.tslx" ] || for i in $(seq 1 "$count"); do cp "$template" "$input/t$i.tslx"; done
    times=()
    cpus=()
    peaks=()
    for _ in $(seq 1 "$runs"); do
        output=$scratch/out
        rm -rf "$output"
        start=$(date +%s%N)
        XDG_DATA_HOME=$scratch/data /usr/bin/time -v -o "$scratch/time.txt" "${pin[@]}" \
            "$tool" "${recording[@]}" -o "$output" "$input"/*.tslx >/dev/null 2>&1
        end=$(date +%s%N)
        times+=("$(( (end - start) / 1000 ))")
        peaks+=("$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$scratch/time.txt")")
        cpus+=("$(awk -F': ' '/User time|System time/ { s += $2 } END { print s * 1000 }' "$scratch/time.txt")")
    done
    size=$(stat -c %s "$(ls "$output"/*.pdf | head -n 1)")
    t=$(printf '%s\n' "${times[@]}" | median)
    p=$(printf '%s\n' "${peaks[@]}" | median)
    u=$(printf '%s\n' "${cpus[@]}" | median)
    case $run in 1000:all) both=$t ;; 1000:one) single=$t ;; esac
    awk -v l="$label" -v c="$count" -v k="$cores" -v r="$runs" -v t="$t" -v u="$u" -v p="$p" -v s="$size" 'BEGIN {
        printf "%-10s %5s %5d %10.1f %8.0f %16.2f %10.1f %8.1f\n", l, k, r, t / 1000, u, u / c, p / 1024, s / 1024 }'
done

awk -v b="$both" -v s="$single" 'BEGIN {
    printf "1000 templates: %.2f ms wall per certificate on all cores; all cores / one core = %.2f\n", b / 1000000, b / s }'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "Output folder size: tesselo-certificate, output on tmpfs"
"$root/bench/folder-size.sh" "$tool"
