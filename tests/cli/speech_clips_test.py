#!/usr/bin/env python3
"""The build's spoken lines: a changed text gets a new clip at the next
build, the old text's clip goes, and untouched lines are not rendered again.
Exit 77 (skipped) without flite."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

TOOL = sys.argv[1]
sys.path.insert(0, os.path.dirname(TOOL))
import speech_clips  # noqa: E402


def scene(folder, message):
    with open(os.path.join(folder, "s.json"), "w") as f:
        json.dump({"name": "S", "objects": [
            {"name": "Panel", "components": [{"type": "Text", "text": message}]},
            {"name": "Level", "components": [{"type": "LevelScript", "infoMessage": "Walk to the <b>nurse</b>",
                                              "target": "/Panel", "nextScene": "Gameplay"}]}]}, f)


def build(scenes, out, src):
    subprocess.run([sys.executable, TOOL, "--scenes", scenes, "--src", src, "--out", out], check=True)
    return {n: os.stat(os.path.join(out, n)).st_mtime_ns for n in os.listdir(out) if n.endswith(".wav")}


def main():
    if not shutil.which("flite"):
        print("flite is missing; skipped")
        return 77
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as tmp:
        scenes, out, src = (os.path.join(tmp, d) for d in ("scenes", "speech", "src"))
        for d in (scenes, os.path.join(src, "clinic")):
            os.makedirs(d)
        with open(os.path.join(src, "clinic", "step.cpp"), "w") as f:
            f.write('void Step() { UIManager::ShowMessage("Well done.\\n Now the "\n  "brush."); }\n')
        first = "Hello doctor!  Scrape the plaque."
        scene(scenes, first)
        clips = build(scenes, out, src)
        hello = speech_clips.key(speech_clips.normalise(first)) + ".wav"
        walk = speech_clips.key("Walk to the nurse") + ".wav"
        code = speech_clips.key("Well done. Now the brush.") + ".wav"
        check(set(clips) == {hello, walk, code}, "first build: a clip per line, got %s" % sorted(clips))
        check(not any(speech_clips.key(x) + ".wav" in clips for x in ("S", "Panel", "/Panel", "Gameplay")),
              "names, paths and scene names are not spoken")
        with open(os.path.join(out, hello), "rb") as f:
            check(f.read(4) == b"RIFF", "a clip is a WAV file")

        changed = "Hello doctor! Brush the teeth."
        scene(scenes, changed)
        again = build(scenes, out, src)
        brush = speech_clips.key(changed) + ".wav"
        check(brush in again, "the changed text has its new clip")
        check(hello not in again, "the old text's clip is gone")
        check(again.get(walk) == clips[walk], "an unchanged line is not rendered again")

        with open(os.path.join(out, "manifest.tsv"), encoding="utf-8") as f:
            rows = [line.rstrip("\n").split("\t") for line in f if not line.startswith("#")]
        check(sorted(r[1] for r in rows) == sorted([changed, "Walk to the nurse", "Well done. Now the brush."]),
              "the manifest lists the lines: %s" % rows)
        # A line that looks like an option reaches flite as text, not as an option.
        scene(scenes, "-o /tmp/owned.wav")
        build(scenes, out, src)
        check(speech_clips.key("-o /tmp/owned.wav") + ".wav" in os.listdir(out), "a line like an option is spoken")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
