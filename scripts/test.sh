#!/usr/bin/env bash
# Builds everything and runs every test (unit tests and scenario scripts).
#   scripts/test.sh              release build
#   scripts/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer
#   scripts/test.sh --clang      clang, warnings as errors, the sanitizers and
#                                the fuzz programs (no window runs)
set -euo pipefail
cd "$(dirname "$0")/.."

preset=default
case "${1:-}" in
  --sanitize) preset=sanitize ;;
  --clang) preset=clang ;;
  "") ;;
  *) echo "usage: scripts/test.sh [--sanitize|--clang]" >&2; exit 2 ;;
esac

bash scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
# Under the sanitizers, Mesa's software rasteriser draws on the calling
# thread, and its shader cache writes nothing to disk (the cache's writer
# is a thread too): the leak checker stops every thread at exit, and a
# driver thread ending just then crashes its tracer.
if [ "$preset" != default ]; then export LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true; fi
ctest --preset "$preset" -j "$jobs" --output-on-failure
