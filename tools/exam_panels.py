#!/usr/bin/env python3
"""The examination panels: one module root per kind, each a small game on
the HUD canvas (the scale, the cuff and bulb, the dropper and tube, the
X-ray picture, the heart meter and defibrillator, the patient report and
scanner).

tools/gameplay_scene.py places the roots under the HUD canvas and lists them
in ModulesManager.moduleType; each root's own small test scene comes from
this module too. What the levels rely on:

  ASSET_FILES        asset files (under assets/) the panels need
  KINDS              the module kinds this module builds a root for
  module_root(kind, name, fade_path, canvas_path="/Canvas", on_success=())
                     one inactive module root (ModuleType + ModuleParent on
                     it) for the HUD canvas, placed directly under the canvas
                     at `canvas_path`. `fade_path` is the object the module
                     switches on when it hands back to the level (the caller
                     makes it and wires it to what follows); the root
                     switches itself off at the same time, so the canvas is
                     back in overlay mode. `on_success` are calls for the
                     moment the examination succeeds, before it hands back
                     (SUCCESS_KINDS: the emergency's shock, which the
                     level's clock must not outlast).
  module_camera(name)
                     the camera ModulesManager.camera should name: an
                     orthographic camera far behind the world that draws the
                     HUD canvas at one world unit per reference pixel, so the
                     X-ray limits, the dropper's drag and the falling drops
                     work in screen pixels as they do on an overlay canvas.
  EMERGENCY_KIND     the kind of the emergency root; its fail path calls
                     KelvaroGameManager.instance.LevelFailed(), so the scene
                     needs the gameplay manager.

The scanner (MRI) closes its root itself and has no fade object of its own:
an OnEvent.onDisable inside the root switches fade_path on. So keep the HUD
canvas itself on while the scanner is open (switching the canvas off would
hand back early); pausing over it is fine.

Switch the joystick off while a module is open: it claims the presses in
its corner before any panel sees them.

Place the roots before the HUD's pause button among the canvas's children,
so the button stays on top: each panel covers the whole screen and takes the
presses that miss its own pieces, but keeps the top 100 px (y > 620) free of
targets of its own.

Every instruction a panel shows (its title, and what it says as the child
goes on) is read aloud when it appears or changes (SpokenLine).

Every panel carries an idle hint (`IdleHint` on the Panel, its hand the
Panel's last child "IdleHand"): after 5 s without a touch (1.5 s on the
emergency, whose heart empties in 3.6 s) a hand points at what to use next
and goes at the first touch. It is never a raycast target and moves no
piece, so the points and timings below hold with or without it.

Run `python3 tools/exam_panels.py` to write assets/exams.assets.json and the
module test scenes tests/scenarios/module_<kind>.json; the instrument sounds
(assets/exam_sounds.assets.json) come from tools/exam_sounds.py.

How a child finishes each kind (reference layout 1280 x 720, origin bottom
left; "hold" is press, wait, release at the same point). These points stay
where they are; the level scenarios may rely on them.

  WEIGHT         hold the scale at (640, 250) for 2.2 s (the needle swings
                 for 2 s of holding; shorter holds add up); " 105 KG" shows,
                 2 s later the root closes and fade_path is on.
  BLOODPRESSURE  hold the pump bulb at (1040, 220) for 1 s, release, wait
                 0.2 s; three such squeezes raise the bar past the green line
                 (a release above 6.4). The result shows 2 s after that
                 release, the root closes and fade_path is on 6 s after it.
  BLOODTEST      drag the dropper from (260, 380) to (820, 520) (the outline
                 above the tube), wait 1.2 s while it snaps in; click the red
                 drop button at (1040, 520) twice (0.2 s apart), wait 3 s: the
                 test button shows at (1040, 200); hold it 3.2 s, release:
                 "Test Completed", 2 s later the root closes and fade_path is
                 on.
  FULLBODYXRAY   hold the up arrow at (1100, 290) for 0.6 s, release; hold the
                 left arrow at (990, 170) for 2.2 s, release: the sore bone
                 is in the yellow ring and "Found it!" shows at (440, 110);
                 click it: the root closes and fade_path is on.
  CPR            the emergency starts when the panel opens and the heart at
                 (310, 400) empties in 3.6 s: click it every 2 s. 6 s after
                 the opening the yellow shock button shows at (960, 420);
                 click it (rescue: the countdown stops), 3 s later the root
                 closes and fade_path is on. Doing nothing fails the level
                 3.6 s after the opening.
  MRI            the report shows the patient's data; hold "Hold to scan" at
                 (920, 110) for 3.2 s, release: "Complete", the report locks,
                 3.5 s later the root closes and fade_path is on.
"""

import json
import math
import os

from ui_nodes import call, image, node, rect, text
from sound_switches import spoken

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

ASSET_FILES = ["ui.assets.json", "exams.assets.json", "exam_sounds.assets.json"]
KINDS = ["WEIGHT", "BLOODPRESSURE", "BLOODTEST", "FULLBODYXRAY", "CPR", "MRI"]
EMERGENCY_KIND = "CPR"

# The emergency meter loses this much fill a second: a full heart lasts
# 3.6 s without a tap, a pace a four-year-old keeps up with easily.
EMERGENCY_RATE = 0.25
# Seconds without a tap before the hand shows on the emergency's heart.
EMERGENCY_HINT_DELAY = 1.5
# Seconds the defibrillator takes to charge before the shock button shows.
EMERGENCY_CHARGE = 6.0
# The X-ray picture glides this many pixels a second while an arrow is held.
XRAY_SPEED = 200
# Seconds of holding that fill the blood test's and the scanner's bars: a
# four-year-old's finger lets go long before the components' own 12 s and
# 6 s, so every hold in the levels is at most three seconds.
BLOOD_TEST_HOLD = 3.0
SCAN_HOLD = 3.0

INK = "#3a2a5cff"
WHITE = "#ffffffff"


# ---------------------------------------------------------------- helpers

def shape(name, sprite, pos, size, color, rot=None, active=True, children=(), comps=(), pivot=None):
    """A drawn piece that never takes a press."""
    return node(name, pos, size, [image(sprite, color, raycast=False)] + list(comps), children,
                active=active, rot=rot, pivot=pivot)


def label(name, value, pos, size, font=34, color=INK, align="middleCenter", active=True, comps=()):
    return node(name, pos, size, [text(value, font, color, align)] + list(comps), active=active)


def sound(name, clip, loop=False, on_awake=False, volume=1.0):
    return {"name": name, "components": [{"type": "AudioSource", "clip": clip, "loop": loop,
                                          "playOnAwake": on_awake, "volume": volume}]}


def hold_events(down, up):
    return {"type": "EventTrigger", "triggers": [
        {"eventID": "PointerDown", "callback": list(down)},
        {"eventID": "PointerUp", "callback": list(up)}]}


def hint_hand(name, pos, rot=0, active=True):
    """The pointing hand that invites a press; it bobs gently."""
    return node(name, pos, (90, 110), [{"type": "FloatingUpDown", "amplitude": 10, "speed": 5}], [
        shape("Finger", "HintFinger", (0, 22), (34, 70), "#ffd7b5ff"),
        shape("Palm", "RoundedButton", (4, -22), (78, 62), "#ffd7b5ff"),
        shape("Cuff", "RoundedButton", (4, -50), (70, 18), "#42a5f5ff"),
    ], active=active, rot=rot)


