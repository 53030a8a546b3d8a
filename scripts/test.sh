#!/usr/bin/env bash
# Builds everything and runs the whole test suite (headless: no display or sound card needed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# Tests keep their own preference files; anything that slips through lands here, not in the
# user's real progress.
export SITECREW_PREFS=${SITECREW_PREFS:-$PWD/build/test-prefs/prefs.json}
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSITECREW_TESTS=ON -DSITECREW_TEST_AREAS=all >/dev/null
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 600
