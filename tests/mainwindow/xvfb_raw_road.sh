#!/usr/bin/env bash
# A camera RAW opened, denoised and saved on a real X display: the program starts
# on a DNG at ISO 3200 given on its command line, develops it, reads the sensor's
# noise on its mosaic and runs the automatic denoise; Ctrl+E saves the result
# through the crop window (Return) and the file dialog (a typed path). The saved
# TIFF must be the whole photo and clearly less noisy than the program's own
# development of the DNG without denoising.
#
# Usage: xvfb_raw_road.sh <noctaro> <noctaro_raw_photo> <work-folder>
# Set XVFB_ROAD_SHOTS=1 to keep a screenshot of each step in the work folder.
set -euo pipefail

. "$(dirname "$0")/xvfb_road_lib.sh"

width=1200 height=800

if [ "${1:-}" != "--on-display" ]; then
    [ $# -eq 3 ] || fail "usage: $0 <noctaro> <noctaro_raw_photo> <work-folder>"
    program="$1" maker="$2" work="$3"
    prepare_work "$program" "$maker" noctaro_raw_photo
    photo="$work/camera.dng"
    QT_QPA_PLATFORM=offscreen "$maker" "$photo" "$work/developed.tif"
    rerun_on_display de_DE.UTF-8 "$0" "$program" "$photo" "$work"
fi

# ---- On the Xvfb display -------------------------------------------------------
program="$2" photo="$3" work="$4"
target="$work/out/raw.tif"

start_program "$program" "$photo"
find_main_window "$photo"
wait_for 600 "the start with the RAW denoised" started
shot opened
grep -q "^Sensor noise read on the RAW's mosaic: sigma [0-9.]*[1-9]" "$work/console.log" ||
    fail "the RAW's mosaic gave no sensor reading"
grep -q "^Auto denoise step ISO" "$work/console.log" || fail "the automatic denoise took no step"
grep -E "^Sensor noise read|^Auto denoise step" "$work/console.log" | head -12

save_result_tiff "$target" raw
shot saved
info="$(tiffinfo "$target" 2>/dev/null)"
grep -q "Image Width: $width Image Length: $height" <<<"$info" ||
    fail "the saved result is not ${width}x$height: $(grep 'Image Width' <<<"$info")"

before="$(fine_noise "$work/developed.tif")" after="$(fine_noise "$target")"
echo "fine noise: developed $before, result $after"
awk -v b="$before" -v a="$after" 'BEGIN { exit !(a < 0.7 * b) }' ||
    fail "the result ($after) is not clearly less noisy than the development ($before)"
echo "the RAW was developed, denoised with its sensor reading and saved as ${width}x$height"