# Seconds without a touch before the idle hand shows: long enough not to
# nag, short enough for a four-year-old.
IDLE_DELAY = 5.0


def idle_hand(name="IdleHand"):
    """The hand the idle hint moves about: inactive until the hint shows it,
    drawn with its fingertip at the object's origin (so the hint places the
    tip) and never a raycast target, so presses reach what lies under it."""
    return node(name, (0, 0), (10, 10), [{"type": "Animator", "controller": "IdleHandBob"}], [
        shape("Finger", "HintFinger", (0, -35), (34, 70), "#ffd7b5ff"),
        shape("Palm", "RoundedButton", (4, -80), (78, 62), "#ffd7b5ff"),
        shape("Cuff", "RoundedButton", (4, -108), (70, 18), "#42a5f5ff"),
    ], active=False)


def with_idle_hint(panel_obj, p, targets, drag_to=(), wait_for=(), delay=IDLE_DELAY):
    """Gives a module's panel its idle hint: after `delay` seconds without a
    touch the hand points at the first usable of `targets` (list the later
    steps first: their pieces appear as the module goes on), gliding on to
    `drag_to` where a piece is dragged; the first touch takes it away. The
    panel is active exactly while the module waits, so nothing else has to
    switch the hint off."""
    panel_obj["components"].append({
        "type": "IdleHint", "hand": p + "/IdleHand", "targets": list(targets), "dragTo": list(drag_to),
        "waitWhileActive": list(wait_for), "delay": delay, "offset": [0, -12]})
    panel_obj["children"].append(idle_hand())
    return panel_obj


def title(value, color=INK, pos=(0, 315), size=(1100, 70)):
    """The panel's instruction at the top, read aloud as it changes."""
    return spoken(label("Title", value, pos, size, 44, color))


def panel(background, children):
    """The full-screen panel under a root: it takes every press that misses
    the module's own pieces, so nothing behind it reacts, and gives the HUD
    canvas back its overlay mode when the root closes."""
    return node("Panel", (0, 0), (1280, 720), [
        image("Backdrop", background), {"type": "EnableScreenSpaceOverlayOnDisable"}], children)


def root(kind, name, panel_obj):
    return {"name": name, "active": False, "position": [0, 0, 0], "components": [
        rect(1280, 720), {"type": "ModuleType", "kind": kind}, {"type": "ModuleParent"}],
        "children": [panel_obj]}


def hand_back(r, fade_path):
    """The calls that end a module: the level's fade object on, the root off."""
    return [call(fade_path, "SetActive", True), call(r, "SetActive", False)]


# ---------------------------------------------------------------- panels

def kid():
    """The child standing on the scale; the platform carries it down."""
    skin = "#ffcc9eff"
    return node("Kid", (0, 115), (120, 190), [], [
        shape("LegL", "RoundedButton", (-18, -55), (26, 80), "#1e88e5ff"),
        shape("LegR", "RoundedButton", (18, -55), (26, 80), "#1e88e5ff"),
        shape("Shirt", "RoundedPanel", (0, 10), (100, 90), "#ffb74dff"),
        shape("Head", "Circle", (0, 85), (80, 80), skin, children=[
            shape("Hair", "Ellipse", (0, 30), (84, 34), "#6d4c41ff"),
            shape("EyeL", "Circle", (-14, 4), (10, 10), INK),
            shape("EyeR", "Circle", (14, 4), (10, 10), INK),
            shape("Smile", "Ellipse", (0, -18), (28, 10), "#e57373ff")])])


def weight_root(name, fade_path, r):
    p = r + "/Panel"
    scale = p + "/Scale"
    return root("WEIGHT", name, with_idle_hint(panel("#d7f0ffff", [
        title("Stand on the scale! Press and hold it."),
        node("Scale", (0, -110), (420, 260), [
            image("RoundedPanel", "#8ecbffff"),
            hold_events([call(scale + "#WeightMachine", "Pointer_Down"), call(p + "/Squeak#AudioSource", "Play")],
                        [call(scale + "#WeightMachine", "Pointer_Up")]),
            {"type": "Animator", "controller": "WeighScale", "enabled": False},
            {"type": "WeightMachine", "Notification": p + "/Display/Value", "Hand": p + "/Hand",
             "fadePanel": p + "/HandBack"},
            {"type": "AnimTrigger", "Trigger": [call(p + "/Ding#AudioSource", "Play")]},
        ], [
            shape("Platform", "RoundedButton", (0, 100), (380, 40), "#5c6bc0ff", children=[kid()]),
            shape("Dial", "Circle", (0, -20), (170, 170), WHITE, children=[
                shape("Ring", "Ring", (0, 0), (170, 170), "#5c6bc0ff"),
                shape("Needle", "RoundedButton", (0, 0), (12, 70), "#e53935ff", rot=60, pivot=[0.5, 0.1]),
                shape("Hub", "Circle", (0, 0), (24, 24), INK),
            ]),
        ]),
        node("Display", (370, 110), (360, 110), [image("RoundedPanel", "#263238ff", raycast=False)], [
            label("Value", " 0 KG", (0, 0), (340, 100), 64, "#76ff03ff")]),
        hint_hand("Hand", (170, -200), rot=20),
        node("HandBack", (0, 0), (10, 10), [{"type": "OnEvent", "onEnable": hand_back(r, fade_path)}],
             active=False),
        sound("Squeak", "ScaleSqueak"),
        sound("Ding", "ResultDing"),
    ]), p, [scale]))


def pressure_root(name, fade_path, r):
    p = r + "/Panel"
    gauge = p + "/Gauge"
    # The bar's height is its vertical scale times 30 px; it starts at 1 and
    # measures above 6.4 (192 px), where the green line is.
    return root("BLOODPRESSURE", name, with_idle_hint(panel("#ffe9f0ff", [
        title("Squeeze the ball to pump the cuff!"),
        shape("Arm", "RoundedButton", (-330, -40), (420, 130), "#ffcc9eff", rot=-10, children=[
            shape("Cuff", "RoundedButton", (20, 0), (190, 150), "#42a5f5ff", children=[
                shape("Strap", "WhiteRect", (0, 0), (190, 18), "#1e88e5ff")]),
            shape("Hand", "Circle", (-230, 0), (110, 110), "#ffcc9eff"),
        ]),
        shape("Hose", "WhiteRect", (-40, -150), (300, 12), "#546e7aff", rot=-15),
        shape("Hose2", "WhiteRect", (260, -160), (280, 12), "#546e7aff", rot=10),
        node("Gauge", (100, 0), (140, 460), [
            image("RoundedPanel", WHITE, raycast=False),
            {"type": "bloodpresure", "RedBar": gauge + "/RedBar", "Hand": p + "/Hand", "Limit": 2.0,
             "Notification_Txt": p + "/Result#Text", "fade": fade_path},
        ], [
            shape("Glass", "RoundedButton", (0, 0), (80, 420), "#eceff1ff"),
            shape("GoodLine", "WhiteRect", (0, -195 + 6.4 * 30), (120, 8), "#43a047ff", children=[
                shape("Star", "Star", (95, 0), (56, 56), "#ffca28ff")]),
            shape("RedBar", "WhiteRect", (0, -195), (56, 30), "#e53935ff", pivot=[0.5, 0]),
        ]),
        node("Bulb", (400, -140), (190, 190), [
            image("Circle", "#ef5350ff"),
            hold_events([call(gauge + "#bloodpresure", "DownState"), call(p + "/Pump#AudioSource", "Play")],
                        [call(gauge + "#bloodpresure", "UpState"), call(p + "/Hiss#AudioSource", "Play")]),
        ], [shape("Shine", "Ellipse", (-40, 45), (60, 36), "#ffffff99"),
            label("Label", "Squeeze", (0, 0), (180, 60), 34, WHITE)]),
        hint_hand("Hand", (520, -230), rot=30),
        label("Result", "", (410, 120), (440, 70), 52, "#d81b60ff", comps=[
            {"type": "Animator", "controller": "ResultPop", "enabled": False},
            {"type": "AnimTrigger", "Trigger": [call(p + "/Ding#AudioSource", "Play"),
                                                call(p + "/Measured", "SetActive", True)]}]),
        # Shown with the result: the bulb has done its work, so the hand
        # stays away while the panel waits to hand back.
        node("Measured", (0, 0), (10, 10), active=False),
        sound("Pump", "PumpPuff"),
        sound("Hiss", "CuffHiss", volume=0.5),
        sound("Ding", "ResultDing"),
    ]), p, [p + "/Bulb"], wait_for=[p + "/Measured"]))


