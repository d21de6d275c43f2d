# Shared steps of the roads walked on a real X display (Xvfb) with xdotool:
# the camera photo they open, the program's start, waiting for windows, the
# main window's focus, a button found by its icon and the typed path of the
# file dialog. Sourced by the road scripts; they set $work (and $pid once the
# program runs).

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb-display.sh"

# A command that fails outside a check (set -e) names itself before the road ends,
# so that a road never stops without a word.
set -E
trap 'road_rc=$?; echo "FAIL: line $LINENO of ${0##*/}: \"$BASH_COMMAND\" exited with $road_rc" >&2' ERR

fail() {
    echo "FAIL: $*" >&2
    # The display server's own words, for a road that lost its screen.
    if [ -n "${work:-}" ] && [ -s "$work/xvfb.log" ]; then tail -20 "$work/xvfb.log" >&2; fi
    exit 1
}

# Fails unless every named tool is on the PATH.
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
    done
}

# Checks the tools, the program and the photo maker (`maker_target` names its
# build target), and makes a fresh work folder ($work/home, $work/out).
prepare_work() {
    local program="$1" maker="$2" maker_target="$3" tool
    need_tools Xvfb xdotool exiftool tiffinfo
    for tool in /usr/bin/import /usr/bin/compare /usr/bin/convert; do
        [ -x "$tool" ] || fail "$tool is missing (ImageMagick; scripts/install-deps.sh installs it)"
    done
    [ -x "$program" ] || fail "no program at $program (build the target noctaro)"
    [ -x "$maker" ] || fail "no photo maker at $maker (build the target $maker_target)"
    rm -rf "$work"
    mkdir -p "$work/home/runtime" "$work/out"
    chmod 700 "$work/home/runtime"
}

# prepare_work, then writes the camera photo $work/camera.jpg (a noisy gradient, an
# ICC profile, then the camera's EXIF); optional third and fourth arguments give
# its width and height (960 x 640 without).
prepare_road() {
    local program="$1" maker="$2" size=("${@:3:2}")
    prepare_work "$program" "$maker" noctaro_camera_photo
    photo="$work/camera.jpg"
    QT_QPA_PLATFORM=offscreen "$maker" "$photo" "${size[@]}"
    exiftool -q -overwrite_original -Make=NoctaroTestCam -Model="Road 1" \
        -DateTimeOriginal="2024:05:06 07:08:09" -ISO=3200 "$photo"
    [ "$(exiftool -s3 -Make "$photo")" = NoctaroTestCam ] || fail "the photo has no camera EXIF"
    [ -n "$(exiftool -s3 -ProfileDescription "$photo")" ] || fail "the photo has no ICC profile"
}

# Runs the rest of the calling script on its own Xvfb screen in a fresh home; only
# LANG names the language, the program takes it from the system locale.
rerun_on_display() {
    local lang="$1" script="$2"
    shift 2
    local rc=0
    with_xvfb 1600x1000x24 "$work/xvfb.log" \
        env -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LANGUAGE -u WAYLAND_DISPLAY \
        HOME="$work/home" XDG_RUNTIME_DIR="$work/home/runtime" LANG="$lang" QT_QPA_PLATFORM=xcb \
        bash "$script" --on-display "$@" || rc=$?
    exit "$rc"
}

# The mean absolute difference of a picture's grey from its 3 x 3 median (0..1): its fine noise.
fine_noise() {
    /usr/bin/convert "$1" -colorspace Gray -depth 16 \( +clone -statistic Median 3x3 \) \
        -compose Difference -composite -format "%[fx:mean]" info:
}

# The photo on the command line has been opened and denoised once the start is reported.
started() { grep -aq "^Startup-Time:" "$work/console.log"; }

# Starts the program on the photo (console in $work/console.log, line by line, so a
# road can wait for a line); it is ended when the script ends. stdbuf preloads its
# library ahead of a sanitizer build's runtime, which that runtime refuses unless told.
start_program() {
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        stdbuf -oL "$1" "$2" >"$work/console.log" 2>&1 &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
}

shot() {
    if [ -n "${XVFB_ROAD_SHOTS:-}" ]; then /usr/bin/import -window root "$work/$1.png"; fi
}

