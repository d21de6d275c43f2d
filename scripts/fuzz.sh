#!/usr/bin/env bash
# Builds the fuzz targets with Clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in their own build folder and runs each for the given
# time, one after another. Fails on any crash, leak, input slower than 10 s or
# memory above 2 GB, and prints executions and seconds per target.
#
# Usage: scripts/fuzz.sh [seconds] [target...]   (default 60 s, every target;
#        target names with or without "fuzz_")
# Environment: FUZZ_BUILD_DIR (default build-fuzz), FUZZ_BUILD_JOBS (compile jobs,
# default all cores), FUZZ_RUNS (stop a target after this many executions, before
# its time is up), FUZZ_SKIP_BUILD=1 (run what is built, seeds included: several runs of this
# script, one target each, can then share one build folder), FUZZ_FORK=N (N worker processes of
# the one target, sharing its corpus), FUZZ_CPU_SECONDS (run each target, in rounds, until its
# processes have spent this much CPU time; the time argument is then ignored), FUZZ_JOBS=N
# (N long-lived workers instead of fork mode's short jobs: less start-up and exit cost),
# FUZZ_ARGS (more libFuzzer flags; -detect_leaks=0 leaves leaks to the check at each worker's
# exit instead of stopping the process after every input that allocated more than it freed),
# FUZZ_TIMEOUT (seconds one input may take, default 10; a target that legitimately decodes
# megapixels under the sanitizers needs more on a busy machine).
# The summary gives executions, CPU and wall seconds, and libFuzzer's edge coverage ("cov")
# and feature count ("ft") at the end.
# The corpus each run grows is kept in <build>/corpus/<target>; inputs that fail are
# written to <build>/artifacts/<target>/. A finding, once fixed, gets its input (or
# a generator of it) under fuzz/regressions/<target>/ so CTest replays it; ".hex"
# texts there are decoded to their bytes before libFuzzer reads them.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${FUZZ_BUILD_JOBS:-$(nproc)}"
all=(catalogue handover preset settings_ini project metatext tiffsafety imageload decoderwire exiv2copy lychrel history filmtypes projectdata
  plugin_ini addon_description profile addon_package sepa_ini hostile_project texture batch_list)
targets=()
for t in "${@:-${all[@]}}"; do targets+=("${t#fuzz_}"); done

if ! command -v clang++ >/dev/null 2>&1; then
  echo "scripts/fuzz.sh needs Clang and libFuzzer: apt-get install clang libclang-rt-14-dev" >&2
  exit 1
fi
launcher=()
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
if [ "${FUZZ_SKIP_BUILD:-0}" != 1 ]; then
  cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOCTARO_FUZZ=ON -DNOCTARO_BUILD_BENCH=OFF >/dev/null || exit 1
  cmake --build "$build" -j "$jobs" --target noctaro_fuzz_seeds "${targets[@]/#/fuzz_}" || exit 1
  # Qt and FreeImage keep allocations for the life of the process; the seed writer is
  # no target, so its leaks are not looked for.
  ASAN_OPTIONS=detect_leaks=0 "$build/bin/noctaro_fuzz_seeds" "$build/fuzz-seeds" || exit 1
fi

