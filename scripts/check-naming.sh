#!/usr/bin/env bash
# Checks the C++ names in src/ against the rules of CONTRIBUTING.md ("Names"),
# with clang-tidy's readability-identifier-naming as set in .clang-tidy.
#
#   check-naming.sh         lists every name that breaks a rule; exits 1 if any
#   check-naming.sh --fix   renames them in src/ and wherever tests/, bench/ and
#                           fuzz/ use them; run it again without --fix to see
#                           what is left (a clash the build reports, a name
#                           declared by a macro)
#
# It configures its own build folder (TESSELO_NAMING_BUILD, default
# build-naming) with the tests, the benchmarks and the fuzzers, so that every
# use of a name is in the compilation database, and generates only what the
# sources include (moc's output); nothing is compiled. clang and clang-tidy
# come from scripts/install-deps.sh test.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd -P)
build=${TESSELO_NAMING_BUILD:-$root/build-naming}
jobs=${JOBS:-$(nproc)}
fix=0
case "${1:-}" in
    --fix) fix=1 ;;
    "") ;;
    *)
        echo "Usage: $0 [--fix]" >&2
        exit 2
        ;;
esac

for tool in clang-tidy-14 run-clang-tidy-14 clang-apply-replacements-14; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: scripts/install-deps.sh test installs it" >&2
        exit 2
    fi
done

# The fuzzers build only with clang; without it their harnesses are left out,
# and a rename that reaches them has to be carried over by hand.
compiler_args=()
fuzz=OFF
if command -v clang++ >/dev/null; then
    compiler_args=(-DCMAKE_CXX_COMPILER=clang++)
    fuzz=ON
else
    echo "clang++ not found: fuzz/ is not checked or renamed" >&2
fi

# Configured on every run, so that a file added since is in the database.
# The autogen targets must not build the libraries they belong to.
cmake -S "$root" -B "$build" "${compiler_args[@]}" -DCMAKE_BUILD_TYPE=Debug \
    -DTESSELO_BUILD_TESTS=ON -DTESSELO_BUILD_BENCH=ON -DTESSELO_FUZZ=$fuzz \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DCMAKE_AUTOGEN_ORIGIN_DEPENDS=OFF >/dev/null

# moc's output (the tests include theirs as name.moc), one target at a time
# and without building what the target depends on, which the autogen
# targets of the build system would.
find "$build" -path '*/CMakeFiles/*_autogen.dir/AutogenInfo.json' -print0 |
    xargs -0 -P "$jobs" -I{} cmake -E cmake_autogen {} Debug >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
escaped_root=$(printf '%s' "$root" | sed 's/[][\.*^$+?(){}|]/\\&/g')

if [ "$fix" -eq 1 ]; then
    # Every translation unit that may use a name from src/, so that each use
    # is renamed with its declaration; the names declared outside src/ keep
    # theirs (the tests' slots are named for QtTest's output).
    run-clang-tidy-14 -p "$build" -j "$jobs" -quiet -export-fixes "$tmp/all.yaml" \
        "^$escaped_root/(src|tests|bench|fuzz)/.*\.cpp\$" >"$tmp/fix.log" 2>&1 || true
    if sed 's/\x1b\[[0-9;]*m//g' "$tmp/fix.log" | grep ': error: ' | sort -u >&2; then
        echo "clang-tidy could not read every file; nothing renamed" >&2
        exit 1
    fi
    mkdir "$tmp/fixes"
    if [ -f "$tmp/all.yaml" ]; then
        python3 - "$root/src/" "$tmp/all.yaml" "$tmp/fixes/src.yaml" <<'EOF'
import os
import sys
import yaml

# A header is reached through the links of the include folders as well as
# in src/: every path becomes the file's own, so that a declaration's place
# is recognised and each replacement is applied once.
src, source, target = sys.argv[1:]
with open(source) as f:
    fixes = yaml.safe_load(f) or {}
kept = []
for diagnostic in fixes.get("Diagnostics") or []:
    message = diagnostic["DiagnosticMessage"]
    message["FilePath"] = os.path.realpath(message["FilePath"])
    if not message["FilePath"].startswith(src):
        continue
    for replacement in message.get("Replacements") or []:
        replacement["FilePath"] = os.path.realpath(replacement["FilePath"])
    kept.append(diagnostic)
fixes["Diagnostics"] = kept
with open(target, "w") as f:
    yaml.safe_dump(fixes, f)
print(f"{len(kept)} renames (one per declaration and translation unit)")
EOF
        # One replacement per place, however many units reported it.
        clang-apply-replacements-14 -format -style=file "$tmp/fixes"
    fi
    exit 0
fi

# The check: every unit under src/; a header's finding is listed once.
status=0
run-clang-tidy-14 -p "$build" -j "$jobs" -quiet "^$escaped_root/src/.*\.cpp\$" \
    >"$tmp/check.log" 2>&1 || status=$?
# run-clang-tidy colours clang-tidy's output whatever the terminal.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$tmp/check.log" | grep -E ': (warning|error): ' | sort -u || true)
if [ -n "$findings" ]; then
    printf '%s\n' "$findings"
    echo "$(printf '%s\n' "$findings" | wc -l) names break the rules of CONTRIBUTING.md (Names)" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    cat "$tmp/check.log" >&2
    exit 1
fi
echo "Names: clean"
