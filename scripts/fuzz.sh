#!/usr/bin/env bash
# Runs every fuzz target under libFuzzer (clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# for a bounded time and keeps what it learns: inputs that reach new code are merged into
# tests/fuzz/corpus/<target>/, inputs that break a promise are copied to
# tests/fuzz/regressions/<target>/ (the normal test suite replays both).
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]     (default 60 s, every target)
# FUZZ_JOBS runs that many fuzzing processes per target (default 1).
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"
seconds="${1:-${FUZZ_SECONDS:-60}}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(key_spec records line_reader date_check field_editor)
build="$repo/build-fuzz"
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "fuzz: needs clang with libFuzzer: apt-get install clang libclang-rt-dev" >&2
  exit 1
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPARSCRIBE_FUZZ=ON -DPARSCRIBE_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/%/_fuzzer}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
summary=""
for t in "${targets[@]}"; do
  corpus="$repo/tests/fuzz/corpus/$t"
  scratch="$build/scratch/$t"
  artifacts="$build/artifacts/$t"
  mkdir -p "$corpus" "$scratch" "$artifacts"
  log="$build/$t.log"
  echo "fuzz: $t for ${seconds}s"
  set +e
  "$build/fuzz/${t}_fuzzer" -max_total_time="$seconds" -jobs="${FUZZ_JOBS:-1}" \
    -workers="${FUZZ_JOBS:-1}" -artifact_prefix="$artifacts/" -print_final_stats=1 \
    "$scratch" "$corpus" >"$log" 2>&1
  rc=$?
  set -e
  # With -jobs the runs log to fuzz-N.log in the current directory.
  for job_log in fuzz-*.log; do [ -e "$job_log" ] && cat "$job_log" >>"$log" && rm -f "$job_log"; done
  runs=$(grep -ho 'stat::number_of_executed_units: *[0-9]*' "$log" | awk '{s+=$2} END {print s+0}')
  # Keep only the inputs that add coverage to the corpus kept in the repository.
  "$build/fuzz/${t}_fuzzer" -merge=1 "$corpus" "$scratch" >>"$log" 2>&1 || true
  crashes=0
  for crash in "$artifacts"/crash-* "$artifacts"/leak-* "$artifacts"/timeout-* "$artifacts"/oom-*; do
    [ -e "$crash" ] || continue
    crashes=$((crashes + 1))
    mkdir -p "$repo/tests/fuzz/regressions/$t"
    cp "$crash" "$repo/tests/fuzz/regressions/$t/"
  done
  [ "$crashes" -gt 0 ] || [ "$rc" -ne 0 ] && status=1
  summary+=$(printf '%-13s %12s runs %4s crashes (exit %s), corpus %s inputs\n' \
    "$t" "$runs" "$crashes" "$rc" "$(ls "$corpus" | wc -l)")$'\n'
done
echo
echo "fuzz summary (${seconds}s per target):"
printf '%s' "$summary"
[ "$status" -eq 0 ] || echo "fuzz: faults found; inputs copied to tests/fuzz/regressions/ (logs in $build)"
exit "$status"
