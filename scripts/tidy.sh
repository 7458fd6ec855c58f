#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy: bugprone-* and performance-*) over the
# project's sources, using the clang build's compile commands.
#   scripts/tidy.sh            every source file
#   scripts/tidy.sh FILE...    only those
# Exit 1 when it reports anything. Needs `cmake --preset clang` first.
set -euo pipefail
cd "$(dirname "$0")/.."

db=build/clang
if [ ! -f "$db/compile_commands.json" ]; then
  cmake --preset clang >/dev/null
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- 'src/*.cpp' 'app/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
fi
jobs=${TIDY_JOBS:-$(nproc 2>/dev/null || echo 2)}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# Each file alone, several at a time; the findings in one list at the end.
printf '%s\n' "${files[@]}" |
  xargs -P "$jobs" -n 4 clang-tidy -p "$db" --quiet 2>/dev/null >"$out" || true
# A header's findings come once for every file that includes it.
grep -E "^[^ ].*: (warning|error): " "$out" | sort -u >"$out.unique" || true
cat "$out.unique"
count=$(wc -l <"$out.unique")
rm -f "$out.unique"
echo "clang-tidy: ${count:-0} finding(s)"
[ "${count:-0}" -eq 0 ]
