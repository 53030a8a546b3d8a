#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (e.g. --fullscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSITECREW_TESTS=OFF -DSITECREW_BENCHMARKS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target sitecrew
exec build/app/sitecrew "$@"