# Polls `cond` until it succeeds; fails after `limit` seconds or when the program ended.
# The limit only bounds a road that went wrong: every wait is for a state.
wait_for() {
    local limit="$1" what="$2"
    shift 2
    local end=$((SECONDS + limit))
    until "$@"; do
        if [ -n "${pid:-}" ] && ! kill -0 "$pid" 2>/dev/null; then
            tail -40 "$work/console.log" >&2
            fail "the program ended while waiting for $what"
        fi
        if [ "$SECONDS" -ge "$end" ]; then
            /usr/bin/import -window root "$work/timeout.png" 2>/dev/null || true
            echo "windows on the screen:" >&2
            list_windows >&2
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
# How many visible windows carry a title matching the pattern (a dialog and its question).
windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
# Visible windows of the program, popups included.
count_windows() { xdotool search --onlyvisible --class noctaro 2>/dev/null | wc -l; }
more_windows_than() { [ "$(count_windows)" -gt "$1" ]; }
# Each visible window of the program with its geometry and title, for a failed wait.
list_windows() {
    local w
    for w in $(xdotool search --onlyvisible --class noctaro 2>/dev/null); do
        echo "  $w $(xdotool getwindowgeometry "$w" 2>/dev/null | tr -s ' \n' ' ') \"$(xdotool getwindowname "$w" 2>/dev/null)\""
    done
    echo "  keyboard on $(focused_window)"
}

# Visible popups of the program (menus, completion lists, tool tips): the X server
# places them itself (override-redirect), unlike its windows.
popup_windows() {
    local w
    for w in $(xdotool search --onlyvisible --class noctaro 2>/dev/null); do
        LC_ALL=C xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$w"
    done
    return 0
}
# A popup whose top left lies in the box <left> <top> <right> <bottom> (a menu under
# its title); sets found.
popup_within() {
    local w
    for w in $(popup_windows); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        if [ "$X" -ge "$1" ] && [ "$Y" -ge "$2" ] && [ "$X" -le "$3" ] && [ "$Y" -le "$4" ]; then
            found="$w"
            return 0
        fi
    done
    return 1
}

# The window holding the X keyboard focus.
focused_window() { xdotool getwindowfocus -f 2>/dev/null || true; }
# True once the window holds the keyboard; asks for it on each call, even where the X
# server already gives it the keyboard: the program moves the focus itself while its
# windows open and close, and may still route keys to a window it closed.
holds_keyboard() {
    xdotool windowfocus "$1" 2>/dev/null || true
    [ "$(focused_window)" = "$1" ]
}
# True once the window shows more than one colour: the program has painted it, so it has
# also handled everything the window was given before it showed.
window_painted() {
    local geometry
    geometry="$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 1
    eval "$geometry"
    /usr/bin/import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$work/painted.png" 2>/dev/null || return 1
    awk -v s="$(/usr/bin/convert "$work/painted.png" -format '%[fx:standard_deviation]' info: 2>/dev/null)" \
        'BEGIN { exit !(s + 0 > 0.01) }'
}
# Waits until the window is painted and holds the keyboard, the pointer resting on its
# top strip (where a click does nothing); sets X, Y, WIDTH, HEIGHT to its geometry.
wait_for_keyboard() {
    local win="$1" what="$2"
    wait_for 300 "$what painted" window_painted "$win"
    focus_window "$win"
    wait_for 300 "the keyboard on $what" holds_keyboard "$win"
}
# Sends keys (xdotool key arguments) to the window once it holds the keyboard.
keys_to() {
    local win="$1" what="$2"
    shift 2
    wait_for_keyboard "$win" "$what"
    xdotool key "$@"
}
# Types the text into the window once it holds the keyboard, after selecting all there.
type_to() {
    local win="$1" what="$2" text="$3"
    wait_for_keyboard "$win" "$what"
    xdotool key ctrl+a
    xdotool type --delay 20 "$text"
}

# Waits for the main window showing the photo; sets main, mx, my, mw.
find_main_window() {
    local title_pattern
    title_pattern="$(basename "$1" | sed 's/\./\\./g')"
    wait_for 300 "main window showing the photo" found_window "$title_pattern"
    main="$found"
    eval "$(xdotool getwindowgeometry --shell "$main")"
    mx=$X my=$Y mw=$WIDTH
    echo "main window $main at $mx,$my (${WIDTH}x$HEIGHT)"
}

# Keys go to the main window: the pointer rests on its picture and it holds the keyboard.
focus_main() {
    xdotool mousemove --sync $((mx + mw / 2)) $((my + 400))
    wait_for 300 "the keyboard on the main window" holds_keyboard "$main"
}

# Gives the window the pointer and asks for the keyboard; sets X, Y, WIDTH, HEIGHT to its geometry.
focus_window() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + 10))
    xdotool windowfocus "$1" 2>/dev/null || true
}

