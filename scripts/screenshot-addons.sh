#!/usr/bin/env bash
# Screenshot of the add-on information report on a 1280 x 1024 Xvfb screen with a fresh HOME: one add-on the start
# accepted, one it rejected (built for an older program) and one imported in this run through the "Addons" menu's
# import command, stored by the test that walks that road (the xcb platform).
# Usage: scripts/screenshot-addons.sh [build-dir] [output.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/test-output/addons-screenshot.png}"
tests="$build/bin/noctaro_app_tests"
[ -x "$tests" ] || { echo "no test program at $tests (build the target noctaro_app_tests)" >&2; exit 1; }
. "$root/scripts/xvfb-common.sh"
export NOCTARO_SCREENSHOT="$out"
on_xvfb '
    "$1" --gtest_filter=AddonRoad.TheReportShowsAnAcceptedARejectedAndAFreshlyImportedAddon >"$3/console.log" 2>&1 ||
      { cat "$3/console.log" >&2; exit 1; }
  ' "$tests" "$out" "$home"
[ -s "$out" ] || { echo "no screenshot written" >&2; exit 1; }
echo "saved $out"
