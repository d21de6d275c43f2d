#!/usr/bin/env bash
# Damaged pictures opened on a real X display with real keys: a baseline photo cut
# to a third, a progressive photo cut at 300 kB, a 16-bit PNG cut in half, and five
# damaged TIFFs (a strip cut off, LZW, Deflate and JPEG strips of garbage, a strip
# byte count of a gigabyte). Each is opened on the command line (the program started
# on it) and through "Datei" > "noctaro Einzelbild laden..." with its path typed into
# the file dialog. A picture that opens with parts missing must bring up the box
# "Bilddaten beschädigt" and then show in the main window; the cut PNG, which no
# decoder can read, the refusal box "Datei kann nicht geöffnet werden". A series of
# a sound TIFF and two damaged ones on the command line gives one box. Return closes
# every box, and the program goes on. The boxes' texts are checked offscreen
# (DocumentsDamaged); here they must come up on the screen.
#
# Usage: xvfb_damaged_pictures_road.sh <noctaro> <noctaro_camera_photo> <noctaro_damaged_files> <work-folder>
set -euo pipefail

. "$(dirname "$0")/xvfb_road_lib.sh"

opened_files=("cut to a third.jpg" "cut progressive.jpg" "strip past the end.tif" "lzw garbage.tif"
    "deflate garbage.tif" "jpeg garbage.tif" "huge strip byte count.tif")
refused_files=("cut 16 bit.png")

if [ "${1:-}" != "--on-display" ]; then
    [ $# -eq 4 ] || fail "usage: $0 <noctaro> <noctaro_camera_photo> <noctaro_damaged_files> <work-folder>"
    program="$1" maker="$2" damaged="$3" work="$4"
    [ -x "$damaged" ] || fail "no file maker at $damaged (build the target noctaro_damaged_files)"
    prepare_road "$program" "$maker"
    # The maker's library warnings on the damaged files would fill the test's output.
    "$damaged" "$work/out" >"$work/maker.log" 2>&1 || fail "the file maker failed (see $work/maker.log)"
    for name in "${opened_files[@]}" "${refused_files[@]}" ganz.tif; do
        [ -s "$work/out/$name" ] || fail "the maker wrote no $name"
    done
    rerun_on_display de_DE.UTF-8 "$0" "$program" "$photo" "$work"
fi

# ---- On the Xvfb display -------------------------------------------------------
program="$2" photo="$3" work="$4"

# Box titles, matched up to their umlauts (X may hold the names in another encoding).
damaged_title="^Bilddaten besch"
refused_title="^Datei kann nicht ge"
# The question to save the document before: a box without a title of its own, which
# X then names after the program (a name xdotool's search does not match). Menus and
# tool tips carry that name too: they are popups, the question is a window.
save_question_up() {
    local w popups
    popups=" $(popup_windows | tr '\n' ' ') "
    for w in $(xdotool search --onlyvisible --class noctaro 2>/dev/null); do
        if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = noctaro ] && [[ "$popups" != *" $w "* ]]; then
            found="$w"
            return 0
        fi
    done
    return 1
}
# The main window's title ends with the open document's path.
main_title() { printf '^Noctaro .* - %s$' "$(sed 's/[].[*^$()+?{}|\\]/\\&/g' <<<"$1")"; }
count_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }

# Waits for the box titled $1 and closes it with Return once it holds the keyboard.
close_box() {
    local title="$1" step="$2" box
    wait_for 300 "the box \"$title\" ($step)" found_window "$title"
    box="$found"
    shot "$step-box"
    box_gone() { gone_window "$title"; }
    keys_to "$box" "the box \"$title\" ($step)" Return
    wait_for 300 "the box closing ($step)" box_gone
}

# start_program for several files (a series); its console goes to the same log.
start_program_on() {
    local program="$1"
    shift
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        stdbuf -oL "$program" "$@" >"$work/console.log" 2>&1 &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
}

stop_program() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# ---- The command line: the program started on each file ------------------------
for name in "${opened_files[@]}" "${refused_files[@]}"; do
    file="$work/out/$name"
    start_program "$program" "$file"
    if [[ " ${refused_files[*]} " == *" $name "* ]]; then
        close_box "$refused_title" "command line: $name"
        # The program comes up with no document: its window names no file.
        wait_for 300 "the main window after $name" found_window "^Noctaro "
        [ "$(count_named "$(main_title "$file")")" -eq 0 ] || fail "$name opened although it was refused"
        echo "command line: $name refused in a box"
    else
        close_box "$damaged_title" "command line: $name"
        wait_for 300 "the main window showing $name" found_window "$(main_title "$file")"
        [ "$(count_named "$refused_title")" -eq 0 ] || fail "$name was also refused"
        echo "command line: $name opened and named in a box"
    fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended after $name"
    stop_program
done

# ---- A series on the command line: one box for both damaged files --------------
start_program_on "$program" "$work/out/ganz.tif" "$work/out/lzw garbage.tif" "$work/out/huge strip byte count.tif"
wait_for 300 "the box for the series" found_window "$damaged_title"
[ "$(count_named "$damaged_title")" -eq 1 ] || fail "the series brought up more than one box"
close_box "$damaged_title" "command line: series"
wait_for 300 "the main window after the series" found_window "^Noctaro "
[ "$(count_named "$damaged_title")" -eq 0 ] || fail "a second box came up for the series"
kill -0 "$pid" 2>/dev/null || fail "the program ended after the series"
echo "command line: the series opened and was named in one box"
stop_program

# ---- The menu: each file opened over the document before it -------------------
start_program "$program" "$photo"
find_main_window "$photo"
current="$photo"
for name in "${opened_files[@]}" "${refused_files[@]}"; do
    file="$work/out/$name"
    # "Datei" opened by a click, its second entry chosen with the keys.
    open_menu $((mx + 20)) $((my + 10)) "Datei ($name)"
    xdotool key Down Down Return
    type_path_into_dialog "noctaro Einzelbild laden" "$file" "menu: $name"
    # The document before it was denoised: the question to save it comes first, and
    # is answered "Nein" (the focus starts on "Ja", Tab moves it on).
    expected="$damaged_title"
    if [[ " ${refused_files[*]} " == *" $name "* ]]; then expected="$refused_title"; fi
    box_or_question() { found_window "$expected" || save_question_up; }
    wait_for 300 "the box or the save question (menu: $name)" box_or_question
    if save_question_up; then
        keys_to "$found" "the save question (menu: $name)" Tab space
        echo "menu: the document before $name was not saved"
    fi
    if [[ " ${refused_files[*]} " == *" $name "* ]]; then
        close_box "$refused_title" "menu: $name"
        # The document before it stays open (its window may be unmapped a moment while
        # the box closes: waited for, not looked up once).
        wait_for 300 "the document before $name, still open" found_window "$(main_title "$current")"
        echo "menu: $name refused in a box, $(basename "$current") still open"
    else
        close_box "$damaged_title" "menu: $name"
        wait_for 300 "the main window showing $name" found_window "$(main_title "$file")"
        current="$file"
        echo "menu: $name opened and named in a box"
    fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended after $name"
    wait_for 300 "the main window (menu: $name)" found_window "^Noctaro "
    main="$found"
done
echo "every damaged picture named on the screen in ${SECONDS}s"
