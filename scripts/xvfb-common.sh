# Shared start of the screenshot scripts: a fresh HOME (no per-user files) and
# a 1280 x 1024 Xvfb screen with the xcb platform. Source it, then call
# on_xvfb 'script' args...; inside the script "$home" is the fresh HOME.
# Expects $out to be set; creates its folder.
mkdir -p "$(dirname "$out")"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"

on_xvfb() {
    local script="$1"
    shift
    HOME="$home" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$script" _ "$@"
}