def droplet(name, pos, comps=()):
    """A drop of blood: a filled image (empty until it falls) with a 2D body
    that gravity pulls while the dropper lets it go."""
    return node(name, pos, (34, 46), [
        image("Drop", "#d50000ff", raycast=False, imageType="filled", fillMethod="vertical", fillOrigin=1,
              fillAmount=0),
        {"type": "Rigidbody2D", "gravityScale": 0}] + list(comps))


def blood_test_root(name, fade_path, r):
    p = r + "/Panel"
    dropper = p + "/Dropper"
    tester = p + "/Tester"
    return root("BLOODTEST", name, with_idle_hint(panel("#fff3e0ff", [
        title("Drag the dropper over the tube."),
        # The rack and the tube the drops fall into.
        shape("Rack", "RoundedButton", (180, -230), (330, 40), "#8d6e63ff"),
        node("Tube", (180, -80), (90, 260), [
            image("RoundedButton", "#e3f2fdff", raycast=False),
            {"type": "Animator", "controller": "TubeShake", "enabled": False}], [
            shape("Liquid", "RoundedButton", (0, -70), (70, 110), "#ef9a9aff"),
            shape("Rim", "RoundedButton", (0, 125), (110, 20), "#90a4aeff"),
        ]),
        shape("Spark", "Star", (180, 60), (90, 90), "#ffeb3bff", active=False),
        # The second dropper in the rack waits while the first is in use.
        node("Spare", (-520, 20), (70, 200), [{"type": "EventTrigger", "triggers": []}], [
            shape("Glass", "RoundedButton", (0, -20), (50, 160), "#e1f5feff"),
            shape("Sparkle", "Star", (0, 120), (40, 40), "#ffd54fff"),
            shape("Bulb", "Circle", (0, 70), (70, 70), "#42a5f5ff"),
        ]),
        # The outline the dropper snaps into; its own drop is never used
        # here, but its start gives every play a fresh drop count.
        node("Outline", (180, 170), (90, 220), [
            image("DropperOutline", "#ffffffcc", raycast=False),
            {"type": "BoxCollider2D", "isTrigger": True, "size": [90, 220]},
            {"type": "Droper2Shadow", "Dropersound": p + "/Snap", "DroperSpark": p + "/Spark",
             "DropBtn": p + "/DropButton"}], [droplet("Drop", (0, -100), [{"type": "Waterdrop"}])]),
        node("Dropper", (-380, 20), (90, 220), [
            image("RoundedButton", "#e1f5feff"),
            {"type": "EventTrigger", "triggers": [
                {"eventID": "BeginDrag", "callback": [call(p + "/Click#AudioSource", "Play")]},
                {"eventID": "Drag", "callback": [call(dropper + "#Droper2", "OnUIDrag")]},
                {"eventID": "EndDrag", "callback": [call(dropper + "#Droper2", "OnUIEndDrag")]}]},
            {"type": "BoxCollider2D", "size": [90, 220]},
            {"type": "Rigidbody2D", "bodyType": "kinematic", "gravityScale": 0},
            {"type": "AudioSource", "clip": "DropPlop", "playOnAwake": False},
            {"type": "Droper2", "Shadow": p + "/Outline", "hand": p + "/DragHint", "nabrDroper": p + "/Spare",
             "DroperSpark": p + "/Spark", "rotateButton": p + "/Enough"}], [
            shape("Bulb", "Circle", (0, 85), (90, 90), "#e53935ff"),
            shape("Blood", "RoundedButton", (0, -40), (44, 90), "#e53935ff"),
            droplet("Drop", (0, -100)),
            shape("Tip", "Triangle", (0, -122), (30, 26), "#b3e5fcff", rot=180),
        ]),
        node("DragHint", (-240, 20), (160, 110), [], [
            shape("Arrow", "Arrow", (20, 0), (140, 90), "#66bb6acc"),
            hint_hand("Hand", (-10, -90), rot=-20)]),
        node("DropButton", (400, 160), (160, 160), [
            image("Circle", "#e53935ff"),
            {"type": "Button", "onClick": [call(dropper + "#Droper2", "WaterDrop"),
                                           call(p + "/Click#AudioSource", "Play"),
                                           call(p + "/Title#Text", "SetText", "Two drops of blood, please!")]}], [
            # The word on top: the idle hand's fingertip comes to the drop
            # and hangs below it, never over the word.
            label("Label", "Drop", (0, 50), (150, 40), 30, WHITE),
            shape("Icon", "Drop", (0, -14), (60, 80), WHITE)], active=False),
        spoken(label("Enough", "That is enough blood!", (-300, -290), (600, 60), 36, "#2e7d32ff", active=False)),
        node("Tester", (400, -160), (10, 10), [
            {"type": "BloodTest", "button": tester + "/TestButton", "hand": tester + "/TestButton/Hand",
             "Tube": p + "/Tube", "Bar": tester + "/TestButton/BarBack/Bar#Image",
             "noteText": tester + "/Note#Text", "fade": fade_path, "fullSeconds": BLOOD_TEST_HOLD}], [
            node("TestButton", (0, 0), (230, 150), [
                image("RoundedButton", "#7e57c2ff"),
                hold_events([call(tester + "#BloodTest", "Pointer_Down"), call(p + "/Hum#AudioSource", "Play"),
                             call(p + "/Title#Text", "SetText", "Keep holding while the test runs!")],
                            [call(tester + "#BloodTest", "Pointer_Up"), call(p + "/Hum#AudioSource", "Stop")])], [
                label("Label", "Hold to test", (0, 20), (220, 60), 32, WHITE),
                node("BarBack", (0, -40), (190, 30), [image("RoundedButton", "#ffffff66", raycast=False)], [
                    node("Bar", (0, 0), (190, 30), [
                        image("RoundedButton", "#76ff03ff", raycast=False, imageType="filled",
                              fillMethod="horizontal", fillAmount=0)])]),
                hint_hand("Hand", (120, -90), rot=30),
            ], active=False),
            spoken(label("Note", "", (-220, -150), (600, 60), 44, INK)),
        ]),
        # Where the idle hand glides the dropper to: the outline itself is
        # shown only while the dropper is being dragged.
        node("OutlineSpot", (180, 170), (10, 10)),
        # A place never shown: the buttons are pressed, not dragged.
        node("NoGlide", (0, 0), (10, 10), active=False),
        sound("Snap", "DropperSnap"),
        sound("Click", "ButtonPop"),
        sound("Hum", "TestHum", loop=True, volume=0.4),
    ]), p, [tester + "/TestButton", p + "/DropButton", dropper],
        [p + "/NoGlide", p + "/NoGlide", p + "/OutlineSpot"]))


