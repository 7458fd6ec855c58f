#!/usr/bin/env python3
"""Writes the dental clinic's scenes and assets (assets/scenes/*.json,
assets/clinic.assets.json).

The scenes are data; this script only keeps the repeated parts (sixteen
teeth, trays of brackets, step groups) consistent. Edit it and run it again:
    python3 tools/clinic_scenes.py
"""
import json
import math
import os

from build_list import write_build_list
import sound_switches
from sound_switches import speaker, spoken

from ui_nodes import (GATE_PANEL, NO_COLOR, ROOT, SCENES, YES_COLOR, back_key, button, call, camera,  # noqa: F401
                      canvas, clip, curve, drag_events, gate_panel, gated, idle_hand, idle_hint, image, label,
                      links_object, music, node, padlock, rect, shackle_points, sound, sprite, text, with_idle_hint,
                      write)


def write_assets():
    a = []
    # Pictures: bright, rounded and friendly.
    a += [
        sprite("CandyButton", "roundedRect", "#ffffff", [240, 80], cornerRadius=30,
               outline="#ffffffb0", outlineWidth=4, gradient={"top": "#ffffff", "bottom": "#e6e6e6"}),
        sprite("Panel", "roundedRect", "#ffffff", [600, 300], cornerRadius=36,
               outline="#7a5cc4ff", outlineWidth=6),
        sprite("Sky", "rect", "#ffffff", [64, 64], gradient={"top": "#8fd3f4", "bottom": "#e0f7ff"}),
        sprite("Wall", "rect", "#ffffff", [64, 64], gradient={"top": "#fff3d6", "bottom": "#ffd9b3"}),
        sprite("Face", "ellipse", "#ffd2a8", [760, 640], outline="#e8a878", outlineWidth=8),
        sprite("Mouth", "roundedRect", "#b3263a", [640, 300], cornerRadius=140,
               outline="#7a1020", outlineWidth=10, gradient={"top": "#8c1a2b", "bottom": "#c73a4c"}),
        sprite("Gum", "roundedRect", "#f48fb1", [600, 60], cornerRadius=28),
        sprite("Tooth", "roundedRect", "#ffffff", [60, 80], cornerRadius=18,
               outline="#d7d7e8", outlineWidth=3, gradient={"top": "#ffffff", "bottom": "#eef2ff"}),
        sprite("BadTooth", "roundedRect", "#8a7a5a", [60, 80], cornerRadius=18,
               outline="#5a4a2a", outlineWidth=3, gradient={"top": "#b0a070", "bottom": "#6a5a3a"}),
        sprite("YellowStain", "roundedRect", "#f2d24bd0", [56, 76], cornerRadius=16),
        sprite("BlackStain", "roundedRect", "#3a3a3ae0", [56, 76], cornerRadius=16),
        sprite("Plaque", "ellipse", "#d6c25a", [34, 26], outline="#a8943a", outlineWidth=3),
        sprite("Cavity", "circle", "#3b2a1a", [26, 26], outline="#1e140a", outlineWidth=3),
        sprite("Hole", "circle", "#7a6a5a", [26, 26], outline="#5a4a3a", outlineWidth=3),
        sprite("Filling", "circle", "#c8d8ff", [26, 26], outline="#8aa0e0", outlineWidth=3),
        sprite("Socket", "roundedRect", "#c2185b", [60, 80], cornerRadius=18),
        sprite("Glow", "circle", "#fff59d80", [100, 100], outline="#fff176", outlineWidth=6),
        sprite("Scraper", "polygon", "#90a4ae", [60, 160],
               points=[[0.4, 0], [0.6, 0], [0.6, 0.7], [0.9, 0.85], [0.8, 1], [0.4, 0.8]],
               outline="#546e7a", outlineWidth=3),
        sprite("Drill", "roundedRect", "#4fc3f7", [60, 160], cornerRadius=24,
               outline="#0277bd", outlineWidth=4, gradient={"top": "#b3e5fc", "bottom": "#29b6f6"}),
        sprite("Filler", "roundedRect", "#aed581", [60, 160], cornerRadius=24,
               outline="#558b2f", outlineWidth=4),
        sprite("Toothbrush", "roundedRect", "#ff8a80", [70, 170], cornerRadius=20,
               outline="#d32f2f", outlineWidth=4, gradient={"top": "#e3f2fd", "bottom": "#ff5252"}),
        sprite("WaterSpray", "roundedRect", "#80deea", [60, 160], cornerRadius=24,
               outline="#00838f", outlineWidth=4),
        sprite("Syringe", "roundedRect", "#e1bee7", [50, 170], cornerRadius=12,
               outline="#8e24aa", outlineWidth=4, gradient={"top": "#ffffff", "bottom": "#ce93d8"}),
        sprite("Pliers", "polygon", "#b0bec5", [90, 170],
               points=[[0.1, 0], [0.4, 0], [0.5, 0.6], [0.6, 0], [0.9, 0], [0.65, 0.75],
                       [0.6, 1], [0.4, 1], [0.35, 0.75]], outline="#455a64", outlineWidth=4),
        sprite("Tweezers", "polygon", "#ffcc80", [60, 160],
               points=[[0.2, 0], [0.45, 0.9], [0.55, 0.9], [0.8, 0], [0.6, 0], [0.5, 0.7], [0.4, 0]],
               outline="#ef6c00", outlineWidth=3),
        sprite("Tray", "roundedRect", "#b39ddb", [420, 110], cornerRadius=30,
               outline="#5e35b1", outlineWidth=6),
        sprite("Bracket", "roundedRect", "#cfd8dc", [28, 28], cornerRadius=6,
               outline="#607d8b", outlineWidth=3),
        sprite("Rubber", "circle", "#ff4081", [30, 30], outline="#c2185b", outlineWidth=4),
        sprite("Slot", "roundedRect", "#ffffff40", [30, 30], cornerRadius=8,
               outline="#ffffffa0", outlineWidth=2),
        sprite("Hand", "polygon", "#fff9c4", [70, 90],
               points=[[0.3, 1], [0.45, 1], [0.45, 0.5], [0.9, 0.45], [0.85, 0], [0.25, 0], [0.1, 0.4]],
               outline="#f9a825", outlineWidth=4),
        # The idle hand: an index finger pointing up, fingers folded, thumb out.
        sprite("PointingHand", "polygon", "#ffe0c2", [80, 110],
               points=[[0.40, 1.0], [0.56, 1.0], [0.61, 0.95], [0.61, 0.62], [0.72, 0.63], [0.81, 0.59],
                       [0.89, 0.55], [0.95, 0.47], [0.95, 0.22], [0.85, 0.08], [0.30, 0.08], [0.20, 0.18],
                       [0.04, 0.40], [0.07, 0.49], [0.17, 0.49], [0.33, 0.40], [0.35, 0.95]],
               outline="#c77d4a", outlineWidth=4),
        sprite("Nail", "roundedRect", "#fff5ee", [14, 16], cornerRadius=6, outline="#e0a98a", outlineWidth=2),
        sprite("Cuff", "roundedRect", "#4fc3f7", [70, 26], cornerRadius=10, outline="#0288d1", outlineWidth=4),
        sprite("HintArrow", "polygon", "#ffeb3b", [80, 60],
               points=[[0, 0.3], [0.6, 0.3], [0.6, 0], [1, 0.5], [0.6, 1], [0.6, 0.7], [0, 0.7]],
               outline="#f57f17", outlineWidth=3),
        sprite("Sparkle", "polygon", "#ffffffe0", [40, 40],
               points=[[0.5, 0], [0.62, 0.38], [1, 0.5], [0.62, 0.62], [0.5, 1], [0.38, 0.62],
                       [0, 0.5], [0.38, 0.38]]),
        sprite("Bubble", "circle", "#e1f5fee0", [36, 36], outline="#81d4fa", outlineWidth=3),
        sprite("Lock", "roundedRect", "#5d4037e0", [180, 180], cornerRadius=40,
               outline="#3e2723", outlineWidth=6),
        # A level still to come: an opaque tile with a padlock and its number.
        sprite("LockedTile", "roundedRect", "#8d6e63", [180, 180], cornerRadius=30,
               outline="#5d4037", outlineWidth=6),
        sprite("PadlockBody", "roundedRect", "#ffca28", [80, 62], cornerRadius=14,
               outline="#ef8f00", outlineWidth=5),
        sprite("PadlockShackle", "polygon", "#eceff1", [60, 52], points=shackle_points(),
               outline="#78909c", outlineWidth=4),
        sprite("Star", "polygon", "#ffd54f", [120, 120],
               points=[[0.5, 1], [0.62, 0.62], [1, 0.62], [0.69, 0.38], [0.81, 0], [0.5, 0.24],
                       [0.19, 0], [0.31, 0.38], [0, 0.62], [0.38, 0.62]], outline="#ff8f00", outlineWidth=4),
        sprite("Fade", "rect", "#ffffff", [64, 64]),
        # The patient's face: eyes, brows and cheeks in three moods.
        sprite("EyeWhite", "ellipse", "#ffffff", [90, 72], outline="#5a3a2a", outlineWidth=4),
        sprite("Pupil", "circle", "#3a2a1a", [34, 34]),
        sprite("Shine", "circle", "#ffffff", [12, 12]),
        sprite("Brow", "roundedRect", "#8d5a3a", [90, 16], cornerRadius=8),
        sprite("Squint", "roundedRect", "#5a3a2a", [52, 12], cornerRadius=6),
        sprite("HappyEye", "polygon", "#5a3a2a", [90, 50],
               points=[[0, 0], [0.05, 0.45], [0.2, 0.8], [0.5, 1], [0.8, 0.8], [0.95, 0.45], [1, 0],
                       [0.82, 0], [0.76, 0.38], [0.63, 0.62], [0.5, 0.7], [0.37, 0.62], [0.24, 0.38],
                       [0.18, 0]]),
        sprite("Cheek", "ellipse", "#ff8a9a", [80, 44]),
        sprite("Sweat", "ellipse", "#b3e5fc", [22, 32], outline="#4fc3f7", outlineWidth=3),
    ]
    # Sounds, generated.
    a += [
        {"kind": "audioClip", "name": "Scrape", "generator": "noise", "duration": 0.25, "volume": 0.35,
         "attack": 0.01, "release": 0.1, "seed": 3},
        {"kind": "audioClip", "name": "DrillBuzz", "generator": "tone", "waveform": "saw", "frequency": 180,
         "duration": 0.5, "volume": 0.25},
        {"kind": "audioClip", "name": "Brush", "generator": "noise", "duration": 0.4, "volume": 0.25,
         "attack": 0.05, "release": 0.2, "seed": 11},
        {"kind": "audioClip", "name": "Pop", "generator": "chirp", "waveform": "sine", "frequency": 600,
         "endFrequency": 1200, "duration": 0.12, "volume": 0.5},
        {"kind": "audioClip", "name": "Victory", "generator": "melody", "waveform": "triangle", "volume": 0.6,
         "attack": 0.01, "release": 0.2,
         "notes": [[523.3, 0.15], [659.3, 0.15], [784.0, 0.15], [1046.5, 0.5]]},
        {"kind": "audioClip", "name": "Sad", "generator": "melody", "waveform": "triangle", "volume": 0.5,
         "notes": [[392.0, 0.3], [349.2, 0.3], [311.1, 0.6]]},
    ]
    # Animations.
    a += [
        clip("PanelOpen", 0.25, [curve("RectTransform", "localScale.x", [[0, 0.6], [0.25, 1]]),
                                 curve("RectTransform", "localScale.y", [[0, 0.6], [0.25, 1]])]),
        clip("PanelClose", 0.3, [curve("RectTransform", "localScale.x", [[0, 1], [0.3, 0.2]]),
                                 curve("RectTransform", "localScale.y", [[0, 1], [0.3, 0.2]])]),
        {"kind": "animatorController", "name": "MessagePanel",
         "parameters": [{"name": "Off", "type": "trigger"}], "defaultState": "Open",
         "states": [{"name": "Open", "clip": "PanelOpen"}, {"name": "Close", "clip": "PanelClose"}],
         "transitions": [{"from": "Open", "to": "Close", "conditions": [{"parameter": "Off", "mode": "if"}]}]},
        clip("Wiggle", 0.3, [curve("RectTransform", "localEulerAngles.z", [[0, -6], [0.15, 6], [0.3, -6]])],
             loop=True),
        {"kind": "animatorController", "name": "ToolWork", "states": [{"name": "Work", "clip": "Wiggle"}]},
        clip("HintBob", 1.0, [curve("RectTransform", "localScale.x", [[0, 1], [0.5, 1.15], [1, 1]]),
                              curve("RectTransform", "localScale.y", [[0, 1], [0.5, 1.15], [1, 1]])], loop=True),
        {"kind": "animatorController", "name": "Hint", "states": [{"name": "Bob", "clip": "HintBob"}]},
        clip("InjectionPush", 1.0, [curve("RectTransform", "localPosition.y", [[0, 60], [1, 0]])],
             [{"time": 1.0, "function": "nextobj"}]),
        clip("InjectionHold", 1.5, [curve("Image", "fillAmount", [[0, 1], [1.4, 0]], path="Liquid")],
             [{"time": 1.5, "function": "_Destroy"}]),
        {"kind": "animatorController", "name": "InjectionPush", "states": [{"name": "Push", "clip": "InjectionPush"}]},
        {"kind": "animatorController", "name": "InjectionHold", "states": [{"name": "Hold", "clip": "InjectionHold"}]},
        clip("FadeIn", 1.0, [curve("Image", "color.a", [[0, 0], [1, 0.55]])]),
        {"kind": "animatorController", "name": "ClosingFade", "states": [{"name": "In", "clip": "FadeIn"}]},
        clip("TraySlideIn", 0.6, [curve("RectTransform", "localPosition.y", [[0, -120], [0.6, 80]])]),
        clip("TrayHold", 1.0, [curve("RectTransform", "localPosition.y", [[0, 80], [1, 80]])], loop=True),
        clip("TrayBack", 0.6, [curve("RectTransform", "localPosition.y", [[0, 80], [0.6, -200]])]),
        {"kind": "animatorController", "name": "Tray",
         "parameters": [{"name": "Back", "type": "trigger"}], "defaultState": "In",
         "states": [{"name": "In", "clip": "TraySlideIn"}, {"name": "Back", "clip": "TrayBack"}],
         "transitions": [{"from": "In", "to": "Back", "conditions": [{"parameter": "Back", "mode": "if"}]}]},
        clip("LockPulse", 1.2, [curve("RectTransform", "localEulerAngles.z",
                                      [[0, -LOCK_SWAY], [0.6, LOCK_SWAY], [1.2, -LOCK_SWAY]])], loop=True),
        {"kind": "animatorController", "name": "LockPulse", "states": [{"name": "Pulse", "clip": "LockPulse"}]},
    ]
    with open(os.path.join(ROOT, "assets", "clinic.assets.json"), "w") as f:
        json.dump({"assets": a}, f, indent=1)
        f.write("\n")


