#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite through CTest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build"
# A real camera RAW from a Debian package; without it the RAW tests skip.
bash "$root/scripts/fetch-testdata.sh" || echo "no RAW sample: its tests skip"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)" "$@"
