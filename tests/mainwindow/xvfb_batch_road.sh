#!/usr/bin/env bash
# The batch run walked on a real X display with real clicks and key presses: a
# click opens the "Datei" menu, the keyboard picks "Stapelverarbeitung...", a click
# confirms the image-preparation window, and in the batch dialog the source and
# target folders are typed and "Starten" is clicked. The folder holds two camera
# photos with their own maker and resolution and one file that is no picture.
# Each photo must end as a TIFF in the target carrying its own master's camera
# maker and resolution (read by exiftool), nothing else may be written, and no
# source file may change.
#
# Usage: xvfb_batch_road.sh <noctaro> <noctaro_camera_photo> <work-folder>
set -euo pipefail

. "$(dirname "$0")/xvfb_road_lib.sh"

if [ "${1:-}" != "--on-display" ]; then
    [ $# -eq 3 ] || fail "usage: $0 <noctaro> <noctaro_camera_photo> <work-folder>"
    program="$1" maker="$2" work="$3"
    prepare_road "$program" "$maker"
    mkdir -p "$work/source" "$work/out/batch"
    cp "$photo" "$work/source/Abend.jpg"
    exiftool -q -overwrite_original -XResolution=240 -YResolution=240 -ResolutionUnit=inches "$work/source/Abend.jpg"
    QT_QPA_PLATFORM=offscreen "$maker" "$work/source/Morgen.jpg" 720 480
    exiftool -q -overwrite_original -Make=ZweiteKamera -Model="Road 2" -XResolution=150 -YResolution=150 \
        -ResolutionUnit=inches "$work/source/Morgen.jpg"
    echo "no picture in here" >"$work/source/kaputt.jpg"
    (cd "$work/source" && sha256sum -- * >"$work/source.sha256")
    rerun_on_display de_DE.UTF-8 "$0" "$program" "$photo" "$work"
fi

# ---- On the Xvfb display -------------------------------------------------------
program="$2" photo="$3" work="$4"
source_dir="$work/source" target="$work/out/batch"

start_program "$program" "$photo"
find_main_window "$photo"

# The menu bar's first title, "Datei", sits at the window's top left; the keyboard walks
# its entries: "Startseite", "noctaro Einzelbild laden...", "Bilddaten-Browser...",
# "Stapelverarbeitung..." (the separator is skipped).
windows_before="$(count_windows)"
xdotool mousemove --sync $((mx + 22)) $((my + 10)) click 1
wait_for 60 "the \"Datei\" menu" more_windows_than "$windows_before"
shot menu-open
xdotool key Down Down Down Down Return

# The image-preparation window is always shown first; its go-on button is bottom right.
wait_for 120 "image-preparation window" found_window "^Bildvorbereitung noctaro\$"
raw="$found"
focus_window "$raw"
shot raw-open
click_icon "$raw" "$(cd "$(dirname "$0")/../.." && pwd)/resources/icons/silk/16x16/Continue.png" "$HEIGHT" \
    "$((WIDTH - 4)),$((HEIGHT - 4))" "image-preparation go-on button"
wait_for 60 "image-preparation window closing" gone_window "^Bildvorbereitung noctaro\$"

# The batch dialog opens with the source folder's field focused.
wait_for 120 "batch dialog" found_window "^Stapelverarbeitung\$"
batch="$found"
focus_window "$batch"
xdotool type --delay 20 "$source_dir"
xdotool key Return
# Tab moves from the source field past its "..." button and the subfolder box to the target field.
xdotool key Tab Tab Tab
xdotool type --delay 20 "$target"
shot batch-typed
# "Starten" is the rightmost of the bottom buttons (106 x 34); a start during the scan
# begins the run once the scan has ended.
eval "$(xdotool getwindowgeometry --shell "$batch")"
xdotool mousemove --sync $((X + WIDTH - 64)) $((Y + HEIGHT - 28)) click 1

outputs_complete() {
    local n=0 f
    for f in "$target"/*.tif; do
        [ -s "$f" ] && tiffinfo "$f" >/dev/null 2>&1 && n=$((n + 1))
    done
    [ "$n" -eq 2 ]
}
wait_for 600 "two TIFFs in $target" outputs_complete
shot batch-done

# Each output carries its own master's camera maker and resolution.
for pair in "Abend:NoctaroTestCam:240:960" "Morgen:ZweiteKamera:150:720"; do
    IFS=: read -r name make dpi width <<<"$pair"
    out="$target/${name}_jpg.tif"
    [ -f "$out" ] || fail "no output $out (found: $(ls "$target"))"
    got_make="$(exiftool -s3 -Make "$out")"
    got_dpi="$(exiftool -s3 -XResolution "$out")"
    got_width="$(exiftool -s3 -ImageWidth "$out")"
    echo "$out: $got_make, $got_dpi dpi, $got_width wide"
    [ "$got_make" = "$make" ] || fail "$out carries the maker '$got_make', its master '$make'"
    [ "$got_dpi" = "$dpi" ] || fail "$out has $got_dpi dpi, its master $dpi"
    [ "$got_width" = "$width" ] || fail "$out is $got_width wide, its master $width"
done
[ "$(find "$target" -type f | wc -l)" -eq 2 ] || fail "more than the two outputs in $target: $(ls "$target")"
(cd "$source_dir" && sha256sum --quiet -c "$work/source.sha256") || fail "a source file changed"
[ "$(find "$source_dir" -type f | wc -l)" -eq 3 ] || fail "something was written beside the sources"
echo "two photos denoised into $target in ${SECONDS}s"
