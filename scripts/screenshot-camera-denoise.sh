#!/usr/bin/env bash
# Screenshot of the automatic denoise on photos as a camera makes them: the window
# test shoots two photos of the validation set (scripts/fetch-testdata.sh) with
# camera noise, the sun beams at ISO 3200 (blown sky) and the mountains at night,
# opens each in the real main window (the xcb platform, a 1280 x 1024 Xvfb
# screen, a fresh HOME) and saves a sheet: per row the noisy photo and the shown
# result, 360 x 360 pixels each at 100 % (the first around its blown sky).
# Usage: scripts/screenshot-camera-denoise.sh [build-dir] [output.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/test-output/camera-denoise-screenshot.png}"
tests="$build/bin/noctaro_app_tests"
[ -x "$tests" ] || { echo "no test program at $tests (build the target noctaro_app_tests)" >&2; exit 1; }
# The test reads the set from the account's cache, not from the fresh HOME.
export NOCTARO_TESTDATA="${NOCTARO_TESTDATA:-$HOME/.cache/noctaro-testdata}"
. "$root/scripts/xvfb-common.sh"
export NOCTARO_SCREENSHOT="$out"
on_xvfb '
    "$1" --gtest_filter=CameraDenoiseScreenshot.* >"$3/console.log" 2>&1 || { cat "$3/console.log" >&2; exit 1; }
    grep -q "\[  SKIPPED \]" "$3/console.log" && { echo "the validation set is missing: run scripts/fetch-testdata.sh" >&2; exit 1; }
    [ -s "$2" ] || { echo "no screenshot written" >&2; exit 1; }
  ' "$tests" "$out" "$home"
echo "saved $out"
