#!/usr/bin/env bash
# Window tests that aim the X server's own pointer and keys (xdotool) at their widgets,
# run on an Xvfb display of their own. They skip themselves in the offscreen suites,
# so a run here must show each of them passed, not skipped.
#
# Usage: xvfb_gtest_road.sh <test-program> <gtest-filter> <work-folder>
set -euo pipefail
. "$(dirname "$0")/../../scripts/xvfb-display.sh"

[ $# -eq 3 ] || { echo "usage: $0 <test-program> <gtest-filter> <work-folder>" >&2; exit 2; }
program="$1" filter="$2" work="$3"
command -v xdotool >/dev/null || { echo "xdotool is missing: scripts/install-deps.sh installs it" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"
rc=0
with_xvfb 1600x1000x24 "$work/xvfb.log" env NOCTARO_XVFB_ROAD=1 QT_QPA_PLATFORM=xcb \
    "$program" --gtest_filter="$filter" >"$work/run.log" 2>&1 || rc=$?
cat "$work/run.log"
[ "$rc" -eq 0 ] || exit "$rc"
if grep -q '^\[  SKIPPED \]' "$work/run.log" || ! grep -q '^\[  PASSED  \] [1-9]' "$work/run.log"; then
    echo "no test of \"$filter\" ran on the display" >&2
    exit 1
fi
