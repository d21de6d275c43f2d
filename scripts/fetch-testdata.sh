#!/usr/bin/env bash
# Fetches real sample files from Debian packages into a cache folder that is
# never committed. Tests that use them skip cleanly when they are absent.
#   scripts/fetch-testdata.sh [cache-dir]   (default: $NOCTARO_TESTDATA or ~/.cache/noctaro-testdata)
# Contents:
#   raw/IMG_5952.CR2   Canon EOS 30D camera RAW (package rawtran-doc)
#   photos/Dune.jpg, photos/Storm.jpg   two landscape photographs (package mate-backgrounds)
set -euo pipefail
cache="${1:-${NOCTARO_TESTDATA:-$HOME/.cache/noctaro-testdata}}"
mkdir -p "$cache/raw" "$cache/photos"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ ! -f "$cache/raw/IMG_5952.CR2" ]; then
  (cd "$work" && apt-get download rawtran-doc >/dev/null)
  dpkg -x "$work"/rawtran-doc_*.deb "$work/x"
  cp "$work/x/usr/share/doc/rawtran/IMG_5952.CR2" "$cache/raw/"
fi
for photo in Dune Storm; do
  if [ ! -f "$cache/photos/$photo.jpg" ]; then
    if ! ls "$work"/mate-backgrounds_*.deb >/dev/null 2>&1; then
      (cd "$work" && apt-get download mate-backgrounds >/dev/null)
      dpkg -x "$work"/mate-backgrounds_*.deb "$work/mate"
    fi
    cp "$work/mate/usr/share/backgrounds/mate/nature/$photo.jpg" "$cache/photos/"
  fi
done
echo "test data in $cache"
