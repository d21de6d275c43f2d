# Shared start of the screenshot scripts: a fresh HOME (no per-user files) and
# a 1280 x 1024 Xvfb screen with the xcb platform. Source it, then call
# on_xvfb 'script' args...; inside the script "$home" is the fresh HOME.
# Expects $out to be set; creates its folder.
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-display.sh"
mkdir -p "$(dirname "$out")"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"

on_xvfb() {
    local script="$1"
    shift
    HOME="$home" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb \
        with_xvfb 1280x1024x24 "$home/xvfb.log" bash -c "$script" _ "$@"
}

# An on_xvfb script that starts the program "$1" on the photo "$4" (console in
# "$3/console.log"), waits until a window title names the photo (SCREENSHOT_WAIT
# half-seconds), lets it paint (SCREENSHOT_SETTLE seconds) and saves the screen to "$2".
shoot_titled_window='
    "$1" "$4" >"$3/console.log" 2>&1 &
    pid=$!
    for _ in $(seq 1 "${SCREENSHOT_WAIT:-120}"); do
        if xwininfo -root -tree 2>/dev/null | grep -qF "$(basename "$4")"; then break; fi
        kill -0 "$pid" 2>/dev/null || { cat "$3/console.log" >&2; exit 1; }
        sleep 0.5
    done
    xwininfo -root -tree | grep -qF "$(basename "$4")" || { echo "no window showing the photo" >&2; kill "$pid"; exit 1; }
    sleep "${SCREENSHOT_SETTLE:-3}"
    import -window root "$2"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  '
