#!/usr/bin/env python3
"""Writes assets/school.assets.json: the people and the furniture of the
school and its sick bay, toy-like models of generated parts (rounded shapes,
bright colours), and the clips and the animator controller that move the
people.

Run from the repository root: python3 tools/school_models.py

People share one skeleton of named parts, so one set of clips moves them
all, whatever their size:

  Root                      a hidden pivot at the feet; clips lift it (a
                            jump), lower it (sitting) or tip it (lying)
    Body                    the torso
      Head, Hair, eyes...
      ShoulderLeft/Right    the arm: shoulder, elbow and hand parts, the
        ElbowLeft/Right     three joints the Animator's arm IK turns
          HandLeft/Right    (`Animator.leftArm` / `rightArm`: see ARMS)
      HipLeft/Right         the legs, swung by the walk

The controller "SchoolPerson" has a float `Speed` (the character controller or
a follower's navigation agent writes the metres a second it walks) and the
booleans `Sit`, `Lie`, `Fall`, `Happy` and `canDefib`, so staging zones
(`SetAnimationParentAndPosition.animationString`) and
`Animator.SetBoolTrue/SetBoolFalse` drive them: Idle and Walk follow the
speed; Sit, Lie (on a bed) and Fall (collapsed on the floor: the
emergency) hold while their flag is on; Happy jumps and waves, again
and again while the flag stays on (`Play("Happy")` for one jump); canDefib
(the nurse's defibrillator push, pulsed by `DefibNusrseAnimator`) plays the
push once. Lying, the person lies on its back at bed height, its head
toward its own back (-z): staged on a bed facing the foot end, the head
rests on the pillow.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

MATERIALS = {
    # People
    "SchoolSkin": "#ffd2ad", "SchoolSkinTan": "#e0a878", "SchoolSkinBrown": "#a8714a",
    "SchoolCoat": "#fbfdff", "SchoolScrubs": "#5fc9c0", "SchoolTeacherDress": "#b07ad9",
    "SchoolShirtRed": "#ff6b6b", "SchoolShirtYellow": "#ffd23f", "SchoolShirtGreen": "#6bd17f",
    "SchoolShirtOrange": "#ff9f43", "SchoolTrousers": "#4a6fd1", "SchoolTrousersGrey": "#7a8094",
    "SchoolHairDark": "#3b2f2f", "SchoolHairBlond": "#f2c94c", "SchoolHairRed": "#d9662b",
    "SchoolHairBrown": "#7b4a2a", "SchoolEye": "#2b2b3a", "SchoolMouth": "#e8506a",
    "SchoolShoe": "#3a3a4a", "SchoolCheek": "#ff9fb0", "SchoolCross": "#ff4d5a",
    # Buildings and furniture
    "SchoolGrass": "#8fd66b", "SchoolPath": "#f2dfb6", "SchoolWall": "#fff1d6",
    "SchoolWallTrim": "#ffb86b", "SchoolFloorWood": "#e8c08e", "SchoolFloorTile": "#dff3f7",
    "SchoolFloorCorridor": "#f7d9a8", "SchoolWood": "#d9a066", "SchoolWoodDark": "#a86e3c",
    "SchoolBoard": "#2f6b4f", "SchoolChalk": "#ffffff", "SchoolMetal": "#c9d3de",
    "SchoolRed": "#ff5a5f", "SchoolBlue": "#3ab0ff", "SchoolYellow": "#ffd23f",
    "SchoolGreen": "#5ad17a", "SchoolPink": "#ff9ec7", "SchoolLeaf": "#4fbf5a",
    "SchoolLeafDark": "#3a9e4a", "SchoolTrunk": "#9b6a3f", "SchoolSand": "#f5d98b",
    "SchoolSheet": "#cfe8ff", "SchoolScreen": "#243447", "SchoolPot": "#e07a4f",
    "SchoolDoor": "#ffcf6b", "SchoolFence": "#ffffff", "SchoolRoof": "#ff7b6b",
    "SchoolGlass": "#bfe6ff", "SchoolWhite": "#fafafa",
}

# The arm IK paths of every person, for `Animator.leftArm` / `rightArm`.
ARMS = {
    "left": ["Root/Body/ShoulderLeft", "Root/Body/ShoulderLeft/ElbowLeft",
             "Root/Body/ShoulderLeft/ElbowLeft/HandLeft"],
    "right": ["Root/Body/ShoulderRight", "Root/Body/ShoulderRight/ElbowRight",
              "Root/Body/ShoulderRight/ElbowRight/HandRight"],
}


# A doorway's width between its jambs (wide enough for the doctor and a
# follower side by side) and a jamb's size (across, high, deep).
DOOR_GAP = 2.6
DOOR_JAMB = (0.16, 2.4, 0.4)

ROUND = ("sphere", "capsule", "cylinder", "cone", "lathe")


def part(name, shape, size, position=(0, 0, 0), parent="", material=0, **more):
    p = {"name": name, "shape": shape, "size": [round(v, 4) for v in size],
         "position": [round(v, 4) for v in position], "material": material}
    if parent:
        p["parent"] = parent
    if shape in ROUND and "segments" not in more:
        # Small round parts (eyes, hands, pickets) look as round with fewer
        # steps: a school full of people stays within a phone's triangles.
        across = max(size[0], size[2])
        p["segments"] = 6 if across < 0.12 else 8 if across < 0.25 else 12 if across < 0.7 else 16
    p.update(more)
    return p


def model_name(name):
    """Every model of this file is called "School..." so that a scene can
    load it next to the other model files without two models of one name."""
    return name if name.startswith("School") else "School" + name


# ---------------------------------------------------------------- people

# Slots of every person's materials.
SKIN, TOP, BOTTOM, HAIR, EYE, MOUTH, SHOE, CHEEK, EXTRA = range(9)


def person(name, s, skin, top, bottom, hair, style, extra="SchoolCross", head=1.0, coat=False, dress=False):
    """One person of scale s (1: an adult of about 2 m with a toy's big
    head; children about 0.62). style: the hair ("short", "long",
    "bunches", "curly", "bun")."""
    h = head * s
    mats = [skin, top, bottom, hair, "SchoolEye", "SchoolMouth", "SchoolShoe", "SchoolCheek", extra]
    leg = 0.78 * s
    hip_y = leg + 0.1 * s
    body_y = hip_y + 0.34 * s
    parts = [
        part("Root", "box", (0.01, 0.01, 0.01), (0, 0, 0), "", SKIN),
        part("Body", "capsule", (0.52 * s, 0.78 * s, 0.36 * s), (0, body_y, 0), "Root", TOP),
        part("Head", "sphere", (0.46 * h, 0.48 * h, 0.46 * h), (0, 0.38 * s + 0.24 * h, 0), "Body", SKIN),
        part("EyeLeft", "sphere", (0.07 * h, 0.1 * h, 0.05 * h), (-0.09 * h, 0.03 * h, 0.215 * h), "Head", EYE),
        part("EyeRight", "sphere", (0.07 * h, 0.1 * h, 0.05 * h), (0.09 * h, 0.03 * h, 0.215 * h), "Head", EYE),
        part("CheekLeft", "sphere", (0.08 * h, 0.05 * h, 0.03 * h), (-0.14 * h, -0.05 * h, 0.2 * h), "Head", CHEEK),
        part("CheekRight", "sphere", (0.08 * h, 0.05 * h, 0.03 * h), (0.14 * h, -0.05 * h, 0.2 * h), "Head", CHEEK),
        part("Nose", "sphere", (0.06 * h, 0.06 * h, 0.06 * h), (0, -0.02 * h, 0.235 * h), "Head", SKIN),
        part("Smile", "roundedBox", (0.12 * h, 0.035 * h, 0.03 * h), (0, -0.1 * h, 0.215 * h), "Head", MOUTH,
             radius=0.012 * h, rotation=[-12, 0, 0]),
    ]
    # Hair
    parts.append(part("Hair", "sphere", (0.5 * h, 0.34 * h, 0.5 * h), (0, 0.12 * h, -0.03 * h), "Head", HAIR))
    if style == "long":
        parts.append(part("HairBack", "roundedBox", (0.44 * h, 0.42 * h, 0.14 * h), (0, -0.08 * h, -0.19 * h),
                          "Head", HAIR, radius=0.06 * h))
    elif style == "bunches":
        parts.append(part("BunchLeft", "sphere", (0.16 * h, 0.2 * h, 0.16 * h), (-0.26 * h, 0.02 * h, -0.04 * h),
                          "Head", HAIR))
        parts.append(part("BunchRight", "sphere", (0.16 * h, 0.2 * h, 0.16 * h), (0.26 * h, 0.02 * h, -0.04 * h),
                          "Head", HAIR))
    elif style == "bun":
        parts.append(part("Bun", "sphere", (0.18 * h, 0.18 * h, 0.18 * h), (0, 0.22 * h, -0.14 * h), "Head", HAIR))
    elif style == "curly":
        for i, (x, z) in enumerate([(-0.18, 0.05), (0.18, 0.05), (0, -0.18), (-0.14, -0.12), (0.14, -0.12)]):
            parts.append(part("Curl%d" % i, "sphere", (0.17 * h, 0.17 * h, 0.17 * h), (x * h, 0.14 * h, z * h),
                              "Head", HAIR))
    # Arms: a joint ball at each bend, the bone hanging below it.
    for side, sx in (("Left", -1), ("Right", 1)):
        sh = "Shoulder" + side
        el = "Elbow" + side
        parts += [
            part(sh, "sphere", (0.17 * s, 0.17 * s, 0.17 * s), (sx * 0.3 * s, 0.24 * s, 0), "Body", TOP),
            part("UpperArm" + side, "capsule", (0.14 * s, 0.34 * s, 0.14 * s), (0, -0.15 * s, 0), sh, TOP),
            part(el, "sphere", (0.13 * s, 0.13 * s, 0.13 * s), (0, -0.3 * s, 0), sh, TOP if coat else SKIN),
            part("Forearm" + side, "capsule", (0.12 * s, 0.3 * s, 0.12 * s), (0, -0.13 * s, 0), el,
                 TOP if coat else SKIN),
            part("Hand" + side, "sphere", (0.13 * s, 0.14 * s, 0.13 * s), (0, -0.28 * s, 0), el, SKIN),
        ]
    # Legs
    for side, sx in (("Left", -1), ("Right", 1)):
        hp = "Hip" + side
        parts += [
            part(hp, "sphere", (0.19 * s, 0.19 * s, 0.19 * s), (sx * 0.12 * s, hip_y - body_y, 0), "Body", BOTTOM),
            part("Leg" + side, "capsule", (0.17 * s, leg, 0.17 * s), (0, -leg / 2 + 0.02 * s, 0), hp, BOTTOM),
            part("Shoe" + side, "roundedBox", (0.19 * s, 0.12 * s, 0.3 * s), (0, -hip_y + 0.06 * s, 0.05 * s), hp,
                 SHOE, radius=0.05 * s),
        ]
    if coat:
        # A doctor's coat: a skirt to the knees, pockets and a red cross.
        parts += [
            part("CoatSkirt", "lathe", (0.6 * s, 0.5 * s, 0.42 * s), (0, -0.6 * s, 0), "Body", TOP,
                 profile=[[0.5, 0], [0.46, 0.5], [0.4, 1.0]]),
            part("Badge", "roundedBox", (0.1 * s, 0.1 * s, 0.02 * s), (0.12 * s, 0.12 * s, 0.18 * s), "Body", EXTRA,
                 radius=0.02 * s),
            part("Stethoscope", "lathe", (0.36 * s, 0.05 * s, 0.32 * s), (0, 0.32 * s, 0.01 * s), "Body", EYE,
                 profile=[[0.5, 0], [0.5, 1], [0.44, 1], [0.44, 0]]),
        ]
    if dress:
        parts.append(part("Skirt", "lathe", (0.66 * s, 0.42 * s, 0.48 * s), (0, -0.5 * s, 0), "Body", TOP,
                          profile=[[0.5, 0], [0.42, 0.6], [0.36, 1.0]]))
    return {"kind": "model", "name": model_name(name), "materials": mats, "parts": parts}


PEOPLE = [
    # name, scale, skin, top, bottom, hair, style, extras
    ("Doctor", 1.0, "SchoolSkin", "SchoolCoat", "SchoolTrousers", "SchoolHairBrown", "short",
     {"coat": True, "extra": "SchoolCross"}),
    ("Nurse", 0.96, "SchoolSkinTan", "SchoolScrubs", "SchoolScrubs", "SchoolHairDark", "bun",
     {"extra": "SchoolCross"}),
    ("Teacher", 0.98, "SchoolSkin", "SchoolTeacherDress", "SchoolTeacherDress", "SchoolHairRed", "long",
     {"dress": True}),
    ("Child", 0.62, "SchoolSkin", "SchoolShirtYellow", "SchoolTrousers", "SchoolHairDark", "short",
     {"head": 1.25}),
    ("Child2", 0.6, "SchoolSkinBrown", "SchoolShirtRed", "SchoolTrousersGrey", "SchoolHairDark", "curly",
     {"head": 1.25}),
    ("Child3", 0.6, "SchoolSkin", "SchoolShirtGreen", "SchoolTrousers", "SchoolHairBlond", "bunches",
     {"head": 1.25}),
    ("Child4", 0.64, "SchoolSkinTan", "SchoolShirtOrange", "SchoolTrousersGrey", "SchoolHairRed", "long",
     {"head": 1.25, "dress": True}),
]


def people():
    return [person(n, s, sk, t, b, h, st, **more) for n, s, sk, t, b, h, st, more in PEOPLE]


# ---------------------------------------------------------------- clips

def clip(name, length, curves, loop=True):
    return {"kind": "animationClip", "name": name, "length": length, "loop": loop, "curves": [
        {"path": path, "component": "Transform", "property": prop, "keys": keys} for path, prop, keys in curves]}


B = "Root/Body"
SL, SR = B + "/ShoulderLeft", B + "/ShoulderRight"
EL, ER = SL + "/ElbowLeft", SR + "/ElbowRight"
HL, HR = B + "/HipLeft", B + "/HipRight"


def rest(t):
    """Curves that put every joint a clip does not move back at rest, so a
    cross-fade from any state ends in a clean pose."""
    return [(p, "localEulerAngles." + a, [[0, v], [t, v]]) for p, a, v in [
        (SL, "x", 0), (SR, "x", 0), (SL, "z", -6), (SR, "z", 6), (EL, "x", 0), (ER, "x", 0),
        (HL, "x", 0), (HR, "x", 0), (HL, "z", 0), (HR, "z", 0), ("Root", "x", 0), (B, "x", 0)]] + [
        ("Root", "localPosition.y", [[0, 0], [t, 0]]), ("Root", "localPosition.z", [[0, 0], [t, 0]])]


def norm(curves):
    """Short property names: "x" "y" "z" turn the part, "px" "py" "pz" move it."""
    long = {"x": "localEulerAngles.x", "y": "localEulerAngles.y", "z": "localEulerAngles.z",
            "px": "localPosition.x", "py": "localPosition.y", "pz": "localPosition.z"}
    return [(p, long.get(q, q), k) for p, q, k in curves]


def replace(curves, more):
    curves, more = norm(curves), norm(more)
    keys = {(p, q) for p, q, _ in more}
    return [c for c in curves if (c[0], c[1]) not in keys] + more


def clips():
    idle = replace(rest(2), [
        (SL, "z", [[0, -6], [1, -9], [2, -6]]), (SR, "z", [[0, 6], [1, 9], [2, 6]]),
        (B, "x", [[0, 0], [1, 2], [2, 0]]),
    ])
    walk = replace(rest(0.8), [
        (HL, "x", [[0, 28], [0.4, -28], [0.8, 28]]), (HR, "x", [[0, -28], [0.4, 28], [0.8, -28]]),
        (SL, "x", [[0, -24], [0.4, 24], [0.8, -24]]), (SR, "x", [[0, 24], [0.4, -24], [0.8, 24]]),
        (EL, "x", [[0, -20], [0.8, -20]]), (ER, "x", [[0, -20], [0.8, -20]]),
        ("Root", "localPosition.y", [[0, 0], [0.2, 0.04], [0.4, 0], [0.6, 0.04], [0.8, 0]]),
    ])
    happy = replace(rest(1.6), [
        ("Root", "localPosition.y", [[0, 0], [0.2, 0.3], [0.4, 0], [0.6, 0.3], [0.8, 0], [1.6, 0]]),
        (SL, "z", [[0, -6], [0.2, -160], [0.8, -160], [1.0, -150], [1.2, -165], [1.6, -6]]),
        (SR, "z", [[0, 6], [0.2, 160], [0.8, 160], [1.0, 150], [1.2, 165], [1.6, 6]]),
        (HL, "x", [[0, 0], [0.2, -15], [0.4, 0], [0.6, -15], [0.8, 0]]),
        (HR, "x", [[0, 0], [0.2, -15], [0.4, 0], [0.6, -15], [0.8, 0]]),
    ])
    sit = replace(rest(1), [
        (HL, "x", [[0, -88], [1, -88]]), (HR, "x", [[0, -88], [1, -88]]),
        (SL, "x", [[0, -25], [1, -25]]), (SR, "x", [[0, -25], [1, -25]]),
        (EL, "x", [[0, -35], [1, -35]]), (ER, "x", [[0, -35], [1, -35]]),
        ("Root", "localPosition.y", [[0, -0.06], [1, -0.06]]),
    ])
    lie = replace(rest(3), [
        ("Root", "x", [[0, -90], [3, -90]]),
        ("Root", "localPosition.y", [[0, 0.72], [3, 0.72]]),
        ("Root", "localPosition.z", [[0, 0.55], [3, 0.55]]),
        (B, "x", [[0, 0], [1.5, 3], [3, 0]]),
    ])
    # Collapsed on the floor (the emergency): on its back on the ground,
    # arms out to the sides.
    fallen = replace(rest(3), [
        ("Root", "x", [[0, -90], [3, -90]]),
        ("Root", "py", [[0, 0.14], [3, 0.14]]),
        ("Root", "pz", [[0, 0.55], [3, 0.55]]),
        (SL, "z", [[0, -70], [3, -70]]), (SR, "z", [[0, 70], [3, 70]]),
        (HL, "z", [[0, -8], [3, -8]]), (HR, "z", [[0, 8], [3, 8]]),
    ])
    defib = replace(rest(1.2), [
        (B, "x", [[0, 0], [0.3, 18], [0.5, 22], [0.9, 18], [1.2, 0]]),
        (SL, "x", [[0, 0], [0.3, -70], [0.5, -80], [0.9, -70], [1.2, 0]]),
        (SR, "x", [[0, 0], [0.3, -70], [0.5, -80], [0.9, -70], [1.2, 0]]),
        (SL, "z", [[0, -6], [0.3, 12], [1.2, -6]]), (SR, "z", [[0, 6], [0.3, -12], [1.2, 6]]),
        (EL, "x", [[0, 0], [0.3, -20], [0.5, -5], [0.9, -20], [1.2, 0]]),
        (ER, "x", [[0, 0], [0.3, -20], [0.5, -5], [0.9, -20], [1.2, 0]]),
    ])
    out = [clip("SchoolPersonIdle", 2, idle), clip("SchoolPersonDefib", 1.2, defib, loop=False), clip("SchoolPersonWalk", 0.8, walk), clip("SchoolPersonHappy", 1.6, happy, loop=False),
           clip("SchoolPersonSit", 1, sit), clip("SchoolPersonLie", 3, lie),
           clip("SchoolPersonFallen", 3, fallen)]
    return out


def controller():
    def when(to, duration, *conds, src="Any"):
        return {"from": src, "to": to, "duration": duration,
                "conditions": [{"parameter": p, "mode": "if" if on else "ifNot"} for p, on in conds]}
    return {"kind": "animatorController", "name": "SchoolPerson",
            "parameters": [{"name": "Speed", "type": "float"}, {"name": "Grounded", "type": "bool", "default": True},
                           {"name": "Happy", "type": "bool"}, {"name": "Sit", "type": "bool"},
                           {"name": "Lie", "type": "bool"}, {"name": "Fall", "type": "bool"},
                           {"name": "canDefib", "type": "bool"}],
            "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": "SchoolPersonIdle"}, {"name": "Walk", "clip": "SchoolPersonWalk"},
                       {"name": "Happy", "clip": "SchoolPersonHappy"}, {"name": "Sit", "clip": "SchoolPersonSit"},
                       {"name": "Lie", "clip": "SchoolPersonLie"}, {"name": "Fallen", "clip": "SchoolPersonFallen"},
                       {"name": "Defib", "clip": "SchoolPersonDefib"}],
            "transitions": [
                when("Defib", 0.15, ("canDefib", True)),
                when("Fallen", 0.35, ("Fall", True)),
                when("Lie", 0.3, ("Lie", True), ("Fall", False)),
                when("Sit", 0.25, ("Sit", True), ("Lie", False), ("Fall", False)),
                when("Happy", 0.1, ("Happy", True), ("Sit", False), ("Lie", False), ("Fall", False)),
                when("Idle", 0.3, ("Lie", False), src="Lie"),
                when("Idle", 0.4, ("Fall", False), src="Fallen"),
                when("Idle", 0.25, ("Sit", False), src="Sit"),
                {"from": "Happy", "to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.2},
                {"from": "Defib", "to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.2},
                {"from": "Idle", "to": "Walk", "duration": 0.15,
                 "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.15}]},
                {"from": "Walk", "to": "Idle", "duration": 0.2,
                 "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]},
            ]}


# ---------------------------------------------------------------- props

def model(name, materials, parts):
    return {"kind": "model", "name": model_name(name), "materials": materials, "parts": parts}


def props():
    out = []
    # The school gate: two posts with balls on top and an arch with a sign.
    out.append(model("SchoolGate", ["SchoolRed", "SchoolYellow", "SchoolBlue", "SchoolWhite"], [
        part("PostLeft", "roundedBox", (0.5, 2.6, 0.5), (-2.1, 1.3, 0), radius=0.12),
        part("PostRight", "roundedBox", (0.5, 2.6, 0.5), (2.1, 1.3, 0), radius=0.12),
        part("BallLeft", "sphere", (0.6, 0.6, 0.6), (0, 1.5, 0), "PostLeft", 1),
        part("BallRight", "sphere", (0.6, 0.6, 0.6), (0, 1.5, 0), "PostRight", 1),
        part("Arch", "roundedBox", (4.7, 0.45, 0.35), (0, 2.85, 0), "", 2, radius=0.15),
        part("Sign", "roundedBox", (2.0, 0.6, 0.12), (0, 0.05, -0.22), "Arch", 3, radius=0.1),
        part("SignCrossA", "box", (0.36, 0.1, 0.02), (-0.55, 0, -0.07), "Sign", 0),
        part("SignCrossB", "box", (0.1, 0.36, 0.02), (-0.55, 0, -0.07), "Sign", 0),
        part("SignHeart", "sphere", (0.3, 0.3, 0.02), (0, 0, -0.07), "Sign", 0),
        part("SignBook", "roundedBox", (0.34, 0.26, 0.02), (0.55, 0, -0.07), "Sign", 2, radius=0.03),
    ]))
    # One fence panel, 2 m wide: rails and pickets with round tops.
    pickets = [part("Picket%d" % i, "capsule", (0.14, 1.1, 0.08), (-0.8 + 0.4 * i, 0.55, 0), "", 0) for i in range(5)]
    out.append(model("FencePanel", ["SchoolFence", "SchoolWood"], pickets + [
        part("RailLow", "roundedBox", (2.0, 0.1, 0.06), (0, 0.3, -0.06), "", 1, radius=0.03),
        part("RailHigh", "roundedBox", (2.0, 0.1, 0.06), (0, 0.8, -0.06), "", 1, radius=0.03),
    ]))
    out.append(model("Slide", ["SchoolRed", "SchoolYellow", "SchoolBlue"], [
        part("Ladder", "roundedBox", (0.8, 2.0, 0.14), (0, 1.0, -1.0), "", 1, radius=0.06, rotation=[-12, 0, 0]),
        part("Top", "roundedBox", (1.0, 0.14, 0.8), (0, 1.9, -0.6), "", 2, radius=0.06),
        part("Chute", "roundedBox", (0.9, 0.12, 2.8), (0, 1.05, 0.55), "", 0, radius=0.06, rotation=[38, 0, 0]),
        part("RimLeft", "roundedBox", (0.08, 0.2, 2.8), (-0.45, 0.1, 0), "Chute", 1, radius=0.04),
        part("RimRight", "roundedBox", (0.08, 0.2, 2.8), (0.45, 0.1, 0), "Chute", 1, radius=0.04),
    ]))
    out.append(model("Swing", ["SchoolBlue", "SchoolYellow", "SchoolEye"], [
        part("LegLeftFront", "cylinder", (0.14, 2.6, 0.14), (-1.2, 1.2, 0.35), rotation=[15, 0, 0]),
        part("LegLeftBack", "cylinder", (0.14, 2.6, 0.14), (-1.2, 1.2, -0.35), rotation=[-15, 0, 0]),
        part("LegRightFront", "cylinder", (0.14, 2.6, 0.14), (1.2, 1.2, 0.35), rotation=[15, 0, 0]),
        part("LegRightBack", "cylinder", (0.14, 2.6, 0.14), (1.2, 1.2, -0.35), rotation=[-15, 0, 0]),
        part("Bar", "cylinder", (0.16, 2.6, 0.16), (0, 2.45, 0), "", 0, rotation=[0, 0, 90]),
        part("RopeLeft", "cylinder", (0.04, 1.9, 0.04), (-0.3, 1.5, 0), "", 2),
        part("RopeRight", "cylinder", (0.04, 1.9, 0.04), (0.3, 1.5, 0), "", 2),
        part("Seat", "roundedBox", (0.75, 0.08, 0.35), (0, 0.55, 0), "", 1, radius=0.04),
    ]))
    out.append(model("Sandbox", ["SchoolWood", "SchoolSand", "SchoolRed", "SchoolBlue"], [
        part("Sand", "roundedBox", (2.4, 0.2, 2.4), (0, 0.1, 0), "", 1, radius=0.08),
        part("SideN", "roundedBox", (2.6, 0.35, 0.16), (0, 0.17, 1.2), "", 0, radius=0.06),
        part("SideS", "roundedBox", (2.6, 0.35, 0.16), (0, 0.17, -1.2), "", 0, radius=0.06),
        part("SideE", "roundedBox", (0.16, 0.35, 2.6), (1.2, 0.17, 0), "", 0, radius=0.06),
        part("SideW", "roundedBox", (0.16, 0.35, 2.6), (-1.2, 0.17, 0), "", 0, radius=0.06),
        part("Bucket", "lathe", (0.3, 0.3, 0.3), (0.5, 0.2, 0.3), "", 2, profile=[[0, 0], [0.35, 0], [0.5, 1], [0.45, 1], [0, 0.9]]),
        part("Castle", "cone", (0.5, 0.45, 0.5), (-0.4, 0.2, -0.3), "", 1),
        part("Spade", "roundedBox", (0.12, 0.04, 0.4), (0.1, 0.22, -0.5), "", 3, radius=0.02),
    ]))
    out.append(model("Tree", ["SchoolTrunk", "SchoolLeaf", "SchoolLeafDark"], [
        part("Trunk", "cylinder", (0.4, 2.0, 0.4), (0, 1.0, 0)),
        part("Crown", "sphere", (2.2, 2.0, 2.2), (0, 1.6, 0), "Trunk", 1),
        part("CrownTop", "sphere", (1.5, 1.4, 1.5), (0.2, 2.4, -0.1), "Trunk", 2),
        part("CrownSide", "sphere", (1.3, 1.2, 1.3), (-0.7, 1.4, 0.3), "Trunk", 2),
    ]))
    out.append(model("Bush", ["SchoolLeaf", "SchoolLeafDark"], [
        part("Left", "sphere", (0.9, 0.8, 0.9), (-0.35, 0.4, 0)),
        part("Right", "sphere", (1.0, 0.9, 1.0), (0.35, 0.45, 0), "", 1),
    ]))
    out.append(model("Desk", ["SchoolWood", "SchoolMetal", "SchoolBlue"], [
        part("Top", "roundedBox", (1.2, 0.08, 0.65), (0, 0.68, 0), radius=0.03),
    ] + [part("Leg%d" % i, "cylinder", (0.06, 0.66, 0.06), (x, 0.33, z), "", 1)
         for i, (x, z) in enumerate([(-0.52, -0.26), (0.52, -0.26), (-0.52, 0.26), (0.52, 0.26)], 1)] + [
        part("Book", "roundedBox", (0.3, 0.05, 0.22), (0.25, 0.75, 0.05), "", 2, radius=0.02, rotation=[0, 15, 0]),
    ]))
    out.append(model("SchoolChair", ["SchoolYellow", "SchoolMetal"], [
        part("Seat", "roundedBox", (0.42, 0.06, 0.4), (0, 0.42, 0), radius=0.03),
        part("Back", "roundedBox", (0.42, 0.34, 0.05), (0, 0.66, -0.2), radius=0.03),
    ] + [part("Leg%d" % i, "cylinder", (0.04, 0.42, 0.04), (x, 0.21, z), "", 1)
         for i, (x, z) in enumerate([(-0.18, -0.17), (0.18, -0.17), (-0.18, 0.17), (0.18, 0.17)], 1)]))
    out.append(model("Board", ["SchoolBoard", "SchoolWood", "SchoolChalk", "SchoolYellow", "SchoolRed"], [
        part("Frame", "roundedBox", (3.4, 1.5, 0.1), (0, 1.6, 0), "", 1, radius=0.04),
        part("Slate", "box", (3.2, 1.3, 0.04), (0, 0, -0.05), "Frame"),
        part("Tray", "roundedBox", (3.2, 0.06, 0.16), (0, -0.74, -0.08), "Frame", 1, radius=0.02),
        part("Sun", "sphere", (0.35, 0.35, 0.02), (-1.1, 0.3, -0.08), "Frame", 3),
        part("Line1", "roundedBox", (1.2, 0.05, 0.02), (0.3, 0.3, -0.08), "Frame", 2, radius=0.02),
        part("Line2", "roundedBox", (0.9, 0.05, 0.02), (0.15, 0.05, -0.08), "Frame", 2, radius=0.02),
        part("Heart", "sphere", (0.25, 0.25, 0.02), (1.1, -0.2, -0.08), "Frame", 4),
    ]))
    # Door frames for a gap DOOR_GAP wide in a wall 0.3 m thick (the frame
    # stands in the gap's plane, x across), each with a round badge lying
    # on its lintel that the camera sees from above: a red cross for the
    # sick bay, a book for the classroom, a star for the front door. The
    # jambs stand on the wall's ends, outside the gap, so the whole gap is
    # open (the world gives them solid boxes of the same size).
    def frame(name, badge, marks):
        jamb = DOOR_GAP / 2 + DOOR_JAMB[0] / 2
        return model(name, ["SchoolDoor", badge, "SchoolRed", "SchoolBlue", "SchoolYellow", "SchoolWhite"], [
            part("JambLeft", "roundedBox", DOOR_JAMB, (-jamb, 1.2, 0), radius=0.05),
            part("JambRight", "roundedBox", DOOR_JAMB, (jamb, 1.2, 0), radius=0.05),
            part("Lintel", "roundedBox", (DOOR_GAP + 2 * DOOR_JAMB[0], 0.2, 0.4), (0, 2.45, 0), "", 0, radius=0.05),
            part("Badge", "cylinder", (0.9, 0.08, 0.9), (0, 0.14, 0), "Lintel", 1),
        ] + marks)
    out.append(frame("DoorFrameSickBay", "SchoolWhite", [
        part("CrossA", "box", (0.5, 0.05, 0.16), (0, 0.05, 0), "Badge", 2),
        part("CrossB", "box", (0.16, 0.05, 0.5), (0, 0.05, 0), "Badge", 2)]))
    out.append(frame("DoorFrameClassroom", "SchoolYellow", [
        part("Book", "roundedBox", (0.46, 0.06, 0.34), (0, 0.05, 0), "Badge", 3, radius=0.03),
        part("Page", "box", (0.03, 0.07, 0.34), (0, 0.05, 0), "Badge", 5)]))
    out.append(frame("DoorFrame", "SchoolBlue", [
        part("Star", "sphere", (0.4, 0.08, 0.4), (0, 0.05, 0), "Badge", 4)]))
    # The sick bay's examination chair (`chair`): padded seat and back.
    out.append(model("ExamChair", ["SchoolBlue", "SchoolMetal", "SchoolWhite"], [
        part("Base", "cylinder", (0.6, 0.08, 0.6), (0, 0.04, 0), "", 1),
        part("Column", "cylinder", (0.12, 0.4, 0.12), (0, 0.25, 0), "", 1),
        part("Seat", "roundedBox", (0.7, 0.14, 0.65), (0, 0.5, 0), radius=0.06),
        part("Back", "roundedBox", (0.7, 0.8, 0.14), (0, 0.95, -0.3), radius=0.06, rotation=[-10, 0, 0]),
        part("ArmLeft", "roundedBox", (0.1, 0.1, 0.5), (-0.38, 0.7, 0), "", 2, radius=0.04),
        part("ArmRight", "roundedBox", (0.1, 0.1, 0.5), (0.38, 0.7, 0), "", 2, radius=0.04),
    ]))
    out.append(model("SickBed", ["SchoolWhite", "SchoolSheet", "SchoolWhite", "SchoolPink", "SchoolMetal"], [
        part("Frame", "roundedBox", (1.0, 0.2, 2.1), (0, 0.45, 0), "", 4, radius=0.06),
        part("Mattress", "roundedBox", (0.95, 0.18, 2.0), (0, 0.18, 0), "Frame", 1, radius=0.08),
        part("Pillow", "roundedBox", (0.6, 0.14, 0.35), (0, 0.15, 0.75), "Mattress", 2, radius=0.07),
        part("Blanket", "roundedBox", (0.98, 0.06, 0.9), (0, 0.1, -0.45), "Mattress", 3, radius=0.03),
        part("HeadBoard", "roundedBox", (1.0, 0.8, 0.08), (0, 0.3, 1.05), "Frame", radius=0.05),
    ] + [part("Leg%d" % i, "cylinder", (0.08, 0.36, 0.08), (x, -0.22, z), "Frame", 4)
         for i, (x, z) in enumerate([(-0.42, -0.95), (0.42, -0.95), (-0.42, 0.95), (0.42, 0.95)], 1)]))
    out.append(model("Scale", ["SchoolWhite", "SchoolBlue", "SchoolScreen", "SchoolYellow"], [
        part("Platform", "roundedBox", (0.6, 0.1, 0.6), (0, 0.05, 0), radius=0.04),
        part("Mat", "roundedBox", (0.5, 0.02, 0.5), (0, 0.06, 0), "Platform", 1, radius=0.02),
        part("Pole", "cylinder", (0.07, 1.1, 0.07), (0, 0.6, -0.27), "", 0),
        part("Head", "roundedBox", (0.36, 0.24, 0.1), (0, 1.2, -0.25), "", 1, radius=0.05),
        part("Dial", "roundedBox", (0.24, 0.12, 0.02), (0, 0, 0.05), "Head", 2, radius=0.02),
        part("Needle", "box", (0.02, 0.1, 0.01), (0.02, 0, 0.065), "Head", 3),
    ]))
    out.append(model("XRayStand", ["SchoolWhite", "SchoolMetal", "SchoolGlass", "SchoolBlue"], [
        part("Foot", "roundedBox", (0.9, 0.08, 0.6), (0, 0.04, 0), "", 1, radius=0.03),
        part("Pole", "cylinder", (0.1, 2.0, 0.1), (0.35, 1.0, -0.2), "", 1),
        part("Panel", "roundedBox", (0.8, 1.1, 0.12), (0, 1.25, -0.15), radius=0.05),
        part("Screen", "roundedBox", (0.6, 0.8, 0.02), (0, 0, 0.07), "Panel", 2, radius=0.04),
        part("Lamp", "roundedBox", (0.5, 0.35, 0.4), (0, 1.1, 0.2), "Panel", 3, radius=0.1),
    ]))
    out.append(model("Defibrillator", ["SchoolYellow", "SchoolRed", "SchoolScreen", "SchoolWhite", "SchoolMetal"], [
        part("Trolley", "roundedBox", (0.6, 0.7, 0.45), (0, 0.45, 0), "", 4, radius=0.06),
        part("Box", "roundedBox", (0.55, 0.35, 0.4), (0, 0.53, 0), "Trolley", radius=0.08),
        part("Screen", "roundedBox", (0.3, 0.18, 0.02), (-0.08, 0.05, 0.2), "Box", 2, radius=0.03),
        part("Heart", "sphere", (0.1, 0.1, 0.02), (0.18, 0.06, 0.21), "Box", 1),
        part("PaddleLeft", "roundedBox", (0.12, 0.08, 0.18), (-0.15, 0.2, 0.05), "Box", 1, radius=0.03),
        part("PaddleRight", "roundedBox", (0.12, 0.08, 0.18), (0.15, 0.2, 0.05), "Box", 1, radius=0.03),
    ] + [part("Wheel%d" % i, "sphere", (0.12, 0.12, 0.12), (x, -0.38, z), "Trolley", 2)
         for i, (x, z) in enumerate([(-0.22, -0.16), (0.22, -0.16), (-0.22, 0.16), (0.22, 0.16)], 1)]))
    out.append(model("Shelf", ["SchoolWood", "SchoolRed", "SchoolBlue", "SchoolYellow", "SchoolGreen"], [
        part("Back", "roundedBox", (1.6, 1.8, 0.06), (0, 0.9, -0.17), radius=0.02),
        part("SideLeft", "roundedBox", (0.06, 1.8, 0.4), (-0.78, 0.9, 0), radius=0.02),
        part("SideRight", "roundedBox", (0.06, 1.8, 0.4), (0.78, 0.9, 0), radius=0.02),
    ] + [part("Board%d" % i, "roundedBox", (1.56, 0.05, 0.38), (0, 0.05 + 0.58 * i, 0), "", 0, radius=0.02)
         for i in range(4)] + [
        part("Box%d" % i, "roundedBox", (0.3, 0.28, 0.28), (-0.5 + 0.35 * (i % 4), 0.22 + 0.58 * (i // 4), 0),
             "", 1 + i % 4, radius=0.05) for i in range(8)]))
    out.append(model("Plant", ["SchoolPot", "SchoolLeaf", "SchoolLeafDark", "SchoolPink"], [
        part("Pot", "lathe", (0.45, 0.45, 0.45), (0, 0, 0), profile=[[0, 0], [0.35, 0], [0.5, 0.9], [0.45, 1.0], [0, 1.0]]),
        part("Leaves", "sphere", (0.7, 0.6, 0.7), (0, 0.7, 0), "", 1),
        part("LeavesTop", "sphere", (0.45, 0.45, 0.45), (0.1, 1.0, 0.05), "", 2),
        part("Flower", "sphere", (0.15, 0.15, 0.15), (-0.15, 0.95, 0.25), "", 3),
    ]))
    out.append(model("Bench", ["SchoolWood", "SchoolRed"], [
        part("Seat", "roundedBox", (1.6, 0.08, 0.45), (0, 0.45, 0), radius=0.03),
        part("Back", "roundedBox", (1.6, 0.35, 0.06), (0, 0.75, -0.22), radius=0.03),
        part("LegLeft", "roundedBox", (0.1, 0.45, 0.45), (-0.7, 0.22, 0), "", 1, radius=0.03),
        part("LegRight", "roundedBox", (0.1, 0.45, 0.45), (0.7, 0.22, 0), "", 1, radius=0.03),
    ]))
    out.append(model("MedicineCabinet", ["SchoolWhite", "SchoolCross", "SchoolGlass"], [
        part("Case", "roundedBox", (0.8, 0.7, 0.25), (0, 1.5, 0), radius=0.05),
        part("CrossV", "box", (0.1, 0.32, 0.02), (0, 0, 0.13), "Case", 1),
        part("CrossH", "box", (0.32, 0.1, 0.02), (0, 0, 0.13), "Case", 1),
    ]))
    out.append(model("Cubby", ["SchoolWood", "SchoolRed", "SchoolBlue", "SchoolGreen", "SchoolYellow"], [
        part("Frame", "roundedBox", (2.0, 1.1, 0.45), (0, 0.55, 0), radius=0.04),
    ] + [part("Bag%d" % i, "roundedBox", (0.34, 0.34, 0.2), (-0.72 + 0.48 * i, 0.18, 0.14), "Frame", 1 + i % 4,
              radius=0.08) for i in range(4)]))
    return out


def main():
    assets = [{"kind": "material", "name": n, "color": c} for n, c in MATERIALS.items()]
    assets += people() + props() + clips() + [controller()]
    with open(os.path.join(ROOT, "assets", "school.assets.json"), "w") as f:
        json.dump({"assets": assets}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
