#!/usr/bin/env bash
# Builds Tesselo in Release and writes the Debian package for the system it
# runs on: dist/tesselo_<version>_<arch>.deb on Debian 12, with a revision
# naming any other release (dist/tesselo_<version>-1~deb13_<arch>.deb on
# Debian 13, -1~ubuntu24.04 on Ubuntu 24.04).
#
#   scripts/make-package.sh [--build-dir DIR] [--output DIR]
#
# --build-dir  build in DIR (default build-package, made when missing); an
#              existing build there is reused and must be a Release build
# --output     write the package into DIR (default dist)
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

build_dir=build-package
output_dir=dist
while [ $# -gt 0 ]; do
    case "$1" in
        --build-dir) build_dir=${2:?--build-dir needs a folder}; shift 2 ;;
        --output) output_dir=${2:?--output needs a folder}; shift 2 ;;
        -h | --help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "Unknown argument: $1 (try --help)" >&2; exit 2 ;;
    esac
done

./scripts/install-deps.sh package

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
        -DTESSELO_BUILD_TESTS=OFF >/dev/null
fi
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"; }
if [ "$(cache_value CMAKE_BUILD_TYPE)" != Release ] || [ "$(cache_value TESSELO_SANITIZE)" = ON ]; then
    echo "$build_dir is not a plain Release build; a package is made only from one." >&2
    exit 3
fi
cmake --build "$build_dir" --parallel "$(nproc)"

# cpack works in a folder of its own, so the build folder stays as it was.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build_dir" && cpack -G DEB -B "$work" >"$work/cpack.log") || {
    cat "$work/cpack.log" >&2
    exit 1
}

mkdir -p "$output_dir"
for deb in "$work"/*.deb; do
    mv -f "$deb" "$output_dir/"
    echo "$output_dir/$(basename "$deb")"
done
