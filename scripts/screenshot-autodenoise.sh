#!/usr/bin/env bash
# Screenshot of the automatic denoise: the program starts with a fresh HOME on a
# 1280 x 1024 Xvfb screen and a noisy photo (EXIF ISO 1600) on its command line;
# it measures the noise, chooses and computes the percent preset of the ISO
# ladder, and shows the denoise area "Rauschverhalten" with the EXIF line and
# both ISO icons beside the library with the chosen tile highlighted. Once the
# main window's title names the photo, the whole screen is saved.
# Usage: scripts/screenshot-autodenoise.sh [build-dir] [output.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/test-output/autodenoise-screenshot.png}"
prog="$build/bin/noctaro"
[ -x "$prog" ] || { echo "no program at $prog (build the target noctaro)" >&2; exit 1; }
ls "$build"/settings/noctaropp_v2_*.ini >/dev/null 2>&1 \
    || { echo "no system presets in $build/settings (build the target system_presets)" >&2; exit 1; }
. "$root/scripts/xvfb-common.sh"
# Loading, measuring and the ladder walk take longer than a plain load.
export SCREENSHOT_WAIT="${SCREENSHOT_WAIT:-240}" SCREENSHOT_SETTLE="${SCREENSHOT_SETTLE:-5}"
# A colourful photo with strong grain, and the shot's ISO in its EXIF data.
photo="$home/noisy-photo.jpg"
/usr/bin/convert -size 1200x800 gradient:'#2a4d8f-#e8b04a' \
    \( -size 1200x800 radial-gradient:'#ffffff-#000000' \) -compose multiply -composite \
    -attenuate 1.5 +noise Gaussian -quality 95 "$photo"
exiftool -q -overwrite_original -ISO=1600 -Make=Canon -Model="Canon EOS 30D" "$photo"
on_xvfb "$shoot_titled_window" "$prog" "$out" "$home" "$photo"
echo "saved $out"