ASSET_FILES = ["ui.assets.json", "audio.assets.json", "clinic.assets.json", "sounds.assets.json"] + sound_switches.ASSET_FILES


# ---------------------------------------------------------------- home and level selection

def home():
    c = "/Canvas"
    objs = [
        node("Background", (0, 0), (1280, 720), [image("Sky", raycast=False)]),
        label("Title", "Happy Teeth Clinic", (0, 220), (1000, 120), 84, "#ff5c8aff"),
        node("Mascot", (0, 40), (200, 200), [image("Star", raycast=False)]),
        with_idle_hint(button("PlayButton", "Play", (0, -120), (320, 110), [call("/Manager#Mainmenu", "Play")],
                              color="#66bb6aff", font=52), c + "/PlayButton", [c + "/PlayButton"],
                       wait_for=[c + "/ExitPanel", GATE_PANEL], delay=6),
        gated(button("RateButton", "Rate us", (-220, -260), (240, 80), [call("/Manager#Mainmenu", "RateUs")],
                     color="#42a5f5ff"), c + "/RateButton"),
        gated(button("MoreGamesButton", "More games", (220, -260), (240, 80),
                     [call("/Manager#Mainmenu", "MoreGame")], color="#ab47bcff"), c + "/MoreGamesButton"),
        node("ExitPanel", (0, 0), (1280, 720), [image("Fade", "#00000080")], [
            node("Box", (0, 0), (620, 320), [image("Panel")], [
                spoken(label("Question", "Do you want to leave the clinic?", (0, 70), (560, 100), 38)),
                speaker("SpeakerButton", (300, 150), c + "/ExitPanel/Box/Question"),
                gated(button("Yes", "Yes", (-140, -70), (200, 80), [call("/Manager#Mainmenu", "Yes")],
                             color=YES_COLOR), c + "/ExitPanel/Box/Yes"),
                button("No", "No", (140, -70), (200, 80), [call("/Manager#Mainmenu", "No")],
                       color=NO_COLOR),
            ])], active=False),
        gate_panel(),
    ]
    # The way back to the main menu, under the exit panel so that it still
    # covers it when open; the clinic plays its own music, so the link stops
    # the menu's.
    objs.insert(len(objs) - 2, button("MainMenuButton", "Menu", (-520, 290), (200, 80),
                                      [call("/Links#SceneLink", "Load", "MainMenu")], color="#ffa726ff"))
    write("home.json", {"name": "Home", "assets": ASSET_FILES, "objects": [
        camera(),
        links_object(stop_music=True),
        {"name": "Manager", "components": [
            {"type": "Mainmenu", "Rate": "market://details?id=com.pebblestudio.happyteeth",
             "Moregames": "https://pebblestudio.example/games", "ExitPanel": c + "/ExitPanel"}]},
        music(sound("Music", "MusicLoop", loop=True, play=True, volume=0.4)),
        canvas(objs)]})


