#!/usr/bin/env bash
# Screenshot of the automatic denoise on a finely textured photo: the window test
# opens the forest path of the validation set (scripts/fetch-testdata.sh) with
# Gaussian noise of sigma 10 in the real main window (the xcb platform, a
# 1280 x 1024 Xvfb screen, a fresh HOME) and saves the denoise area
# "Rauschverhalten" beside 100 % crops of the noisy photo and the result (each
# shown twice enlarged).
# Usage: scripts/screenshot-textured-denoise.sh [build-dir] [output.png]
# (SCREENSHOT_TEST names another screenshot test of the window tests to run.)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/test-output/textured-denoise-screenshot.png}"
tests="$build/bin/noctaro_app_tests"
[ -x "$tests" ] || { echo "no test program at $tests (build the target noctaro_app_tests)" >&2; exit 1; }
# The test reads the set from the account's cache, not from the fresh HOME.
export NOCTARO_TESTDATA="${NOCTARO_TESTDATA:-$HOME/.cache/noctaro-testdata}"
. "$root/scripts/xvfb-common.sh"
export NOCTARO_SCREENSHOT="$out"
on_xvfb '
    "$1" --gtest_filter="$4" >"$3/console.log" 2>&1 || { cat "$3/console.log" >&2; exit 1; }
    grep -q "\[  SKIPPED \]" "$3/console.log" && { echo "the validation set is missing: run scripts/fetch-testdata.sh" >&2; exit 1; }
    [ -s "$2" ] || { echo "no screenshot written" >&2; exit 1; }
  ' "$tests" "$out" "$home" "${SCREENSHOT_TEST:-TexturedDenoiseScreenshot.*}"
echo "saved $out"
