#!/usr/bin/env python3
"""Renders the game's own tunes and jingles to Ogg Vorbis (assets/sounds/)
and writes their clip descriptions (assets/sounds.assets.json).

The melodies are written here as notes; this script turns them into MIDI,
renders them with fluidsynth and the General MIDI soundfont of Debian's
fluid-soundfont-gm (MIT), trims them with sox and encodes them with oggenc
(vorbis-tools). Each clip description also keeps the melody's top line,
so a build that cannot decode Ogg plays the same tune on the engine's own
synthesiser. Run it again after changing a tune, naming the clips to
render again (all of them when none is named; the descriptions are always
written for all):
    python3 tools/menu_sounds.py [CLIP...]
"""
import json
import os
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SOUNDS = os.path.join(ROOT, "assets", "sounds")
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 22050
WANTED = set()  # clip names to render; empty: all
TICKS = 480  # per beat

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi_number(name):
    """"C5", "F#4", "Bb3" -> MIDI note number; "-" is a rest (None)."""
    if name == "-":
        return None
    n = NOTE[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        n += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        n -= 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + n


def hz(number):
    return 440.0 * 2 ** ((number - 69) / 12.0)


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


class Track:
    """One MIDI channel: an instrument and a line of (note, beats) pairs;
    chords are lists of note names."""

    def __init__(self, channel, program, line, velocity=90):
        self.channel, self.program, self.line, self.velocity = channel, program, line, velocity

    def events(self):
        ev = []
        t = 0
        for notes, beats in self.line:
            names = notes if isinstance(notes, list) else [notes]
            dur = int(round(beats * TICKS))
            for name in names:
                n = midi_number(name)
                if n is None:
                    continue
                ev.append((t, 0x90, n, self.velocity))
                ev.append((t + int(dur * 0.9), 0x80, n, 0))
            t += dur
        return ev


def write_midi(path, bpm, tracks):
    body = b""
    # Tempo track.
    tempo = b"\x00\xff\x51\x03" + struct.pack(">I", int(60_000_000 / bpm))[1:] + b"\x00\xff\x2f\x00"
    chunks = [b"MTrk" + struct.pack(">I", len(tempo)) + tempo]
    for tr in tracks:
        data = b""
        if tr.channel != 9:
            data += b"\x00" + bytes([0xC0 | tr.channel, tr.program])
        last = 0
        for t, kind, n, v in sorted(tr.events(), key=lambda e: (e[0], e[1] == 0x90)):
            data += vlq(t - last) + bytes([kind | tr.channel, n, v])
            last = t
        data += b"\x00\xff\x2f\x00"
        chunks.append(b"MTrk" + struct.pack(">I", len(data)) + data)
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS)
    with open(path, "wb") as f:
        f.write(header + b"".join(chunks))
    del body


def beats_of(line):
    return sum(b for _, b in line)


def top_line(line, bpm):
    """The melody as [Hz, seconds] pairs for the engine's synthesiser."""
    out = []
    for notes, beats in line:
        name = notes[-1] if isinstance(notes, list) else notes
        n = midi_number(name)
        out.append([round(hz(n), 2) if n is not None else 0, round(beats * 60.0 / bpm, 4)])
    return out


def render(name, bpm, tracks, loop, gain=0.9, fade=0.0, level=-3):
    length = max(beats_of(t.line) for t in tracks) * 60.0 / bpm
    if WANTED and name not in WANTED:
        return length
    with tempfile.TemporaryDirectory() as tmp:
        mid, wav, cut = (os.path.join(tmp, x) for x in ("a.mid", "a.wav", "b.wav"))
        write_midi(mid, bpm, tracks)
        subprocess.run(["fluidsynth", "-ni", "-q", "-g", str(gain), "-r", str(RATE),
                        "-o", "synth.reverb.active=%d" % (0 if loop else 1),
                        "-o", "synth.chorus.active=0", "-F", wav, SOUNDFONT, mid], check=True)
        # A loop is cut at its last beat, so it repeats in time; a jingle
        # keeps a short tail and fades out.
        keep = length if loop else length + 0.6
        effects = ["trim", "0", "%.4f" % keep]
        if fade:
            effects += ["fade", "t", "0", "%.4f" % keep, "%.3f" % fade]
        effects += ["norm", str(level)]
        subprocess.run(["sox", wav, "-c", "1", cut] + effects, check=True)
        out = os.path.join(SOUNDS, name + ".ogg")
        subprocess.run(["oggenc", "-Q", "-q", "3", "-o", out, cut], check=True)
    return length


# ---------------------------------------------------------------- the tunes
# Beats: 1 = a quarter note.

def menu_music():
    """Bouncy C major tune for the menus (marimba over a plucked bass)."""
    tune = [("E5", .5), ("G5", .5), ("C6", 1), ("G5", .5), ("E5", .5), ("D5", 1),
            ("F5", .5), ("A5", .5), ("D6", 1), ("B5", .5), ("G5", .5), ("A5", 1),
            ("G5", .5), ("E5", .5), ("C5", .5), ("E5", .5), ("F5", .5), ("A5", .5), ("G5", 1),
            ("E5", .5), ("D5", .5), ("G5", .5), ("B4", .5), ("C5", 2)]
    bass = [("C3", 1), ("G3", 1), ("C3", 1), ("G3", 1), ("D3", 1), ("A3", 1), ("G3", 1), ("D3", 1),
            ("C3", 1), ("E3", 1), ("F3", 1), ("G3", 1), ("C3", 1), ("G3", 1), ("C3", 2)]
    tracks = [Track(0, 12, tune, 100), Track(1, 32, bass, 80)]
    return render("menu_music", 132, tracks, loop=True), top_line(tune, 132)


