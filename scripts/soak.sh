#!/usr/bin/env bash
# The fault suite at its nightly size, in the sanitizer build (AddressSanitizer and
# UndefinedBehaviorSanitizer): 100 SIGKILLs of a 100,000-round load and of a member delete,
# 5,000 random keys to every program and the menu, every damaged input, full disks, two
# programs at once. Prints the figures for the issue note at the end.
#   scripts/soak.sh [KILLS] [KEYS_PER_PROGRAM]        (default 100 and 5000)
# PARSCRIBE_SEED repeats a run; PARSCRIBE_CASCADE_ROUNDS sets the rounds of the deleted
# member (default 30000); SOAK_BUILD the build folder (default build-soak).
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"
export PARSCRIBE_KILLS="${1:-${PARSCRIBE_KILLS:-100}}"
export PARSCRIBE_SOAK_KEYS="${2:-${PARSCRIBE_SOAK_KEYS:-5000}}"
build="${SOAK_BUILD:-$repo/build-soak}"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DPARSCRIBE_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target reliability_tests

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
log="$build/soak.log"
echo "soak: $PARSCRIBE_KILLS kills, $PARSCRIBE_SOAK_KEYS keys per program; log in $log"
set +e
# Each test in a process of its own (as CTest runs them), two at a time.
ctest --test-dir "$build" -R '^(CrashSafety|CascadeKill|RefusedWrites|DiskOrSizeLimit|DamagedFiles|HostileEnvironment|Programs/KeySoak|TwoAtOnce|Targets/FuzzCorpus)' \
  -j2 --timeout 14400 --output-on-failure -V >"$log" 2>&1
status=$?
set -e

echo
echo "figures:"
grep -ho 'crash safety,.*' "$log" || true
grep -ho 'damaged data files:.*\|damaged DATE.CTL:.*\|damaged COLOR.CTL:.*\|records changed by hand:.*' "$log" || true
grep -ho 'REBUILD of GOLFSTAT.DAT as.*' "$log" || true
grep -ho 'a write waited.*' "$log" || true
keys=$(grep -ho 'soak VORNGS[0-9]* [^:]*: [0-9]* keys' "$log" | awk '{s+=$(NF-1)} END {print s+0}')
starts=$(grep -ho 'keys, [0-9]* starts' "$log" | awk '{s+=$2} END {print s+0}')
echo "soak: $keys keys sent in $starts program starts"
grep -h 'tests passed\|tests failed' "$log" || true
[ "$status" -eq 0 ] || echo "soak: FAILURES (see $log)"
exit "$status"
