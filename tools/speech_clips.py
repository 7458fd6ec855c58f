#!/usr/bin/env python3
"""Renders every line a child must read to a spoken clip, at build time.

Lines come from the scene files (labels' texts, and sentences held by
components or passed to handlers: objectives, level messages, conversation
lines, hints) and from the game code's fixed messages (the clinic's
instructions, the modules' notes). Each clip is "<key>.wav" (or "<key>.ogg"
with --format ogg, for the browser's download) in the output
folder, where the key is the FNV-1a hash of the line as heard (markup
removed, white space folded, ends trimmed) - the same key the game's
SpokenLine computes (src/menus/speech_key.cpp). So a changed text is a new
key: it is rendered at the next build, and the clip of the old text goes.

The voice is flite's "slt", a little slower and higher than it speaks by
default (sox), which suits children. Clips already rendered with the same
voice are kept; a change of voice renders them all again.

    python3 tools/speech_clips.py --out build/default/speech
        [--scenes assets/scenes] [--src src] [--list]

Without flite the clips cannot be made: the tool says so and writes an
empty list, and the game shows its lines without a voice.
"""
import argparse
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
VOICE = "slt"
STRETCH = "1.12"  # flite duration_stretch: a little slower
PITCH_CENTS = "160"  # sox pitch: a little higher
RATE = "22050"  # the engine's clip rate; the browser build asks for flite's own 16000 (a smaller download)


OGG_QUALITY = "1"  # oggenc's scale: clear speech at about a sixth of the WAV's size
FORMATS = ("wav", "ogg")  # the browser build asks for Ogg Vorbis (a smaller download)


def voice_id(rate, fmt="wav"):
    kind = "" if fmt == "wav" else " ogg q%s" % OGG_QUALITY
    return "flite:%s stretch=%s pitch=%s rate=%s%s v1" % (VOICE, STRETCH, PITCH_CENTS, rate, kind)
MANIFEST = "manifest.tsv"

# Game folders whose fixed messages are read aloud (never the engine's).
CODE_FOLDERS = ["clinic", "levels", "exams", "dialogue", "menus", "vehicle", "marine", "scripting", "foundation"]
# Calls that put a fixed text on screen.
CODE_CALL = re.compile(r'\b(?:ShowMessage|SetText|SetMessageText)\s*\(\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)\)')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "r": "\r", "0": "\0"}
# Scene keys that never hold words for a child.
NOT_WORDS = {"type", "name", "tag", "target", "method", "sprite", "clip", "controller", "material", "mesh",
             "eventID", "levelName", "key"}


def normalise(text):
    """The line as heard: <tags> removed, white space folded, trimmed."""
    text = re.sub(r"<[^<>]*>", "", text)
    return re.sub(r"[ \t\n\v\f\r]+", " ", text).strip(" \t\n\v\f\r")


def speakable(line):
    return re.search(r"[0-9A-Za-z\u0080-\U0010ffff]", line) is not None


def key(line):
    h = 0xcbf29ce484222325
    for b in line.encode("utf-8"):
        h ^= b
        h = (h * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % h


def looks_like_words(value):
    if "://" in value or value.startswith(("/", "#")):
        return False
    return " " in value.strip() and re.search(r"[A-Za-z]", value) is not None


def scene_lines(scene):
    out = []

    def strings(value, field):
        if isinstance(value, str):
            if field not in NOT_WORDS and looks_like_words(value):
                out.append(value)
        elif isinstance(value, list):
            for v in value:
                strings(v, field)
        elif isinstance(value, dict):
            for k, v in value.items():
                strings(v, k)

    def walk(obj):
        for comp in obj.get("components", []):
            if comp.get("type") == "Text":
                out.append(comp.get("text", ""))
            for k, v in comp.items():
                if not (comp.get("type") == "Text" and k == "text"):
                    strings(v, k)
        for child in obj.get("children", []):
            walk(child)

    for obj in scene.get("objects", []):
        walk(obj)
    return out


def unescape(body):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), body)


def code_lines(src):
    out = []
    for folder in CODE_FOLDERS:
        for path in sorted(glob.glob(os.path.join(src, folder, "**", "*.cpp"), recursive=True)):
            with open(path, encoding="utf-8") as f:
                code = f.read()
            for m in CODE_CALL.finditer(code):
                out.append("".join(unescape(p) for p in LITERAL.findall(m.group(1))))
    return out


