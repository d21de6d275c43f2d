#!/usr/bin/env bash
# Screenshot of a batch run on a 1280 x 1024 Xvfb screen: the batch dialog with its
# progress window in the middle of the first series of a folder of generated photos.
# Usage: scripts/screenshot-batch.sh [build-dir] [output.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/test-output/batch-screenshot.png}"
tests="$build/bin/noctaro_app_tests"
[ -x "$tests" ] || { echo "no test program at $tests (build the target noctaro_app_tests)" >&2; exit 1; }
. "$root/scripts/xvfb-common.sh"
export NOCTARO_SCREENSHOT="$out"
on_xvfb '
    "$1" --gtest_filter=BatchRoad.TheStopButtonEndsTheRunAfterTheSeriesItComputesAndTheDialogWaitsForIt >"$3/console.log" 2>&1 || { cat "$3/console.log" >&2; exit 1; }
  ' "$tests" "$out" "$home"
echo "saved $out"
