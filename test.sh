#!/usr/bin/env bash
# Installs what is missing, builds Tesselo with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTESSELO_BUILD_TESTS=ON >/dev/null
cmake --build build --parallel "$(nproc)"
cd build
set +e
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300
exit $?
