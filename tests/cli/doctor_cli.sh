#!/usr/bin/env bash
# The doctor command line refuses what it cannot do, with exit status 1 or 2
# and a line saying why, and answers --help with exit status 0.
#   doctor_cli.sh DOCTOR ASSETS
set -u
doctor=$1
assets=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# expect STATUS "TEXT" ARGS...: the command exits STATUS and prints TEXT.
expect() {
  local want=$1 text=$2
  shift 2
  local out rc
  out=$("$doctor" "$@" 2>&1)
  rc=$?
  if [ "$rc" != "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL: doctor $* -> status $rc (wanted $want and \"$text\"):"
    sed 's/^/  /' <<<"$out" | head -5
    failed=1
  fi
}

printf 'wait 1e300\n' >"$tmp/endless.scn"
printf 'key sideways escape\n' >"$tmp/sideways.scn"
: >"$tmp/empty.scn"

expect 0 "usage:" --help
expect 0 "usage:" -h
expect 0 "usage:" run -h
expect 2 "--after takes seconds from 0 to 600" shot --scene "Home" --after nan out.png
expect 2 "--after takes seconds from 0 to 600" shot --scene "Home" --after inf out.png
expect 2 "--after takes seconds from 0 to 600" shot --scene "Home" --after 1e300 out.png
expect 2 "--after takes seconds from 0 to 600" shot --scene "Home" --after -1 out.png
expect 1 "is a directory" check --assets "$assets" "$tmp"
expect 1 "endless.scn:1: wait 1e300" run --assets "$assets" "$tmp/endless.scn"
expect 1 "sideways.scn:1: 'sideways' is not down|up" run --assets "$assets" "$tmp/sideways.scn"
expect 1 "empty.scn:1: the script has no commands" run --assets "$assets" "$tmp/empty.scn"
expect 1 "is a directory, not a script" run --assets "$assets" "$tmp"

# doctor check reads every model file an asset file or a scene names, with
# the reader and limits of play: a missing file, a wrapping count and a
# buffer outside the assets folder are errors naming model, part and file.
regressions="$(dirname "$0")/../fuzz/regressions/gltf"
mkdir -p "$tmp/assets/models"
cp "$regressions/huge_accessor_count.gltf" "$regressions/buffer_outside.gltf" "$tmp/assets/models/"
printf '{"assets": [{"kind": "model", "name": "Gone", "parts": [{"name": "A", "shape": "mesh", "file": "models/none.gltf"}]},
 {"kind": "model", "name": "Huge", "parts": [{"name": "B", "shape": "mesh", "file": "models/huge_accessor_count.gltf"}]},
 {"kind": "model", "name": "Out", "parts": [{"name": "C", "shape": "mesh", "file": "models/buffer_outside.gltf"}]}]}\n' \
  >"$tmp/assets/hostile.assets.json"
printf '{"name": "T", "assets": ["hostile.assets.json"], "objects": []}\n' >"$tmp/assets/hostile_scene.json"
for file in hostile.assets.json hostile_scene.json; do
  expect 1 "model 'Gone', part 'A': $tmp/assets/models/none.gltf: cannot be read: it does not exist" \
    check --assets "$tmp/assets" "$tmp/assets/$file"
  expect 1 "model 'Huge', part 'B': $tmp/assets/models/huge_accessor_count.gltf: mesh 0 has more than 262144 corners" \
    check --assets "$tmp/assets" "$tmp/assets/$file"
  expect 1 "buffer 0 names \"../../../../etc/passwd\", which is not a file inside the assets folder" \
    check --assets "$tmp/assets" "$tmp/assets/$file"
done

# doctor demo, and doctor run with several scripts, play each as if alone:
# a level chosen in an earlier script (level 2) does not decide which level
# a later one starts.
mkdir -p "$tmp/demo"
cp "$(dirname "$0")/../scenarios/levels_visit.json" "$tmp/demo/visit.json"
printf 'errors allowed\nprefs int UnlockedLevels 3\nload MainMenu\nframes 1\nclick /Canvas/MainMenuPanel/PlayButton\nclick /Canvas/LevelSelectionPanel/Levels/Level2\nframes 2\n' >"$tmp/demo/a_choose.scn"
printf 'load visit.json\nframes 1\nexpect text /Canvas/Objective/Text "Say hello to the teacher"\n' >"$tmp/demo/b_visit.scn"
expect 0 "2 level script(s), 0 did not play through" demo --assets "$assets" "$tmp/demo"
expect 0 "b_visit.scn: passed" run --assets "$assets" "$tmp/demo/a_choose.scn" "$tmp/demo/b_visit.scn"

exit $failed
