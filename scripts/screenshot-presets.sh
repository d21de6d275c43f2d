#!/usr/bin/env bash
# Screenshot of the preset library beside a loaded photo: the program starts with
# a fresh HOME (no per-user files) on a 1280 x 1024 Xvfb screen and a small test
# photo on its command line; once the main window's title names the photo, the
# whole screen is saved. The docked library shows the generated system presets
# with their counts on the category buttons.
# Usage: scripts/screenshot-presets.sh [build-dir] [output.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/test-output/presets-screenshot.png}"
prog="$build/bin/noctaro"
[ -x "$prog" ] || { echo "no program at $prog (build the target noctaro)" >&2; exit 1; }
ls "$build"/settings/noctaropp_v2_*.ini >/dev/null 2>&1 \
    || { echo "no system presets in $build/settings (build the target system_presets)" >&2; exit 1; }
. "$root/scripts/xvfb-common.sh"
# A colourful photo with some grain, so the thumbnails show the presets at work.
photo="$home/presets-photo.jpg"
/usr/bin/convert -size 900x600 gradient:'#2a4d8f-#e8b04a' \
    \( -size 900x600 radial-gradient:'#ffffff-#000000' \) -compose multiply -composite \
    -attenuate 0.6 +noise Gaussian -quality 92 "$photo"
on_xvfb "$shoot_titled_window" "$prog" "$out" "$home" "$photo"
echo "saved $out"
