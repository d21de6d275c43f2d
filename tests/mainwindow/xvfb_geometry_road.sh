#!/usr/bin/env bash
# The geometry-mask editor on a real X display, walked with real clicks and keys:
# the program starts on a camera photo and denoises it by itself; the dock's
# "Experte" button shows the chain, the operator's edit button opens the editor
# over the photo, a click on "add positive shape" draws one, and Escape finishes
# the edit. The editor must answer its caller as a finished edit, and the preview
# must change: the operator now works inside the shape only. The result saved before
# and after the edit shows it: outside the shape the noise is back.
#
# Usage: xvfb_geometry_road.sh <noctaro> <noctaro_camera_photo> <work-folder>
# Set XVFB_ROAD_SHOTS=1 to keep a screenshot of each step in the work folder.
set -euo pipefail

. "$(dirname "$0")/xvfb_road_lib.sh"

if [ "${1:-}" != "--on-display" ]; then
    [ $# -eq 3 ] || fail "usage: $0 <noctaro> <noctaro_camera_photo> <work-folder>"
    program="$1" maker="$2" work="$3"
    prepare_road "$program" "$maker"
    icons="$(cd "$(dirname "$0")/../../resources/icons/silk/16x16" && pwd)"
    for icon in GeometryEdit GeometryAddPositive; do
        [ -f "$icons/$icon.png" ] || fail "no icon at $icons/$icon.png"
    done
    rerun_on_display de_DE.UTF-8 "$0" "$program" "$photo" "$work" "$icons"
fi

# ---- On the Xvfb display -------------------------------------------------------
program="$2" photo="$3" work="$4" icons="$5"
editor_title="Geometrie-Masken bearbeiten"

start_program "$program" "$photo"
find_main_window "$photo"
eval "$(xdotool getwindowgeometry --shell "$main")"
mh=$HEIGHT

# The middle of the preview, between the presets dock on the left and the tool dock
# on the right.
preview() { /usr/bin/import -window root -crop "$((mw / 3))x$((mh / 3))+$((mx + mw / 3))+$((my + mh / 3))" +repage "$1"; }
# Pixels that differ by more than 3 % between two pictures.
differing() { /usr/bin/compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 || true; }
# The preview held still over two looks half a second apart: the automatic denoise is done.
preview_settled() {
    preview "$work/look-a.png"
    sleep 0.5
    preview "$work/look-b.png"
    [ "$(differing "$work/look-a.png" "$work/look-b.png")" = 0 ]
}
wait_for 300 "the program's start (its startup time on the console)" started
wait_for 300 "the preview of the denoised photo" preview_settled
cp "$work/look-b.png" "$work/before.png"
shot denoised
echo "denoised at ${SECONDS}s"
save_result_tiff "$work/out/before.tif" before

# "Experte": the right one of the two mode buttons that head the tool dock; the checked
# one ("Finalisieren", the start mode) is the only wide plain area of its grey there.
strip_w=420
checked_mode_button() {
    /usr/bin/import -window root -crop "${strip_w}x120+$((mx + mw - strip_w))+$((my + 30))" +repage "$work/modes.png"
    read -r bw bh bx by <<<"$(/usr/bin/convert "$work/modes.png" -fill black +opaque "#505050" -fill white \
        -opaque "#505050" -morphology Open Rectangle:12x12 -format "%w %h %X %Y" -trim info: | tr -d '+')"
    [ "${bw:-0}" -ge 60 ]
}
wait_for 300 "the checked mode button at the head of the tool dock" checked_mode_button
echo "mode buttons: ${bw} wide, the checked one at $bx,$by"
xdotool mousemove --sync $((mx + mw - strip_w + bx + bw + 16 + bw / 2)) $((my + 30 + by + bh / 2)) click 1

# The operator's page shows its geometry buttons: the edit button has a pencil icon.
dock_left=$((mx + mw - strip_w)) dock_w=$strip_w
edit_visible() { icon_at "$dock_left" "$((my + 150))" 200 "$((mh - 160))" "$((dock_w - 30)),4" "$icons/GeometryEdit.png"; }
wait_for 300 "the operator's geometry edit button" edit_visible
shot expert
echo "edit button at $icon_x,$icon_y (${SECONDS}s)"
xdotool mousemove --sync $((icon_x + 8)) $((icon_y + 8)) click 1

wait_for 300 "editor \"$editor_title\"" found_window "^$editor_title\$"
editor="$found"
wait_for_keyboard "$editor" "editor \"$editor_title\""
shot editor-open
# The shape buttons sit in the row below the picture, at the editor's foot.
click_icon_in "$X" "$((Y + HEIGHT - 70))" "$WIDTH" 70 "4,60" "$icons/GeometryAddPositive.png" \
    "add-positive-shape button"
shot editor-shape
# The new shape recomputes the operator; Escape finishes the edit once the editor's
# picture holds still and the editor holds the keyboard.
editor_look() { /usr/bin/import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$1"; }
editor_settled() {
    editor_look "$work/editor-a.png"
    sleep 0.5
    editor_look "$work/editor-b.png"
    [ "$(differing "$work/editor-a.png" "$work/editor-b.png")" = 0 ]
}
wait_for 300 "the editor's picture with the shape" editor_settled
keys_to "$editor" "editor \"$editor_title\"" Escape
wait_for 300 "editor closing" gone_window "^$editor_title\$"

editor_finished() { grep -aq 'CGeometryPainter::Show() -> Return value: 1' "$work/console.log"; }
wait_for 300 "the editor's answer" editor_finished
echo "editor finished at ${SECONDS}s"
# The edit recomputes the chain, and the main window takes no Ctrl+E until it is done.
wait_for 300 "the preview with the edited mask" preview_settled
save_result_tiff "$work/out/after.tif" after
shot saved

# The shape sits in the middle of the picture: there the two results agree, in the
# corners the edited one is noisier. Noise is measured as the spread of a corner
# against its own blurred copy.
read -r tw th <<<"$(/usr/bin/identify -format "%w %h" "$work/out/after.tif[0]")"
noise_in() {
    /usr/bin/convert "$1[0]" -crop "$((tw / 8))x$((th / 8))+$2+$3" +repage -colorspace Gray \
        \( +clone -blur 0x2 \) -compose difference -composite -format "%[fx:standard_deviation*1000+mean*1000]" info:
}
corner_before="$(noise_in "$work/out/before.tif" 2 2)"
corner_after="$(noise_in "$work/out/after.tif" 2 2)"
middle_before="$(noise_in "$work/out/before.tif" $((tw / 2 - tw / 16)) $((th / 2 - th / 16)))"
middle_after="$(noise_in "$work/out/after.tif" $((tw / 2 - tw / 16)) $((th / 2 - th / 16)))"
echo "noise in the corner $corner_before -> $corner_after, in the middle $middle_before -> $middle_after"
awk -v b="$corner_before" -v a="$corner_after" 'BEGIN { exit !(a > 1.2 * b) }' ||
    fail "the corner outside the shape is not noisier after the edit"
awk -v b="$middle_before" -v a="$middle_after" 'BEGIN { exit !(a < 1.1 * b) }' ||
    fail "the middle inside the shape lost its denoise"
echo "edited a mask in ${SECONDS}s"
