# Shared steps of the roads walked on a real X display (Xvfb) with xdotool:
# the camera photo they open, the program's start, waiting for windows, the
# main window's focus, a button found by its icon and the typed path of the
# file dialog. Sourced by the road scripts; they set $work (and $pid once the
# program runs).

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb-display.sh"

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

# Checks the tools, the program and the photo maker, makes a fresh work folder
# ($work/home, $work/out) and writes the camera photo $work/camera.jpg (a noisy
# gradient, an ICC profile, then the camera's EXIF) into it; optional third and
# fourth arguments give its width and height (960 x 640 without).
prepare_road() {
    local program="$1" maker="$2" size=("${@:3:2}") tool
    need_tools Xvfb xdotool exiftool tiffinfo
    for tool in /usr/bin/import /usr/bin/compare /usr/bin/convert; do
        [ -x "$tool" ] || fail "$tool is missing (ImageMagick; scripts/install-deps.sh installs it)"
    done
    [ -x "$program" ] || fail "no program at $program (build the target noctaro)"
    [ -x "$maker" ] || fail "no photo maker at $maker (build the target noctaro_camera_photo)"
    rm -rf "$work"
    mkdir -p "$work/home/runtime" "$work/out"
    chmod 700 "$work/home/runtime"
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

# Keys go to the main window: the pointer rests on its picture and it takes the focus.
focus_main() {
    xdotool mousemove --sync $((mx + mw / 2)) $((my + 400))
    xdotool windowfocus "$main" 2>/dev/null || true
}

# Gives the window the pointer and the keyboard; sets X, Y, WIDTH, HEIGHT to its geometry.
focus_window() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + 10))
    xdotool windowfocus "$1" 2>/dev/null || true
}

# Types the path into the file dialog (its name field has the focus and the proposed
# name) and accepts it; waits until the dialog closed.
type_path_into_dialog() {
    local title="$1" target="$2" step="$3"
    wait_for 120 "file dialog \"$title\" ($step)" found_window "^$title\$"
    focus_window "$found"
    shot "$step-dialog"
    xdotool key ctrl+a
    xdotool type --delay 20 "$target"
    shot "$step-typed"
    xdotool key Return
    wait_for 60 "file dialog closing ($step)" gone_window "^$title\$"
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

# Clicks the button whose icon icon_at finds in the area (same arguments, then its name).
click_icon_in() {
    icon_at "$@" || fail "no $7 (best match: $icon_match)"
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
    wait_for 120 "crop window ($step)" found_window "^Zuschneiden und Bildtext\$"
    focus_window "$found"
    xdotool key Return
    wait_for 60 "crop window closing ($step)" gone_window "^Zuschneiden und Bildtext\$"
    type_path_into_dialog "Ergebnisbild speichern" "$target" "$step"
    tiff_complete() { [ -s "$target" ] && tiffinfo "$target" >/dev/null 2>&1; }
    wait_for 300 "$target" tiff_complete
}