# How far a locked level's padlock sways either way, in degrees.
LOCK_SWAY = 5


def _shown_corners(obj, at=(0.0, 0.0)):
    """The corners of what `obj` and its children show (texts and images),
    relative to `obj`'s own parent, from `obj`'s position `at`."""
    x, y = at[0] + obj["position"][0], at[1] + obj["position"][1]
    comps = obj.get("components", [])
    if any(c["type"] in ("Text", "Image") for c in comps):
        w, h = next(c["size"] for c in comps if c["type"] == "RectTransform")
        yield from ((x + sx * w / 2, y + sy * h / 2) for sx in (-1, 1) for sy in (-1, 1))
    for child in obj.get("children", []):
        yield from _shown_corners(child, (x, y))


def sways_inside(parent, child, degrees):
    """Stops the generator when `child`, turned `degrees` either way about
    its own place, would show anything outside `parent`'s box: a locked
    level's sway must read as "locked", not as a tile falling off."""
    pw, ph = next(c["size"] for c in parent["components"] if c["type"] == "RectTransform")
    cx, cy = child["position"][:2]
    for a in (math.radians(degrees), -math.radians(degrees)):
        for x, y in _shown_corners(child):
            dx, dy = x - cx, y - cy
            tx, ty = cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)
            if abs(tx) > pw / 2 + 0.01 or abs(ty) > ph / 2 + 0.01:
                raise SystemExit("%s swaying %g degrees leaves %s (%.1f, %.1f outside %g x %g)"
                                 % (child["name"], degrees, parent["name"], tx, ty, pw, ph))


def level_selection():
    c = "/Canvas"
    levels = [("Level1", "Hospital", -330), ("Level2", "Hospital2", 0), ("Level3", "Hospital3", 330)]
    buttons = []
    for i, (name, scene, x) in enumerate(levels):
        # Opaque over the button's own number and name, so nothing shows
        # through: a padlock and the number. The padlock sways on the still
        # tile (the tile itself swaying would lift its corners off the plate).
        lock = node("Lock", (0, 0), (220, 220),
                    [image("LockedTile"),
                     {"type": "Button", "onClick": [call(c + "/LockedSound#AudioSource", "Play")]}],
                    [padlock("Padlock", (0, 22), 100, i + 1)])
        lock["children"][0]["components"].append({"type": "Animator", "controller": "LockPulse"})
        sways_inside(lock, lock["children"][0], LOCK_SWAY)
        buttons.append(node(name, (x, 20), (220, 220),
                            [image("CandyButton", ["#ff8a80ff", "#81d4faff", "#ce93d8ff"][i]),
                             {"type": "Button", "onClick": [call("/Manager#LevelSelection", "SelectLevel", scene)]}],
                            [label("Number", str(i + 1), (0, 10), (200, 150), 110, "#ffffffff"),
                             label("Name", "Level " + str(i + 1), (0, -80), (200, 50), 30, "#ffffffff"),
                             lock]))
    objs = [
        node("Background", (0, 0), (1280, 720), [image("Wall", raycast=False)]),
        spoken(label("Title", "Choose a patient", (0, 260), (900, 100), 64, "#7a5cc4ff")),
        speaker("SpeakerButton", (314, 262), c + "/Title"),
        node("Levels", (0, 0), (1200, 300), [], buttons),
        back_key(button("BackButton", "Back", (-500, -290), (200, 80), [call("/Manager#LevelSelection", "Back")],
                        color="#ffa726ff")),
        node("LockedSound", (0, 0), (10, 10), [{"type": "AudioSource", "clip": "Click", "playOnAwake": False}]),
        node("Loading", (0, 0), (1280, 720), [image("Fade", "#7a5cc4f0")],
             [label("Text", "Loading...", (0, 0), (600, 120), 60, "#ffffffff")], active=False),
    ]
    locks = [c + "/Levels/" + name + "/Lock" for name, _, _ in levels]
    write("level_selection.json", {"name": "LevelSelection", "assets": ASSET_FILES, "objects": [
        camera(),
        {"name": "Manager", "components": [
            {"type": "LevelLock", "Locked": locks},
            {"type": "LevelSelection", "Loading": c + "/Loading"}]},
        canvas(objs)]})


# ---------------------------------------------------------------- the treatment scene

UPPER_Y, LOWER_Y = 70, -70
MESSAGE = "/Canvas/ObjectivePanel"
TOOTH_X = [-245 + 70 * i for i in range(8)]