# The X-ray picture: a skeleton on dark film, with one sore bone (a red
# star) on the left forearm that the child brings into the yellow ring.
XRAY_START = (1000, 60)   # the picture's world (= screen) position when it opens
XRAY_SORE = (-170, 20)    # the sore spot, from the picture's centre
XRAY_RING = (440, 260)    # the ring's screen position


def skeleton():
    bone = "#eceff1ff"
    parts = [shape("Skull", "Circle", (0, 235), (120, 130), bone),
             shape("Spine", "RoundedButton", (0, 40), (30, 300), bone),
             shape("Pelvis", "RoundedButton", (0, -120), (170, 56), bone)]
    for i, y in enumerate((150, 115, 80, 45)):
        parts.append(shape("Rib%d" % i, "RoundedButton", (0, y), (190 - 20 * i, 18), bone))
    for side, sx in (("L", -1), ("R", 1)):
        parts += [shape("UpperArm" + side, "RoundedButton", (sx * 135, 120), (26, 130), bone, rot=sx * 25),
                  shape("Forearm" + side, "RoundedButton", (sx * 170, 20), (22, 120), bone, rot=sx * 8),
                  shape("Thigh" + side, "RoundedButton", (sx * 50, -210), (30, 150), bone, rot=sx * 4),
                  shape("Shin" + side, "RoundedButton", (sx * 58, -300), (26, 110), bone)]
    return parts


XRAY_RING_CATCH = 160  # the ring's trigger square
XRAY_SORE_SIZE = 60
# Which arrow moves the sore bone which way on screen (the names are the
# module's own: isRight and isLeft move the picture up and down).
XRAY_ARROW_TOWARD = {"up": "isRight", "left": "isDown", "right": "isUp"}


def toward_ring_zones(p):
    """Where the sore bone is against the ring, for the idle hand: strips of
    trigger that the bone enters as the picture glides; each switches on
    the `Toward` mark of the arrows that still bring the bone closer, and
    off the others. A column strip says left or right, a row strip up (the
    picture cannot carry the bone above the ring). Each strip starts where
    the bone's leading edge meets it just as the bone stops (or starts)
    overlapping the ring, so the hand changes arrow when the child should."""
    half, edge = XRAY_SORE_SIZE / 2, XRAY_RING_CATCH / 2
    x0, x1 = XRAY_RING[0] - edge, XRAY_RING[0] + edge
    y0 = XRAY_RING[1] - edge
    far = 3000

    def mark(direction, on):
        return call("%s/Pad/%s/Toward" % (p, XRAY_ARROW_TOWARD[direction]), "SetActive", on)

    def strip(name, lo, hi, axis, calls):
        centre, size = (lo + hi) / 2, hi - lo
        pos = (centre - 640, 0) if axis == "x" else (0, centre - 360)
        box = [size, 2 * far] if axis == "x" else [2 * far, size]
        return node(name, pos, (10, 10), [{"type": "BoxCollider2D", "isTrigger": True, "size": box},
                                          {"type": "ColliderTriggerEvent", "Trigger": calls}])
    return node("TowardRing", (0, 0), (10, 10), [], [
        strip("RightOfRing", x1 + 2 * half, x1 + far, "x", [mark("left", True), mark("right", False)]),
        strip("OverRing", x0, x1, "x", [mark("left", False), mark("right", False)]),
        strip("LeftOfRing", x0 - far, x0 - 2 * half, "x", [mark("left", False), mark("right", True)]),
        strip("BelowRing", y0 - far, y0 - 2 * half, "y", [mark("up", True)]),
        strip("LevelWithRing", y0, y0 + far, "y", [mark("up", False)]),
    ])


def xray_root(name, fade_path, r):
    p = r + "/Panel"
    ring_local = (XRAY_RING[0] - 640, XRAY_RING[1] - 360)
    pad = (460, -190)
    # The arrows that bring the bone to the ring from where it starts.
    sore = (XRAY_START[0] + XRAY_SORE[0], XRAY_START[1] + XRAY_SORE[1])
    edge = (XRAY_RING_CATCH + XRAY_SORE_SIZE) / 2
    needed = {"up": sore[1] < XRAY_RING[1] - edge, "left": sore[0] > XRAY_RING[0] + edge,
              "right": sore[0] < XRAY_RING[0] - edge}
    toward_at_start = {XRAY_ARROW_TOWARD[d]: on for d, on in needed.items()}

    def arrow(bname, offset, rot):
        path = p + "/Pad/" + bname
        return node(bname, offset, (110, 110), [
            image("RoundedButton", "#26c6daff"),
            hold_events([call(p + "#xRay", "Pointer_Down", path), call(p + "/Click#AudioSource", "Play")],
                        [call(p + "#xRay", "Pointer_Up")])], [
            shape("Icon", "Arrow", (0, 0), (80, 80), WHITE, rot=rot),
            # On while this arrow still brings the sore bone to the ring.
            node("Toward", (0, 0), (10, 10), active=toward_at_start.get(bname, False))])

    panel_obj = panel("#102a43ff", [
        node("Picture", (XRAY_START[0] - 640, XRAY_START[1] - 360), (520, 720), [
            image("RoundedPanel", "#1b3a5cff", raycast=False)], skeleton() + [
            node("Sore", XRAY_SORE, (60, 60), [
                image("Star", "#ff1744ff", raycast=False),
                {"type": "BoxCollider2D", "size": [60, 60]},
                {"type": "Rigidbody2D", "bodyType": "kinematic", "gravityScale": 0}])]),
        title("Move the X-ray to find the sore bone!", WHITE),
        node("Ring", ring_local, (180, 180), [
            image("Ring", "#ffeb3bff", raycast=False),
            {"type": "BoxCollider2D", "isTrigger": True, "size": [XRAY_RING_CATCH, XRAY_RING_CATCH]},
            {"type": "ColliderTriggerEvent", "Trigger": [call(p + "/Found", "SetActive", True),
                                                         call(p + "/Ding#AudioSource", "Play"),
                                                         call(p + "/Title#Text", "SetText", "There it is! Tap Found it!")]}]),
        # The names decide the direction: isRight and isLeft move the
        # picture up and down, isUp and isDown right and left.
        node("Pad", pad, (10, 10), [], [
            arrow("isRight", (0, 110), 90),
            arrow("isLeft", (0, -110), -90),
            arrow("isUp", (110, 0), 0),
            arrow("isDown", (-110, 0), 180),
        ]),
        # High enough over the bottom edge for the idle hand under its tip.
        node("Found", (ring_local[0], -250), (300, 110), [
            image("RoundedButton", "#43a047ff"),
            {"type": "Button", "onClick": hand_back(r, fade_path)}], [
            label("Label", "Found it!", (0, 0), (290, 100), 44, WHITE),
            # Where the idle hand's fingertip goes: the button's right end,
            # clear of its words (the only hand on the button).
            node("Tip", (135, 0), (10, 10))], active=False),
        toward_ring_zones(p),
        sound("Click", "ButtonPop"),
        sound("Ding", "ResultDing"),
    ])
    panel_obj["components"].append({"type": "xRay", "xImage": p + "/Picture", "speed": XRAY_SPEED})
    # The hand shows the next arrow that still brings the bone to the ring.
    with_idle_hint(panel_obj, p, [p + "/Found/Tip"] + ["%s/Pad/%s/Toward" % (p, XRAY_ARROW_TOWARD[d])
                                                    for d in ("up", "left", "right")])
    return root("FULLBODYXRAY", name, panel_obj)


