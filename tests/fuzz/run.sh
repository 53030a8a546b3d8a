#!/usr/bin/env bash
# Runs the fuzz targets side by side for SECONDS each (default 60), seeded from the shipped
# content, and prints each one's figures. Needs the sanitizer build (scripts/test.sh makes it).
#
#   tests/fuzz/run.sh [SECONDS] [TARGET...]
#
# New inputs are kept in build-asan/fuzz-corpus/TARGET, so a longer run goes on from a shorter
# one; a crash leaves its input in build-asan/fuzz-artifacts/ (replay: build-asan/tests/fuzz/TARGET FILE).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${SITECREW_ASAN_BUILD:-build-asan}
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(SceneLoaderFuzz PreferencesFuzz InputScriptFuzz TextTableFuzz)

seeds_of() {
  case $1 in
    SceneLoaderFuzz) echo content/scenes content/prefabs ;;
    PreferencesFuzz) echo tests/fuzz/seeds/preferences ;;
    InputScriptFuzz) echo content/replays tests/fuzz/seeds/runs ;;
    TextTableFuzz) echo content/text ;;
    *) echo "unknown fuzz target $1" >&2; exit 2 ;;
  esac
}

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
mkdir -p "$build/fuzz-artifacts" "$build/fuzz-logs"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/fuzz-corpus/$t"
  # shellcheck disable=SC2046
  "$build/tests/fuzz/$t" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$t-" "$build/fuzz-corpus/$t" $(seeds_of "$t") \
    > "$build/fuzz-logs/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then result=ok; else result=FAILED; status=1; fi
  # libFuzzer's last status line and its final stats: executions, coverage, corpus.
  echo "$t: $result; $(grep -E '^#[0-9]+' "$build/fuzz-logs/$t.log" | tail -1)"
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$build/fuzz-logs/$t.log" | tr '\n' ' ' || true
  echo
  [ "$result" = ok ] || tail -40 "$build/fuzz-logs/$t.log"
done
exit $status