class Level:
    """One treatment level: a patient's mouth and a chain of step groups."""

    def __init__(self, number, scene_name):
        self.number = number
        self.scene_name = scene_name
        self.root = "/Canvas/Level%d" % number
        self.teeth = self.root + "/Mouth/Teeth"
        self.steps = []

    def tooth_path(self, row, i):
        return "%s/%s%d" % (self.teeth, "Upper" if row == 0 else "Lower", i + 1)

    def tool(self, group_path, name, sprite, pos, other_tag, hint_pos, flags=None, size=(60, 160),
             clip=None, extra=None, children=(), pointer_check=True):
        """A draggable instrument with its hint hand. A narrow instrument is
        drawn and pressed at the finger's width, while its working box stays
        the instrument's own size."""
        path = group_path + "/" + name
        collider = {"type": "BoxCollider2D"}
        if size[0] < MIN_TOUCH or size[1] < MIN_TOUCH:
            collider["size"] = list(size)
            size = (max(size[0], MIN_TOUCH), max(size[1], MIN_TOUCH))
        comps = [image(sprite),
                 {"type": "Rigidbody2D", "bodyType": "kinematic", "gravityScale": 0},
                 collider,
                 {"type": "AudioSource", "clip": clip or "Pop", "playOnAwake": False},
                 {"type": "Animator", "controller": "ToolWork", "enabled": False},
                 {"type": "ToolController"},
                 dict({"type": "ToolDrage", "OtherTag": other_tag, "Particl": "/Templates/Sparkle",
                       "Pointer": group_path + "/" + name + "Hint"}, **(flags or {})),
                 {"type": "ToolPointerActive", "Pointer": group_path + "/" + name + "Hint"},
                 drag_events(path + "#ToolDrage", "tool")]
        if extra:
            comps += extra
        tool = node(name, pos, size, comps, children)
        hint = node(name + "Hint", hint_pos, (70, 90), [image("Hand", raycast=False),
                                                       {"type": "Animator", "controller": "Hint"}],
                    active=False)
        return [tool, hint]


def teeth_row(level, row, tag_for, stain_for, crooked):
    out = []
    y = UPPER_Y if row == 0 else LOWER_Y
    for i, x in enumerate(TOOTH_X):
        tag, sprite_name, comps = tag_for(row, i)
        children = []
        stain = stain_for(row, i)
        if stain:
            children.append(stain)
        rot = crooked[i] if row == 0 else -crooked[i]
        out.append(node(("Upper" if row == 0 else "Lower") + str(i + 1), (x, y), (60, 80),
                        [image(sprite_name), {"type": "BoxCollider2D"}] + comps, children, tag=tag, rot=rot))
    return out


def message_panel():
    # Above the mouth, so the teeth stay in sight while a message is read.
    # Room for three lines of the longest message above the OK button.
    panel = node("ObjectivePanel", (0, 240), (780, 230),
                 [image("Panel"), {"type": "Animator", "controller": "MessagePanel"}],
                 [spoken(label("Text", "", (0, 38), (730, 140), 28)),
                  button("OkBtn", "OK", (0, -78), (180, 64), [call("/Manager#UIManager", "OkbtnPress")],
                         color="#66bb6aff"),
                  speaker("SpeakerButton", (318, -72), "/Canvas/ObjectivePanel/Text")])
    # Time for the message to be read or heard before the hand shows OK.
    return with_idle_hint(panel, MESSAGE, [MESSAGE + "/OkBtn"], delay=7, real_time=True)


def end_panels(next_scene, this_scene):
    def panel(name, title, star, buttons):
        return node(name, (0, 0), (1280, 720), [image("Fade", "#3a2a5cc0")], [
            node("Box", (0, 0), (700, 440), [image("Panel")],
                 [spoken(label("Title", title, (0, 140), (640, 100), 56, "#ff5c8aff")),
                  speaker("SpeakerButton", (300, 170), "/Canvas/%s/Box/Title" % name),
                  node("Star", (0, 20), (140, 140), [image(star, raycast=False)])] + buttons)],
                    active=False)
    to = lambda scene: [call("/Manager#UIManager", "TimeScale", 1), call("/Manager#LevelSelection", "SelectLevel", scene)]
    complete_buttons = [back_key(button("LevelsButton", "Levels", (-160, -140), (240, 80), to("LevelSelection"),
                                        color="#42a5f5ff"), 1)]
    if next_scene:
        complete_buttons.append(button("NextButton", "Next", (160, -140), (240, 80), to(next_scene),
                                       color="#66bb6aff"))
    else:
        complete_buttons.append(button("HomeButton", "Home", (160, -140), (240, 80), to("Home"),
                                       color="#66bb6aff"))
    fail_buttons = [back_key(button("LevelsButton", "Levels", (-160, -140), (240, 80), to("LevelSelection"),
                                    color="#42a5f5ff"), 1),
                    button("RetryButton", "Again", (160, -140), (240, 80), to(this_scene), color="#66bb6aff")]
    done = panel("LevelCompletePanel", "Great job, doctor!", "Star", complete_buttons)
    # The game stands still under this panel, so the hint counts real time.
    box = "/Canvas/LevelCompletePanel/Box"
    with_idle_hint(done["children"][0], box, [box + "/" + complete_buttons[-1]["name"]], delay=6, real_time=True)
    # The stars fly out from behind the box: they ring it, never covering
    # its buttons or words.
    done["children"].insert(0, node("Burst", (0, 20), (10, 10), [
        {"type": "StarBurst", "star": "/Templates/Star", "count": 12, "distance": 380, "seconds": 1.2,
         "burstOnEnable": True, "ignoreTimeScale": True}]))
    return [done, panel("LevelFailPanel", "Let's try again", "Star", fail_buttons)]


def scene_frame(level, first_message, level_children, next_scene):
    """Camera, manager, sounds, templates and the canvas around a level."""
    c = "/Canvas"
    fail = end_panels(next_scene, level.scene_name)
    objs = [
        node("Background", (0, 0), (1280, 720), [image("Wall", raycast=False)]),
        node("Level%d" % level.number, (0, 0), (1280, 720), [], level_children, active=False),
        message_panel(),
        # A way out of every treatment, also by the back key.
        back_key(button("BackButton", "Back", (-540, 300), (180, 80),
                        [call("/Manager#UIManager", "TimeScale", 1),
                         call("/Manager#LevelSelection", "SelectLevel", "LevelSelection")], color="#ffa726ff")),
        node("LastFade", (0, 0), (1280, 720), [image("Fade", "#ffffff80", raycast=False)], active=False),
    ] + fail + [
        node("Loading", (0, 0), (1280, 720), [image("Fade", "#7a5cc4f0")],
             [label("Text", "Loading...", (0, 0), (600, 120), 60, "#ffffffff")], active=False)]
    objs[2]["children"][0]["components"][1]["text"] = first_message
    return {"name": level.scene_name, "assets": ASSET_FILES, "objects": [
        camera(),
        {"name": "Manager", "components": [
            {"type": "UIManager", "LvlCompletePanel": c + "/LevelCompletePanel",
             "LvlFailPanel": c + "/LevelFailPanel", "ObjectivePanel": c + "/ObjectivePanel",
             "OkBtn": c + "/ObjectivePanel/OkBtn", "GPSound": "/Sounds/Music",
             "LvlFailSound": "/Sounds/Fail", "LvlCompleteSOund": "/Sounds/Complete",
             "LastFade": c + "/LastFade", "ObjText": c + "/ObjectivePanel/Text"},
            {"type": "LevelManager", "levels": [level.root]},
            {"type": "LevelSelection", "Loading": c + "/Loading"}]},
        {"name": "Sounds", "children": [music(sound("Music", "MusicLoop", loop=True, play=True, volume=0.35)),
                                         sound("Complete", "LevelCompleteJingle"), sound("Fail", "Sad")]},
        # Effect templates: active themselves, under an inactive holder, so
        # their copies come alive while the templates stay still.
        {"name": "Templates", "active": False, "children": [
            node("Sparkle", (0, 0), (40, 40), [image("Sparkle", raycast=False), {"type": "autoDestroy", "time": 0.4}]),
            node("Bubble", (0, 0), (36, 36), [image("Bubble", raycast=False), {"type": "autoDestroy", "time": 0.5}]),
            # Copied by the star bursts, which fly and remove their copies.
            node("Star", (0, 0), (56, 56), [image("Star", raycast=False)])]},
        canvas(objs)]}


