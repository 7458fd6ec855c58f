#!/usr/bin/env python3
"""The scene generators' shared building blocks: UI nodes (labels, buttons,
images, canvases), the parental gate, the idle hand, sounds, asset entries,
and writing a scene file. Imports no scene generator, so every generator can
use it without pulling in another's scenes."""
import json
import math
import os

from sound_switches import speaker, spoken  # noqa: F401  (the helpers below use them)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SCENES = os.path.join(ROOT, "assets", "scenes")


# ---------------------------------------------------------------- helpers

def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def rect(w, h, pivot=None):
    r = {"type": "RectTransform", "size": [w, h]}
    if pivot:
        r["pivot"] = pivot
    return r


def image(sprite=None, color=None, raycast=True, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def text(value, size=34, color="#3a2a5cff", align="middleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
            "raycastTarget": False}


def node(name, pos=(0, 0), size=(100, 100), comps=(), children=(), active=True, tag=None,
         rot=None, scale=None, pivot=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    o["position"] = [pos[0], pos[1], 0]
    if rot is not None:
        o["rotation"] = [0, 0, rot]
    if scale is not None:
        o["scale"] = scale
    o["components"] = [rect(size[0], size[1], pivot)] + list(comps)
    if children:
        o["children"] = list(children)
    return o


def label(name, value, pos, size, font=34, color="#3a2a5cff", align="middleCenter", active=True):
    return node(name, pos, size, [text(value, font, color, align)], active=active)


def button(name, caption, pos, size, calls, sprite="CandyButton", color="#ffb347ff", font=36,
           children=(), active=True):
    kids = [label("Label", caption, (0, 0), size, font, "#ffffffff")] + list(children)
    return node(name, pos, size, [image(sprite, color), {"type": "Button", "onClick": calls}],
                kids, active=active)


# The answers to every question the game asks, the same everywhere (the
# consent, leaving the game or the clinic, the rating): Yes green, No red.
YES_COLOR, NO_COLOR = "#66bb6aff", "#ef5350ff"

GATE_PANEL = "/Canvas/ParentalGate"
GATE_KEYS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 0]


def gate_panel():
    """The grown-ups' task: digits written in words, typed on ten big keys.
    Last on the canvas, so it covers everything while open."""
    panel = GATE_PANEL + "#ParentalGatePanel"
    keys = []
    for n, digit in enumerate(GATE_KEYS):
        x = -320 + 160 * (n % 5)
        y = 20 if n < 5 else -120
        keys.append(button("Key%d" % digit, str(digit), (x, y), (130, 120), [call(panel, "Press", digit)],
                           color="#42a5f5ff", font=64))
    return node("ParentalGate", (0, 0), (1280, 720), [image("Fade", "#000000b0"),
                                                      {"type": "ParentalGatePanel",
                                                       "question": GATE_PANEL + "/Box/Question#Text"}], [
        node("Box", (0, 0), (940, 620), [image("Panel")], [
            label("Question", "For grown-ups", (0, 210), (880, 130), 40, "#3a2a5cff"),
            node("Keys", (0, 0), (940, 300), [], keys),
            # Over everything while open, so the back key closes it first.
            back_key(button("CancelButton", "Back", (0, -240), (260, 96), [call(panel, "Cancel")],
                            color="#ffa726ff", font=44), 2),
        ])], active=False)


def gated(obj, path):
    """Moves a button's onClick behind the parental gate: the click asks the
    gate, and a passed task runs the calls the button had."""
    btn = next(c for c in obj["components"] if c["type"] == "Button")
    obj["components"].append({"type": "ParentalGate", "panel": GATE_PANEL + "#ParentalGatePanel",
                              "onPass": btn.get("onClick", [])})
    btn["onClick"] = [call(path + "#ParentalGate", "Ask")]
    return obj


def back_key(obj, priority=0):
    """The device's back key (Escape on a desktop) presses this button too;
    a panel's button over the screen's own takes a higher priority."""
    obj["components"].append({"type": "BackKeyButton", "priority": priority})
    return obj


def shackle_points(steps=10):
    """The padlock's loop: an arch on two legs, as one outline."""
    outer, inner, cx, cy = 0.5, 0.27, 0.5, 0.45
    pts = [[0.0, 0.0]]
    pts += [[round(cx - outer * math.cos(math.pi * i / steps), 3), round(cy + outer * math.sin(math.pi * i / steps), 3)]
            for i in range(steps + 1)]
    pts += [[1.0, 0.0], [round(cx + inner, 3), 0.0]]
    pts += [[round(cx + inner * math.cos(math.pi * i / steps), 3), round(cy + inner * math.sin(math.pi * i / steps), 3)]
            for i in range(steps + 1)]
    pts += [[round(cx - inner, 3), 0.0]]
    return pts


def padlock(name, pos, size=100, number=None, colour="#fff3e0ff"):
    """A padlock (and below it the level's number): how a level still to
    come looks, so a child sees there is more to play."""
    k = size / 100.0
    parts = [node("Shackle", (0, 30 * k), (60 * k, 52 * k), [image("PadlockShackle", raycast=False)]),
             node("Body", (0, -8 * k), (80 * k, 62 * k), [image("PadlockBody", raycast=False)])]
    if number is not None:
        parts.append(label("Number", str(number), (0, -78 * k), (120 * k, 70 * k), int(56 * k), colour))
    return node(name, pos, (size, size), [], parts)


def idle_hand(name="IdleHand"):
    """The hand the idle hint moves about. Its pivot is the fingertip, so
    the hint places the tip and the bob presses with it. Not a raycast
    target: touches reach what is under it."""
    return node(name, (0, 0), (80, 110),
                [image("PointingHand", raycast=False), {"type": "Animator", "controller": "Hint"}],
                [node("Nail", (0, -14), (14, 16), [image("Nail", raycast=False)]),
                 node("Cuff", (6, -112), (70, 26), [image("Cuff", raycast=False)])],
                active=False, pivot=[0.48, 1.0])


def idle_hint(targets, hand, drag_to=(), wait_for=(), delay=5.0, real_time=False):
    """After `delay` seconds without a touch, the hand shows on the first
    target still to be used (and glides to where it goes)."""
    c = {"type": "IdleHint", "hand": hand, "targets": list(targets), "delay": delay, "offset": [0, -12]}
    if drag_to:
        c["dragTo"] = list(drag_to)
    if wait_for:
        c["waitWhileActive"] = list(wait_for)
    if real_time:
        c["ignoreTimeScale"] = True
    return c


def with_idle_hint(obj, path, targets, drag_to=(), wait_for=(), delay=5.0, real_time=False):
    """Gives a waiting object (a step group, a panel) its idle hint and hand."""
    obj["components"].append(idle_hint(targets, path + "/IdleHand", drag_to, wait_for, delay, real_time))
    obj.setdefault("children", []).append(idle_hand())
    return obj


def drag_events(target_path, kind):
    return {"type": "EventTrigger", "triggers": [
        {"eventID": "Drag", "callback": [call(target_path, "OnUIDrag")]},
        {"eventID": "EndDrag", "callback": [call(target_path, "OnUIEndDrag")]}]}


def _full_screen_rect(obj):
    r = obj["components"][0] if obj.get("components") else {}
    return (r.get("type") == "RectTransform" and r.get("size") == [1280, 720] and "pivot" not in r
            and obj.get("position", [0, 0, 0]) == [0, 0, 0] and "rotation" not in obj and "scale" not in obj)


def bleed_full_screen(children):
    """Full-screen pictures (backgrounds, the dimmed backdrops of panels,
    loading and fade pictures) reach every edge of the screen, also past
    the safe area the layout keeps to while a banner shows; the buttons and
    texts on them stay inside it. Returns `children`."""
    for obj in children:
        if not _full_screen_rect(obj):
            continue
        if any(c["type"] == "Image" for c in obj["components"]):
            obj["components"][0]["bleed"] = True
        bleed_full_screen(obj.get("children", []))
    return children


def canvas(children):
    return {"name": "Canvas", "layer": 5, "position": [640, 360, 0],
            "components": [rect(1280, 720), {"type": "Canvas", "renderMode": "overlay"}],
            "children": bleed_full_screen(children)}


def sound(name, clip, loop=False, play=False, volume=1.0):
    return {"name": name, "components": [
        {"type": "AudioSource", "clip": clip, "loop": loop, "playOnAwake": play, "volume": volume}]}


def music(obj):
    """A music source plays on the music bus: the music switch and speech ducking reach it."""
    obj["components"][0]["bus"] = "music"
    return obj


def camera():
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -10],
            "components": [{"type": "Camera", "backgroundColor": "#bfe9ffff", "clearFlags": "solidColor"}]}


def write(name, scene):
    path = os.path.join(SCENES, name)
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- assets

def sprite(name, shape, fill, size, **extra):
    s = {"kind": "sprite", "name": name, "shape": shape, "fill": fill, "size": size}
    s.update(extra)
    return s


def clip(name, length, curves=(), events=(), loop=False):
    c = {"kind": "animationClip", "name": name, "length": length, "loop": loop}
    if curves:
        c["curves"] = list(curves)
    if events:
        c["events"] = list(events)
    return c


def curve(component, prop, keys, path=""):
    return {"path": path, "component": component, "property": prop, "keys": keys}


def links_object(stop_music=False):
    c = {"type": "SceneLink"}
    if stop_music:
        c["stopMenuMusic"] = True
    return {"name": "Links", "components": [c]}
