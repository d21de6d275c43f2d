#!/usr/bin/env bash
# A hostile project saved under its own name on a real X display, with real key
# presses: the program starts on a camera photo, the project is saved with
# Ctrl+Shift+S and a typed path; then its data folder gets a symbolic link
# "timeline7 -> ../sibling" to a folder beside it, as a received project may
# hold, and the project is saved once more onto the same name (the overwrite
# question answered with its key). The sibling folder must stay byte for byte,
# the link must be gone and the new version complete.
#
# Usage: xvfb_project_road.sh <noctaro> <noctaro_camera_photo> <work-folder>
# Set XVFB_ROAD_SHOTS=1 to keep a screenshot of each step in the work folder.
set -euo pipefail

. "$(dirname "$0")/xvfb_road_lib.sh"

if [ "${1:-}" != "--on-display" ]; then
    [ $# -eq 3 ] || fail "usage: $0 <noctaro> <noctaro_camera_photo> <work-folder>"
    program="$1" maker="$2" work="$3"
    prepare_road "$program" "$maker"
    rerun_on_display de_DE.UTF-8 "$0" "$program" "$photo" "$work"
fi

# ---- On the Xvfb display -------------------------------------------------------
program="$2" photo="$3" work="$4"
project="$work/out/hostile.noctaro"
data="$work/out/hostile.noctarodata"
sibling="$work/out/sibling"
dialog_title="Projekt speichern"

# Every entry below a folder with its kind, mode, link target and content hash.
listing() {
    (cd "$1" && find . -printf '%y %m %p -> %l\n' | sort && find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
}
generation_is() { grep -q "^Generation=$1\$" "$project" 2>/dev/null; }

start_program "$program" "$photo"
find_main_window "$photo"

# 1. The project is made: Ctrl+Shift+S, the path typed into the dialog.
focus_main
xdotool key ctrl+shift+s
type_path_into_dialog "$dialog_title" "$project" first-save
wait_for 300 "the project's first version" generation_is 1
echo "saved: $(ls "$data" | tr '\n' ' ')"

# 2. What a received project may hold: a link out of its data folder to a folder beside it.
mkdir -p "$sibling/sub"
printf 'photo' >"$sibling/IMG_0001.jpg"
printf 'notes' >"$sibling/sub/notes.txt"
ln -s ../sibling "$data/timeline7"
listing "$sibling" >"$work/sibling.before"

# 3. Saved onto its own name: the dialog's overwrite question is answered by its key:
# "j" in Qt's German catalogue, "y" where the program reports that catalogue missing.
focus_main
xdotool key ctrl+shift+s
wait_for 300 "file dialog \"$dialog_title\"" found_window "^$dialog_title\$"
dialog="$found"
type_to "$dialog" "file dialog \"$dialog_title\"" "$project"
keys_to "$dialog" "file dialog \"$dialog_title\"" Return
question_shown() { [ "$(windows_named "^$dialog_title\$")" -ge 2 ]; }
wait_for 300 "the overwrite question" question_shown
# The question is the smaller of the two windows under that title.
question="" area=0
for w in $(xdotool search --onlyvisible --name "^$dialog_title\$"); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    if [ -z "$question" ] || [ $((WIDTH * HEIGHT)) -lt "$area" ]; then question="$w" area=$((WIDTH * HEIGHT)); fi
done
yes_key=j
if grep -aq '^Qt translations not found' "$work/console.log"; then yes_key=y; fi
shot question
keys_to "$question" "the overwrite question" "$yes_key"
wait_for 300 "file dialog closing" gone_window "^$dialog_title\$"
wait_for 300 "the project's second version" generation_is 2

# 4. The sibling folder is as it was; the link itself is gone; the new version is whole.
listing "$sibling" >"$work/sibling.after"
diff -u "$work/sibling.before" "$work/sibling.after" || fail "the folder beside the project changed"
[ ! -L "$data/timeline7" ] || fail "the link timeline7 is still in the data folder"
ls "$data"/CMap0000.g2.dat >/dev/null || fail "the second version's pixel file is missing"
echo "hostile project saved twice; $(wc -l <"$work/sibling.after") lines of the sibling folder unchanged"