def mouth(level, rows, gum_components=()):
    return node("Mouth", (0, 0), (1280, 720), [], [
        node("Face", (0, -10), (760, 640), [image("Face", raycast=False)]),
        node("Lips", (0, 0), (660, 320), [image("Mouth", raycast=False)]),
        node("UpperGum", (0, 125), (600, 60), [image("Gum", raycast=False)]),
        node("LowerGum", (0, -125), (600, 60), [image("Gum", raycast=False)]),
        node("Teeth", (0, 0), (640, 300), [], rows),
    ])


def patient_face(L):
    """Eyes, brows and cheeks above the lips, in three moods. The face
    winces while the drill, the syringe or the pliers are in the mouth or
    the injection goes in, and beams after each step."""
    g = L.root
    eyes_x, eyes_y, brow_y = 130, 225, 290

    def pair(name, sprite_name, size, y, rot=0, color=None, mirror_rot=True, x=eyes_x):
        return [node(name + "Left", (-x, y), size, [image(sprite_name, color, raycast=False)], rot=rot or None),
                node(name + "Right", (x, y), size, [image(sprite_name, color, raycast=False)],
                     rot=(-rot if mirror_rot else rot) or None)]

    def open_eye(side, x):
        return node("Eye" + side, (x, eyes_y), (90, 72), [image("EyeWhite", raycast=False)], [
            node("Pupil", (0, -6), (34, 34), [image("Pupil", raycast=False)]),
            node("Shine", (8, 2), (12, 12), [image("Shine", raycast=False)])])

    def squint(side, x, sign):
        # ">" on the left eye, "<" on the right: shut tight.
        return node("Eye" + side, (x, eyes_y), (60, 60), [], [
            node("Top", (0, 11), (52, 12), [image("Squint", raycast=False)], rot=-25 * sign),
            node("Bottom", (0, -11), (52, 12), [image("Squint", raycast=False)], rot=25 * sign)])

    calm = node("Calm", (0, 0), (10, 10), [], [open_eye("Left", -eyes_x), open_eye("Right", eyes_x)] +
                pair("Brow", "Brow", (90, 16), brow_y, rot=3) +
                pair("Cheek", "Cheek", (76, 40), 185, color="#ff8a9a60", x=250))
    wince = node("Wince", (0, 0), (10, 10), [], [squint("Left", -eyes_x, 1), squint("Right", eyes_x, -1)] +
                 pair("Brow", "Brow", (90, 16), brow_y - 8, rot=16) +
                 pair("Cheek", "Cheek", (76, 40), 185, color="#ff6f7f90", x=250) +
                 [node("Sweat", (215, 272), (22, 32), [image("Sweat", raycast=False)])], active=False)
    beam = node("Beam", (0, 0), (10, 10), [], pair("Eye", "HappyEye", (90, 50), eyes_y) +
                pair("Brow", "Brow", (90, 16), brow_y + 6, rot=10) +
                pair("Cheek", "Cheek", (92, 48), 185, color="#ff6f91d0", x=250), active=False)
    face = {"type": "PatientFace", "calm": g + "/Mouth/Expressions/Calm", "wince": g + "/Mouth/Expressions/Wince",
            "beam": g + "/Mouth/Expressions/Beam", "mouthArea": g + "/Mouth/Lips",
            "hurtingTools": [g + "/CavityStep/Drill", g + "/InjectionStep/Syringe", g + "/PliersStep/Pliers"],
            "hurtingWhileActive": [g + "/InjectionStep/InjectionPush", g + "/InjectionStep/InjectionHold"]}
    return node("Expressions", (0, 0), (10, 10), [face], [calm, wince, beam])


def step_cheer(L, plaque):
    """Stars from the mouth and a cheer each time a step is seen done, and
    the patient beams."""
    g = L.root
    here = g + "/StepCheer"
    emptied = ([g + "/PlaqueStep/Spots"] if plaque else []) + [
        g + "/CavityStep/Cavities", g + "/FillStep/Holes", g + "/Trays/BracesTray", g + "/Trays/RubberTray"]
    return node("StepCheer", (0, 20), (10, 10), [
        {"type": "StarBurst", "star": "/Templates/Star", "count": 10, "distance": 330, "seconds": 1.0},
        {"type": "AudioSource", "clip": "StepCheer", "playOnAwake": False},
        {"type": "StepCheer", "emptied": emptied, "filled": [g + "/Trays/ToothTray"],
         "ended": [g + "/BrushStep", g + "/InjectionStep/InjectionHold", g + "/NewToothStep/Tweezers"],
         "onStepDone": [call(here + "#StarBurst", "Burst"), call(here + "#AudioSource", "Play"),
                        call(g + "/Mouth/Expressions#PatientFace", "Beam")]}])


def arrow(name, pos, rot=-90, active=False):
    return node(name, pos, (80, 60), [image("HintArrow", raycast=False), {"type": "Animator", "controller": "Hint"}],
                rot=rot, active=active)


def group(name, children, active=False):
    return node(name, (0, 0), (1280, 720), [], children, active=active)


TOOL_HOME = (-470, -250)
# The smallest side a child's finger hits reliably (about 9 mm on a 6-inch
# phone): instruments are at least this wide, small pieces get a grip pad.
MIN_TOUCH = 64
TOOL_HINT = (-400, -190)


# ---------------------------------------------------------------- shared steps

def tooth_world(row, i):
    """World (screen) position of a tooth's centre."""
    return (640 + TOOTH_X[i], 360 + (UPPER_Y if row == 0 else LOWER_Y))


def plaque_step(L, spots, next_group, arrows_next):
    g = L.root + "/PlaqueStep"
    spot_nodes = [node("Spot%d" % (k + 1), (TOOTH_X[i], (UPPER_Y if r == 0 else LOWER_Y) + dy), (34, 26),
                       [image("Plaque", raycast=False), {"type": "BoxCollider2D"}], tag="Plaque")
                  for k, (r, i, dy) in enumerate(spots)]
    step = group("PlaqueStep", L.tool(g, "Scraper", "Scraper", TOOL_HOME, "Plaque", TOOL_HINT,
                                      {"PlaqueTool": True}, clip="Scrape") + [
        node("Spots", (0, 0), (10, 10), [{"type": "PointerCheck", "Next": next_group, "previous": g,
                                          "NextArrows": arrows_next}], spot_nodes)], active=True)
    return with_idle_hint(step, g, [g + "/Scraper"], [g + "/Spots/" + n["name"] for n in spot_nodes], [MESSAGE])


