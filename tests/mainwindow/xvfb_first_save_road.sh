#!/usr/bin/env bash
# A new user's first save on a real X display: the program starts on a camera
# photo in a fresh home with no remembered folder; the result is saved with
# Ctrl+E, the crop window is accepted with Return and only a bare file name is
# typed into the file dialog. The file must land beside the photo (and nowhere
# else: neither in the root folder nor in the working folder).
#
# Usage: xvfb_first_save_road.sh <noctaro> <noctaro_camera_photo> <work-folder>
set -euo pipefail

. "$(dirname "$0")/xvfb_road_lib.sh"

name="first_result.tiff"
if [ "${1:-}" != "--on-display" ]; then
    [ $# -eq 3 ] || fail "usage: $0 <noctaro> <noctaro_camera_photo> <work-folder>"
    program="$1" maker="$2" work="$3"
    prepare_road "$program" "$maker"
    # The photo lies in a folder of its own, away from the work folder the program starts in.
    mkdir -p "$work/photos" "$work/cwd"
    mv "$photo" "$work/photos/camera.jpg"
    photo="$work/photos/camera.jpg"
    cd "$work/cwd"
    rerun_on_display de_DE.UTF-8 "$0" "$program" "$photo" "$work"
fi

# ---- On the Xvfb display -------------------------------------------------------
program="$2" photo="$3" work="$4"
[ ! -e "/$name" ] || fail "/$name exists before the road: remove it first"
[ ! -e "$work/home/lastsaveformat.ini" ] || fail "the home is not fresh"

start_program "$program" "$photo"
find_main_window "$photo"

focus_main
xdotool key ctrl+e
wait_for 300 "crop window" found_window "^Zuschneiden und Bildtext\$"
keys_to "$found" "crop window" Return
wait_for 300 "crop window closing" gone_window "^Zuschneiden und Bildtext\$"
type_path_into_dialog "Ergebnisbild speichern" "$name" first-save

target="$(dirname "$photo")/$name"
tiff_complete() { [ -s "$target" ] && tiffinfo "$target" >/dev/null 2>&1; }
wait_for 300 "$target beside the photo" tiff_complete
[ ! -e "/$name" ] || fail "the first save also wrote /$name"
[ ! -e "$work/cwd/$name" ] || fail "the first save also wrote into the working folder"
echo "the first save with the bare name $name landed in $(dirname "$target")"
