#!/usr/bin/env bash
# Screenshots of the result's save road on a real X display, in German and in
# English: the Xvfb road test (tests/mainwindow/xvfb_save_road.sh) is walked with
# a screenshot after each step (the open "Datei" menu, the crop window with its
# buttons, the file dialog with the typed path, for the menu, the tool-bar
# button and Ctrl+E), and the steps are put side by side in one picture per
# language.
# Usage: scripts/screenshot-saveroad.sh [build-dir]
# Writes <build-dir>/test-output/saveroad-de_DE.png and saveroad-en_US.png; the
# single steps stay in <build-dir>/test-output/saveroad-<lang>/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
program="$build/bin/noctaro"
maker="$build/bin/noctaro_camera_photo"
[ -x "$program" ] || { echo "no program at $program (build the target noctaro)" >&2; exit 1; }
[ -x "$maker" ] || { echo "no photo maker at $maker (build the target noctaro_camera_photo)" >&2; exit 1; }
for lang in de_DE en_US; do
    work="$build/test-output/saveroad-$lang"
    XVFB_ROAD_SHOTS=1 bash "$root/tests/mainwindow/xvfb_save_road.sh" "$program" "$maker" "$lang.UTF-8" "$work"
    shots=()
    for step in menu-open menu-entry menu-crop menu-typed toolbar-crop toolbar-typed ctrl-e-crop ctrl-e-typed; do
        shots+=("$work/$step.png")
    done
    /usr/bin/montage "${shots[@]}" -tile 2x -geometry 800x500+6+6 -background '#202020' \
        "$build/test-output/saveroad-$lang.png"
    echo "saved $build/test-output/saveroad-$lang.png"
done
