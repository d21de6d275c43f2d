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

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if [ "${1:-}" != "--on-display" ]; then
    [ $# -eq 4 ] || fail "usage: $0 <noctaro> <noctaro_camera_photo> <LANG> <work-folder>"
    program="$1" maker="$2" lang="$3" work="$4"
    for tool in xvfb-run Xvfb xdotool exiftool; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
    done
    for tool in /usr/bin/import /usr/bin/compare /usr/bin/convert; do
        [ -x "$tool" ] || fail "$tool is missing (ImageMagick; scripts/install-deps.sh installs it)"
    done
    [ -x "$program" ] || fail "no program at $program (build the target noctaro)"
    [ -x "$maker" ] || fail "no photo maker at $maker (build the target noctaro_camera_photo)"

    rm -rf "$work"
    mkdir -p "$work/home/runtime" "$work/out"
    chmod 700 "$work/home/runtime"
    photo="$work/camera.jpg"
    QT_QPA_PLATFORM=offscreen "$maker" "$photo"
    exiftool -q -overwrite_original -Make=NoctaroTestCam -Model="Road 1" \
        -DateTimeOriginal="2024:05:06 07:08:09" -ISO=3200 "$photo"
    [ "$(exiftool -s3 -Make "$photo")" = NoctaroTestCam ] || fail "the photo has no camera EXIF"
    [ -n "$(exiftool -s3 -ProfileDescription "$photo")" ] || fail "the photo has no ICC profile"

    here="$(cd "$(dirname "$0")" && pwd)"
    icon="$here/../../resources/icons/silk/16x16/saveResultImage.png"
    [ -f "$icon" ] || fail "no tool-bar icon at $icon"
    # Only LANG names the language: the program takes it from the system locale.
    exec env -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LANGUAGE -u DISPLAY -u WAYLAND_DISPLAY \
        HOME="$work/home" XDG_RUNTIME_DIR="$work/home/runtime" LANG="$lang" QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" --on-display "$program" "$photo" "$work" "$icon" "$lang"
fi

# ---- On the Xvfb display -------------------------------------------------------
program="$2" photo="$3" work="$4" icon="$5" lang="$6"
# exiftool (Perl) in the C locale: the test's LANG need not be installed for it.
exif() { LC_ALL=C LANG=C exiftool "$@"; }
case "$lang" in
de_*) crop_title="Zuschneiden und Bildtext" dialog_title="Ergebnisbild speichern" ;;
*) crop_title="Crop and caption" dialog_title="Save result image" ;;
esac

"$program" "$photo" >"$work/console.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT

shot() {
    if [ -n "${XVFB_ROAD_SHOTS:-}" ]; then /usr/bin/import -window root "$work/$1.png"; fi
}

# Polls `cond` until it succeeds; fails after `limit` seconds or when the program ended.
wait_for() {
    local limit="$1" what="$2"
    shift 2
    local end=$((SECONDS + limit))
    until "$@"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            tail -40 "$work/console.log" >&2
            fail "the program ended while waiting for $what"
        fi
        if [ "$SECONDS" -ge "$end" ]; then
            /usr/bin/import -window root "$work/timeout.png" 2>/dev/null || true
            fail "no $what after ${limit}s (screen in $work/timeout.png)"
        fi
        sleep 0.2
    done
}

# The visible top-level window whose title matches the pattern.
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
found_window() {
    found="$(window_named "$1")"
    [ -n "$found" ]
}
gone_window() { [ -z "$(window_named "$1")" ]; }
# Visible windows of the program, popups included.
count_windows() { xdotool search --onlyvisible --class noctaro 2>/dev/null | wc -l; }
more_windows_than() { [ "$(count_windows)" -gt "$1" ]; }

title_pattern="$(basename "$photo" | sed 's/\./\\./g')"
wait_for 300 "main window showing the photo" found_window "$title_pattern"
main="$found"
eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X my=$Y mw=$WIDTH
echo "main window $main at $mx,$my (${WIDTH}x$HEIGHT)"

