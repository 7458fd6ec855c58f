#!/usr/bin/env bash
# Runs each libFuzzer program of the clang build for a fixed time.
#   scripts/fuzz.sh [SECONDS]     default 20 s each
# Needs `cmake --preset clang && cmake --build --preset clang` first. Seeds
# come from assets/ and tests/scenarios/ (and the saved regressions); the
# corpus grows in build/clang/fuzz/. An input that crashes is saved as
# build/clang/fuzz/crash-<target>-*: once the fault is mended, copy it into
# tests/fuzz/regressions/<target>/, where a normal test replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
build=build/clang/tests
out=build/clang/fuzz
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"

status=0
for target in scene assets scenario settings gltf; do
  prog=$build/fuzz_$target
  if [ ! -x "$prog" ]; then
    echo "fuzz.sh: no $prog (build the clang preset first)" >&2
    exit 2
  fi
  seeds=$out/seeds-$target
  corpus=$out/corpus-$target
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus"
  case $target in
    scene) cp assets/scenes/*.json "$seeds"/ ;;
    assets) cp assets/*.assets.json "$seeds"/ ;;
    scenario) cp tests/scenarios/*.scn "$seeds"/ ;;
    gltf) find assets -name '*.gltf' -o -name '*.glb' | xargs -r cp -t "$seeds"/ ;;
  esac
  cp tests/fuzz/regressions/$target/* "$seeds"/ 2>/dev/null || true
  echo "fuzzing the $target loader for ${seconds}s"
  if ! "$prog" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$out/crash-$target-" "$corpus" "$seeds" >"$out/$target.log" 2>&1; then
    echo "fuzz.sh: $target: a crashing input (see $out/$target.log):" >&2
    grep -E "^(==|SUMMARY|artifact_prefix|Test unit written)" "$out/$target.log" | tail -5 >&2 || true
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$out/$target.log" | tr '\n' ' '
    echo
  fi
done
exit $status
