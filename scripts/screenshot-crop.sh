#!/usr/bin/env bash
# A screenshot of the crop window on a real X display: a 16:9 selection on a
# colour ramp, the golden spiral with the centre mark, and a caption on its
# background box, as the window's test walks it with clicks and typed keys.
# Usage: scripts/screenshot-crop.sh [build-dir] [output.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
out="${2:-$build/test-output/crop-window.png}"
tests="$build/bin/noctaro_app_tests"
[ -x "$tests" ] || { echo "no test program at $tests (build the target noctaro_app_tests)" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
rm -f "$out"
xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb NOCTARO_CROP_SCREENSHOT="$out" \
    "$tests" --gtest_filter='CropWindowShot.*'
[ -s "$out" ] || { echo "no screenshot written" >&2; exit 1; }
echo "saved $out"
