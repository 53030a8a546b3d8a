#!/usr/bin/env bash
# Builds the game for the web into build-web/ (index.html and the files it loads), installing
# what it needs first. The wasm libraries are built once into a cache outside the checkout
# ($SITECREW_WEB_CACHE, default ~/.cache/sitecrew-web) and reused after that.
#
#   scripts/build-web.sh           build, print the download sizes
#   scripts/build-web.sh --serve   build, then serve build-web/ on http://127.0.0.1:8080/
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

serve=0
case "${1:-}" in
  "") ;;
  --serve) serve=1 ;;
  *) echo "usage: scripts/build-web.sh [--serve]" >&2; exit 2 ;;
esac

started=$SECONDS
scripts/web/deps.sh
source scripts/web/env.sh
source scripts/web/libs.sh

out=$root/build-web
emcmake cmake -S . -B "$out/.cmake" -DCMAKE_BUILD_TYPE=Release -DSITECREW_WEB_PAGE_DIR="$out" \
  -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX" -DCMAKE_PREFIX_PATH="$WEB_PREFIX" >"$WEB_CACHE/game-configure.log" 2>&1 ||
  { cat "$WEB_CACHE/game-configure.log" >&2; exit 1; }
cmake --build "$out/.cmake" -j"$WEB_JOBS"

total=0
echo "Web build in $out ($((SECONDS - started)) s):"
for f in sitecrew.wasm sitecrew.js sitecrew.data index.html; do
  raw=$(stat -c %s "$out/$f")
  packed=$(gzip -9c "$out/$f" | wc -c)
  total=$((total + packed))
  printf '  %-14s %8d KB  %7d KB gzip\n' "$f" $((raw / 1024)) $((packed / 1024))
done
printf '  %-14s %8s     %7d KB gzip\n' "download" "" $((total / 1024))

if [ $serve -eq 1 ]; then
  exec scripts/serve-web.sh
fi
