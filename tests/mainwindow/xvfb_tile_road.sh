#!/usr/bin/env bash
# The automatic denoise of a photo large enough for the tile measure, walked on a
# real X display: the program starts on a 2400 x 1600 camera photo (ISO 3200,
# above the pixel count from which the walk measures its steps on tiles), the
# walk reports its steps as measured on tiles, and Ctrl+E saves the result
# through the crop window (Return) and the file dialog (a typed path). The saved
# TIFF must be the whole photo, 2400 x 1600, carry the camera's EXIF, and be
# clearly less noisy than the photo: the kept step was run on the whole image.
#
# Usage: xvfb_tile_road.sh <noctaro> <noctaro_camera_photo> <work-folder>
# Set XVFB_ROAD_SHOTS=1 to keep a screenshot of each step in the work folder.
set -euo pipefail

. "$(dirname "$0")/xvfb_road_lib.sh"

width=2400 height=1600

if [ "${1:-}" != "--on-display" ]; then
    [ $# -eq 3 ] || fail "usage: $0 <noctaro> <noctaro_camera_photo> <work-folder>"
    program="$1" maker="$2" work="$3"
    prepare_road "$program" "$maker" "$width" "$height"
    rerun_on_display de_DE.UTF-8 "$0" "$program" "$photo" "$work"
fi

# ---- On the Xvfb display -------------------------------------------------------
program="$2" photo="$3" work="$4"
target="$work/out/tiles.tif"

walked_on_tiles() { grep -q "^Auto denoise step ISO [0-9]*: result noise .* (tiles)" "$work/console.log"; }

start_program "$program" "$photo"
find_main_window "$photo"
wait_for 600 "the start with the photo denoised" started
walked_on_tiles || fail "no walk step was measured on tiles"
shot walked
grep "^Auto denoise step" "$work/console.log" | head -20

save_result_tiff "$target" tiles
shot saved
info="$(tiffinfo "$target" 2>/dev/null)"
grep -q "Image Width: $width Image Length: $height" <<<"$info" ||
    fail "the saved result is not ${width}x$height: $(grep 'Image Width' <<<"$info")"
[ "$(LC_ALL=C LANG=C exiftool -s3 -Make "$target")" = NoctaroTestCam ] || fail "the saved result lost the camera's EXIF"
# Every step the walk visited was measured on tiles; none on the whole image.
if grep -q "^Auto denoise step .*(whole image)" "$work/console.log"; then
    fail "a walk step was measured on the whole image above the tile threshold"
fi

before="$(fine_noise "$photo")" after="$(fine_noise "$target")"
echo "fine noise: photo $before, result $after"
awk -v b="$before" -v a="$after" 'BEGIN { exit !(a < 0.7 * b) }' ||
    fail "the result ($after) is not clearly less noisy than the photo ($before)"
echo "denoised ${width}x$height with the walk on tiles"