# Where the nurse's hands hold the paddles on the patient's chest, from her
# own centre; the hand setter keeps her hands there while she moves.
NURSE_PADDLES = [(-110, -130), (-10, -125)]


def bone(name, offset, width, color):
    """A limb drawn from its joint to the next joint at `offset`."""
    dx, dy = offset
    length = math.hypot(dx, dy)
    angle = math.degrees(math.atan2(-dx, dy))
    return shape(name, "RoundedButton", (dx / 2, dy / 2), (width, length + width / 2), color, rot=round(angle, 2))


def arm(side, shoulder, upper, lower):
    """Shoulder, elbow and hand joints, as the animator's arm IK wants them."""
    skin = "#ffcc9eff"
    sleeve = "#4dd0e1ff"
    return node("Arm" + side, shoulder, (10, 10), [], [
        bone("Upper" + side, upper, 26, sleeve),
        node("Forearm" + side, upper, (10, 10), [], [
            bone("Lower" + side, lower, 22, skin),
            shape("Hand" + side, "Circle", lower, (34, 34), skin)])])


def nurse(p):
    skin = "#ffcc9eff"
    n = p + "/Nurse"
    return node("Nurse", (130, 80), (160, 300), [
        {"type": "Animator", "controller": "DefibNurse",
         "leftArm": ["ArmL", "ArmL/ForearmL", "ArmL/ForearmL/HandL"],
         "rightArm": ["ArmR", "ArmR/ForearmR", "ArmR/ForearmR/HandR"]},
        {"type": "DefibNusrseAnimator"},
        {"type": "DefibNurseIKSetter", "leftHandPosition": n + "/PaddleL", "rightHandPostiion": n + "/PaddleR"},
    ], [
        shape("Body", "RoundedPanel", (0, -40), (150, 200), "#80deeaff"),
        shape("Head", "Circle", (0, 110), (100, 100), skin, children=[
            shape("Cap", "RoundedButton", (0, 45), (80, 30), WHITE, children=[
                shape("Cross", "Cross", (0, 0), (22, 22), "#e53935ff")]),
            shape("EyeL", "Circle", (-18, 5), (12, 12), INK),
            shape("EyeR", "Circle", (18, 5), (12, 12), INK),
            shape("Smile", "Ellipse", (0, -22), (34, 12), "#e57373ff")]),
        arm("L", (-55, 30), (-35, -90), (-45, -60)),
        arm("R", (55, 30), (-20, -95), (-40, -60)),
        shape("PaddleL", "RoundedButton", NURSE_PADDLES[0], (56, 34), "#ffa000ff"),
        shape("PaddleR", "RoundedButton", NURSE_PADDLES[1], (56, 34), "#ffa000ff"),
    ])


def emergency_root(name, fade_path, r, on_success=()):
    p = r + "/Panel"
    care = p + "/Care#emergency"
    # The heart empties in 3.6 s without a tap, so its hand cannot wait the
    # usual idle time: it shows well before the patient is lost.
    return root(EMERGENCY_KIND, name, with_idle_hint(panel("#ffebeeff", [
        title("Quick! Tap the heart to keep it beating!", "#c62828ff", (-90, 315), (1000, 70)),
        # The patient on the bed, the heart meter above.
        shape("Bed", "RoundedPanel", (-60, -170), (560, 90), "#90caf9ff"),
        shape("Patient", "RoundedButton", (-60, -105), (420, 70), "#fff59dff", children=[
            shape("Head", "Circle", (-250, 10), (90, 90), "#ffcc9eff", children=[
                shape("EyeL", "Ellipse", (-14, 8), (18, 6), INK),
                shape("EyeR", "Ellipse", (14, 8), (18, 6), INK),
                shape("Mouth", "Ellipse", (0, -18), (20, 8), "#e57373ff")])]),
        node("Heart", (-330, 90), (240, 220), [
            image("Heart", "#ffcdd2ff"),
            {"type": "Animator", "controller": "HeartBeat"},
            {"type": "AnimTrigger", "Trigger": [call(p + "/Beat#AudioSource", "Play")]},
            {"type": "Button", "onClick": [call(care, "ButtonPress"), call(p + "/Pop#AudioSource", "Play")]}], [
            node("Meter", (0, 0), (240, 220), [
                image("Heart", "#e53935ff", raycast=False, imageType="filled", fillMethod="vertical",
                      fillAmount=1)]),
            hint_hand("Hand", (120, -100), rot=30)]),
        node("Care", (0, 0), (10, 10), [
            {"type": "emergency", "heart": p + "/Heart/Meter", "decelrationRate": EMERGENCY_RATE,
             "Esound": p + "/Monitor", "car": p + "/Ambulance"},
            {"type": "OnEvent", "onEnable": [call(care, "StartDeceleration", True)]}]),
        nurse(p),
        # Clear of the HUD's pause button (top right) and of the Shock button.
        shape("Ambulance", "RoundedPanel", (520, 40), (220, 110), WHITE, children=[
            shape("Stripe", "WhiteRect", (0, 0), (220, 22), "#e53935ff"),
            shape("Cross", "Cross", (-40, 20), (40, 40), "#e53935ff"),
            shape("Light", "RoundedButton", (40, 62), (40, 20), "#29b6f6ff"),
            shape("WheelL", "Circle", (-60, -55), (46, 46), INK),
            shape("WheelR", "Circle", (60, -55), (46, 46), INK)]),
        # The defibrillator charges while the child keeps the heart going.
        node("Defib", (380, -190), (300, 150), [image("RoundedPanel", "#ffca28ff", raycast=False)], [
            label("Label", "Charging...", (0, 40), (280, 50), 32, INK),
            node("ChargeBack", (0, -20), (240, 36), [image("RoundedButton", "#00000033", raycast=False)], [
                node("Charge", (0, 0), (240, 36), [
                    image("RoundedButton", "#ff6f00ff", raycast=False, imageType="filled",
                          fillMethod="horizontal", fillAmount=0),
                    {"type": "Animator", "controller": "DefibCharge"},
                    {"type": "AnimTrigger", "Trigger": [call(p + "/Shock", "SetActive", True),
                                                        call(p + "/Ready#AudioSource", "Play"),
                                                        call(p + "/Defib/Label#Text", "SetText", "Ready!")]}])]),
        ]),
        node("Shock", (320, 60), (170, 170), [
            image("Circle", "#ffeb3bff"),
            {"type": "Button", "onClick": [
                call(care, "StartDeceleration", False), call(care, "ButtonPress"),
                call(p + "/Nurse#DefibNusrseAnimator", "CanDefib", True),
                call(p + "/Zap#AudioSource", "Play"),
                call(p + "/Saved", "SetActive", True), call(p + "/Shock", "SetActive", False)] + list(on_success)}], [
            shape("Bolt", "Bolt", (0, 8), (90, 120), "#ff6f00ff"),
            # Above the button: the idle hand's palm comes up from below.
            label("Label", "Shock!", (0, 110), (160, 40), 30, INK),
            hint_hand("Hand", (90, -80), rot=30)], active=False),
        # The cheer plays on the object, the line is read from its label.
        node("Saved", (0, 240), (1000, 70), [{"type": "OnEnablewait", "On": [fade_path], "Off": [r]},
                                             {"type": "AudioSource", "clip": "Hooray", "playOnAwake": True}],
             [spoken(label("Text", "Hooray! The heart is strong again!", (0, 0), (1000, 70), 46, "#2e7d32ff"))],
             active=False),
        sound("Monitor", "MonitorBeep", loop=True, on_awake=True, volume=0.35),
        sound("Beat", "HeartThump", volume=0.7),
        sound("Pop", "ButtonPop"),
        sound("Ready", "ResultDing"),
        sound("Zap", "DefibZap"),
    ]), p, [p + "/Shock", p + "/Heart"], wait_for=[p + "/Saved"], delay=EMERGENCY_HINT_DELAY))


