#!/usr/bin/env bash
# The export plug-in's boxes on a real X display, through the test host: the
# about box and the version alert appear in the program's own process at their
# place on the screen while the host's call waits; a key from the X server
# (Return, Escape) closes the about box, a click of the X server's pointer on its
# button closes the alert, and only then does the host's call return.
#
# Usage: xvfb_about_road.sh <testhost> <plugin> <noctaro> <work-folder>
set -euo pipefail
. "$(dirname "$0")/../../mainwindow/xvfb_road_lib.sh"

if [ "${1:-}" != --on-display ]; then
    [ $# -eq 4 ] || { echo "usage: $0 <testhost> <plugin> <noctaro> <work-folder>" >&2; exit 2; }
    work="$4"
    need_tools Xvfb xdotool
    rm -rf "$work"
    mkdir -p "$work/home/Noctaro standard" "$work/run"
    chmod 700 "$work/run"
    printf '[General]\nApplicationPath=%s\n' "$(dirname "$3")" >"$work/home/Noctaro standard/plugin.ini"
    rc=0
    with_xvfb 1280x1024x24 "$work/xvfb.log" env -u WAYLAND_DISPLAY HOME="$work/home" \
        XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb bash "$0" --on-display "$@" || rc=$?
    exit "$rc"
fi
shift
testhost="$1" plugin="$2" work="$4"

# Runs the host in the background; $pid is the host, its lines go to $work/$1.out.
start_host() {
    "$testhost" "$plugin" "${@:2}" >"$work/$1.out" 2>"$work/$1.err" &
    pid=$!
}
box_shown() { xdotool search --onlyvisible --name '^NoctaroImport$' >"$work/box" 2>/dev/null; }
host_ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_until() {
    local limit="$1" what="$2"
    shift 2
    local end=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || fail "$what did not happen within $limit s"
        sleep 0.2
    done
}
# The box's place: centred across, a third of the free height above it below 20 pixels.
check_place() {
    local w="$1" h="$2" geometry x y
    geometry=$(xdotool getwindowgeometry --shell "$(head -1 "$work/box")")
    x=$(sed -n 's/^X=//p' <<<"$geometry")
    y=$(sed -n 's/^Y=//p' <<<"$geometry")
    [ "$x" -eq $(((1280 - w) / 2)) ] && [ "$y" -eq $(((1024 - h - 20) / 3 + 20)) ] ||
        fail "the box stands at $x,$y"
}

# The about box: the host waits for it; Return closes it.
start_host about rgb8 4 3 --about-only
wait_until 300 "the about box" box_shown
check_place 400 200
host_ended && fail "the host's about call returned while the box was open"
grep -q '^about' "$work/about.out" && fail "the about call ended while the box was open"
wait_until 300 "the keyboard on the about box" holds_keyboard "$(head -1 "$work/box")"
xdotool key --clearmodifiers Return
wait_until 300 "the host's return after Return" host_ended
wait "$pid" || fail "the host failed: $(cat "$work/about.out" "$work/about.err")"
grep -q '^about *0$' "$work/about.out" || fail "the about call did not answer 0"
box_shown && fail "the about box is still open"

# A host without advanceState: Escape closes its about box as the button would;
# its export start then meets the version alert, which a click on its button closes.
start_host alert rgb8 4 3 --without-advance-state
wait_until 300 "the about box" box_shown
wait_until 300 "the keyboard on the about box" holds_keyboard "$(head -1 "$work/box")"
xdotool key --clearmodifiers Escape
about_answered() { grep -q '^about *0$' "$work/alert.out"; }
wait_until 300 "the host's return after Escape" about_answered
alert_shown() { box_shown && xdotool getwindowgeometry --shell "$(head -1 "$work/box")" | grep -q '^WIDTH=360$'; }
wait_until 300 "the version alert" alert_shown
check_place 360 120
wait_until 300 "the version alert painted" window_painted "$(head -1 "$work/box")"
host_ended && fail "the host's export call returned while the alert was open"
button=$(xdotool getwindowgeometry --shell "$(head -1 "$work/box")")
bx=$(sed -n 's/^X=//p' <<<"$button")
by=$(sed -n 's/^Y=//p' <<<"$button")
# The one button sits at the alert's bottom right.
xdotool mousemove --sync $((bx + 360 - 50)) $((by + 120 - 22)) click 1
wait_until 300 "the host's return after the click" host_ended
wait "$pid" || fail "the host failed: $(cat "$work/alert.out" "$work/alert.err")"
grep -q '^start *-50$' "$work/alert.out" || fail "the export start did not end with -50"
echo "PASS: both boxes waited for the user and closed by a real key and click"