def gameplay_music():
    """A calm, happy F major walk for the levels (flute and vibraphone)."""
    tune = [("F5", 1), ("A5", .5), ("C6", .5), ("A5", 1), ("G5", 1),
            ("E5", 1), ("G5", .5), ("Bb5", .5), ("A5", 2),
            ("D5", 1), ("F5", .5), ("A5", .5), ("G5", 1), ("E5", 1),
            ("C5", 1), ("E5", .5), ("G5", .5), ("F5", 2)]
    chords = [(["F3", "A3", "C4"], 2), (["F3", "A3", "C4"], 2), (["C3", "E3", "G3"], 2), (["F3", "A3", "C4"], 2),
              (["Bb2", "D3", "F3"], 2), (["C3", "E3", "G3"], 2), (["C3", "E3", "Bb3"], 2), (["F3", "A3", "C4"], 2)]
    tracks = [Track(0, 73, tune, 90), Track(1, 11, chords, 60)]
    return render("gameplay_music", 104, tracks, loop=True), top_line(tune, 104)


def button_click():
    line = [("C6", .25)]
    return render("button_click", 120, [Track(0, 115, line, 110)], loop=False, fade=0.1), top_line(line, 120)


def level_complete():
    tune = [("C5", .33), ("E5", .33), ("G5", .33), ("C6", 1), ("G5", .33), ("C6", 1.5)]
    chords = [(["C4", "E4", "G4"], 2.0), (["C4", "E4", "G4", "C5"], 1.83)]
    tracks = [Track(0, 56, tune, 110), Track(1, 12, chords, 80)]
    return render("level_complete", 120, tracks, loop=False, fade=0.5), top_line(tune, 120)


def level_failed():
    tune = [("G4", .75), ("F#4", .75), ("F4", .75), ("E4", 2)]
    return render("level_failed", 100, [Track(0, 57, tune, 95)], loop=False, fade=0.6), top_line(tune, 100)


def step_cheer():
    """A bright sparkle when a treatment step is done: a glockenspiel run
    up over a celesta chord."""
    run = [("C6", .25), ("E6", .25), ("G6", .25), ("C7", 1.25)]
    chord = [("-", .5), (["C5", "E5", "G5", "C6"], 1.5)]
    tracks = [Track(0, 9, run, 110), Track(1, 8, chord, 80)]
    return render("step_cheer", 160, tracks, loop=False, fade=0.4), top_line(run, 160)


def footsteps():
    # Two soft taps a second on the percussion channel (side stick).
    line = [("C#2", .5), ("-", .5), ("C#2", .5), ("-", .5)]
    return render("footsteps", 120, [Track(9, 0, line, 55)], loop=True, level=-10), [[220, 0.05], [0, 0.45], [200, 0.05],
                                                                              [0, 0.45]]


def birds():
    """A school yard's birds for the levels' ambience."""
    line = [("C5", 1.5), ("-", .5), ("E5", .75), ("-", 1.25), ("G5", 1), ("-", 1), ("D5", .5), ("-", 1.5)]
    return render("school_birds", 120, [Track(0, 123, line, 60)], loop=True, level=-12), [[0, 4.0]]


CLIPS = [  # name, file stem, make, loop
    ("MenuMusic", "menu_music", menu_music),
    ("GameplayMusic", "gameplay_music", gameplay_music),
    ("ButtonClick", "button_click", button_click),
    ("LevelCompleteJingle", "level_complete", level_complete),
    ("LevelFailedJingle", "level_failed", level_failed),
    ("StepCheer", "step_cheer", step_cheer),
    ("Footsteps", "footsteps", footsteps),
    ("SchoolBirds", "school_birds", birds),
]


def main():
    for asked in sys.argv[1:]:
        stems = [stem for name, stem, _make in CLIPS if asked in (name, stem)]
        if not stems:
            sys.exit("menu_sounds.py: no clip named %s" % asked)
        WANTED.update(stems)
    for tool in ("fluidsynth", "sox", "oggenc"):
        if subprocess.run(["which", tool], capture_output=True).returncode != 0:
            sys.exit("menu_sounds.py needs %s (scripts/deps.sh installs it)" % tool)
    os.makedirs(SOUNDS, exist_ok=True)
    assets = []
    for name, stem, make in CLIPS:
        _, notes = make()
        assets.append({"kind": "audioClip", "name": name, "file": "sounds/%s.ogg" % stem,
                       "generator": "melody", "waveform": "triangle", "volume": 0.6,
                       "attack": 0.01, "release": 0.05, "notes": notes})
    with open(os.path.join(ROOT, "assets", "sounds.assets.json"), "w") as f:
        json.dump({"assets": assets}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
