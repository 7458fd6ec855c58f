#!/usr/bin/env python3
"""Writes the "Sea" scene (assets/scenes/sea.json) and its assets
(assets/sea.assets.json): a beach that slopes down into the sea, a
hammerhead shark whose moves the number keys 1 to 7 choose (with a row of
big on-screen buttons that press the same keys, for phones), children in
swim rings floating on the water, and a little diver the stick walks down
into the water. The camera follows the diver; below the water's level it
sees the sea's blue fog. A button goes back to the main menu.

    python3 tools/sea_scene.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import button_pictures  # noqa: E402
import icons  # noqa: E402
from build_list import write_build_list  # noqa: E402
from ui_nodes import ROOT, back_key, button, call, canvas, image, label, node, write  # noqa: E402
from model_assets import part  # noqa: E402

ASSET_FILES = ["ui.assets.json", "clinic.assets.json", "models.assets.json", "audio.assets.json",
               "sea.assets.json"]
WATER_LEVEL = 7          # the water's surface; Underwater's level too
BEACH_END = 0            # the sand ends (z) and the slope begins
FLOOR_START = 16         # the slope reaches the sea floor (y 0)
SEA_END = 50
SHARK = "/Sea/Shark"
SHARK_PLACE = (2.5, 3.2, 15)
SHARK_SIZE = 2.8

# The shark's moves, by key: (key, state, button caption, mood caption).
MOVES = [
    ("1", "Idle", "Rest", "The shark is resting"),
    ("2", "Swim", "Swim", "The shark is swimming"),
    ("3", "TurnRight", "Right", "The shark turns right"),
    ("4", "TurnLeft", "Left", "The shark turns left"),
    ("5", "SwimFast", "Fast", "The shark swims fast!"),
    ("6", "Attack", "Snap", "Snap! Snap!"),
    ("7", "Die", "Flip", "The shark rolls over"),
]
# The picture on each move's button (tools/icons.py), by key.
PICTURES = {"1": "rest", "2": "swim", "3": "right", "4": "left", "5": "fast", "6": "snap", "7": "flip"}
# The prefix of the sea's copies of the 3D levels' button pictures.
MENU_PICTURES = "SeaBtn"
COLORS = ["#90a4aeff", "#42a5f5ff", "#26a69aff", "#26a69aff", "#7e57c2ff", "#ef5350ff", "#ffa726ff"]


# ---------------------------------------------------------------- assets

def clip(name, length, curves, loop=True):
    return {"kind": "animationClip", "name": name, "length": length, "loop": loop, "curves": [
        {"path": path, "component": "Transform", "property": prop, "keys": keys} for path, prop, keys in curves]}


def wag(period, amount):
    return [[0, -amount], [period / 2, amount], [period, -amount]]


def shark_clips():
    """The Shark model's "Body" lies along z, nose to -z (turned -90 about x), so its
    local y turns it left and right and its local z rolls it over; the tail
    wags about its own x. Every move writes every channel it could leave
    behind, so a move never keeps the last one's pose."""
    def move(name, length, tail, yaw=0, roll=0, pitch=-90, lift=0.6, lunge=0.0, loop=True):
        def keys(v):
            return v if isinstance(v, list) else [[0, v], [length, v]]
        return clip(name, length, [("Body/Tail", "localEulerAngles.x", keys(tail)),
                                   ("Body", "localEulerAngles.x", keys(pitch)),
                                   ("Body", "localEulerAngles.y", keys(yaw)),
                                   ("Body", "localEulerAngles.z", keys(roll)),
                                   ("Body", "localPosition.y", keys(lift)),
                                   ("Body", "localPosition.z", keys(lunge))], loop)
    return [
        move("SharkIdle", 2.4, wag(2.4, 12), lift=[[0, 0.6], [1.2, 0.7], [2.4, 0.6]]),
        move("SharkCruise", 1.2, wag(1.2, 25), yaw=wag(1.2, 8)),
        move("SharkTurnRight", 1.4, wag(0.7, 25), yaw=[[0, 0], [0.5, 35], [1.4, 35]], loop=False),
        move("SharkTurnLeft", 1.4, wag(0.7, 25), yaw=[[0, 0], [0.5, -35], [1.4, -35]], loop=False),
        move("SharkSwimFast", 0.5, wag(0.5, 35), yaw=wag(0.5, 6)),
        move("SharkAttack", 1.2, wag(0.6, 20), pitch=[[0, -90], [0.3, -115], [0.6, -80], [1.2, -90]],
             lunge=[[0, 0], [0.3, -0.6], [1.2, 0]], loop=False),
        move("SharkDie", 2.0, 0, roll=[[0, 0], [1.5, 180], [2.0, 180]], lift=[[0, 0.6], [2.0, 1.4]], loop=False),
        move("SharkIdle2", 3.0, 0, roll=180, lift=[[0, 1.4], [1.5, 1.55], [3.0, 1.4]]),
        clip("FloatBob", 2.0, [("Ring", "localEulerAngles.z", wag(2.0, 6))]),
    ]


