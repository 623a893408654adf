#!/usr/bin/env bash
# A batch of 100 certificates into an empty output folder and into one that
# already holds 3,000 files: the CPU time of tesselo-certificate (user +
# system, median of several runs) and its ratio. A save must not cost more
# because the folder is large.
# Usage: bench/folder-size.sh TOOL [RUNS]   (TOOL: a built tesselo-certificate)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:?usage: bench/folder-size.sh TOOL [RUNS]}
runs=${2:-7}
template=$root/bench/data/import-case.tslx
scratch=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/tesselo-folder.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/in"
for i in $(seq 1 100); do cp "$template" "$scratch/in/t$i.tslx"; done

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# cpu_ms FILES: the median CPU time of the batch into a folder of FILES files.
cpu_ms() {
    local files=$1 cpus=()
    for _ in $(seq 1 "$runs"); do
        local output=$scratch/out
        rm -rf "$output"
        mkdir -p "$output"
        for i in $(seq 1 "$files"); do : >"$output/Certificate_of_Origin – 2024-01-01 – Owner $i.pdf"; done
        /usr/bin/time -f '%U %S' -o "$scratch/time.txt" \
            "$tool" --no-register -o "$output" "$scratch/in"/*.tslx >/dev/null 2>&1
        cpus+=("$(awk '{ print ($1 + $2) * 1000 }' "$scratch/time.txt")")
    done
    printf '%s\n' "${cpus[@]}" | median
}

empty=$(cpu_ms 0)
full=$(cpu_ms 3000)
printf '%-34s %10s %16s\n' "100 certificates into" "CPU ms" "CPU ms/certif."
awk -v e="$empty" -v f="$full" 'BEGIN {
    printf "%-34s %10.0f %16.2f\n", "an empty folder", e, e / 100
    printf "%-34s %10.0f %16.2f\n", "a folder of 3,000 files", f, f / 100
    printf "%-34s %10.0f %%\n", "difference", (f - e) * 100 / e }'
