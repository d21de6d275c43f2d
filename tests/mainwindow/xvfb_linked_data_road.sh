#!/usr/bin/env bash
# A received project whose data folder is a symbolic link to the folder it lies in
# ("proj.noctarodata -> ."), on a real X display with real keys: the program starts
# on a camera photo and saves it as a project (Ctrl+Shift+S, a typed path), which
# gives the received project its file and pixel files. Beside them lie the
# user's own "temp1/", "timeline5/" and "presets3/" with files, which a save that
# followed the link would delete. Opening the received project (Ctrl+O, a typed
# path) is refused in a box naming the link; "Projekt speichern unter" onto the
# same name (the overwrite question answered with its key) is refused with the
# error shown in the progress window. The folder must stay byte for byte.
#
# Usage: xvfb_linked_data_road.sh <noctaro> <noctaro_camera_photo> <work-folder>
# Set XVFB_ROAD_SHOTS=1 to keep a screenshot of each step in the work folder.
set -euo pipefail

. "$(dirname "$0")/xvfb_road_lib.sh"

if [ "${1:-}" != "--on-display" ]; then
    [ $# -eq 3 ] || fail "usage: $0 <noctaro> <noctaro_camera_photo> <work-folder>"
    program="$1" maker="$2" work="$3"
    prepare_road "$program" "$maker"
    continue_icon="$(cd "$(dirname "$0")/../../resources/icons/silk/16x16" && pwd)/ProgressContinue.png"
    [ -f "$continue_icon" ] || fail "no icon of the progress window's button at $continue_icon"
    rerun_on_display de_DE.UTF-8 "$0" "$program" "$photo" "$work" "$continue_icon"
fi

# ---- On the Xvfb display -------------------------------------------------------
program="$2" photo="$3" work="$4" continue_icon="$5"
source_project="$work/out/source.noctaro"
received="$work/received"
project="$received/proj.noctaro"
save_title="Projekt speichern"

# Every entry below a folder with its kind, mode, link target and content hash.
listing() {
    (cd "$1" && find . -printf '%y %m %p -> %l\n' | sort && find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
}
generation_is() { grep -q "^Generation=$1\$" "$2" 2>/dev/null; }

visible() { xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"; }
# Visible windows of the program other than the given ones.
other_windows() {
    local w
    for w in $(xdotool search --onlyvisible --class noctaro 2>/dev/null); do
        case " $* " in *" $w "*) ;; *) echo "$w" ;; esac
    done
}

# Closes the box or window `$1` with Return, sent once it holds the keyboard.
close_with_return() {
    local win="$1"
    box_gone() { ! visible "$win"; }
    keys_to "$win" "window $win" Return
    wait_for 300 "window $win closing" box_gone
}

start_program "$program" "$photo"
find_main_window "$photo"

# 1. A project the program writes itself: its file and pixel files become the received project's.
focus_main
xdotool key ctrl+shift+s
type_path_into_dialog "$save_title" "$source_project" source-save
wait_for 300 "the source project" generation_is 1 "$source_project"

# 2. The received folder: the project file, its pixel files at the top, the data folder
#    a link to "." and the user's own folders under the names a save cleans up.
mkdir -p "$received"
cp "$source_project" "$project"
cp "$work/out/source.noctarodata"/CMap* "$work/out/source.noctarodata"/MWMap* "$received/"
ln -s . "$received/proj.noctarodata"
mkdir -p "$received/temp1" "$received/timeline5/temp0" "$received/presets3"
printf 'the user undo point' >"$received/temp1/undo.dat"
printf '[General]\nundolevel=0\n' >"$received/timeline5/timeline.ini"
printf 'an older undo point' >"$received/timeline5/temp0/undo.dat"
printf '[General]\nName=mine\n' >"$received/presets3/preset.ini"
listing "$received" >"$work/received.before"

# 3. Opened with Ctrl+O and the typed path: refused in a box naming the link.
focus_main
xdotool key ctrl+o
type_path_into_dialog "Projekt laden" "$project" open
wait_for 300 "the box refusing the project" found_window "^Warnung\$"
shot open-refused
close_with_return "$found"
kill -0 "$pid" 2>/dev/null || fail "the program ended after the refused open"
visible "$main" || fail "the main window is gone after the refused open"

# 4. "Projekt speichern unter" onto the received project's own name; the dialog's
#    overwrite question is answered by its key ("y" or "j").
focus_main
shown_before="$(xdotool search --onlyvisible --class noctaro 2>/dev/null | tr '\n' ' ')"
xdotool key ctrl+shift+s
wait_for 300 "file dialog \"$save_title\"" found_window "^$save_title\$"
dialog="$found"
type_to "$dialog" "file dialog \"$save_title\"" "$project"
keys_to "$dialog" "file dialog \"$save_title\"" Return
question_shown() { [ "$(windows_named "^$save_title\$")" -ge 2 ]; }
wait_for 300 "the overwrite question" question_shown
# The question is the smaller of the two windows under that title.
question="" area=0
for w in $(xdotool search --onlyvisible --name "^$save_title\$"); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    if [ -z "$question" ] || [ $((WIDTH * HEIGHT)) -lt "$area" ]; then question="$w" area=$((WIDTH * HEIGHT)); fi
done
shot question
# Its "Yes" button's key: "j" in Qt's German catalogue, which the program loads when installed.
yes_key=y
[ -f "$(qtpaths6 --query QT_INSTALL_TRANSLATIONS 2>/dev/null)/qtbase_de.qm" ] && yes_key=j
keys_to "$question" "the overwrite question" "$yes_key"
question_gone() { ! question_shown; }
wait_for 300 "the overwrite question closing" question_gone
# The dialog goes; the refused save leaves its progress window up with the error
# and a button to go on, found by its icon in the window's bottom strip and clicked.
dialog_gone() { ! visible "$dialog"; }
wait_for 300 "file dialog closing" dialog_gone
progress_shown() { found="$(other_windows $shown_before "$dialog" "$question" | head -1)"; [ -n "$found" ]; }
# A save that went through instead rewrites the project: the checks below then name what it did.
refused_or_saved() { progress_shown || ! generation_is 1 "$project"; }
wait_for 300 "the progress window with the error" refused_or_saved
if generation_is 1 "$project"; then
    shot save-refused
    progress="$found"
    eval "$(xdotool getwindowgeometry --shell "$progress")"
    click_icon_in "$X" "$((Y + HEIGHT - 60))" "$WIDTH" 60 "4,4" "$continue_icon" "the progress window's continue button"
    progress_gone() { ! visible "$progress"; }
    wait_for 300 "the progress window closing" progress_gone
fi
kill -0 "$pid" 2>/dev/null || fail "the program ended after the refused save"

# 5. Nothing in the folder changed: the planted folders and files byte for byte, no new
#    version of the project, no file of the save.
listing "$received" >"$work/received.after"
diff -u "$work/received.before" "$work/received.after" || fail "the save changed the folder the data folder's link points to"
generation_is 1 "$project" || fail "the received project was rewritten"
echo "linked data folder refused on open and on save; $(wc -l <"$work/received.after") lines of the folder unchanged"