def shark_controller():
    """States switched by the shark's booleans: the strongest move wins (a
    roll-over before a snap before a turn ...), resting upside down only
    when nothing else is asked for. Rest (key 1) clears only "swim", so it
    outranks every lasting move it leaves set (fast swimming, swimming, the
    nap): Rest after any move makes the shark rest, once a turn or a snap
    has played out. Fast wakes a resting shark (`fastEndsRest`), so the
    later of the two wins either way round."""
    order = ["die", "attack", "turnright", "turnleft", "idle", "swimfast", "swim", "idle2"]
    state = {"die": "Die", "attack": "Attack", "turnright": "TurnRight", "turnleft": "TurnLeft",
             "swimfast": "SwimFast", "swim": "Swim", "idle": "Idle", "idle2": "Idle2"}
    clips = {"Die": "SharkDie", "Attack": "SharkAttack", "TurnRight": "SharkTurnRight", "TurnLeft": "SharkTurnLeft",
             "SwimFast": "SharkSwimFast", "Swim": "SharkCruise", "Idle": "SharkIdle", "Idle2": "SharkIdle2"}
    transitions = []
    for i, p in enumerate(order):
        conds = [{"parameter": p, "mode": "if"}] + [{"parameter": q, "mode": "ifNot"} for q in order[:i]]
        transitions.append({"from": "Any", "to": state[p], "conditions": conds, "duration": 0.2})
    return {"kind": "animatorController", "name": "HammerheadMoves",
            "parameters": [{"name": p, "type": "bool", "default": p == "swim"} for p in order],
            "defaultState": "Swim",
            "states": [{"name": state[p], "clip": clips[state[p]]} for p in order],
            "transitions": transitions}


def models():
    return [
        {"kind": "model", "name": "SharkHammer", "materials": ["SeaSharkGrey", "SeaDark"], "parts": [
            part("Hammer", "roundedBox", (1.3, 0.22, 0.36), (0, 0, 0), radius=0.1),
            part("EyeLeft", "sphere", (0.12, 0.12, 0.12), (-0.64, 0.04, 0), "Hammer", 1),
            part("EyeRight", "sphere", (0.12, 0.12, 0.12), (0.64, 0.04, 0), "Hammer", 1)]},
        {"kind": "model", "name": "SwimRing", "materials": ["RingRed", "RingWhite"], "parts": [
            part("Ring", "lathe", (1.0, 0.22, 1.0), (0, 0, 0),
                 profile=[[0.3, 0], [0.45, 0.1], [0.5, 0.5], [0.45, 0.9], [0.3, 1], [0.26, 0.5]], segments=24),
            part("Stripe", "cylinder", (1.02, 0.1, 0.16), (0, 0.11, 0), "Ring", 1)]},
        {"kind": "model", "name": "Seaweed", "materials": ["Weed"], "parts": [
            part("Leaf%d" % i, "capsule", (0.18, 1.6 + 0.4 * i, 0.08), (0.2 * i - 0.2, 0.8 + 0.2 * i, 0),
                 rotation=[0, 0, 10 * i - 10]) for i in range(3)]},
        {"kind": "model", "name": "SeaRock", "materials": ["Rock"], "parts": [
            part("Rock", "roundedBox", (1.6, 1.0, 1.3), (0, 0.4, 0), radius=0.45),
            part("Rock2", "roundedBox", (0.9, 0.7, 0.8), (0.7, 0.25, 0.3), radius=0.3)]},
        {"kind": "model", "name": "Starfish", "materials": ["Star"], "parts": [
            part("Star", "extrude", (0.7, 0.7, 0.08), (0, 0.04, 0), rotation=[90, 0, 0],
                 profile=[[0.5, 1], [0.62, 0.62], [1, 0.62], [0.69, 0.4], [0.81, 0], [0.5, 0.25], [0.19, 0],
                          [0.31, 0.4], [0, 0.62], [0.38, 0.62]])]},
    ]