REPORT_ROWS = [("Name", "nameText"), ("Gender", "genderText"), ("Age", "ageText"), ("Weight", "weightText"),
               ("Height", "heightText"), ("Blood pressure", "bloodPressureText"), ("Blood group", "bloodGroupText")]


def report_root(name, fade_path, r):
    p = r + "/Panel"
    rep = p + "/Report"
    rows = []
    fields = {}
    for i, (caption, field) in enumerate(REPORT_ROWS):
        y = 185 - 48 * i
        rows.append(label(caption.replace(" ", ""), caption + ":", (-120, y), (230, 48), 30, "#546e7aff",
                          "middleRight"))
        rows.append(label(field, "", (130, y), (260, 48), 30, INK, "middleLeft"))
        fields[field] = rep + "/" + field + "#Text"
    report = node("Report", (-300, -20), (540, 600), [
        image("RoundedPanel", WHITE, raycast=False),
        dict({"type": "ReportManager", "inputFields": [rep + "/Doctor#InputField"],
              "genderDropDown": rep + "/GenderChoice#Dropdown"}, **fields),
        {"type": "OnEvent", "onEnable": [call(rep + "#ReportManager", "SetAllFieldsText")]},
    ], [label("Heading", "Patient report", (0, 250), (500, 60), 42, "#1565c0ff")] + rows + [
        label("GenderCaption", "Choose:", (-120, -175), (230, 48), 30, "#546e7aff", "middleRight"),
        label("DoctorCaption", "Doctor:", (-120, -245), (230, 48), 30, "#546e7aff", "middleRight"),
        node("Doctor", (130, -245), (250, 64), [
            image("RoundedButton", "#e3f2fdff"),
            {"type": "InputField", "text": "Dr. Me", "textComponent": rep + "/Doctor/Text#Text",
             "characterLimit": 20}], [label("Text", "Dr. Me", (0, 0), (240, 56), 30, INK)]),
        node("GenderChoice", (130, -175), (250, 64), [
            image("RoundedButton", "#fce4ecff"),
            {"type": "Dropdown", "options": ["Male", "Female"], "captionText": rep + "/GenderChoice/Caption#Text"}],
            [label("Caption", "Male", (0, 0), (240, 56), 28, INK)]),
    ])
    scanner = p + "/Scanner"
    return root("MRI", name, with_idle_hint(panel("#e8f5e9ff", [
        title("Hold the button to scan the patient."),
        report,
        # The patient under the scanner; the green line sweeps while held.
        node("Body", (300, 70), (240, 420), [], [
            shape("Head", "Circle", (0, 160), (100, 100), "#ffcc9eff"),
            shape("Torso", "RoundedPanel", (0, 20), (150, 190), "#4fc3f7ff"),
            shape("LegL", "RoundedButton", (-35, -135), (46, 140), "#1e88e5ff"),
            shape("LegR", "RoundedButton", (35, -135), (46, 140), "#1e88e5ff")]),
        node("Scanner", (300, 70), (300, 440), [
            {"type": "Animator", "controller": "ScanSweep", "enabled": False},
            {"type": "CityScane", "Bar": p + "/ScanBar/Fill#Image", "Notification_txt": p + "/Status#Text",
             "hand": p + "/Hand", "fullSeconds": SCAN_HOLD}], [
            shape("Line", "RoundedButton", (0, -200), (300, 16), "#00e676cc")]),
        node("ScanBar", (300, -170), (300, 34), [image("RoundedButton", "#00000022", raycast=False)], [
            node("Fill", (0, 0), (300, 34), [image("RoundedButton", "#00c853ff", raycast=False, imageType="filled",
                                                   fillMethod="horizontal", fillAmount=0)])]),
        spoken(label("Status", "", (300, -170), (300, 34), 30, WHITE)),
        node("ScanButton", (280, -250), (300, 110), [
            image("RoundedButton", "#26a69aff"),
            hold_events([call(scanner + "#CityScane", "CityScnner_Down"), call(p + "/Hum#AudioSource", "Play")],
                        [call(scanner + "#CityScane", "CityScanner_Up"), call(p + "/Hum#AudioSource", "Stop")])],
            [label("Label", "Hold to scan", (0, 0), (290, 100), 40, WHITE)]),
        hint_hand("Hand", (450, -290), rot=30),
        # The scanner closes the root itself; this hands back to the level.
        node("HandBack", (0, 0), (10, 10), [{"type": "OnEvent", "onDisable": [call(fade_path, "SetActive", True)]}]),
        sound("Hum", "ScanHum", loop=True, volume=0.4),
    ]), p, [p + "/ScanButton"]))


BUILDERS = {"WEIGHT": weight_root, "BLOODPRESSURE": pressure_root, "BLOODTEST": blood_test_root,
            "FULLBODYXRAY": xray_root, "CPR": emergency_root, "MRI": report_root}


# Asset names are short in this file; every scene that shows a panel also
# loads other asset files (the clinic's, the menus', the world's), so the
# names it sees carry the prefix "Exam", which keeps them apart.
PREFIX = "Exam"
# Rendered by tools/exam_sounds.py, which writes them with the prefix.
SOUND_NAMES = ["ResultDing", "Hooray", "HeartThump", "ButtonPop", "DropPlop", "DropperSnap", "PumpPuff"]


def _short_names():
    return {a["name"] for a in _raw_assets()} | set(SOUND_NAMES)


def _prefixed(o, names):
    if isinstance(o, dict):
        return {k: (PREFIX + v if k in ("sprite", "clip", "controller") and isinstance(v, str) and v in names
                    else _prefixed(v, names)) for k, v in o.items()}
    if isinstance(o, list):
        return [_prefixed(x, names) for x in o]
    return o


