#!/usr/bin/env bash
# Builds the game and opens it in a window. Extra arguments go to
# `doctor play`, e.g. scripts/play.sh --scene Home
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target doctor
exec ./build/default/doctor play --assets assets "$@"
