#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build"
# The texture files (1.2 GB) are written for the program, not for the tests.
cmake --build "$root/build" --target generated_textures
exec "$root/build/bin/noctaro" "$@"
