#!/usr/bin/env bash
# Takes docs/screenshots/main-window.png: the real window, opened under a
# virtual display with the form's test values (docs/screenshots/salamanders.tslx),
# in a fresh home folder so that no default template of yours shows.
# Needs xvfb, x11-utils and imagemagick; builds nothing (pass the build folder).
#
#   scripts/take-screenshot.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build}/bin/Tesselo
[ -x "$program" ] || { echo "$program is not built." >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/Desktop" "$home/Documents"

HOME=$home XDG_DATA_HOME=$home/.local/share xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$1" docs/screenshots/salamanders.tslx &
    sleep 4
    window=$(xwininfo -root -tree | awk "/\"Tesselo - V/ { print \$1; exit }")
    import -window "$window" docs/screenshots/main-window.png
    kill $!
' _ "$program"
echo docs/screenshots/main-window.png