def write_assets():
    materials = {"Sand": "#f3dc9b", "SeaFloor": "#d8c48c", "SeaSharkGrey": "#7f9cb8", "SeaDark": "#36364a",
                 "RingRed": "#ff5a5f", "RingWhite": "#ffffff", "Weed": "#3fbf6f", "Rock": "#8a8f9c",
                 "Star": "#ff8a3d"}
    assets = [{"kind": "material", "name": n, "color": c} for n, c in materials.items()]
    assets += [
        {"kind": "material", "name": "SeaWater", "color": [0.15, 0.5, 0.85, 0.78]},
        {"kind": "texture", "name": "SeaSkyGradient", "pattern": "gradient", "color": "#e8f7ff",
         "secondColor": "#5ab8f0"},
        {"kind": "material", "name": "SeaSky", "mainTexture": "SeaSkyGradient"},
        # A soft rush of water, looped while the diver moves.
        {"kind": "audioClip", "name": "Swim", "generator": "noise", "duration": 0.8, "volume": 0.25,
         "attack": 0.2, "release": 0.3, "seed": 11},
    ]
    # The Menu button's house, named apart from the 3D levels' own ("Btn...").
    assets += models() + shark_clips() + [shark_controller()] + icons.sprites("Sea") + \
        button_pictures.assets(MENU_PICTURES, ["House"])
    with open(os.path.join(ROOT, "assets", "sea.assets.json"), "w") as f:
        json.dump({"assets": assets}, f, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- the scene

def obj(name, position=(0, 0, 0), components=(), children=(), rotation=None, scale=None, active=True, tag=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    o["position"] = list(position)
    if rotation is not None:
        o["rotation"] = list(rotation)
    if scale is not None:
        o["scale"] = list(scale)
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def solid(name, position, size, material=None, rotation=None):
    comps = [{"type": "BoxCollider"}]
    if material:
        comps.insert(0, {"type": "MeshRenderer", "mesh": "box", "material": material})
    return obj(name, position, comps, rotation=rotation, scale=size)


def world():
    slope_len = ((FLOOR_START - BEACH_END) ** 2 + (WATER_LEVEL + 1) ** 2) ** 0.5
    angle = math.degrees(math.atan2(WATER_LEVEL + 1, FLOOR_START - BEACH_END))
    mid_z = (BEACH_END + FLOOR_START) / 2
    out = [
        solid("Beach", (0, WATER_LEVEL + 0.5, -10), (30, 1, 20), "Sand"),
        # The slope from the sand (y 8) down to the sea floor (y 0).
        solid("Slope", (0, (WATER_LEVEL + 1) / 2 - 0.5, mid_z), (30, 1, slope_len + 0.6), "Sand", (angle, 0, 0)),
        solid("SeaFloor", (0, -0.5, (FLOOR_START + SEA_END) / 2 + 1), (30, 1, SEA_END - FLOOR_START + 2), "SeaFloor"),
        # Invisible walls keep the diver in the bay.
        solid("WallLeft", (-15.5, 5, 15), (1, 20, 70)),
        solid("WallRight", (15.5, 5, 15), (1, 20, 70)),
        solid("WallFar", (0, 5, SEA_END + 0.5), (30, 20, 1)),
        solid("WallNear", (0, 12, -20.5), (30, 10, 1)),
        # The water: the trigger volume that tells swimmers they are in it,
        # and its surface, seen from above and from below.
        obj("Water", (0, (WATER_LEVEL - 2) / 2, (BEACH_END + SEA_END) / 2 - 2), [
            {"type": "BoxCollider", "isTrigger": True, "size": [30, WATER_LEVEL + 2, SEA_END - BEACH_END + 4]},
            {"type": "Liquid"}]),
        obj("WaterSurface", (0, WATER_LEVEL, 25), [{"type": "MeshRenderer", "mesh": "plane", "material": "SeaWater"}],
            scale=(3, 1, 5.6)),
    ]
    out += [obj("Weed%d" % i, (x, 0, z), [{"type": "ModelRenderer", "model": "Seaweed"}], rotation=(0, yaw, 0))
            for i, (x, z, yaw) in enumerate([(-6, 24, 0), (-5, 25, 40), (5, 30, 10), (7, 22, 70), (-2, 36, 20),
                                              (9, 38, 0), (-9, 32, 50)], 1)]
    out += [obj("Rock%d" % i, (x, 0, z), [{"type": "ModelRenderer", "model": "SeaRock"}], rotation=(0, yaw, 0))
            for i, (x, z, yaw) in enumerate([(-8, 28, 20), (6, 34, 160), (1, 42, 80)], 1)]
    out += [obj("Starfish%d" % i, (x, 0.02, z), [{"type": "ModelRenderer", "model": "Starfish"}],
                rotation=(0, yaw, 0)) for i, (x, z, yaw) in enumerate([(-3, 20, 10), (2.5, 23, 50), (4, 27, 0)], 1)]
    return out


def shark():
    smbs = [{"type": "AnimationEventSMB", "state": state,
             "animationEventOnEnter": [call("/Canvas/Mood/" + state, "SetActive", True)],
             "animationEventOnExit": [call("/Canvas/Mood/" + state, "SetActive", False)]}
            for _, state, _, _ in MOVES + [("", "Idle2", "", "")]]
    # Out past where the diver wades in, in mid-water and side on to the
    # diver's camera: ahead of it under the water, and big enough that its
    # turns and snaps can be seen from the sand too.
    return obj("Shark", SHARK_PLACE, [
        {"type": "ModelRenderer", "model": "Shark"},
        {"type": "Animator", "controller": "HammerheadMoves"},
        {"type": "Hammerhead", "fastEndsRest": True}] + smbs, [
        # The model's "Body" part made here (at the part's own place), so the
        # hammer can ride on it: the model builds its other parts round it.
        # In the body's frame the nose is +y and up is +z.
        obj("Body", (0, 0.6, 0), [{"type": "ModelPartRenderer", "model": "Shark", "part": 0, "material": "SharkGrey"}], [
            obj("Hammer", (0, 1.22, 0.1), [{"type": "ModelRenderer", "model": "SharkHammer"}],
                rotation=(90, 0, 0))], rotation=(-90, 0, 0))],
        rotation=(0, 100, 0), scale=(SHARK_SIZE, SHARK_SIZE, SHARK_SIZE))


def swimmer(name, position, shirt):
    """A child in a swim ring: a body the water holds up (Buoyancy above 1:
    it rises until its ring is out of the water, drops back in and bobs)."""
    return obj(name, position, [
        {"type": "Rigidbody", "mass": 1, "drag": 1.5, "angularDrag": 5, "constraints": "freezeRotation"},
        # High on the body, so that floating holds the ring at the surface.
        {"type": "SphereCollider", "radius": 0.3, "center": [0, 1.15, 0]},
        {"type": "Swimmer", "Buoyancy": 1.6}], [
        obj("Kid", (0, 0, 0), [{"type": "ModelRenderer", "model": "ToyChild", "materials": [shirt]}]),
        obj("Float", (0, 0.85, 0), [{"type": "ModelRenderer", "model": "SwimRing"},
                                     {"type": "Animation", "clip": "FloatBob"}])])


def diver():
    return obj("Diver", (-2.5, WATER_LEVEL + 1.05, -6), [
        # Quick to stop (4 m/s to 0 in about four frames): the diver halts when the stick is let go.
        {"type": "CharacterController", "cameraTransform": "/Main Camera", "walkSpeed": 2.5, "runSpeed": 4,
         "acceleration": 60},
        {"type": "AudioSource", "clip": "Swim", "loop": True, "playOnAwake": True, "volume": 0.6, "enabled": False},
        {"type": "PlayerSwimmingAudio", "swimmingAudioSource": "/Sea/Diver#AudioSource"}], [
        obj("Body", (0, 0, 0), [{"type": "ModelRenderer", "model": "ToyChild", "materials": ["ToyBlue"]}])])


def hud():
    keys = []
    for i, (key, state, caption, _) in enumerate(MOVES):
        x = -390 + i * 130
        # A picture of the move, its word under it, and the desktop key's
        # number on a small badge in the top left corner, clear of both.
        keys.append(node("Key" + key, (x, -285), (120, 120), [
            image("CandyButton", COLORS[i]), {"type": "Button"}, {"type": "KeyButton", "key": key}], [
            icons.picture(node, PICTURES[key], (0, 12), (64, 64), "Sea"),
            node(button_pictures.KEY_HINT, (-45, 45), (24, 24), [image("Circle", "#00000059", raycast=False)], [
                label("Digit", key, (0, 0), (24, 24), 18, "#ffffffff")]),
            label("Label", caption, (0, -40), (120, 40), 28, "#ffffffff")]))
    moods = [label(state, text, (0, 0), (900, 70), 44, "#ffffffff", active=False)
             for _, state, _, text in MOVES + [("", "Idle2", "", "The shark has a nap")]]
    # The house beside Menu's word, as on the 3D levels' Menu.
    menu = button("MenuButton", "Menu", (-520, 290), (200, 90), [call("/Links#SceneLink", "Load", "MainMenu")],
                  color="#ffa726ff")
    button_pictures.place(menu, "menu", MENU_PICTURES)
    nodes = [
        node("Stick", (-500, -120), (220, 220), [{"type": "Joystick"}]),
        node("Mood", (0, 290), (820, 80), [image("RoundedButton", "#1e5a8c99", raycast=False)], moods),
        node("Keys", (0, 0), (1280, 720), [], keys),
        # The back key leaves the sea as this button does.
        back_key(menu),
    ]
    # A picture on every button, no key badge over a move's picture or
    # word, no picture over its word.
    button_pictures.check(nodes)
    return canvas(nodes)


def scene():
    return {"name": "Sea", "assets": ASSET_FILES, "objects": [
        obj("Look", components=[{"type": "SceneRenderSettings", "fog": True, "fogColor": [0.8, 0.92, 1, 1],
                                 "fogDensity": 0.008, "skybox": "SeaSky", "ambientLight": [0.5, 0.55, 0.6, 1]}]),
        obj("Main Camera", (0, WATER_LEVEL + 4, -12), [
            {"type": "Camera", "clearFlags": "skybox", "fieldOfView": 60},
            # High behind the diver, so it looks over the beach's edge onto the shark.
            {"type": "FollowCamera", "target": "/Sea/Diver", "distance": 6, "height": 4.5, "lookHeight": 2.2,
             "damping": 3},
            {"type": "Underwater", "underwaterLevel": WATER_LEVEL},
            {"type": "AudioListener"}], rotation=(15, 0, 0), tag="MainCamera"),
        obj("Sun", (0, 20, 0), [{"type": "Light", "intensity": 0.8}], rotation=(55, 20, 0)),
        {"name": "Links", "components": [{"type": "SceneLink"}]},
        obj("Sea", children=world() + [shark(), diver(),
                                       swimmer("Swimmer1", (-7.5, WATER_LEVEL - 0.6, 10), "ToyPink"),
                                       swimmer("Swimmer2", (3, WATER_LEVEL + 0.5, 12), "ToyYellow"),
                                       swimmer("Swimmer3", (7, WATER_LEVEL - 1.5, 18), "ToyGreen")]),
        hud(),
    ]}


def main():
    write_assets()
    write("sea.json", scene())
    write_build_list()


if __name__ == "__main__":
    main()
