#!/usr/bin/env bash
# Writes the pictures of a world's levels into docs/levels/: each level's start and goal
# dialog (played by its solution replay) and the world's contact sheet of starts.
#
#   scripts/level_pictures.sh WORLD [BUILD_DIR]
#
# Prints each level's solution time, the par time of docs/levels/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."
world=$1
build=${2:-build}
out=docs/levels
# A second after loading the task text is up; the goal dialog has faded in a second after the win.
start_frames=60
after_win_frames=60
starts=()
for level in $(seq 1 12); do
    scene=$world-$level
    [ -f "content/scenes/$scene.json" ] || continue
    replay=content/replays/$scene.txt
    "$build/tools/sitecrew_screenshot" --scene "$scene" --frames "$start_frames" --out "$out/$scene-start.png" >/dev/null
    starts+=("$out/$scene-start.png")
    report=$("$build/tools/sitecrew_levelrun" --scene "$scene" --frames 7200 --script "$replay" --until OpenWin \
        --watch OpenWin)
    win=$(sed -n 's/^  frame \([0-9]*\) (\([0-9.]*\) s): OpenWin.*/\1 \2/p' <<<"$report" | head -1)
    if [ -z "$win" ]; then
        echo "$scene: the replay does not win" >&2
        exit 1
    fi
    read -r frame seconds <<<"$win"
    "$build/tools/sitecrew_screenshot" --scene "$scene" --script "$replay" --frames $((frame + after_win_frames)) \
        --out "$out/$scene-goal.png" >/dev/null
    echo "$scene: goal dialog at $seconds s of game time"
done
"$build/tools/sitecrew_contactsheet" --out "$out/world-$world.png" "${starts[@]}"