# Regression inputs kept as ".hex" text (hexadecimal digits, "#" comments, as the
# CTest replay reads them) are decoded into <build>/regressions/<target> for
# libFuzzer, which would otherwise run the text itself; other files are copied.
decode_regressions() {
  rm -rf "$2" && mkdir -p "$2" || return 1
  python3 - "$1" "$2" <<'PY'
import os, re, sys
source, out = sys.argv[1], sys.argv[2]
for folder, _, names in os.walk(source):
    for name in sorted(names):
        if name == "README.md":
            continue
        path = os.path.join(folder, name)
        data = open(path, "rb").read()
        target = os.path.relpath(path, source).replace(os.sep, "__")
        if name.endswith(".hex"):
            digits = re.sub(rb"\s+", b"", re.sub(rb"#[^\n]*", b"", data)).decode("ascii")
            data = bytes.fromhex(digits)
            target = target[:-len(".hex")]
        with open(os.path.join(out, target), "wb") as f:
            f.write(data)
PY
}

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
summary=()
failed=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t" artifacts="$build/artifacts/$t" log="$build/logs/$t.log"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  inputs=()
  for d in "$root/fuzz/seeds/$t" "$build/fuzz-seeds/$t"; do
    [ -d "$d" ] && inputs+=("$d")
  done
  if [ -d "$root/fuzz/regressions/$t" ]; then
    decode_regressions "$root/fuzz/regressions/$t" "$build/regressions/$t" || { echo "cannot decode the regression inputs of $t" >&2; exit 1; }
    inputs+=("$build/regressions/$t")
  fi
  runs=()
  [ -n "${FUZZ_RUNS:-}" ] && runs=(-runs="$FUZZ_RUNS")
  dict=()
  [ -f "$root/fuzz/dict/$t.dict" ] && dict=(-dict="$root/fuzz/dict/$t.dict")
  fork=()
  # Fork mode ignores timeouts and running out of memory unless told otherwise: both are findings here.
  [ -n "${FUZZ_FORK:-}" ] && fork=(-fork="$FUZZ_FORK" -ignore_timeouts=0 -ignore_ooms=0 -ignore_crashes=0)
  # Jobs mode: long-lived workers of the one target that share its corpus folder; each
  # writes its own fuzz-<n>.log into the working folder.
  jobdir="$build/logs/$t.jobs"
  rm -rf "$jobdir" && mkdir -p "$jobdir"
  [ -n "${FUZZ_JOBS:-}" ] && fork=(-jobs="$FUZZ_JOBS" -workers="$FUZZ_JOBS")
  workers=${FUZZ_FORK:-${FUZZ_JOBS:-1}}
  echo "== fuzz_$t (log: $log)"
  start=$(date +%s) cpu=0 execs=0 rc=0 round=0
  : >"$log"
  while :; do
    if [ -n "${FUZZ_CPU_SECONDS:-}" ]; then
      left=$(( FUZZ_CPU_SECONDS - cpu ))
      [ "$left" -le 0 ] && break
      wall=$(( left / workers + 5 ))
    else
      [ "$round" -gt 0 ] && break
      wall="$seconds"
    fi
    round=$((round + 1))
    # stdout closed: the readers' diagnostics would flood the log; libFuzzer reports on stderr.
    # Bash's time counts the CPU of every process the fuzzer waited for (fork mode's workers).
    TIMEFORMAT='%U %S'
    { time (cd "$jobdir" && "$build/bin/fuzz_$t" "$corpus" "${inputs[@]}" "${dict[@]}" "${runs[@]}" "${fork[@]}" ${FUZZ_ARGS:-} -max_total_time="$wall" -timeout="${FUZZ_TIMEOUT:-10}" \
        -rss_limit_mb=2048 -malloc_limit_mb=2048 -print_final_stats=1 -close_fd_mask=1 \
        -artifact_prefix="$artifacts/" >"$log.round" 2>&1); echo "rc $?" >"$log.rc"; } 2>"$log.cpu"
    rc=$(awk '{print $2}' "$log.rc")
    cat "$log.round" >>"$log"
    n=0
    for j in "$jobdir"/fuzz-*.log; do
      [ -f "$j" ] || continue
      # A worker's finding does not fail the parent: read it from the worker's log.
      grep -qE 'ERROR: |runtime error:|Test unit written to' "$j" && rc=1
      k=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$j" | tail -1 | grep -o '[0-9]*$')
      n=$(( n + ${k:-0} ))
      cat "$j" >>"$log"
      rm -f "$j"
    done
    execs=$(( execs + n ))
    used=$(awk 'END {printf "%d", $1 + $2}' "$log.cpu")
    cpu=$(( cpu + used ))
    # Plain mode prints the count in its final statistics; fork mode numbers its status lines with it.
    if [ -z "${FUZZ_JOBS:-}" ]; then
      n=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log.round" | tail -1 | grep -o '[0-9]*$')
      [ -z "$n" ] && n=$(grep -oE '^#[0-9]+:' "$log.round" | tail -1 | tr -dc 0-9)
      execs=$(( execs + ${n:-0} ))
    fi
    [ "$rc" -ne 0 ] && break
    [ "$used" -lt 5 ] && break  # nothing ran: do not spin
  done
  elapsed=$(( $(date +%s) - start ))
  # The widest coverage any worker reached.
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | sort -k2,2n -k4,4n | tail -1)
  # Edges the binary has instrumented in all, to read the coverage against.
  edges=$(grep -m1 -oE '\([0-9]+ inline 8-bit counters\)' "$log" | grep -oE '[0-9]+' | head -1)
  [ -n "$cov" ] && [ -n "$edges" ] && cov="$cov of $edges"
  result=ok
  if [ "$rc" -ne 0 ]; then
    failed=1
    kind=$(grep -m1 -oE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer): [A-Za-z-]+( on [a-z ]+)?|runtime error: .*|SUMMARY: [A-Za-z]+: [A-Za-z-]+' "$log" | head -1)
    artifact=$(grep -m1 -oE "(Test unit written to|crash saved to|CRASH\] [^ ]+ saved to) [^ ]*" "$log" | awk '{print $NF}')
    result="FINDING ${kind:-exit $rc} ${artifact:+-> $artifact}"
    grep -m1 -B2 -A30 -E 'ERROR: |runtime error:' "$log" | head -40
  fi
  rm -rf "$log.round" "$log.rc" "$log.cpu" "$jobdir"
  summary+=("$(printf '%-14s %12s %8s %8s  %-30s %s' "$t" "$execs" "$cpu" "$elapsed" "${cov:-?}" "$result")")
  echo "${summary[-1]}"
done

echo
printf '%-14s %12s %8s %8s  %-30s %s\n' target executions cpu-s wall-s coverage result
printf '%s\n' "${summary[@]}"
exit "$failed"
