#!/bin/sh
# Builds the optimised build with the benchmarks and runs them. The move
# digest of a fixed set of whole games is built beside them:
# build/release/bench/tavik_digest [-j jobs] [level ...] prints it.
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTAVIK_BENCH=ON >/dev/null
cmake --build build/release -j "$jobs" --target tavik_bench tavik_digest
exec build/release/bench/tavik_bench "$@"
