#!/usr/bin/env bash
# Installs the Debian packages Tesselo needs. Does nothing when everything is
# already there. The same package names serve Debian 12 and Debian 13.
#
#   install-deps.sh run       what building and running the program needs (./run.sh)
#   install-deps.sh package   that, plus what scripts/make-package.sh needs
#   install-deps.sh test      everything ./test.sh needs (the default)
#   install-deps.sh fuzz      that, plus clang 19 for the sanitizer and fuzzing
#                             build (docs/fuzzing.md)
set -euo pipefail

set_name=${1:-test}

# Building and running Tesselo and tesselo-certificate (xdg-utils: a report
# to the authority goes to the mail program through xdg-email).
run_packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libqt6sql6-sqlite
    libcairo2-dev libpango1.0-dev libqpdf-dev
    nlohmann-json3-dev
    fonts-croscore python3-fonttools fonts-dejavu-core fontconfig
    xdg-utils
)

# Making the Debian package: dpkg-shlibdeps (dpkg-dev) and file for the
# dependencies, gzip for the manual pages.
package_packages=(
    dpkg-dev file gzip
)

# The tests: reading certificates back, the window under a virtual display,
# the benchmarks (zlib for their compressing step), checking the package and
# its desktop files, a real spreadsheet reading the register's export, and
# clang-tidy with clang for scripts/check-naming.sh.
test_packages=(
    poppler-utils qpdf libpoppler-qt6-dev
    libbenchmark-dev time zlib1g-dev
    xvfb xauth
    lintian desktop-file-utils appstream shared-mime-info bash-completion
    libreoffice-calc-nogui
    clang clang-tidy clang-tools
)

# The sanitizer and fuzzing build: clang 19 with its runtime (libFuzzer,
# the sanitizers), and llvm-19 for llvm-symbolizer, without which the
# sanitizers' reports name no functions and the leak checker writes to stderr.
fuzz_packages=(
    clang-19 libclang-rt-19-dev llvm-19
)

case "$set_name" in
    run) packages=("${run_packages[@]}") ;;
    package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
    fuzz)
        packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}"
            "${fuzz_packages[@]}")
        ;;
    *)
        echo "Usage: $0 [run|package|test|fuzz]" >&2
        exit 2
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Tesselo needs these packages, which are not installed: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "    sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