def cavity_steps(L, cavities, after_fill, scnd=False, skip_flow=()):
    """Drill the cavities out (they leave holes), then fill the holes."""
    cg, fg = L.root + "/CavityStep", L.root + "/FillStep"
    cav, holes = [], []
    for k, (r, i) in enumerate(cavities):
        x, y = TOOTH_X[i], (UPPER_Y if r == 0 else LOWER_Y) + (-12 if r == 0 else 12)
        # Each cavity carries the arrow that points at it, so the arrow goes
        # when the drill has taken the cavity out.
        cav.append(node("Cavity%d" % (k + 1), (x, y), (26, 26),
                        [image("Cavity", raycast=False), {"type": "BoxCollider2D"},
                         {"type": "DisablProperties", "ischeck": True, "Next": fg + "/Holes/Hole%d" % (k + 1)}],
                        [arrow("Arrow", (0, 70 if r == 0 else -70), -90 if r == 0 else 90)], tag="Cavity"))
        holes.append(node("Hole%d" % (k + 1), (x, y), (26, 26),
                          [image("Hole", raycast=False), {"type": "BoxCollider2D"}], tag="Hole", active=False))
    check = {"type": "PointerCheck", "Next": fg, "previous": cg, "DialogCehck": True}
    if scnd:
        check["scndCheck"] = True
        check["SkipFlow"] = list(skip_flow)
    cavity = group("CavityStep", L.tool(cg, "Drill", "Drill", TOOL_HOME, "Cavity", TOOL_HINT,
                                        {"DrillTool": True}, clip="DrillBuzz") +
                   [node("Cavities", (0, 0), (10, 10), [check], cav)])
    fill = group("FillStep", L.tool(fg, "Filler", "Filler", TOOL_HOME, "Hole", TOOL_HINT,
                                    {"Filling": True}, clip="Pop") +
                 [node("Holes", (0, 0), (10, 10),
                       [{"type": "PointerCheck", "Next": after_fill, "previous": fg, "toothbrushDailog": True}],
                       holes)])
    with_idle_hint(cavity, cg, [cg + "/Drill"], [cg + "/Cavities/" + n["name"] for n in cav], [MESSAGE])
    with_idle_hint(fill, fg, [fg + "/Filler"], [fg + "/Holes/" + n["name"] for n in holes], [MESSAGE])
    # The filler stays drawn over the mouth; fillings show where holes were.
    fill["children"].insert(0, node("Fillings", (0, 0), (10, 10), [], [
        node("Filling%d" % (k + 1), (h["position"][0], h["position"][1]), (26, 26),
             [image("Filling", raycast=False)]) for k, h in enumerate(holes)], active=True))
    return [cavity, fill]


def injection_step(L, gum_pos, after):
    g = L.root + "/InjectionStep"
    gum = node("GumTarget", gum_pos, (120, 50),
               [image("Glow", raycast=False), {"type": "BoxCollider2D", "isTrigger": True},
                {"type": "ColliderTriggerEvent", "Trigger": [
                    call(g + "/Syringe", "SetActive", False), call(g + "/SyringeHint", "SetActive", False),
                    call(g + "/GumTarget", "SetActive", False), call(g + "/InjectionPush", "SetActive", True)]}],
               tag="Gum")
    push = node("InjectionPush", (gum_pos[0], gum_pos[1] - 100), (50, 170),
                [image("Syringe", raycast=False), {"type": "Animator", "controller": "InjectionPush"},
                 {"type": "InjectionSwipe", "NExt": g + "/InjectionHold"}], active=False)
    hold = node("InjectionHold", (gum_pos[0], gum_pos[1] - 100), (50, 170),
                [image("Syringe", raycast=False), {"type": "Animator", "controller": "InjectionHold"},
                 {"type": "InjectionSwipe", "Tube": g + "/Tube", "nextTool": after, "ischeck": True}],
                [node("Liquid", (0, -20), (30, 100), [image("Fade", "#4fc3f7ff", raycast=False,
                                                            imageType="filled", fillMethod="vertical")])],
                active=False)
    tube = node("Tube", (-330, -250), (50, 90), [image("Filler", "#e1f5feff", raycast=False), {"type": "Tube"}])
    step = group("InjectionStep", L.tool(g, "Syringe", "Syringe", TOOL_HOME, "Gum", TOOL_HINT, size=(50, 170)) +
                 [gum, push, hold, tube])
    return with_idle_hint(step, g, [g + "/Syringe"], [g + "/GumTarget"], [MESSAGE])


def extraction_steps(L, bad, other_teeth, braces_tray):
    """Pull the bad tooth into the tray, then bring a new one to its socket."""
    pg, ng, trays = L.root + "/PliersStep", L.root + "/NewToothStep", L.root + "/Trays"
    bx, by = TOOTH_X[bad[1]], UPPER_Y if bad[0] == 0 else LOWER_Y
    pliers = L.tool(pg, "Pliers", "Pliers", TOOL_HOME, "BadTooth", TOOL_HINT,
                    {"Plass": True, "Tray": trays + "/ToothTray", "TeethColiders": other_teeth},
                    size=(90, 170), clip="Pop",
                    children=[node("JawLeft", (-20, 60), (20, 40), [image("Bracket", raycast=False)]),
                              node("JawRight", (20, 60), (20, 40), [image("Bracket", raycast=False)])])
    pliers_group = group("PliersStep", pliers + [arrow("ToothArrow", (bx, by - 80), 90, active=True)])
    # Before the pick the tray is hidden, so the hand shows the way to the
    # tooth; once the tooth is held, to the tray.
    with_idle_hint(pliers_group, pg, [pg + "/Pliers"], [trays + "/ToothTray", L.tooth_path(*bad)], [MESSAGE])
    socket = node("Socket", (bx, by), (60, 80),
                  [image("Tooth", raycast=False, enabled=False), {"type": "BoxCollider2D", "isTrigger": True},
                   {"type": "NewToothPlace", "Tray1": braces_tray, "tool": ng + "/Tweezers",
                    "Colliderobject": other_teeth}],
                  [node("Shine", (0, 0), (40, 40), [image("Sparkle", raycast=False)]),
                   node("Glow", (0, 0), (100, 100), [image("Glow", raycast=False)])], active=False)
    new_tooth = node("NewTooth", (470, -200), (60, 80),
                     [image("Tooth", raycast=False), {"type": "BoxCollider2D", "isTrigger": True},
                      {"type": "AudioSource", "clip": "Pop", "playOnAwake": False},
                      {"type": "NewTeethColider", "NewToothPlace": ng + "/Socket"}], tag="NewTooth")
    tweezers = L.tool(ng, "Tweezers", "Tweezers", TOOL_HOME, "NewTooth", TOOL_HINT)
    new_group = group("NewToothStep", tweezers + [new_tooth, socket])
    with_idle_hint(new_group, ng, [ng + "/Tweezers"], [ng + "/Socket", ng + "/NewTooth"], [MESSAGE])
    new_group["components"].append({"type": "OnEvent", "onEnable": [call(pg, "SetActive", False)]})
    return [pliers_group, new_group]


# The pulled tooth's tray: beside the face, at the bottom right, so the
# tooth lands clear of the chin (the face reaches x 1020 only at its
# middle; down here it is far narrower).
TOOTH_TRAY_X, TOOTH_TRAY_WIDTH = 1090, 300


