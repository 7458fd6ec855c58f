#!/usr/bin/env python3
"""Renders the examination panels' instrument sounds to Ogg Vorbis
(assets/sounds/exam_*.ogg) and writes their clip descriptions
(assets/exam_sounds.assets.json), the way tools/menu_sounds.py renders the
menus' tunes: notes here, fluidsynth with Debian's General MIDI soundfont,
sox and oggenc. Each description keeps the sound's top line, so a build
that cannot decode Ogg still plays it on the engine's own synthesiser.
The hums, hisses and the monitor's beep stay synthesised by the engine
(tools/exam_panels.py). Run it again after changing a sound:
    python3 tools/exam_sounds.py
"""
import json
import os
import subprocess
import sys

from menu_sounds import ROOT, SOUNDS, Track, render, top_line

DRUMS = 9  # the General MIDI percussion channel


def ding():
    """The result is in: two bright glockenspiel notes."""
    line = [("E6", .25), ("A6", .75)]
    return render("exam_ding", 120, [Track(0, 9, line, 100)], loop=False, fade=0.3), top_line(line, 120)


def hooray():
    """The patient is well again: a short trumpet fanfare over a glockenspiel."""
    tune = [("C5", .33), ("E5", .33), ("G5", .33), ("C6", 1)]
    sparkle = [("-", 1), ("C6", .25), ("E6", .25), ("G6", .5)]
    tracks = [Track(0, 56, tune, 105), Track(1, 9, sparkle, 80)]
    return render("exam_hooray", 132, tracks, loop=False, fade=0.4), top_line(tune, 132)


def heartbeat():
    """Lub-dub: two soft bass-drum beats."""
    line = [("C2", .25), ("C2", .5)]
    return render("exam_heartbeat", 160, [Track(DRUMS, 0, line, 90)], loop=False, fade=0.1, level=-4), \
        [[65.4, 0.09], [55.0, 0.12]]


def pop():
    """A friendly button: one high wood block."""
    line = [("E5", .25)]
    return render("exam_pop", 120, [Track(0, 115, line, 100)], loop=False, fade=0.1), top_line(line, 120)


def plop():
    """A drop lands in the tube: a short pizzicato."""
    line = [("G5", .25)]
    return render("exam_plop", 120, [Track(0, 45, line, 110)], loop=False, fade=0.15), top_line(line, 120)


def snap():
    """The dropper clicks into its place: claves."""
    line = [("D#5", .25)]
    return render("exam_snap", 120, [Track(DRUMS, 0, line, 100)], loop=False, fade=0.1, level=-6), \
        [[1200.0, 0.04]]


def puff():
    """A squeeze of the bulb: a shaken cabasa."""
    line = [("A4", .5)]
    return render("exam_puff", 120, [Track(DRUMS, 0, line, 90)], loop=False, fade=0.2, level=-8), \
        [[0, 0.25]]


CLIPS = [  # clip name, make
    ("ExamResultDing", ding),
    ("ExamHooray", hooray),
    ("ExamHeartThump", heartbeat),
    ("ExamButtonPop", pop),
    ("ExamDropPlop", plop),
    ("ExamDropperSnap", snap),
    ("ExamPumpPuff", puff),
]


def main():
    for tool in ("fluidsynth", "sox", "oggenc"):
        if subprocess.run(["which", tool], capture_output=True).returncode != 0:
            sys.exit("exam_sounds.py needs %s (scripts/deps.sh installs it)" % tool)
    os.makedirs(SOUNDS, exist_ok=True)
    assets = []
    for name, make in CLIPS:
        _, notes = make()
        assets.append({"kind": "audioClip", "name": name, "file": "sounds/exam_%s.ogg" % make.__name__,
                       "generator": "melody", "waveform": "triangle", "volume": 0.6,
                       "attack": 0.01, "release": 0.05, "notes": notes})
    with open(os.path.join(ROOT, "assets", "exam_sounds.assets.json"), "w") as f:
        json.dump({"assets": assets}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
