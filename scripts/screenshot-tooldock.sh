#!/usr/bin/env bash
# Screenshot of the post-processing dock's tool areas: a test of the main window
# loads a noisy photo, computes the luminance denoise, paints the magnifier "Lupe"
# (the photo before the denoise beside the same place after it) and forces the
# hidden film-type area "Filmtyp" visible with a look chosen, then stores a
# picture of the window and one of the area beside it as <output>-filmtype.png
# (the xcb platform, a 1280 x 1024 Xvfb screen, a fresh HOME).
# Usage: scripts/screenshot-tooldock.sh [build-dir] [output.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/test-output/tooldock-screenshot.png}"
tests="$build/bin/noctaro_app_tests"
[ -x "$tests" ] || { echo "no test program at $tests (build the target noctaro_app_tests)" >&2; exit 1; }
. "$root/scripts/xvfb-common.sh"
export NOCTARO_SCREENSHOT="$out"
on_xvfb '
    "$1" --gtest_filter=DockRetouchBrowsersTest.ScreenshotOfTheMagnifierAndTheFilmTypeArea >"$3/console.log" 2>&1 || { cat "$3/console.log" >&2; exit 1; }
  ' "$tests" "$out" "$home"
echo "saved $out and ${out%.*}-filmtype.png"
