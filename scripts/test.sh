#!/bin/sh
# Builds an optimised build and an address/undefined-sanitizer build and runs
# every test in both. Any failure or sanitizer report fails the run.
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)

# Prints the processor time (user and system seconds) that the steps since the
# last mark took, so that a slow step shows in the log of a run.
mark_file=$(mktemp)
echo 0 >"$mark_file"
mark() {
  times >"$mark_file.times"
  awk -v step="$1" -v file="$mark_file" 'NR == 2 {
    split($1, u, "m"); split($2, s, "m");
    now = u[1] * 60 + u[2] + s[1] * 60 + s[2];
    getline before <file; close(file);
    printf "cpu: %-28s %7.0f s (user+sys)\n", step, now - before;
    print now >file }' "$mark_file.times"
}

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTAVIK_BENCH=ON >/dev/null
cmake --build build/release -j "$jobs"
mark "optimised build"
(cd build/release && ctest --output-on-failure -j "$jobs")
mark "optimised tests"

# The sanitizer build is clang's, with the fuzzer's coverage hooks: the same
# build serves the fuzz target below, and clang compiles it faster.
CXX=clang++ cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DTAVIK_SANITIZE=ON -DTAVIK_FUZZ=ON >/dev/null
cmake --build build/asan -j "$jobs"
mark "sanitizer build"
(cd build/asan && ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 \
   UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
   ctest --output-on-failure -j "$jobs")
mark "sanitizer tests"

# The thread checker build runs the tests that use threads. Their run keeps
# about one core busy, so it goes on beside the fuzz run.
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIK_THREADS=ON >/dev/null
cmake --build build/tsan -j "$jobs" --target test_threads
mark "thread-checker build"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 build/tsan/tests/test_threads >build/tsan/threads.log 2>&1 &
threads_run=$!

# The coverage-guided fuzz target over the host functions (built with the
# sanitizer build), for a bounded time, starting from the committed seeds; a
# disagreement or sanitizer report fails.
mkdir -p build/asan/fuzz/corpus
if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
     build/asan/fuzz/exports_fuzz -max_total_time="${TAVIK_FUZZ_SECONDS:-30}" -print_final_stats=1 \
     -artifact_prefix=build/asan/fuzz/ build/asan/fuzz/corpus fuzz/corpus >build/asan/fuzz/fuzz.log 2>&1; then
  tail -40 build/asan/fuzz/fuzz.log
  echo "the fuzz target failed"
  exit 1
fi
grep -E "^stat::number_of_executed_units|^Done" build/asan/fuzz/fuzz.log || true

if ! wait "$threads_run"; then
  cat build/tsan/threads.log
  echo "the thread-checker run failed"
  exit 1
fi
tail -3 build/tsan/threads.log
mark "fuzz and thread-checker runs"
rm -f "$mark_file" "$mark_file.times"
echo "all tests passed in the optimised, sanitizer and thread-checker builds and the fuzz run"
