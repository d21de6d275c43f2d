#!/usr/bin/env bash
# Screenshot of the automatic denoise on photos as a camera makes them: the window
# test shoots two photos of the validation set (scripts/fetch-testdata.sh) with
# camera noise, the sun beams at ISO 3200 (blown sky) and the mountains at night,
# opens each in the real main window on Xvfb (as screenshot-textured-denoise.sh
# does) and saves a sheet: per row the noisy photo and the shown result, 360 x 360
# pixels each at 100 % (the first around its blown sky), and the denoise area.
# Usage: scripts/screenshot-camera-denoise.sh [build-dir] [output.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
SCREENSHOT_TEST='CameraDenoiseScreenshot.*' exec bash "$root/scripts/screenshot-textured-denoise.sh" "$build" \
  "${2:-$build/test-output/camera-denoise-screenshot.png}"
