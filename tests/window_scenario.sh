#!/usr/bin/env bash
# Plays a scenario script in a window on a virtual display. Exits 77
# (skipped) when no virtual display can be started here.
set -u
doctor=$1; shift
if ! xvfb-run -a -s "-screen 0 1280x720x24" true >/dev/null 2>&1; then
  echo "skipped: no virtual display can be started"
  exit 77
fi
xvfb-run -a -s "-screen 0 1280x720x24" "$doctor" run --window "$@"
rc=$?
if [ $rc -eq 2 ]; then
  echo "skipped: the game found no display"
  exit 77
fi
exit $rc
