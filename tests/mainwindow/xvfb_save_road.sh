#!/usr/bin/env bash
# The result's save road on a real X display, walked with real key presses and
# clicks: the program starts on a camera photo (EXIF and an ICC profile) given on
# its command line, in a fresh home, on its own Xvfb screen, in the language of
# LANG; the result is saved three times: through the "Datei" menu, through the
# tool-bar button and with Ctrl+E. Each time the crop window is answered
# (Return or its go-on button) and the file dialog gets a typed path; every
# written file must hold the camera's Make and Model and an ICC profile
# (exiftool).
#
# Usage: xvfb_save_road.sh <noctaro> <noctaro_camera_photo> <LANG> <work-folder>
# Set XVFB_ROAD_SHOTS=1 to keep a screenshot of each step in the work folder.
set -euo pipefail

. "$(dirname "$0")/xvfb_road_lib.sh"

if [ "${1:-}" != "--on-display" ]; then
    [ $# -eq 4 ] || fail "usage: $0 <noctaro> <noctaro_camera_photo> <LANG> <work-folder>"
    program="$1" maker="$2" lang="$3" work="$4"
    prepare_road "$program" "$maker"

    here="$(cd "$(dirname "$0")" && pwd)"
    icon="$here/../../resources/icons/silk/16x16/saveResultImage.png"
    [ -f "$icon" ] || fail "no tool-bar icon at $icon"
    rerun_on_display "$lang" "$0" "$program" "$photo" "$work" "$icon" "$lang"
fi

# ---- On the Xvfb display -------------------------------------------------------
program="$2" photo="$3" work="$4" icon="$5" lang="$6"
# exiftool (Perl) in the C locale: the test's LANG need not be installed for it.
exif() { LC_ALL=C LANG=C exiftool "$@"; }
case "$lang" in
de_*) crop_title="Zuschneiden und Bildtext" dialog_title="Ergebnisbild speichern" ;;
*) crop_title="Crop and caption" dialog_title="Save result image" ;;
esac

start_program "$program" "$photo"
find_main_window "$photo"

# The file has the camera's Make and Model and an ICC profile.
file_checked() {
    local f="$1"
    [ -s "$f" ] || return 1
    [ "$(exif -s3 -Make "$f" 2>/dev/null)" = NoctaroTestCam ] || return 1
    [ "$(exif -s3 -Model "$f" 2>/dev/null)" = "Road 1" ] || return 1
    [ -n "$(exif -s3 -ProfileDescription "$f" 2>/dev/null)" ]
}

# Answers the crop window ("return" or "click" on its go-on button), then types
# the path into the file dialog and accepts it; waits until the file is complete.
answer_and_check() {
    local how="$1" target="$2" step="$3"
    wait_for 300 "crop window \"$crop_title\" ($step)" found_window "^$crop_title\$"
    local crop="$found"
    shot "$step-crop"
    if [ "$how" = click ]; then
        # The go-on button sits left of "Abbrechen" at the bottom right (both at least 106 x 34).
        wait_for 300 "crop window painted ($step)" window_painted "$crop"
        eval "$(xdotool getwindowgeometry --shell "$crop")"
        xdotool mousemove --sync $((X + WIDTH - 190)) $((Y + HEIGHT - 28)) click 1
    else
        keys_to "$crop" "crop window ($step)" Return
    fi
    wait_for 300 "crop window closing ($step)" gone_window "^$crop_title\$"
    type_path_into_dialog "$dialog_title" "$target" "$step"
    wait_for 300 "$target with camera EXIF and ICC profile ($step)" file_checked "$target"
    echo "$step: $target  Make=$(exif -s3 -Make "$target") Model=$(exif -s3 -Model "$target")" \
        "ICC=$(exif -s3 -ProfileDescription "$target") (${SECONDS}s)"
}

# 1. The menu: a click on "Datei", then the keyboard to "Ergebnisbild speichern..." (fourth entry).
open_menu $((mx + 20)) $((my + 10)) Datei
shot menu-open
xdotool key Down Down Down Down
shot menu-entry
xdotool key Return
answer_and_check return "$work/out/menu.tiff" menu

# 2. The tool-bar button: found on the screen by its picture, then clicked.
focus_main
xdotool mousemove --sync $((mx + mw / 2)) $((my + 400))
click_icon "$main" "$icon" 140 44 "save button on the tool bar"
answer_and_check click "$work/out/toolbar.jpg" toolbar

# 3. Ctrl+E on the main window.
focus_main
xdotool key ctrl+e
answer_and_check return "$work/out/ctrl-e.tif" ctrl-e

echo "saved three times in $lang"
