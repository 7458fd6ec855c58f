#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy: bugprone-* and performance-*) over the
# project's sources, using the clang build's compile commands.
#   scripts/tidy.sh            every source file
#   scripts/tidy.sh FILE...    only those
#   scripts/tidy.sh --changed  only what changed since the merge base with
#                              main (a changed header through one source)
# Exit 1 when it reports anything, or when a file could not be analysed.
# Needs only `cmake --preset clang` (configured, not built).
set -euo pipefail
cd "$(dirname "$0")/.."

db=build/clang
if [ ! -f "$db/compile_commands.json" ]; then
  cmake --preset clang >/dev/null
fi
all_sources() { git ls-files -- 'src/*.cpp' 'app/*.cpp' 'tests/*.cpp' 'bench/*.cpp'; }
if [ "${1:-}" = --changed ]; then
  base=""
  for ref in main origin/main; do
    if git rev-parse --verify --quiet "$ref" >/dev/null; then
      base=$(git merge-base HEAD "$ref")
      break
    fi
  done
  if [ -z "$base" ]; then
    echo "clang-tidy: no main branch to compare with; nothing checked"
    exit 0
  fi
  mapfile -t changed < <(git diff --name-only --diff-filter=d "$base" -- 'src/*' 'app/*' 'tests/*' 'bench/*')
  files=()
  for f in "${changed[@]}"; do
    case "$f" in
      *.cpp) files+=("$f") ;;
      # A header is checked through its own source, or else through the
      # first source that includes it (its findings are the same in each).
      *.h)
        if [ -f "${f%.h}.cpp" ]; then
          files+=("${f%.h}.cpp")
        else
          user=$(all_sources | xargs grep -l -F "\"${f#*/}\"" | head -1 || true)
          if [ -n "$user" ]; then files+=("$user"); fi
        fi
        ;;
    esac
  done
  if [ ${#files[@]} -eq 0 ]; then
    echo "clang-tidy: no changed sources"
    exit 0
  fi
  mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -u)
elif [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(all_sources)
fi
jobs=${TIDY_JOBS:-$(nproc 2>/dev/null || echo 2)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The build reads its common headers from a precompiled file that only a
# clang build makes; clang-tidy includes the same header as text instead, so
# a configured tree is enough.
sed -E 's/ -Xclang -include-pch -Xclang [^ ]+\.pch//g' "$db/compile_commands.json" >"$work/compile_commands.json"
# Each file alone, several at a time; the findings in one list at the end.
status=0
printf '%s\n' "${files[@]}" |
  xargs -P "$jobs" -n 4 clang-tidy -p "$work" --quiet >"$work/out" 2>"$work/err" || status=$?
# A header's findings come once for every file that includes it.
grep -E "^[^ ].*: (warning|error): " "$work/out" | sort -u >"$work/unique" || true
cat "$work/unique"
count=$(wc -l <"$work/unique")
echo "clang-tidy: ${count:-0} finding(s) in ${#files[@]} file(s)"
# A file that does not compile is not a clean file.
if [ "$status" -ne 0 ] && [ "${count:-0}" -eq 0 ]; then
  grep -hE "error|Error" "$work/out" "$work/err" | sort -u | head -20 >&2 || true
  echo "clang-tidy: some files could not be analysed (exit status $status)" >&2
  exit 1
fi
[ "${count:-0}" -eq 0 ]
