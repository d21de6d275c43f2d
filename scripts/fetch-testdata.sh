#!/usr/bin/env bash
# Fetches real sample files from Debian packages into a cache folder that is
# never committed. Tests that use them skip cleanly when they are absent.
#   scripts/fetch-testdata.sh [cache-dir]   (default: $NOCTARO_TESTDATA or ~/.cache/noctaro-testdata)
# Contents:
#   raw/IMG_5952.CR2   Canon EOS 30D camera RAW (package rawtran-doc)
set -euo pipefail
cache="${1:-${NOCTARO_TESTDATA:-$HOME/.cache/noctaro-testdata}}"
mkdir -p "$cache/raw"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ ! -f "$cache/raw/IMG_5952.CR2" ]; then
  (cd "$work" && apt-get download rawtran-doc >/dev/null)
  dpkg -x "$work"/rawtran-doc_*.deb "$work/x"
  cp "$work/x/usr/share/doc/rawtran/IMG_5952.CR2" "$cache/raw/"
fi
echo "test data in $cache"
