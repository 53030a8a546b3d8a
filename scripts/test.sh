#!/usr/bin/env bash
# Builds everything and runs the whole test suite (headless: no display or sound card needed),
# then the same suite under AddressSanitizer (leak checks on) and UndefinedBehaviorSanitizer,
# the fuzz targets for a minute each and a short monkey soak over every scene.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# Tests keep their own preference files; anything that slips through lands here, not in the
# user's real progress.
export SITECREW_PREFS=${SITECREW_PREFS:-$PWD/build/test-prefs/prefs.json}
jobs=$(nproc)
step() { echo "== $* ($(date +%T))"; }

step "build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSITECREW_TESTS=ON -DSITECREW_TEST_AREAS=all >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 600)

# One clang build serves the sanitized suite, the fuzz targets and the monkey. Light optimisation
# and line tables only (all a report needs) keep its build short.
step "sanitizer build and test"
CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g1" \
  -DSITECREW_FUZZ=ON -DSITECREW_BENCHMARKS=OFF -DSITECREW_TESTS=ON \
  -DSITECREW_TEST_AREAS=all >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# SDL's offscreen video loads the system's EGL, whose leaks LeakSanitizer cannot even name;
# the dummy video driver draws the same pictures in memory without it.
# The push-length sweeps replay a level dozens of times along paths its replays already take
# under the sanitizers; they ran in the plain suite above, and here they would take the most time.
(cd build-asan && SDL_VIDEODRIVER=dummy SITECREW_PREFS=$PWD/test-prefs/prefs.json ctest --output-on-failure -j"$jobs" --timeout 1200 \
  -E 'PushLengthTest')

step "fuzz targets, ${SITECREW_FUZZ_SECONDS:-60} s each"
# The fuzzers and the monkey keep scratch preferences of their own.
env -u SITECREW_PREFS tests/fuzz/run.sh "${SITECREW_FUZZ_SECONDS:-60}"

step "monkey soak"
env -u SITECREW_PREFS build-asan/tools/sitecrew_monkey --seed "${SITECREW_MONKEY_SEED:-1}" --seconds "${SITECREW_MONKEY_SECONDS:-60}"
step "done"