# The kinds whose builder takes `on_success`: the moment they succeed comes
# well before they hand back.
SUCCESS_KINDS = ["CPR"]


def module_root(kind, name, fade_path, canvas_path="/Canvas", on_success=()):
    if kind not in BUILDERS:
        raise KeyError("no panel for module kind " + kind)
    extra = {}
    if on_success:
        if kind not in SUCCESS_KINDS:
            raise KeyError("module kind %s has no success moment apart from its hand-back" % kind)
        extra["on_success"] = list(on_success)
    return _prefixed(BUILDERS[kind](name, fade_path, canvas_path + "/" + name, **extra), _short_names())


def module_camera(name):
    return {"name": name, "position": [640, 360, -5000], "components": [
        {"type": "Camera", "orthographic": True, "orthographicSize": 360, "nearClipPlane": 1,
         "farClipPlane": 200, "clearFlags": "depth", "depth": 5}]}


# ---------------------------------------------------------------- assets

def polygon(name, points, size):
    return {"kind": "sprite", "name": name, "shape": "polygon", "points": points, "size": size}


def heart_points(n=40):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append([round(0.5 + x / 34, 4), round(0.5 + (y + 2) / 32, 4)])
    return pts


def drop_points(n=28):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = math.sin(t) * (1 - math.cos(t)) * 0.5
        y = math.cos(t)
        pts.append([round(0.5 + x * 0.55, 4), round(0.5 + y * 0.5, 4)])
    return pts


def star_points(n=5):
    pts = []
    for i in range(2 * n):
        a = math.pi / 2 + math.pi * i / n
        rr = 0.5 if i % 2 == 0 else 0.22
        pts.append([round(0.5 + rr * math.cos(a), 4), round(0.5 + rr * math.sin(a), 4)])
    return pts


def clip(name, length, curves, events=(), loop=False):
    c = {"kind": "animationClip", "name": name, "length": length, "loop": loop, "curves": curves}
    if events:
        c["events"] = list(events)
    return c


def curve(path, component, prop, keys):
    return {"path": path, "component": component, "property": prop, "keys": keys}


def controller(name, states, parameters=(), transitions=()):
    return {"kind": "animatorController", "name": name, "parameters": list(parameters), "states": states,
            "transitions": list(transitions)}


def tone(name, generator, **fields):
    c = {"kind": "audioClip", "name": name, "generator": generator}
    c.update(fields)
    return c


def assets():
    names = _short_names()
    out = []
    for a in _raw_assets():
        a = _prefixed(a, names)
        a["name"] = PREFIX + a["name"]
        out.append(a)
    return {"assets": out}


def _raw_assets():
    sprites = [
        {"kind": "sprite", "name": "Backdrop", "shape": "rect", "size": [64, 36],
         "gradient": {"top": "#ffffff", "bottom": "#dddddd"}},
        polygon("Heart", heart_points(), [240, 220]),
        polygon("Drop", drop_points(), [68, 92]),
        polygon("Star", star_points(), [128, 128]),
        polygon("Bolt", [[0.55, 1], [0.1, 0.42], [0.45, 0.42], [0.3, 0], [0.9, 0.6], [0.55, 0.6], [0.75, 1]],
                [90, 120]),
        polygon("Cross", [[0.35, 0], [0.65, 0], [0.65, 0.35], [1, 0.35], [1, 0.65], [0.65, 0.65], [0.65, 1],
                          [0.35, 1], [0.35, 0.65], [0, 0.65], [0, 0.35], [0.35, 0.35]], [64, 64]),
        {"kind": "sprite", "name": "HintFinger", "shape": "roundedRect", "cornerRadius": 16, "size": [34, 70],
         "outline": "#8d6e63", "outlineWidth": 2},
        {"kind": "sprite", "name": "DropperOutline", "shape": "roundedRect", "cornerRadius": 30, "size": [90, 220],
         "fill": "#ffffff30", "outline": "#ffffff", "outlineWidth": 5},
    ]
    charge = EMERGENCY_CHARGE
    clips = [
        clip("WeighNeedle", 2.0, [
            curve("Dial/Needle", "RectTransform", "localEulerAngles.z", [[0, 60], [1.6, -70], [2.0, -45]]),
            curve("Platform", "RectTransform", "localPosition.y", [[0, 100], [0.3, 88], [2.0, 88]])],
            [{"time": 2.0, "function": "Animation_Triiger"}, {"time": 2.0, "function": "AnimTirggerT"}]),
        clip("ResultIn", 0.5, [
            curve("", "RectTransform", "localScale.x", [[0, 0.3], [0.35, 1.15], [0.5, 1]]),
            curve("", "RectTransform", "localScale.y", [[0, 0.3], [0.35, 1.15], [0.5, 1]])],
            [{"time": 0, "function": "AnimTirggerT"}]),
        clip("ResultPulse", 1.0, [
            curve("", "RectTransform", "localScale.x", [[0, 1], [0.5, 1.08], [1, 1]]),
            curve("", "RectTransform", "localScale.y", [[0, 1], [0.5, 1.08], [1, 1]])], loop=True),
        clip("TubeShake", 0.4, [
            curve("", "RectTransform", "localEulerAngles.z", [[0, -6], [0.2, 6], [0.4, -6]])], loop=True),
        clip("ScanSweep", 2.0, [
            curve("Line", "RectTransform", "localPosition.y", [[0, -200], [1, 200], [2, -200]])], loop=True),
        clip("HeartBeat", 0.8, [
            curve("", "RectTransform", "localScale.x", [[0, 1], [0.12, 1.12], [0.3, 1], [0.8, 1]]),
            curve("", "RectTransform", "localScale.y", [[0, 1], [0.12, 1.12], [0.3, 1], [0.8, 1]])],
            [{"time": 0, "function": "AnimTirggerT"}], loop=True),
        clip("DefibCharge", charge, [curve("", "Image", "fillAmount", [[0, 0], [charge, 1]])],
             [{"time": charge, "function": "AnimTirggerT"}]),
        clip("IdleHandPress", 1.0, [
            curve("", "RectTransform", "localScale.x", [[0, 1], [0.5, 0.88], [1, 1]]),
            curve("", "RectTransform", "localScale.y", [[0, 1], [0.5, 0.88], [1, 1]])], loop=True),
        clip("NurseIdle", 2.0, [
            curve("", "RectTransform", "localEulerAngles.z", [[0, 0], [1, 2], [2, 0]])], loop=True),
        clip("NurseShock", 1.0, [
            curve("PaddleL", "RectTransform", "localPosition.y", [[0, -130], [0.3, -140], [0.6, -130]]),
            curve("PaddleR", "RectTransform", "localPosition.y", [[0, -125], [0.3, -135], [0.6, -125]]),
            curve("", "RectTransform", "localEulerAngles.z", [[0, 0], [0.3, 6], [1, 0]])]),
    ]
    controllers = [
        controller("WeighScale", [{"name": "Weigh", "clip": "WeighNeedle"}]),
        controller("ResultPop", [{"name": "In", "clip": "ResultIn"}, {"name": "Pulse", "clip": "ResultPulse"}],
                   transitions=[{"from": "In", "to": "Pulse", "hasExitTime": True, "exitTime": 1}]),
        controller("TubeShake", [{"name": "Shake", "clip": "TubeShake"}]),
        controller("IdleHandBob", [{"name": "Press", "clip": "IdleHandPress"}]),
        controller("ScanSweep", [{"name": "Sweep", "clip": "ScanSweep"}]),
        controller("HeartBeat", [{"name": "Beat", "clip": "HeartBeat"}]),
        controller("DefibCharge", [{"name": "Charge", "clip": "DefibCharge"}]),
        controller("DefibNurse", [{"name": "Idle", "clip": "NurseIdle"}, {"name": "Shock", "clip": "NurseShock"}],
                   parameters=[{"name": "canDefib", "type": "bool", "default": False}],
                   transitions=[{"from": "Idle", "to": "Shock", "conditions": [{"parameter": "canDefib", "mode": "if"}]},
                                {"from": "Shock", "to": "Idle", "hasExitTime": True, "exitTime": 1}]),
    ]
    # The instrument sounds (dings, pops, the fanfare, the heartbeat) are
    # rendered by tools/exam_sounds.py; these stay the engine's own.
    sounds = [
        tone("ScaleSqueak", "chirp", waveform="triangle", frequency=500, endFrequency=300, duration=0.25,
             volume=0.4),
        tone("CuffHiss", "noise", duration=0.6, volume=0.2, attack=0.05, release=0.4, seed=5),
        tone("TestHum", "tone", waveform="triangle", frequency=220, duration=1.0, volume=0.25, attack=0,
             release=0),
        tone("ScanHum", "tone", waveform="sine", frequency=330, duration=1.0, volume=0.3, attack=0, release=0),
        tone("MonitorBeep", "melody", waveform="sine", volume=0.4, attack=0.005, release=0.02,
             notes=[[988.0, 0.12], [0, 0.88]]),
        tone("DefibZap", "noise", duration=0.4, volume=0.5, attack=0.005, release=0.3, seed=11),
    ]
    # The test scenes' little sick bay.
    materials = [{"kind": "material", "name": "Floor", "color": "#c8e6c9"},
                 {"kind": "material", "name": "Wall", "color": "#fff9c4"},
                 {"kind": "material", "name": "Bed", "color": "#90caf9"}]
    return sprites + clips + controllers + sounds + materials


