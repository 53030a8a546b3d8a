#!/usr/bin/env bash
# Every figure of the README's performance table, measured in one run on this machine.
#   benchmarks/run_all.sh BUILD_DIR [STEPS]
# BUILD_DIR is a Release or RelWithDebInfo build with the tools and benchmarks (the README
# says how). STEPS: physics steps counted by callgrind per case (default 100).
# Prints a markdown table: physics (instructions and time, engine / bare Box2D, at 12 to 320
# items, settled and a never-settling pile), rendered frames at 1280 x 720 with SDL's software
# renderer, the cold start and the replays' speed.
set -euo pipefail
build=${1:?usage: run_all.sh BUILD_DIR [STEPS]}
steps=${2:-100}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
sizes=(12 40 80 160 320)
layouts=(settled pile)
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Physics, instructions: all cases at once (callgrind counts do not depend on the load).
for n in "${sizes[@]}"; do
    for l in "${layouts[@]}"; do
        bash "$here/callgrind_compare.sh" "$build" "$steps" "$n" "$l" > "$out/cg-$n-$l.txt" &
    done
done
wait
# Physics, time: both cases interleaved, repeated, medians.
"$build/benchmarks/sitecrew_benchmarks" --benchmark_enable_random_interleaving=true --benchmark_repetitions=9 \
    --benchmark_format=csv 2>/dev/null > "$out/time.csv"

echo "| physics step, engine / bare Box2D | goal | items | settled: instructions | settled: time | pile: instructions | pile: time |"
echo "|---|---|---|---|---|---|---|"
for n in "${sizes[@]}"; do
    row="| | ≤ 1.25 | $n"
    for l in "${layouts[@]}"; do
        p=$([ "$l" = pile ] && echo 1 || echo 0)
        ratio=$(awk '/engine \/ box2d/ { print $4 }' "$out/cg-$n-$l.txt")
        e=$(grep "BM_EngineStep/items:$n/pile:$p/" "$out/time.csv" | cut -d, -f3 | median)
        b=$(grep "BM_Box2DStep/items:$n/pile:$p/" "$out/time.csv" | cut -d, -f3 | median)
        t=$(awk -v e="$e" -v b="$b" 'BEGIN { printf "%.2f (%.0f / %.0f µs)", e / b, e, b }')
        row="$row | $ratio | $t"
    done
    echo "$row |"
done
echo

echo "| rendered frame at 1280 x 720, median of 300 after 120 | goal | ms | ms, every frame drawn in full |"
echo "|---|---|---|---|"
frame_ms() { "$build/tools/sitecrew_framebench" frame --scene "$1" --warmup 120 --frames 300 "${@:2}" | sed 's/.*median \([0-9.]*\) ms.*/\1/'; }
for s in 1-1 1-2 1-3 1-9 1-12 MenuMain MenuWorlds MenuLevels MenuForAd MenuWorldSelect MenuWorld1 MenuWorld2 MenuWorld3 MenuWorld4 MenuWorld5; do
    # A build without --redraw (before the draw list) draws every frame anyway.
    full=$(frame_ms "$s" --redraw 2>/dev/null || frame_ms "$s")
    echo "| $s | ≤ 4 | $(frame_ms "$s") | $full |"
done
# A menu that changes every frame: a finger presses BtnLevel1 and slides off it, over and over.
{ echo "format 1"; for f in $(seq 120 2 440); do echo "$f down 0 @BtnLevel1"; echo "$((f + 1)) up 0 5 5"; done; } > "$out/press.txt"
echo "| MenuWorld1, BtnLevel1 pressed and let go every other frame | ≤ 4 | $(frame_ms MenuWorld1 --script "$out/press.txt") | |"
echo

for i in $(seq 11); do "$build/tools/sitecrew_framebench" start | sed 's/.*: \([0-9.]*\) ms to.*/\1/'; done > "$out/start.txt"
echo "| start | goal | ms |"
echo "|---|---|---|"
echo "| main() to the first drawn MenuMain frame, median of 11 | ≤ 60 | $(median < "$out/start.txt") |"
echo

echo "| replay, headless, median of 5 | goal | speed |"
echo "|---|---|---|"
for r in "$root"/content/replays/*.txt; do
    s=$(basename "$r" .txt)
    for i in 1 2 3 4 5; do
        "$build/tools/sitecrew_levelrun" --scene "$s" --frames 100000 --script "$r" --until OpenWin | head -1 |
            sed 's/.*speed x//'
    done | median > "$out/run.txt"
    echo "| $s | ≥ 500 × real time | $(cat "$out/run.txt") × |"
done
