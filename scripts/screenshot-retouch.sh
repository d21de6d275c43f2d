#!/usr/bin/env bash
# Screenshot of the retouch window: a test opens it on a textured picture with
# three stencils, their sources shown and the middle one selected, and stores a
# picture of the window (the xcb platform, a 1280 x 1024 Xvfb screen, a fresh HOME).
# Usage: scripts/screenshot-retouch.sh [build-dir] [output.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/test-output/retouch-screenshot.png}"
tests="$build/bin/noctaro_app_tests"
[ -x "$tests" ] || { echo "no test program at $tests (build the target noctaro_app_tests)" >&2; exit 1; }
. "$root/scripts/xvfb-common.sh"
export NOCTARO_SCREENSHOT="$out"
on_xvfb '
    "$1" --gtest_filter=StencilPainterTest.ScreenshotOfThreeStencilsWithTheirSources >"$3/console.log" 2>&1 || { cat "$3/console.log" >&2; exit 1; }
  ' "$tests" "$out" "$home"
echo "saved $out"
