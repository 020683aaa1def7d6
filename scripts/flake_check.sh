#!/usr/bin/env bash
# Every test of a build, each repeated until it fails (at most N times), while busy loops keep
# both cores of the machine loaded (two loops per core): a test that depends on timing shows
# here before it turns a good submission away.
#   scripts/flake_check.sh [BUILD] [N] [CTEST OPTIONS...]   (default build and 10; e.g.
#   build-asan 3, or build 20 -R E2e for the end-to-end tests only)
# The build must be made first (scripts/test.sh makes both). LOOPS_PER_CORE changes the load.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build}"
repeat="${2:-10}"
shift $(( $# < 2 ? $# : 2 ))
cd "$repo"
loops=()
stop_loops() { [ ${#loops[@]} -eq 0 ] || kill "${loops[@]}" 2>/dev/null || true; }
trap stop_loops EXIT
for ((i = 0; i < $(nproc) * ${LOOPS_PER_CORE:-2}; ++i)); do
  (while :; do :; done) &
  loops+=($!)
done
echo "flake check: $build, every test up to $repeat times, ${#loops[@]} busy loops"
start=$(date +%s)
set +e
CI=true ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
  UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
  ctest --test-dir "$build" -j"$(nproc)" --repeat until-fail:"$repeat" --timeout 900 \
  --output-on-failure "$@"
status=$?
set -e
echo "flake check: $(( $(date +%s) - start )) s, load average $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$status"