# ---------------------------------------------------------------- test scenes

def backdrop():
    """A little sick bay behind the HUD: floor, wall, a bed and a light."""
    def box(name, pos, size, material):
        return {"name": name, "position": pos, "scale": size,
                "components": [{"type": "MeshRenderer", "mesh": "box", "material": material}]}
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 3, -7], "rotation": [15, 0, 0],
         "components": [{"type": "Camera", "clearFlags": "solidColor", "backgroundColor": "#bfe3ffff"}]},
        {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light"}]},
        {"name": "Room", "children": [
            box("Floor", [0, -0.05, 0], [12, 0.1, 12], "ExamFloor"),
            box("Wall", [0, 2, 4], [12, 4, 0.2], "ExamWall"),
            box("Bed", [1.5, 0.4, 2], [2.4, 0.8, 1.2], "ExamBed")]},
    ]


def game_manager(level):
    c = "/Canvas"
    return {"name": "Manager", "components": [{"type": "KelvaroGameManager",
            "objectivePanel": c + "/Objective", "levelObjective": c + "/Objective",
            "objectiveText": c + "/Objective/Text", "pausePanel": c + "/Pause",
            "levelCompletePanel": c + "/Complete", "levelCompleteNextButton": c + "/Complete/Next",
            "levelFailedPanel": c + "/Failed", "rateUsPanel": c + "/RateUs", "fadeImage": c + "/Fade",
            "loadingImage": c + "/Loading", "adTimerPanel": c + "/AdTimer", "adTimerText": c + "/AdTimer/Text",
            "Scenes": [level], "spawnPoints": ["/Spawn"], "totalLevels": 1, "objectives": ["Help the patient"],
            "enableObjective": False}]}


def manager_panels():
    def plain(name, children=(), comps=()):
        return node(name, (0, 0), (1280, 720), list(comps), children, active=False)
    return [
        plain("Objective", [label("Text", "", (0, 60), (700, 80))]),
        plain("Pause"), plain("RateUs"), plain("Fade"), plain("Loading"),
        plain("AdTimer", [label("Text", "", (0, 0), (500, 60))]),
        plain("Complete", [node("Next", (0, 0), (10, 10))], [{"type": "AudioSource", "playOnAwake": False}]),
        plain("Failed", [label("Text", "Oh no! Try again.", (0, 60), (800, 80), 50, "#c62828ff"),
                         node("Restart", (0, -80), (260, 100), [
                             image("RoundedButton", "#ffa726ff"),
                             {"type": "Button", "onClick": [call("/Manager#KelvaroGameManager", "Restart")]}],
                             [label("Label", "Again", (0, 0), (250, 90), 44, WHITE)])],
              [image("Backdrop", "#000000aa"), {"type": "AudioSource", "playOnAwake": False}]),
    ]


def test_scene(kind):
    name = "Exam"
    module = "/Canvas/" + name
    objects = backdrop() + [
        module_camera("ModuleCamera"),
        {"name": "Hud", "components": [
            {"type": "SliderAndMessageManager", "fillSlider": "/Canvas/TimeBar", "message": "/Canvas/Message",
             "messageText": "/Canvas/Message/Text"},
            {"type": "ModulesManager", "hudCanvas": "/Canvas", "camera": "/ModuleCamera", "moduleType": [module]},
            {"type": "ObjectiveSetter", "objectivePanel": "/Canvas/Objective",
             "objectiveText": "/Canvas/Objective/Text"}]},
    ]
    canvas_children = [
        node("TimeBar", (0, 330), (600, 30), [{"type": "Slider", "interactable": False, "value": 0.5}]),
        node("Message", (0, 250), (600, 60), [], [label("Text", "", (0, 0), (600, 60))], active=False),
        node("Open", (0, -200), (360, 120), [
            image("RoundedButton", "#66bb6aff"),
            {"type": "Button", "onClick": [call("/Hud#ModulesManager", "EnableModule", kind)]}], [
            label("Label", "Open", (0, 0), (340, 110), 48, WHITE)]),
        module_root(kind, name, "/Canvas/Done"),
        label("Done", "Well done!", (0, 0), (800, 100), 64, "#2e7d32ff", active=False),
    ]
    if kind == EMERGENCY_KIND:
        objects.append(game_manager("/Ward"))
        objects.append({"name": "Spawn", "position": [0, 0, 0]})
        objects.append({"name": "Ward", "active": False,
                        "components": [{"type": "Mission", "waitBeforeInfoMessage": 100000}]})
        canvas_children += manager_panels()
    else:
        canvas_children.append(node("Objective", (0, 0), (10, 10), [], [label("Text", "", (0, 0), (10, 10))],
                                    active=False))
    objects.append({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
                    "children": canvas_children})
    return _prefixed({"name": "Module" + kind.title(), "assets": ASSET_FILES, "objects": objects}, _short_names())


def write_json(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    write_json(os.path.join(ROOT, "assets", "exams.assets.json"), assets())
    for kind in KINDS:
        write_json(os.path.join(ROOT, "tests", "scenarios", "module_%s.json" % kind.lower()), test_scene(kind))


if __name__ == "__main__":
    main()
