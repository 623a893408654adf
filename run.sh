#!/usr/bin/env bash
# Installs what is missing, builds Tesselo and starts it. Only what the
# program needs: the test libraries and the tests are left out.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it with: xvfb-run -a ./run.sh" >&2
    exit 1
fi

./scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTESSELO_BUILD_TESTS=OFF >/dev/null
cmake --build build --parallel "$(nproc)" --target Tesselo
exec ./build/bin/Tesselo
