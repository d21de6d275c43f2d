#!/usr/bin/env bash
# The luminance denoise kernel before and after, in one run on one machine: builds
# the benchmark of an earlier commit in a temporary worktree (the compiler cache
# makes that quick), then times both binaries in turns at the catalogue defaults
# on 24 megapixels, one task and all threads, printing the load average before
# every turn. Usage:
#
#   bench/engine/compare_denoise_lum.sh <build-dir> [earlier-commit] [turns]
#
# The build directory must hold a built noctaro_bench of this checkout.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:?build directory of this checkout}"
base="${2:-0987d46}"
turns="${3:-3}"
new="$build/bin/noctaro_bench"
[ -x "$new" ] || { echo "no $new: build the noctaro_bench target first" >&2; exit 1; }

tmp="$(mktemp -d /tmp/noctaro-bench-base.XXXXXX)"
cleanup() { git -C "$root" worktree remove --force "$tmp/src" >/dev/null 2>&1 || true; rm -rf "$tmp"; }
trap cleanup EXIT
git -C "$root" worktree add --detach "$tmp/src" "$base" >/dev/null 2>&1
export CCACHE_BASEDIR="$tmp/src" CCACHE_NOHASHDIR=true
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
cmake -S "$tmp/src" -B "$tmp/build" -G Ninja "${launcher[@]}" >/dev/null
cmake --build "$tmp/build" -j2 --target noctaro_bench >/dev/null
old="$tmp/build/bin/noctaro_bench"

# The earlier benchmark names its runs setting/tasks/isa, this one adds the road.
run() { # label binary filter
    echo "# $1, $(uptime | sed 's/.*load/load/')"
    "$2" --benchmark_filter="$3" 2>/dev/null | grep '^BM_' | sed "s/^/$1  /"
}
for turn in $(seq "$turns"); do
    echo "## turn $turn"
    run before "$old" '^BM_DeNoiseLum/0/[01]/2/min_time'
    run after "$new" '^BM_DeNoiseLum/0/[01]/2/1/min_time'
done
