#!/usr/bin/env bash
# Copies the icons named in resources/icons/silk/mapping.txt from Debian's
# famfamfam-silk package into resources/icons/silk/16x16/, together with the
# set's licence text (COPYING). resources/mainwindow.qrc lists the copied
# files; run this after changing the mapping and update the list there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
src="${SILK_DIR:-/usr/share/icons/silk/16x16}"
dst="$root/resources/icons/silk"
mkdir -p "$dst/16x16"
rm -f "$dst"/16x16/*.png
while read -r name silk stored; do
  case "$name" in ''|'#'*) continue ;; esac
  cp "$src/$silk.png" "$dst/16x16/${stored:-$name}.png"
done < "$dst/mapping.txt"
cp /usr/share/doc/famfamfam-silk/copyright "$dst/COPYING"
echo "copied $(ls "$dst"/16x16/*.png | wc -l) icons"
