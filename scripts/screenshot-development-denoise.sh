#!/usr/bin/env bash
# Before and after of the automatic denoise on photos of cameras it was not tuned
# on, by the real program on Xvfb: a night JPEG of the "malvar-grbg-nr" camera
# (the butterfly at a mean of 50 of 255) and the soft 24-megapixel lake of the
# "adams-gbrg-strong" camera (a 16-bit TIFF), each opened from the command line
# (tests/support/cameradevelopment.h; the photos of scripts/fetch-testdata.sh).
# Once the start reports the photo opened and denoised, the main window is saved
# (import -window), the result is saved with Ctrl+E through the crop window and
# the file dialog, and 100 % crops of the photo and of the result (512 x 512 at
# the centre) are written as PNGs, alone and side by side. Every wait is for a
# state (a window, a console line, a file).
# Usage: scripts/screenshot-development-denoise.sh [build-dir] [output-folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/tests/mainwindow/xvfb_road_lib.sh"

if [ "${1:-}" != "--on-display" ]; then
    build="${1:-$root/build}"
    outdir="${2:-$build/test-output/development-denoise}"
    program="$build/bin/noctaro" maker="$build/bin/noctaro_development_photo"
    need_tools Xvfb xdotool tiffinfo
    [ -x /usr/bin/import ] && [ -x /usr/bin/convert ] || fail "ImageMagick is missing (scripts/install-deps.sh)"
    [ -x "$program" ] || fail "no program at $program (build the target noctaro)"
    [ -x "$maker" ] || fail "no photo maker at $maker (build the target noctaro_development_photo)"
    mkdir -p "$outdir"
    outdir="$(cd "$outdir" && pwd)"
    work="$outdir/work"
    rm -rf "$work"
    mkdir -p "$work/home/runtime" "$work/out"
    chmod 700 "$work/home/runtime"
    # Made with the account's HOME, where the test data lies.
    "$maker" malvar-grbg-nr Butterfly night "$work/out/night.jpg"
    "$maker" adams-gbrg-strong Lakeside24 normal "$work/out/soft24.tif"
    rerun_on_display de_DE.UTF-8 "$0" "$program" "$work" "$outdir"
fi

# ---- On the Xvfb display -------------------------------------------------------
program="$2" work="$3" outdir="$4"
# The photo on the command line is opened and denoised before the start is reported.
started() { grep -q "^Startup-Time:" "$work/console.log"; }

for photo in "$work/out/night.jpg" "$work/out/soft24.tif"; do
    name="$(basename "${photo%.*}")"
    start_program "$program" "$photo"
    find_main_window "$photo"
    wait_for 900 "the start with $name denoised" started
    wait_for 300 "the main window painted ($name)" window_painted "$main"
    /usr/bin/import -window "$main" "$outdir/$name-window.png"
    save_result_tiff "$work/out/$name-result.tif" "$name"
    grep "^Auto denoise step" "$work/console.log" | tail -3 || true
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    for side in before after; do
        source="$photo"
        [ "$side" = after ] && source="$work/out/$name-result.tif"
        /usr/bin/convert "$source" -gravity center -crop 512x512+0+0 +repage -depth 8 "$outdir/$name-$side.png"
    done
    /usr/bin/convert "$outdir/$name-before.png" "$outdir/$name-after.png" +append "$outdir/$name-before-after.png"
    echo "saved $outdir/$name-window.png, $name-before.png, $name-after.png, $name-before-after.png"
done
