#!/usr/bin/env bash
# Serves the web build (scripts/build-web.sh) on this machine only: http://127.0.0.1:PORT/
#   scripts/serve-web.sh [PORT]     (default 8080)
set -euo pipefail
cd "$(dirname "$0")/../build-web"
port=${1:-8080}
[[ $port =~ ^[0-9]+$ ]] || { echo "usage: scripts/serve-web.sh [PORT]" >&2; exit 2; }
[ -f index.html ] || { echo "no web build: run scripts/build-web.sh first" >&2; exit 1; }
echo "Serving the game on http://127.0.0.1:$port/ (Ctrl-C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1
