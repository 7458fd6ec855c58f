"""The music, sound and speech switches a parent expects on the main menu
and the pause panel, and the speaker button that reads a line again. Both
generators place the same row:

  ASSET_FILES        asset files (under assets/) the switches need
  switches(name, pos)
                     one UI object (a row of big toggle buttons) centred at
                     pos in the parent's layout
  speaker(name, pos, line)
                     a round speaker button that reads the label at `line`
                     (a path to an object with a SpokenLine) aloud again
  spoken(obj)        gives a label object a SpokenLine and its voice
  write_assets()     writes the icons' sprites (assets/sound_switches.assets.json)

Each switch is a SoundSwitch that listens to its own button and shows its
child "Off" (a red bar across the icon) while muted, so the row needs no
paths and fits anywhere. The icons are drawn from plain shapes: a note for
music, a speaker with waves for sound, a speech bubble for the spoken lines.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ASSET_FILES = ["sound_switches.assets.json"]

SWITCH = 96  # px in the 1280x720 layout: well above the 64 px a finger needs
GAP = 20
SPEAKER = 76
INK = "#3a2a5cff"
KEYS = [("Music", "MusicMuted", "#ff8a65ff"), ("Sound", "SoundMuted", "#4fc3f7ff"),
        ("Speech", "SpeechMuted", "#aed581ff")]


def _node(name, pos, size, comps=(), children=(), active=True, rot=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["position"] = [pos[0], pos[1], 0]
    if rot is not None:
        o["rotation"] = [0, 0, rot]
    o["components"] = [{"type": "RectTransform", "size": [size[0], size[1]]}] + list(comps)
    if children:
        o["children"] = list(children)
    return o


def _picture(name, sprite, pos, size, color=INK, rot=None):
    return _node(name, pos, size, [{"type": "Image", "sprite": sprite, "color": color, "raycastTarget": False}],
                 rot=rot)


def _speaker_icon(scale=1.0, color=INK):
    s = scale
    return [
        _picture("Box", "IconBar", (-22 * s, 0), (18 * s, 26 * s), color),
        _picture("Cone", "SpeakerCone", (-6 * s, 0), (26 * s, 52 * s), color),
        _picture("WaveSmall", "Wave", (16 * s, 0), (12 * s, 26 * s), color),
        _picture("WaveBig", "Wave", (28 * s, 0), (14 * s, 44 * s), color),
    ]


def _music_icon():
    return [
        _picture("Head", "NoteHead", (-10, -20), (34, 26)),
        _picture("Stem", "IconBar", (5, 6), (7, 56)),
        _picture("Flag", "NoteFlag", (18, 24), (24, 26)),
    ]


def _speech_icon():
    return [
        _picture("Bubble", "SpeechBubble", (0, 6), (62, 44)),
        _picture("Tail", "BubbleTail", (-14, -22), (20, 18)),
        _picture("Dot1", "IconDot", (-16, 6), (9, 9), "#ffffffff"),
        _picture("Dot2", "IconDot", (0, 6), (9, 9), "#ffffffff"),
        _picture("Dot3", "IconDot", (16, 6), (9, 9), "#ffffffff"),
    ]


ICONS = {"Music": _music_icon, "Sound": _speaker_icon, "Speech": _speech_icon}


def _switch(name, key, color, x):
    off = _picture("Off", "OffBar", (0, 0), (SWITCH * 0.95, 16), "#e53935ff", rot=45)
    off["active"] = False
    return _node(name, (x, 0), (SWITCH, SWITCH),
                 [{"type": "Image", "sprite": "SwitchDisc", "color": color},
                  {"type": "Button"},
                  {"type": "SoundSwitch", "key": key}],
                 [_node("Icon", (0, 0), (SWITCH, SWITCH), [], ICONS[name]()), off])


def switches(name, pos):
    step = SWITCH + GAP
    row = [_switch(n, key, color, (i - 1) * step) for i, (n, key, color) in enumerate(KEYS)]
    return _node(name, pos, (3 * SWITCH + 2 * GAP, SWITCH), [], row)


def speaker(name, pos, line):
    """A tap reads the line again."""
    return _node(name, pos, (SPEAKER, SPEAKER),
                 [{"type": "Image", "sprite": "SwitchDisc", "color": "#ffd54fff"},
                  {"type": "Button", "onClick": [{"target": line + "#SpokenLine", "method": "Replay"}]}],
                 [_node("Icon", (0, 0), (SPEAKER, SPEAKER), [], _speaker_icon(0.7))])


def spoken(obj):
    """Reads the label aloud when it appears or changes; the voice plays on
    the speech bus, which ducks the music."""
    obj["components"] += [{"type": "AudioSource", "playOnAwake": False, "bus": "speech"},
                          {"type": "SpokenLine"}]
    return obj


def _sprite(name, shape, size, **extra):
    s = {"kind": "sprite", "name": name, "shape": shape, "fill": "#ffffff", "size": size}
    s.update(extra)
    return s


def write_assets():
    assets = [
        _sprite("SwitchDisc", "circle", [128, 128], outline="#ffffffff", outlineWidth=6,
                gradient={"top": "#ffffff", "bottom": "#d8d8d8"}),
        _sprite("IconBar", "roundedRect", [16, 64], cornerRadius=3),
        _sprite("SpeakerCone", "polygon", [32, 64], points=[[0, 0.3], [1, 0], [1, 1], [0, 0.7]]),
        _sprite("Wave", "polygon", [16, 48],
                points=[[0, 0], [0.55, 0.15], [1, 0.5], [0.55, 0.85], [0, 1], [0.35, 0.5]]),
        _sprite("NoteHead", "ellipse", [40, 30]),
        _sprite("NoteFlag", "polygon", [24, 26], points=[[0, 0.2], [0, 1], [1, 0.55], [1, 0]]),
        _sprite("SpeechBubble", "roundedRect", [64, 44], cornerRadius=18),
        _sprite("BubbleTail", "polygon", [20, 18], points=[[0, 0], [1, 1], [0.3, 1]]),
        _sprite("IconDot", "circle", [16, 16]),
        _sprite("OffBar", "roundedRect", [120, 16], cornerRadius=8, outline="#ffffffff", outlineWidth=2),
    ]
    with open(os.path.join(ROOT, "assets", "sound_switches.assets.json"), "w") as f:
        json.dump({"assets": assets}, f, indent=1)
        f.write("\n")
