#!/usr/bin/env bash
# Screenshot of the RAW adjust dialog on a 1280 x 1024 Xvfb screen, opened over
# the real camera RAW of scripts/fetch-testdata.sh with a changed value, its
# preview and its histogram, saved to the given file.
# Usage: scripts/screenshot-rawadjust.sh [build-dir] [output.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/test-output/rawadjust-screenshot.png}"
tests="$build/bin/noctaro_app_tests"
[ -x "$tests" ] || { echo "no test program at $tests (build the target noctaro_app_tests)" >&2; exit 1; }
. "$root/scripts/xvfb-common.sh"
export NOCTARO_SCREENSHOT="$out"
on_xvfb '
    "$1" --gtest_filter=RawModuleRoad.ARealCameraRawIsPreviewedAndAdjusted >"$3/console.log" 2>&1 || { cat "$3/console.log" >&2; exit 1; }
    grep -q "SKIPPED" "$3/console.log" && { echo "the real RAW is missing: run scripts/fetch-testdata.sh" >&2; exit 1; }
    [ -s "$2" ] || { echo "no picture was written" >&2; exit 1; }
  ' "$tests" "$out" "$home"
echo "saved $out"
