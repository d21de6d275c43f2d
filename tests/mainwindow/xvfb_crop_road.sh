#!/usr/bin/env bash
# The crop window on the result's save road, walked on a real X display with real
# key presses and clicks: the program starts on a camera photo, denoises it, and
# Ctrl+E opens the crop window. There the keyboard picks a screen preset and
# types the aspect 16 : 9 into its two values, a click picks the golden-spiral
# guide, and the keyboard types a caption and presses its background box; a click on "Speichern" goes on, and the file
# dialog gets a typed TIFF path. The written TIFF must have the size the window
# reported for its selection (read by tiffinfo), be 16:9 to the pixel, and carry
# the light caption in its bottom band and nowhere above it.
#
# Usage: xvfb_crop_road.sh <noctaro> <noctaro_camera_photo> <work-folder> [crop-window-shot.png]
# With the fourth argument the crop window is stored as it looks before going on.
set -euo pipefail

. "$(dirname "$0")/xvfb_road_lib.sh"

if [ "${1:-}" != "--on-display" ]; then
    [ $# -eq 3 ] || [ $# -eq 4 ] || fail "usage: $0 <noctaro> <noctaro_camera_photo> <work-folder> [shot.png]"
    program="$1" maker="$2" work="$3" crop_shot="${4:-}"
    prepare_road "$program" "$maker"
    spiral_icon="$(cd "$(dirname "$0")/../.." && pwd)/resources/icons/silk/16x16/CropHelplines_GoldenSpiral.png"
    [ -f "$spiral_icon" ] || fail "no guide icon at $spiral_icon"
    rerun_on_display de_DE.UTF-8 "$0" "$program" "$photo" "$work" "$spiral_icon" "$crop_shot"
fi

# ---- On the Xvfb display -------------------------------------------------------
program="$2" photo="$3" work="$4" spiral_icon="$5" crop_shot="${6:-}"
crop_title="Zuschneiden und Bildtext" dialog_title="Ergebnisbild speichern"
target="$work/out/crop.tif"
caption="Noctaro Road"

start_program "$program" "$photo"
find_main_window "$photo"

focus_main
xdotool key ctrl+e
wait_for 300 "crop window \"$crop_title\"" found_window "^$crop_title\$"
crop="$found"
wait_for_keyboard "$crop" "crop window"
shot crop-open
# The go-on button has the focus (the dialog's default); the focus chain runs through
# the enabled widgets: Abbrechen, the aspect list, its two values (selected on entry),
# the guides, the centre mark, flip X and flip Y (with the spiral), the caption field
# and the background box. The arrow keys move the selection, so the spiral is clicked.
xdotool key Tab Tab
xdotool type --delay 40 "Bildschirm"
xdotool key Tab
xdotool type --delay 60 "16"
xdotool key Tab
xdotool type --delay 60 "9"
click_icon "$crop" "$spiral_icon" 60 4 "golden-spiral button"
wait_for 300 "the keyboard on the crop window" holds_keyboard "$crop"
xdotool key Tab Tab Tab Tab
xdotool type --delay 40 "$caption"
xdotool key Tab space
shot crop-chosen
if [ -n "$crop_shot" ]; then
    sleep 1 # the view repaints after the last key; only the picture waits for it
    /usr/bin/import -window "$crop" "$crop_shot"
fi
eval "$(xdotool getwindowgeometry --shell "$crop")"
# "Speichern" sits left of "Abbrechen" at the bottom right (both 106 x 34).
xdotool mousemove --sync $((X + WIDTH - 190)) $((Y + HEIGHT - 28)) click 1
wait_for 300 "crop window closing" gone_window "^$crop_title\$"
type_path_into_dialog "$dialog_title" "$target" save
tiff_complete() { [ -s "$target" ] && tiffinfo "$target" >/dev/null 2>&1; }
wait_for 300 "$target" tiff_complete

# The window's own report of the selection: "... -> <image w> / <image h> ==> <w> / <h>".
line="$(grep -a 'CCropWindow::Show() -> [0-9]* / [0-9]* ==> ' "$work/console.log" | tail -1)"
[ -n "$line" ] || fail "the crop window reported no selection"
read -r sel_w sel_h <<<"$(sed -E 's/.*==> ([0-9]+) \/ ([0-9]+).*/\1 \2/' <<<"$line")"
read -r tif_w tif_h <<<"$(tiffinfo "$target" 2>/dev/null |
    sed -nE 's/.*Image Width: ([0-9]+) Image Length: ([0-9]+).*/\1 \2/p' | head -1)"
echo "selection ${sel_w}x$sel_h, TIFF ${tif_w}x$tif_h"
[ "$tif_w" = "$sel_w" ] && [ "$tif_h" = "$sel_h" ] || fail "the TIFF is ${tif_w}x$tif_h, the selection ${sel_w}x$sel_h"
# 16:9 within one pixel of height.
diff=$((tif_h * 16 - tif_w * 9))
[ "${diff#-}" -le 16 ] || fail "the TIFF ${tif_w}x$tif_h is not 16:9"
[ "$tif_w" -ge 200 ] || fail "the selection ${tif_w}x$tif_h is not the photo's full width"

# Light pixels (every channel above 75 %): the photo's gradient never has them (red
# and blue add up to full scale, so one stays near half), the caption's letters do.
white_in() {
    /usr/bin/convert "$target[0]" -crop "$1" +repage -separate -evaluate-sequence min \
        -threshold 75% -format '%[fx:round(mean*w*h)]' info:
}
band=$((tif_h / 5))
bottom="$(white_in "${tif_w}x${band}+0+$((tif_h - band))")"
above="$(white_in "${tif_w}x$((tif_h - band))+0+0")"
echo "light pixels: $bottom in the bottom band, $above above it"
[ "$bottom" -ge 30 ] || fail "no caption in the bottom band of $target"
[ "$above" -eq 0 ] || fail "light pixels above the caption band (guides or the box reached the file?)"
echo "cropped 16:9 with a caption in ${SECONDS}s"
