#!/usr/bin/env bash
# Builds the web version and plays it by touch in headless Chromium (web/smoke/smoke.mjs);
# screenshots of each step go to build-web/smoke/ (docs/web/ keeps a committed set).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v npm >/dev/null || { echo "the browser test needs Node.js and npm on PATH" >&2; exit 1; }
scripts/build-web.sh
# The test's one npm package, at the version package-lock.json records.
(cd web/smoke && npm ci --no-audit --no-fund --loglevel=error)
node web/smoke/smoke.mjs build-web "${1:-build-web/smoke}"
