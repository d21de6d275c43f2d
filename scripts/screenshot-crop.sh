#!/usr/bin/env bash
# A screenshot of the crop window on a real X display, reached as its road
# reaches it (tests/mainwindow/xvfb_crop_road.sh): the program opens a camera
# photo, Ctrl+E opens the crop window, and the keyboard chooses a 16:9
# selection, the golden spiral and a caption on its background box; the window
# is stored before the road goes on and saves the TIFF.
# Usage: scripts/screenshot-crop.sh [build-dir] [output.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
out="${2:-$build/test-output/crop-window.png}"
program="$build/bin/noctaro"
maker="$build/bin/noctaro_camera_photo"
[ -x "$program" ] || { echo "no program at $program (build the target noctaro)" >&2; exit 1; }
[ -x "$maker" ] || { echo "no photo maker at $maker (build the target noctaro_camera_photo)" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
rm -f "$out"
bash "$root/tests/mainwindow/xvfb_crop_road.sh" "$program" "$maker" "$build/test-output/crop-window-road" "$out"
[ -s "$out" ] || { echo "no screenshot written" >&2; exit 1; }
echo "saved $out"
