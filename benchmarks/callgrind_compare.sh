#!/usr/bin/env bash
# Instruction counts of the physics step: the engine against bare Box2D, the same number of
# steps each after the same warm-up, counted only in the steps after the warm-up.
#   benchmarks/callgrind_compare.sh BUILD_DIR [STEPS] [ITEMS] [settled|pile]
set -euo pipefail
build=${1:?usage: callgrind_compare.sh BUILD_DIR [STEPS] [ITEMS] [settled|pile]}
steps=${2:-500}
items=${3:-12}
layout=${4:-settled}
case "$layout" in
    settled) layout_flag=() ;;
    pile) layout_flag=(--pile) ;;
    *) echo "layout must be settled or pile" >&2; exit 2 ;;
esac
bin="$build/benchmarks/sitecrew_benchmarks"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
declare -A total
for case in engine box2d; do
    level=$([ "$case" = engine ] && echo 'EngineLevel' || echo 'BareLevel')
    # Only MeasuredSteps is counted: the warm-up before it runs outside.
    valgrind --tool=callgrind --callgrind-out-file="$out/$case.out" --toggle-collect="*MeasuredSteps<*$level>*" \
        "$bin" --steps="$steps" --items="$items" "${layout_flag[@]}" "$case" >/dev/null 2>"$out/$case.log"
    total[$case]=$(callgrind_annotate "$out/$case.out" | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
done
echo "steps: $steps, items: $items, layout: $layout (after the same uncounted warm-up in both)"
echo "engine instructions: ${total[engine]}"
echo "box2d  instructions: ${total[box2d]}"
awk -v e="${total[engine]}" -v b="${total[box2d]}" 'BEGIN { printf "engine / box2d: %.3f\n", e / b }'
