#!/usr/bin/env bash
# Damaged Photoshop files opened on a real X display with real clicks and keys: the
# program starts on a camera photo, then each of two PSDs whose PackBits rows lie
# (row lengths of 65535; runs of 128 bytes in 8-byte rows, which crashed the decoder)
# and one whose EXIF resource claims 65535 entries (which crashes the decoder process)
# is opened through "Datei" > "noctaro Einzelbild laden..." with its path typed into
# the file dialog. Each must be refused in a box ("Die Datei kann nicht geöffnet
# werden: <file>: Bilddaten sind beschädigt oder unvollständig") that Return closes;
# the program keeps running with the photo open.
#
# Usage: xvfb_damaged_psd_road.sh <noctaro> <noctaro_camera_photo> <work-folder>
set -euo pipefail

. "$(dirname "$0")/xvfb_road_lib.sh"

if [ "${1:-}" != "--on-display" ]; then
    [ $# -eq 3 ] || fail "usage: $0 <noctaro> <noctaro_camera_photo> <work-folder>"
    program="$1" maker="$2" work="$3"
    prepare_road "$program" "$maker"
    # The inputs of the crashes, as the fuzz regressions keep them.
    regressions="$(cd "$(dirname "$0")/../../fuzz/regressions/imageload" && pwd)"
    for name in psd-packbits-counts-that-lie psd-packbits-run-past-row psd-exif-ifd-65535-entries; do
        # Without the comment lines and the target's leading extension byte.
        hex="$(grep -v '^#' "$regressions/$name.hex" | tr -d ' \n')"
        printf "$(sed 's/../\\x&/g' <<<"${hex:2}")" >"$work/out/$name.psd"
    done
    rerun_on_display de_DE.UTF-8 "$0" "$program" "$photo" "$work"
fi

# ---- On the Xvfb display -------------------------------------------------------
program="$2" photo="$3" work="$4"

start_program "$program" "$photo"
find_main_window "$photo"

# Its title, matched up to its umlaut (X may hold the name in another encoding).
box_title="Datei kann nicht ge"
for name in psd-packbits-counts-that-lie psd-packbits-run-past-row psd-exif-ifd-65535-entries; do
    file="$work/out/$name.psd"
    # "Datei" opened by a click, its second entry chosen with the keys.
    open_menu $((mx + 20)) $((my + 10)) Datei
    xdotool key Down Down Return
    type_path_into_dialog "noctaro Einzelbild laden" "$file" "$name"
    # The box is a window of its own, found by its title: a count of windows also
    # counts the menu or the dialog while they go.
    wait_for 300 "the refusal box ($name)" found_window "^$box_title"
    box="$found"
    shot "$name-box"
    # The box's text is checked by the offscreen table (DocumentsDamaged, ImageGateTest); here
    # the program must survive the file and refuse it in a box that the keyboard closes.
    # The box holds the keyboard before Return: a key sent while the focus still goes
    # to the box would reach the main window.
    keys_to "$box" "the refusal box ($name)" Return
    wait_for 300 "the box closing ($name)" gone_window "^$box_title"
    kill -0 "$pid" 2>/dev/null || fail "the program ended after $name.psd"
    [ -n "$(window_named "$(basename "$photo" | sed 's/\./\\./g')")" ] || fail "the photo's window is gone after $name.psd"
    echo "$name.psd refused in a box"
done
echo "every damaged PSD refused in ${SECONDS}s"
