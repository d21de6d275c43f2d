#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite through CTest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build"
# Real photos and a camera RAW from Debian packages; without them their tests skip,
# except on CI, where a fetch that fails fails the run.
if ! bash "$root/scripts/fetch-testdata.sh"; then
  if [ "${CI:-}" = true ]; then
    echo "the test data could not be fetched" >&2
    exit 1
  fi
  echo "no test data: the tests that need it skip"
fi
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)" "$@"
