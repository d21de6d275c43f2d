#!/usr/bin/env bash
# Screenshot of the geometry-mask editor: a test of the main window loads a
# noisy photo, opens the editor through the chain editor's "Edit" button of the
# luminance denoise's geometry parameter, adds three shapes, shows every mask at
# the strong intensity (0.7) and stores a picture of the editor (the xcb
# platform, a 1280 x 1024 Xvfb screen, a fresh HOME).
# Usage: scripts/screenshot-geometry.sh [build-dir] [output.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/test-output/geometry-screenshot.png}"
tests="$build/bin/noctaro_app_tests"
[ -x "$tests" ] || { echo "no test program at $tests (build the target noctaro_app_tests)" >&2; exit 1; }
. "$root/scripts/xvfb-common.sh"
export NOCTARO_SCREENSHOT="$out"
on_xvfb '
    "$1" --gtest_filter=GeometryPainterRoadTest.EditOpens* >"$3/console.log" 2>&1 || { cat "$3/console.log" >&2; exit 1; }
  ' "$tests" "$out" "$home"
[ -s "$out" ] || { echo "no picture written" >&2; exit 1; }
echo "saved $out"
