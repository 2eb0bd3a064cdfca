#!/bin/sh
# Builds the engine and the example host, then plays one game to two passes at
# the level given (1..5, default 3) against the opponent given (random, the
# default, or self) and prints the board.
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$jobs" --target tavik_host
exec build/release/examples/host/tavik_host "$@"