def tray(name, pieces, comps, active=False, x=640, width=440):
    # Trays sit under a holder at the world origin, so local positions are
    # world positions (the tray tween moves to its start as a world point).
    return node(name, (x, -120), (width, 120),
                [image("Tray", raycast=False), {"type": "Animator", "controller": "Tray"},
                 {"type": "AudioSource", "clip": "Pop", "playOnAwake": False}] + comps, pieces, active=active)


def grip():
    """An invisible pad around a small piece: a press on it reaches the
    piece, whose own box (for its slot) stays small."""
    return node("Grip", (0, 0), (MIN_TOUCH, MIN_TOUCH), [image("Fade", "#ffffff00")])


def braces_pieces(L, kind, slots, hint):
    """Brackets or rubbers in their tray, each under the slot it is for."""
    out = []
    for k, (r, i) in enumerate(slots):
        sx = 640 + TOOTH_X[i]
        comp = "BracesDrag" if kind == "Bracket" else "BracesRuberDrage"
        tag = "BraceSlot" if kind == "Bracket" else "RubberSlot"
        path = "%s/Trays/%s/%s%d" % (L.root, "BracesTray" if kind == "Bracket" else "RubberTray", kind, k + 1)
        out.append(node("%s%d" % (kind, k + 1), (sx - 640, -10), (34, 34),
                        [image(kind), {"type": "Rigidbody2D", "bodyType": "kinematic", "gravityScale": 0},
                         {"type": "BoxCollider2D"},
                         {"type": "AudioSource", "clip": "Pop", "playOnAwake": False},
                         {"type": "ToolController"},
                         {"type": comp, "OtherTag": tag, "Pointer": hint},
                         drag_events(path + "#" + comp, kind)],
                        [grip()], rot=30 if kind == "Rubber" else None))
    return out


def slots_and_teeth(L, bad, crooked, overlay_for, brace_slots, rubber_slots, tag_for=None):
    """The sixteen teeth, and the slots for brackets and rubbers on them."""
    teeth = []
    for row in (0, 1):
        for i in range(8):
            name = ("Upper" if row == 0 else "Lower") + str(i + 1)
            is_bad = (row, i) == bad
            tag, sprite_name, comps = ("BadTooth", "BadTooth", []) if is_bad else ("Tooth", "Tooth", [])
            if tag_for:
                tag, sprite_name, comps = tag_for(row, i, tag, sprite_name, comps)
            rot = crooked[i] if row == 0 else -crooked[i]
            kids = overlay_for(row, i)
            kids = [] if not kids else kids if isinstance(kids, list) else [kids]
            teeth.append(node(name, (TOOTH_X[i], UPPER_Y if row == 0 else LOWER_Y), (60, 80),
                              [image(sprite_name), {"type": "BoxCollider2D"}] + comps, kids, tag=tag, rot=rot))
    slots = []
    for k, (r, i) in enumerate(brace_slots):
        rot = crooked[i] if r == 0 else -crooked[i]
        slots.append(node("BraceSlot%d" % (k + 1), (TOOTH_X[i], UPPER_Y if r == 0 else LOWER_Y), (30, 30),
                          [image("Slot", raycast=False), {"type": "BoxCollider2D"}], tag="BraceSlot", rot=rot,
                          active=False))
    for k, (r, i) in enumerate(rubber_slots):
        rot = crooked[i] if r == 0 else -crooked[i]
        slots.append(node("RubberSlot%d" % (k + 1), (TOOTH_X[i], UPPER_Y if r == 0 else LOWER_Y), (30, 30),
                          [{"type": "BoxCollider2D", "enabled": False}], tag="RubberSlot", rot=rot))
    return teeth, slots


def yellow_overlay(row, i):
    return node("Yellow", (0, 0), (56, 76), [image("YellowStain", raycast=False), {"type": "yelloTeethCheck"}])


def tooth_paths(L, exclude=None):
    return [L.tooth_path(r, i) for r in (0, 1) for i in range(8) if (r, i) != exclude]


def braces_steps(L, brace_slots, rubber_slots, fade, tray_back=False):
    trays = L.root + "/Trays"
    slots = L.root + "/Mouth/Slots"
    teeth = tooth_paths(L)
    braces_hint = node("BracesHint", (860, 110), (70, 90),
                       [image("Hand", raycast=False), {"type": "Animator", "controller": "Hint"}])
    rubber_hint = node("RubberHint", (860, 110), (70, 90),
                       [image("Hand", raycast=False), {"type": "Animator", "controller": "Hint"}])
    braces = tray("BracesTray", braces_pieces(L, "Bracket", brace_slots, trays + "/BracesHint"),
                  [{"type": "BracesTrayEmpty", "ruberTray": trays + "/RubberTray",
                    "TeethsForCollider": [slots + "/RubberSlot%d" % (k + 1) for k in range(len(rubber_slots))]},
                   {"type": "OnEvent", "onEnable": [call(slots + "/BraceSlot%d" % (k + 1), "SetActive", True)
                                                     for k in range(len(brace_slots))] +
                    [call(trays + "/BracesHint", "SetActive", True)]}])
    rubber_comps = [{"type": "RuberTrayEmpty", "Fade": fade,
                     "ItemToOff": [trays + "/BracesHint", trays + "/RubberHint"],
                     "TeethStreat": teeth + [slots + "/BraceSlot%d" % (k + 1) for k in range(len(brace_slots))] +
                     [slots + "/RubberSlot%d" % (k + 1) for k in range(len(rubber_slots))]},
                    {"type": "OnEvent", "onEnable": [call(trays + "/RubberHint", "SetActive", True)]}]
    if tray_back:
        rubber_comps.append({"type": "TrayBackTrigger"})
    rubbers = tray("RubberTray", braces_pieces(L, "Rubber", rubber_slots, trays + "/RubberHint"), rubber_comps)
    braces_hint["active"] = False
    rubber_hint["active"] = False
    # The trays count their children, so their idle hands live beside them.
    # Each piece is paired with the slot it sits under.
    for tray_obj, kind, slot_kind, count in ((braces, "Bracket", "BraceSlot", len(brace_slots)),
                                             (rubbers, "Rubber", "RubberSlot", len(rubber_slots))):
        tray_path = trays + "/" + tray_obj["name"]
        tray_obj["components"].append(idle_hint(
            [tray_path + "/%s%d" % (kind, k + 1) for k in range(count)], trays + "/" + tray_obj["name"] + "IdleHand",
            [slots + "/%s%d" % (slot_kind, k + 1) for k in range(count)], [MESSAGE]))
    return [braces, rubbers, braces_hint, rubber_hint, idle_hand("BracesTrayIdleHand"), idle_hand("RubberTrayIdleHand")]


def closing_fade():
    return node("ClosingFade", (0, 0), (1280, 720),
                [image("Fade", "#ffffff00", raycast=False), {"type": "Animator", "controller": "ClosingFade"},
                 {"type": "TriggerEvent", "Trigger": [call("/Manager#UIManager", "Level_Complete")]}],
                active=False)


CROOKED = [6, -5, 4, -7, 5, -4, 6, -5]
BRACE_SLOTS = [(0, 2), (0, 3), (0, 4), (0, 5)]
RUBBER_SLOTS = [(0, 2), (0, 3), (0, 4), (0, 5)]


def yellow_stain(name="Yellow", counted=True):
    comps = [image("YellowStain", raycast=False)]
    if counted:
        comps.append({"type": "yelloTeethCheck"})
    return node(name, (0, 0), (56, 76), comps)


