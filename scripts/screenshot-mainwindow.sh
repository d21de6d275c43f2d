#!/usr/bin/env bash
# Screenshot of the main window as a first start shows it: the program runs with
# a fresh HOME (no per-user files) on a 1280 x 1024 Xvfb screen; after the splash
# screen has closed and the window is shown (2500 ms), the whole screen is saved.
# Usage: scripts/screenshot-mainwindow.sh [build-dir] [output.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/test-output/mainwindow-screenshot.png}"
prog="$build/bin/noctaro"
[ -x "$prog" ] || { echo "no program at $prog (build the target noctaro)" >&2; exit 1; }
. "$root/scripts/xvfb-common.sh"
on_xvfb '
    "$1" >"$3/console.log" 2>&1 &
    pid=$!
    sleep "${SCREENSHOT_DELAY:-6}"
    import -window root "$2"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  ' "$prog" "$out" "$home"
echo "saved $out"
if [ -f "$home/Noctaro standard/startup.log" ]; then cp "$home/Noctaro standard/startup.log" "$(dirname "$out")/mainwindow-startup.log"; fi
