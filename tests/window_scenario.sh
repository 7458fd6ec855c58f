#!/usr/bin/env bash
# Plays a scenario script in a window on a virtual display. Exits 77
# (skipped) when no virtual display can be started here.
#   window_scenario.sh DOCTOR [--game-env NAME=VALUE]... [--expect-output TEXT] ARGS...
# --game-env sets a variable for the game only, not for the display server
# (a broken GL driver for the game, a working display around it);
# --expect-output fails the run unless the game's output has TEXT.
set -u
doctor=$1; shift
game_env=()
expect=""
while [ $# -gt 0 ]; do
  case "$1" in
    --game-env) game_env+=("$2"); shift 2 ;;
    --expect-output) expect=$2; shift 2 ;;
    *) break ;;
  esac
done
if ! xvfb-run -a -s "-screen 0 1280x720x24" true >/dev/null 2>&1; then
  echo "skipped: no virtual display can be started"
  exit 77
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
xvfb-run -a -s "-screen 0 1280x720x24" env "${game_env[@]}" "$doctor" run --window "$@" >"$out" 2>&1
rc=$?
cat "$out"
if [ $rc -eq 2 ]; then
  echo "skipped: the game found no display"
  exit 77
fi
if [ $rc -eq 0 ] && [ -n "$expect" ] && ! grep -qF -- "$expect" "$out"; then
  echo "the game's output lacks: $expect"
  exit 1
fi
exit $rc
