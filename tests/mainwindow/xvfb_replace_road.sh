#!/usr/bin/env bash
# No save replaces a file without the user's yes, walked on a real X display with
# real keys. The program starts on a camera photo in a fresh home:
#  1. Ctrl+E, Return (crop window), Return (the proposed name): a new file lands
#     beside the photo, and the photo stays byte for byte.
#  2. Ctrl+E and the photo's bare name typed: the replace question shows; Return
#     ("Nein", the default) keeps the photo byte for byte and writes nothing.
#  3. The same with "Ja" (Tab, space): the photo is replaced.
#  4. A project saved with Ctrl+Shift+S; saved again under its bare name: Return
#     on the question keeps project and data folder byte for byte, "Ja" replaces them.
#
# Usage: xvfb_replace_road.sh <noctaro> <noctaro_camera_photo> <work-folder>
# Set XVFB_ROAD_SHOTS=1 to keep a screenshot of each step in the work folder.
set -euo pipefail

. "$(dirname "$0")/xvfb_road_lib.sh"

if [ "${1:-}" != "--on-display" ]; then
    [ $# -eq 3 ] || fail "usage: $0 <noctaro> <noctaro_camera_photo> <work-folder>"
    program="$1" maker="$2" work="$3"
    prepare_road "$program" "$maker"
    mkdir -p "$work/photos"
    mv "$photo" "$work/photos/camera.jpg"
    photo="$work/photos/camera.jpg"
    rerun_on_display de_DE.UTF-8 "$0" "$program" "$photo" "$work"
fi

# ---- On the Xvfb display -------------------------------------------------------
program="$2" photo="$3" work="$4"
photos="$(dirname "$photo")"
question="^Datei ersetzen\\?\$"
result_dialog="Ergebnisbild speichern"
project_dialog="Projekt speichern"

sum_of() { md5sum "$1" | cut -d' ' -f1; }
listing() {
    (cd "$1" && find . -printf '%y %m %p -> %l\n' | sort && find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
}
photo_sum="$(sum_of "$photo")"
files_beside() { ls -1 "$photos"; }

# Ctrl+E on the main window and Return in the crop window; the file dialog is then up
# (sets dialog).
open_result_dialog() {
    focus_main
    xdotool key ctrl+e
    wait_for 300 "crop window ($1)" found_window "^Zuschneiden und Bildtext\$"
    keys_to "$found" "crop window ($1)" Return
    wait_for 300 "crop window closing ($1)" gone_window "^Zuschneiden und Bildtext\$"
    wait_for 300 "file dialog ($1)" found_window "^$result_dialog\$"
    dialog="$found"
}

# Types the path into the file dialog and accepts it; the replace question then shows
# (sets asked).
type_and_expect_question() {
    local title="$1" path="$2" step="$3"
    type_to "$dialog" "file dialog \"$title\" ($step)" "$path"
    keys_to "$dialog" "file dialog \"$title\" ($step)" Return
    wait_for 300 "file dialog closing ($step)" gone_window "^$title\$"
    wait_for 300 "the replace question ($step)" found_window "$question"
    asked="$found"
    shot "$step-question"
}

# Answers the question: "Nein" is the default (Return); "Ja" is one Tab away (space presses it).
answer_question() {
    if [ "$1" = yes ]; then
        keys_to "$asked" "the replace question" Tab space
    else
        keys_to "$asked" "the replace question" Return
    fi
    wait_for 300 "the question closing" gone_window "$question"
}

start_program "$program" "$photo"
find_main_window "$photo"

# 1. The defaults: the proposed name is a free one beside the photo.
open_result_dialog defaults
shot defaults-dialog
keys_to "$dialog" "file dialog (defaults)" Return
wait_for 300 "file dialog closing (defaults)" gone_window "^$result_dialog\$"
new_file_complete() {
    new="$(files_beside | grep -vx camera.jpg | head -1)"
    [ -n "$new" ] && /usr/bin/convert "$photos/$new" info: >/dev/null 2>&1
}
wait_for 300 "a new file beside the photo" new_file_complete
[ "$(sum_of "$photo")" = "$photo_sum" ] || fail "saving with the defaults changed the photo"
[ "$(files_beside | wc -l)" -eq 2 ] || fail "more than one file was written: $(files_beside | tr '\n' ' ')"
echo "1. the defaults wrote $new beside the photo; the photo is unchanged"
rm -f "$photos/$new"

# 2. The photo's bare name: asked, Return ("Nein") keeps it.
open_result_dialog bare-no
type_and_expect_question "$result_dialog" "$photos/camera" bare-no
answer_question no
[ "$(sum_of "$photo")" = "$photo_sum" ] || fail "\"Nein\" changed the photo"
[ "$(files_beside)" = camera.jpg ] || fail "\"Nein\" wrote a file: $(files_beside | tr '\n' ' ')"
echo "2. the bare name was asked about; \"Nein\" kept the photo byte for byte"

# 3. The same with "Ja": the photo is replaced by the result.
open_result_dialog bare-yes
type_and_expect_question "$result_dialog" "$photos/camera" bare-yes
answer_question yes
replaced() { [ "$(sum_of "$photo")" != "$photo_sum" ] && /usr/bin/convert "$photo" info: >/dev/null 2>&1; }
wait_for 300 "the photo replaced after \"Ja\"" replaced
echo "3. \"Ja\" replaced the photo"

# 4. A project, then saved again under its bare name.
project="$work/out/kept.noctaro"
data="$work/out/kept.noctarodata"
generation_is() { grep -q "^Generation=$1\$" "$project" 2>/dev/null; }
focus_main
xdotool key ctrl+shift+s
type_path_into_dialog "$project_dialog" "$project" project-first
wait_for 300 "the project's first version" generation_is 1
listing "$work/out" >"$work/project.before"

focus_main
xdotool key ctrl+shift+s
wait_for 300 "file dialog ($project_dialog, bare-no)" found_window "^$project_dialog\$"
dialog="$found"
type_and_expect_question "$project_dialog" "$work/out/kept" project-no
answer_question no
listing "$work/out" >"$work/project.after"
diff -u "$work/project.before" "$work/project.after" || fail "\"Nein\" changed the project or its data folder"
echo "4. the project's bare name was asked about; \"Nein\" kept $(wc -l <"$work/project.after") lines byte for byte"

focus_main
xdotool key ctrl+shift+s
wait_for 300 "file dialog ($project_dialog, bare-yes)" found_window "^$project_dialog\$"
dialog="$found"
type_and_expect_question "$project_dialog" "$work/out/kept" project-yes
answer_question yes
wait_for 300 "the project's second version after \"Ja\"" generation_is 2
[ -d "$data" ] || fail "the data folder is missing after the second save"
echo "5. \"Ja\" replaced the project"
