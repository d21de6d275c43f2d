#!/usr/bin/env bash
# Screenshots of the main window with a loaded photo in German and in English: the
# road of scripts/screenshot-presets.sh run once per system language, each with a
# fresh HOME, so the program takes its language from the system as at a first start.
# Usage: scripts/screenshot-languages.sh [build-dir]
# Writes <build-dir>/test-output/mainwindow-de_DE.png and mainwindow-en_US.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
for lang in de_DE en_US; do
    LANG="$lang.UTF-8" LC_ALL="$lang.UTF-8" LANGUAGE="" \
        "$root/scripts/screenshot-presets.sh" "$build" "$build/test-output/mainwindow-$lang.png"
done