def collect(scenes_dir, src_dir):
    lines = []
    for path in sorted(glob.glob(os.path.join(scenes_dir, "*.json"))):
        with open(path, encoding="utf-8") as f:
            try:
                scene = json.load(f)
            except ValueError as e:
                sys.exit("speech_clips: %s: %s" % (path, e))
        if isinstance(scene, dict):
            lines += scene_lines(scene)
    if src_dir:
        lines += code_lines(src_dir)
    seen = {}
    for raw in lines:
        line = normalise(raw)
        if speakable(line):
            seen.setdefault(key(line), line)
    return seen


def read_manifest(out):
    path = os.path.join(out, MANIFEST)
    try:
        with open(path, encoding="utf-8") as f:
            first = f.readline().rstrip("\n")
    except OSError:
        return ""
    return first[len("# voice "):] if first.startswith("# voice ") else ""


def write_atomic(path, data):
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(path), prefix=".tmp.")
    with os.fdopen(fd, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def render(line, path, flite, sox, rate=RATE, oggenc=None):
    """flite reads the line from a file (never from the command line, so no
    text can pose as an option), sox makes it warmer and the engine's rate;
    with oggenc the clip is Ogg Vorbis."""
    folder = os.path.dirname(path)
    with tempfile.TemporaryDirectory(dir=folder, prefix=".render.") as work:
        text = os.path.join(work, "line.txt")
        raw = os.path.join(work, "raw.wav")
        done = os.path.join(work, "done.wav")
        with open(text, "w", encoding="utf-8") as f:
            f.write(line + "\n")
        subprocess.run([flite, "-voice", VOICE, "--setf", "duration_stretch=" + STRETCH, "-f", text, "-o", raw],
                       check=True, stdout=subprocess.DEVNULL)
        if sox:
            subprocess.run([sox, raw, "-b", "16", "-c", "1", done, "pitch", PITCH_CENTS, "rate", rate,
                            "gain", "-n", "-3", "pad", "0.05", "0.15"], check=True, stdout=subprocess.DEVNULL)
        else:
            done = raw
        if oggenc:
            ogg = os.path.join(work, "done.ogg")
            subprocess.run([oggenc, "-Q", "-q", OGG_QUALITY, "-o", ogg, done], check=True, stdout=subprocess.DEVNULL)
            done = ogg
        os.replace(done, path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--out", required=True)
    ap.add_argument("--scenes", default=os.path.join(ROOT, "assets", "scenes"))
    ap.add_argument("--src", default=os.path.join(ROOT, "src"))
    ap.add_argument("--list", action="store_true", help="print the lines and their keys, render nothing")
    ap.add_argument("--rate", default=RATE, help="the clips' sample rate (the engine resamples)")
    ap.add_argument("--format", default="wav", choices=FORMATS, help="the clips' files: WAV, or Ogg Vorbis (oggenc)")
    a = ap.parse_args()
    lines = collect(a.scenes, a.src)
    if a.list:
        for k, line in sorted(lines.items(), key=lambda kv: kv[1]):
            print("%s\t%s" % (k, line))
        return
    os.makedirs(a.out, exist_ok=True)
    flite, sox = shutil.which("flite"), shutil.which("sox")
    oggenc = shutil.which("oggenc") if a.format == "ogg" else None
    if a.format == "ogg" and not oggenc:
        sys.exit("speech_clips: Ogg Vorbis clips need oggenc (vorbis-tools, scripts/deps.sh)")
    if not flite:
        print("speech_clips: flite is not installed (scripts/deps.sh); the lines stay without a voice",
              file=sys.stderr)
        lines = {}
    voice = voice_id(a.rate, a.format)
    same_voice = read_manifest(a.out) == voice
    made = 0
    for k, line in sorted(lines.items()):
        path = os.path.join(a.out, k + "." + a.format)
        if same_voice and os.path.isfile(path):
            continue
        render(line, path, flite, sox, a.rate, oggenc)
        made += 1
    # Clips of texts that changed or went, and any of the other format.
    gone = 0
    for fmt in FORMATS:
        for path in glob.glob(os.path.join(a.out, "*." + fmt)):
            if fmt != a.format or os.path.basename(path)[:-len(fmt) - 1] not in lines:
                os.remove(path)
                gone += 1
    body = "# voice %s\n" % (voice if flite else "none")
    body += "".join("%s\t%s\n" % (k, lines[k]) for k in sorted(lines))
    write_atomic(os.path.join(a.out, MANIFEST), body.encode("utf-8"))
    if made or gone:
        print("speech_clips: %d lines, %d rendered, %d removed" % (len(lines), made, gone))


if __name__ == "__main__":
    main()