def treatment_level(L, first_message, next_scene, bad, plaque, cavities, overlays, brush_detector,
                    brace_slots, rubber_slots, crooked, tag_for=None, pliers_tag="BadTooth", scnd=None,
                    tray_back=False, teeth_extra=()):
    """A whole treatment: plaque (optional), cavities and fillings, brushing,
    the injection, pulling a tooth, a new tooth, brackets and rubbers."""
    g, trays = L.root, L.root + "/Trays"
    teeth, slots = slots_and_teeth(L, bad, crooked, overlays, brace_slots, rubber_slots, tag_for)
    first = g + ("/PlaqueStep" if plaque else "/CavityStep")
    steps = []
    if plaque:
        steps.append(plaque_step(L, plaque, g + "/CavityStep",
                                 [g + "/CavityStep/Cavities/Cavity%d/Arrow" % (k + 1) for k in range(len(cavities))]))
    steps += cavity_steps(L, cavities, g + "/BrushStep", scnd=bool(scnd), skip_flow=scnd or ())
    if not plaque:
        steps[0]["active"] = True
    brush = L.tool(g + "/BrushStep", "Brush", "Toothbrush", TOOL_HOME, "Tooth", TOOL_HINT,
                   {"YellowTeeth": True}, size=(70, 170), clip="Brush")
    if brush_detector == "counter":
        brush.append(node("Counter", (0, 0), (10, 10), [{"type": "nextTool", "Next": g + "/InjectionStep",
                                                         "Previous": g + "/BrushStep"}]))
    stains = ["%s/%s/%s" % (L.teeth, t["name"], k["name"]) for t in teeth for k in t.get("children", [])
              if any(c.get("sprite") == "YellowStain" for c in k["components"])]
    steps.append(with_idle_hint(group("BrushStep", brush), g + "/BrushStep", [g + "/BrushStep/Brush"], stains,
                                [MESSAGE]))
    bx = TOOTH_X[bad[1]]
    gum_y = (UPPER_Y + 55) if bad[0] == 0 else (LOWER_Y - 55)
    steps.append(injection_step(L, (bx, gum_y), g + "/PliersStep"))
    extraction = extraction_steps(L, bad, tooth_paths(L, bad), trays + "/BracesTray")
    pliers = extraction[0]["children"][0]["components"]
    for c in pliers:
        if c["type"] == "ToolDrage":
            c["OtherTag"] = pliers_tag
    steps += extraction
    m = mouth(L, teeth)
    teeth_node = m["children"][4]
    teeth_node["children"] += list(teeth_extra)
    if brush_detector == "check":
        teeth_node["components"].append({"type": "YellowToothCheck", "Next": g + "/InjectionStep",
                                         "Previous": g + "/BrushStep"})
    m["children"].append(node("Slots", (0, 0), (10, 10), [], slots))
    m["children"].append(patient_face(L))
    children = [m] + steps
    children.append(node("Trays", (-640, -360), (10, 10), [],
                         [tray("ToothTray", [], [{"type": "BoxCollider2D", "isTrigger": True},
                                                 {"type": "TrayTrigger", "Next": g + "/NewToothStep",
                                                  "layTooth": True, "toothSpot": [0, 5, 0]}],
                               x=TOOTH_TRAY_X, width=TOOTH_TRAY_WIDTH)] +
                         braces_steps(L, brace_slots, rubber_slots, g + "/ClosingFade", tray_back)))
    children.append(step_cheer(L, plaque))
    children.append(closing_fade())
    return scene_frame(L, first_message, children, next_scene)


def level1():
    L = Level(1, "Hospital")
    bad = (1, 2)

    # Sixteen fades for the brushing step: the bad tooth is not brushed (it
    # comes out), so one tooth carries two layers of yellow.
    def overlays(row, i):
        if (row, i) == bad:
            return None
        if (row, i) == (0, 3):
            return [yellow_stain(), yellow_stain("Yellow2")]
        return yellow_stain()

    write("hospital.json", treatment_level(
        L, "Hello doctor! Scrape the yellow plaque off the teeth.", "Hospital2", bad,
        plaque=[(0, 1, -20), (0, 5, -20), (1, 3, 20), (1, 6, 20)], cavities=[(0, 2), (1, 4), (0, 6)],
        overlays=overlays, brush_detector="counter", brace_slots=BRACE_SLOTS, rubber_slots=RUBBER_SLOTS,
        crooked=CROOKED))


def level2():
    """Brushing is done when every tooth is clean (checked twice a second)."""
    L = Level(2, "Hospital2")
    bad = (0, 6)

    def overlays(row, i):
        if (row, i) == bad:
            # Nothing to brush on the tooth that comes out: clean from the start.
            return node("Clean", (0, 0), (56, 76), [image("YellowStain", "#ffffff00", raycast=False)])
        if row == 1 and i in (0, 7):
            return node("Clean", (0, 0), (56, 76), [image("YellowStain", "#ffffff00", raycast=False)])
        return yellow_stain(counted=False)

    lower = [(1, 2), (1, 3), (1, 4), (1, 5)]
    write("hospital2.json", treatment_level(
        L, "A new patient! First scrape the plaque, then we fix the cavities.", "Hospital3", bad,
        plaque=[(0, 0, -20), (0, 3, -20), (1, 1, 20), (1, 5, 20), (0, 7, -20)],
        cavities=[(1, 2), (0, 4)], overlays=overlays, brush_detector="check",
        brace_slots=lower, rubber_slots=lower, crooked=[-5, 6, -4, 7, -6, 4, -5, 6],
        teeth_extra=[node("ShadowLeft", (-300, 0), (20, 200), [image("Fade", "#00000020", raycast=False)]),
                     node("ShadowRight", (300, 0), (20, 200), [image("Fade", "#00000020", raycast=False)])]))


def level3():
    """Brushing shows which tooth is rotten; it is re-tagged for the pliers."""
    L = Level(3, "Hospital3")
    hidden = (0, 1)

    def overlays(row, i):
        if (row, i) == hidden:
            return yellow_stain("Stain", counted=False)
        return yellow_stain()

    def tag_for(row, i, tag, sprite_name, comps):
        if (row, i) == hidden:
            return "Tooth", "BadTooth", [{"type": "ChangeTag"}]
        return "Tooth", "Tooth", comps

    g = L.root
    write("hospital3.json", treatment_level(
        L, "Hello again, doctor! Drill out the dark cavities.", None, hidden,
        plaque=None, cavities=[(0, 3), (1, 1), (1, 5), (0, 6)], overlays=overlays, brush_detector="counter",
        brace_slots=BRACE_SLOTS, rubber_slots=RUBBER_SLOTS, crooked=[4, -6, 5, -4, 6, -5, 4, -6],
        tag_for=tag_for, pliers_tag="BlackTooth", tray_back=True,
        scnd=[call("/Sounds/Complete#AudioSource", "Play"), call(g + "/Cheer", "SetActive", True)]))


def patch_level3_cheer():
    # A cheering star that the cavity step's second event shows.
    path = os.path.join(SCENES, "hospital3.json")
    with open(path) as f:
        scene = json.load(f)
    canvas_obj = scene["objects"][-1]
    level = next(c for c in canvas_obj["children"] if c["name"] == "Level3")
    level["children"].append(node("Cheer", (430, 200), (140, 140), [image("Star", raycast=False),
                                                                    {"type": "autoDestroy", "time": 2}],
                                  active=False))
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write_assets()
    sound_switches.write_assets()
    home()
    level_selection()
    level1()
    level2()
    level3()
    patch_level3_cheer()
    write_build_list()