# Keys go to the main window: the pointer rests on its picture and it takes the focus.
focus_main() {
    xdotool mousemove --sync $((mx + mw / 2)) $((my + 400))
    xdotool windowfocus "$main" 2>/dev/null || true
}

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
    wait_for 120 "crop window \"$crop_title\" ($step)" found_window "^$crop_title\$"
    local crop="$found"
    shot "$step-crop"
    if [ "$how" = click ]; then
        # The go-on button sits left of "Abbrechen" at the bottom right (both at least 106 x 34).
        eval "$(xdotool getwindowgeometry --shell "$crop")"
        xdotool mousemove --sync $((X + WIDTH - 190)) $((Y + HEIGHT - 28)) click 1
    else
        eval "$(xdotool getwindowgeometry --shell "$crop")"
        xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + 10))
        xdotool windowfocus "$crop" 2>/dev/null || true
        xdotool key Return
    fi
    wait_for 60 "crop window closing ($step)" gone_window "^$crop_title\$"
    wait_for 120 "file dialog \"$dialog_title\" ($step)" found_window "^$dialog_title\$"
    local dialog="$found"
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + 10))
    xdotool windowfocus "$dialog" 2>/dev/null || true
    shot "$step-dialog"
    # The name field has the focus and the proposed name: replace it with the path.
    xdotool key ctrl+a
    xdotool type --delay 20 "$target"
    shot "$step-typed"
    xdotool key Return
    wait_for 60 "file dialog closing ($step)" gone_window "^$dialog_title\$"
    wait_for 300 "$target with camera EXIF and ICC profile ($step)" file_checked "$target"
    echo "$step: $target  Make=$(exif -s3 -Make "$target") Model=$(exif -s3 -Model "$target")" \
        "ICC=$(exif -s3 -ProfileDescription "$target") (${SECONDS}s)"
}

# 1. The menu: a click on "Datei", then the keyboard to "Ergebnisbild speichern..." (fourth entry).
focus_main
before="$(count_windows)"
xdotool mousemove --sync $((mx + 20)) $((my + 10)) click 1
wait_for 30 "the Datei menu" more_windows_than "$before"
shot menu-open
xdotool key Down Down Down Down
shot menu-entry
xdotool key Return
answer_and_check return "$work/out/menu.tiff" menu

# 2. The tool-bar button: found on the screen by its picture, then clicked.
focus_main
xdotool mousemove --sync $((mx + mw / 2)) $((my + 400))
/usr/bin/import -window root -crop "${mw}x140+${mx}+${my}" +repage "$work/toolbar.png"
bg="$(/usr/bin/convert "$work/toolbar.png" -format "%[pixel:p{$((mw - 4)),44}]" info:)"
/usr/bin/convert "$icon" -background "$bg" -flatten "$work/icon.png"
match="$(/usr/bin/compare -metric RMSE -subimage-search "$work/toolbar.png" "$work/icon.png" null: 2>&1 || true)"
# "<abs> (<normalised>) @ x,y": the picture must match closely.
read -r score bx by <<<"$(sed -E 's/^[0-9.e+-]+ \(([0-9.e+-]+)\) @ ([0-9]+),([0-9]+).*/\1 \2 \3/' <<<"$match")"
awk -v s="$score" 'BEGIN { exit !(s + 0 < 0.05) }' || fail "no save button on the tool bar (best match: $match)"
echo "tool-bar button at $((mx + bx)),$((my + by)) (match $score)"
xdotool mousemove --sync $((mx + bx + 8)) $((my + by + 8)) click 1
answer_and_check click "$work/out/toolbar.jpg" toolbar

# 3. Ctrl+E on the main window.
focus_main
xdotool key ctrl+e
answer_and_check return "$work/out/ctrl-e.tif" ctrl-e

echo "saved three times in $lang"
