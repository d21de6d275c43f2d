#!/usr/bin/env bash
# Screenshot of the selective painter dialog in an editing run with two masks painted by mouse strokes on its image
# view, on an Xvfb screen with a fresh HOME, stored by the test that paints them (the xcb platform).
# Usage: scripts/screenshot-selectivepainter.sh [build-dir] [output.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/test-output/selectivepainter-screenshot.png}"
tests="$build/bin/noctaro_app_tests"
[ -x "$tests" ] || { echo "no test program at $tests (build the target noctaro_app_tests)" >&2; exit 1; }
. "$root/scripts/xvfb-common.sh"
export NOCTARO_SCREENSHOT="$out"
on_xvfb '
    "$1" --gtest_filter=SePaDialogRun.TwoPaintedMasksAsTheUserSeesThem >"$3/console.log" 2>&1 || { cat "$3/console.log" >&2; exit 1; }
  ' "$tests" "$out" "$home"
[ -s "$out" ] || { echo "no screenshot written" >&2; exit 1; }
echo "saved $out"
