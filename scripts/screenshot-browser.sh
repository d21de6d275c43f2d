#!/usr/bin/env bash
# Screenshot of the image-data browser on a 1280 x 1024 Xvfb screen: a folder of
# generated photos dropped on the main window and scanned.
# Usage: scripts/screenshot-browser.sh [build-dir] [output.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/test-output/browser-screenshot.png}"
tests="$build/bin/noctaro_app_tests"
[ -x "$tests" ] || { echo "no test program at $tests (build the target noctaro_app_tests)" >&2; exit 1; }
. "$root/scripts/xvfb-common.sh"
export NOCTARO_SCREENSHOT="$out"
on_xvfb '
    "$1" --gtest_filter=BatchRoad.AFolderDroppedOnTheWindowOpensTheBrowserAndADoubleClickOpensASeries >"$3/console.log" 2>&1 || { cat "$3/console.log" >&2; exit 1; }
  ' "$tests" "$out" "$home"
echo "saved $out"