# Opens the main window's menu whose title sits at <x> <y> on the screen with a click and
# waits until the menu shows below it; sets menu.
open_menu() {
    local x="$1" y="$2" what="$3"
    focus_main
    xdotool mousemove --sync "$x" "$y" click 1
    wait_for 300 "the menu \"$what\"" popup_within $((x - 80)) "$y" $((x + 80)) $((y + 60))
    menu="$found"
    wait_for 300 "the menu \"$what\" painted" window_painted "$menu"
}

# Types the path into the file dialog (its name field has the focus and the proposed
# name) and accepts it; waits until the dialog closed. A second window under the
# dialog's title is its question (the file exists): that fails the road, since
# the roads save to new names unless they answer it themselves.
type_path_into_dialog() {
    local title="$1" target="$2" step="$3" dialog
    wait_for 300 "file dialog \"$title\" ($step)" found_window "^$title\$"
    dialog="$found"
    shot "$step-dialog"
    type_to "$dialog" "file dialog \"$title\" ($step)" "$target"
    shot "$step-typed"
    keys_to "$dialog" "file dialog \"$title\" ($step)" Return
    dialog_answered() { gone_window "^$title\$" || [ "$(windows_named "^$title\$")" -ge 2 ]; }
    wait_for 300 "file dialog closing ($step)" dialog_answered
    [ "$(windows_named "^$title\$")" -eq 0 ] || fail "the file dialog asked a question ($step)"
}

# Finds a button on the window's top strip (height $3) by its icon and clicks it; the
# strip's background is the pixel 4 from the right at row $4.
click_icon() {
    local win="$1" icon="$2" strip="$3" bg_row="$4" what="$5"
    eval "$(xdotool getwindowgeometry --shell "$win")"
    click_icon_in "$X" "$Y" "$WIDTH" "$strip" "$((WIDTH - 4)),$bg_row" "$icon" "$what"
}

# Finds an icon in the screen area <width>x<height>+<left>+<top>; sets icon_x, icon_y
# (its top left on the screen) and icon_match, or returns 1. The icon is laid on the
# colour around it: first on the area's pixel at "x,y" (its background), then on the
# colour beside the first match, which must then match closely.
icon_at() {
    local left="$1" top="$2" width="$3" height="$4" bg_at="$5" icon="$6" bg score bx by pass
    /usr/bin/import -window root -crop "${width}x${height}+${left}+${top}" +repage "$work/strip.png"
    bg="$(/usr/bin/convert "$work/strip.png" -format "%[pixel:p{$bg_at}]" info:)"
    for pass in 1 2; do
        /usr/bin/convert "$icon" -background "$bg" -flatten "$work/icon.png"
        icon_match="$(/usr/bin/compare -metric RMSE -similarity-threshold 0.05 -subimage-search "$work/strip.png" "$work/icon.png" null: 2>&1 || true)"
        # "<abs> (<normalised>) @ x,y"
        read -r score bx by <<<"$(sed -nE 's/^[0-9.e+-]+ \(([0-9.e+-]+)\) @ ([0-9]+),([0-9]+).*/\1 \2 \3/p' <<<"$icon_match")"
        [ -n "${by:-}" ] || return 1
        bg="$(/usr/bin/convert "$work/strip.png" -format "%[pixel:p{$((bx - 2)),$((by + 8))}]" info:)"
    done
    icon_x=$((left + bx)) icon_y=$((top + by))
    awk -v s="$score" 'BEGIN { exit !(s + 0 < 0.05) }'
}

# Clicks the button whose icon icon_at finds in the area (same arguments, then its name),
# waiting until the area shows it: a window repaints after the one above it closed.
click_icon_in() {
    icon_match=""
    wait_for 300 "$7 on the screen" icon_at "${@:1:6}"
    echo "$7 at $icon_x,$icon_y ($icon_match)"
    xdotool mousemove --sync $((icon_x + 8)) $((icon_y + 8)) click 1
}

# Saves the result as a TIFF with Ctrl+E on the main window in German: the crop window
# is accepted as it opens (Return) and the file dialog gets the typed path; waits until
# the file is complete.
save_result_tiff() {
    local target="$1" step="$2"
    focus_main
    xdotool key ctrl+e
    wait_for 300 "crop window ($step)" found_window "^Zuschneiden und Bildtext\$"
    keys_to "$found" "crop window ($step)" Return
    wait_for 300 "crop window closing ($step)" gone_window "^Zuschneiden und Bildtext\$"
    type_path_into_dialog "Ergebnisbild speichern" "$target" "$step"
    tiff_complete() { [ -s "$target" ] && tiffinfo "$target" >/dev/null 2>&1; }
    wait_for 300 "$target" tiff_complete
}
