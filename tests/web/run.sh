#!/usr/bin/env bash
# The browser build's checks, after scripts/web.sh built build/web/: the
# level scripts and the recorded-stick replay under node against the native
# build (build/default), then the page in headless Chromium by touch.
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$SECONDS
python3 tests/web/node_check.py build/web build/default
python3 tests/web/browser_test.py build/web play levels street audio offline nowebgl
echo "web checks: $((SECONDS - start)) s"
