#!/usr/bin/env python3
"""The school and its sick bay: the world every level of "Gameplay" plays in.

tools/gameplay_scene.py builds the level roots, the HUD and the story on top
of what this module returns; the world itself (ground, rooms, doors, props,
lights, the characters' bodies and animations) lives here, so the two can be
changed apart. What the levels rely on:

  ASSET_FILES           asset files (under assets/) the world's models need
  ANCHORS               name -> [x, y, z]: where the levels put spawn points,
                        zones and characters (see the keys below)
  world_objects()       the static world: ground, walls with door gaps,
                        furniture, props, lights
  character(kind, name, position, yaw=0)
                        one animated character ("Nurse", "Teacher", "Child",
                        "Child2", ...), standing still until a level moves it
  doctor(name, position, camera_path)
                        the player's doctor: body, controller, animations,
                        footsteps
  follow_camera(name, target_path)
                        the camera that follows the doctor

Added to that: CHARACTER_KINDS (the kinds character() knows: "Nurse",
"Teacher", "Child" to "Child4"), PROPS (paths of the props levels switch),
STAGING (paths of the spots staging puts characters at, facing the right
way),
character(..., follow=PATH, following=True) for a child that walks after
the doctor, doctor(..., path=PATH) when the doctor is not at the top level,
and follow_camera(..., position=P) to start the camera over another spawn.
A character's body is solid (BODY); the doctor's controller has a corner
assist (`cornerAssist`) into doorways it nearly hits.

The plan, seen from above (x east, z north; metres):

      z=13  +-----------------+----+-----------------+
            | classroom       |    | sick bay        |
            |  board          | c  |  chair  bed     |
            |  teacher        | o  |  scale          |
    door -> =   desks         | r  = <- door  x-ray  |
            |                 | r  |  defib          |
      z=1   +-----------------+ i  +-----------------+
                  yard        | d  |   playground
      z=-4                    +-||-+   (slide, swing, sandbox)
                           path ||
      z=-13 ----fence-------[ gate ]-------fence-----
            x=-14          x=-2  x=2              x=14

Walls are 2.6 m high with no roof, the walls the camera looks over (the
rooms' south walls, the front) only 0.9 m, and the follow camera looks down
from high behind the doctor; what still comes between them (a lintel, the
gate's sign, a wall the camera lags behind) turns see-through while it does
(`OccluderFade` on the camera). Door gaps are 2.6 m wide between solid
jambs: the doctor and a follower pass side by side. People are solid too (a
capsule held by a kinematic body): the doctor's controller stops at them and
followers' agents steer round the doctor and them. Every
wall, fence and big piece of furniture is a solid box collider, so walking
is blocked by it (door jambs included), and the navigation mesh of the followers is built from
those same static colliders (nothing else is needed for `NavMeshAgent` /
`FollowTarget`).

A character's Animator uses the controller "SchoolPerson" (tools/school_models.py):
the booleans "Sit", "Lie", "Fall" (collapsed on the floor) and "Happy"
(staging zones set them through
`SetAnimationParentAndPosition.animationString`), "canDefib" (the nurse's
push), and `Speed`, written by the doctor's controller or a follower's
agent. Staging a patient on the bed: put it at ANCHORS["bed"] facing -z
(yaw 180) with "Lie" on; on the examination chair: ANCHORS["chair"], yaw
180, "Sit" on.

PROPS names the objects of the props levels switch (the game manager's
`chair` and `defib`, ...): world_objects() puts them at the scene's top
level.

`python3 tools/school_world.py` writes tests/scenarios/school_walk.json, the
world with the doctor, the camera and a joystick, for the walking scenario;
`--pictures DIR` also writes the scenes of the README's two pictures into
DIR (then `doctor shot --scene DIR/school.json --after 1 OUT.png`).
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from school_models import ARMS, DOOR_GAP, DOOR_JAMB, model_name  # noqa: E402  (arm paths, doorways, model names)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ASSET_FILES = ["school.assets.json", "sounds.assets.json"]

# Where things are. Levels name these and never raw coordinates.
ANCHORS = {
    "gate": [0, 0, -12],
    "playground": [8, 0, -6],
    "corridor": [0, 0, 0],
    "classroom": [-8, 0, 6],
    "teacher": [-8, 0, 9],
    "desk_child": [-6, 0, 5],
    "sickbay_door": [4, 0, 4],
    "sickbay": [8, 0, 8],
    "bed": [10, 0, 10],
    "scale": [6, 0, 10],
    "chair": [8, 0, 11],
    "xray": [11, 0, 7],
    "defib": [6, 0, 7],
    "nurse": [7, 0, 9],
    # Added: the doors and the yard.
    "entrance": [0, 0, -4],
    "classroom_door": [-2, 0, 8.5],
    "sickbay_entry": [2, 0, 4],
    "yard_bench": [-8, 0, -8],
    "swing": [5, 0, -9.5],
    # Added: where a patient stands for an examination (on the scale's
    # platform; facing the X-ray panel, yaw 90) and where the doctor stands
    # beside the bed.
    "on_scale": [6, 0.1, 10],
    "xray_patient": [10.3, 0, 7],
    "bed_side": [8.9, 0, 10],
    # Added: where the playground's patient waits (off the spot a level
    # starts the doctor on and walks it to, so they never stand in each
    # other) and where the emergency's patient lies (beside the sick bay's
    # middle, where the doctor runs to, clear of the bed and the X-ray).
    "playground_child": [9.6, 0, -4.8],
    "fallen": [9.5, 0, 8.1],
}

# Paths of the props levels refer to, with world_objects() at the top level.
PROPS = {
    "chair": "/ExamChair",
    "defib": "/Defibrillator",
    "bed": "/SickBed",
    "scale": "/Scale",
    "xray": "/XRayStand",
    "board": "/Board",
    "gate": "/Gate",
}

# Where staging (`SetAnimationParentAndPosition.newPosition`) puts a
# character, facing the right way: children of "/Spots", not of the props,
# because levels switch props off (the chair and the defibrillator) and a
# child parented to one would vanish with it. A follower staged there needs
# its `FollowTarget` and `NavMeshAgent` switched off first (SetEnabled).
STAGING = {
    "bed": "/Spots/OnBed",          # with "Lie" on
    "chair": "/Spots/OnChair",      # with "Sit" on
    "scale": "/Spots/OnScale",
    "xray": "/Spots/AtXRay",
    "desk": "/Spots/AtDesk",        # with "Sit" on
    "teacher": "/Spots/ByBoard",
}

WALL_HEIGHT = 2.6
LOW_WALL = 0.9
WALL = 0.3
DOOR = DOOR_GAP

# Building outline (x from -BX to BX; rooms from z = ROOMS_S to ROOMS_N;
# the corridor from x = -CX to CX, reaching south to z = PORCH_S).
BX, CX = 14, 2
ROOMS_S, ROOMS_N, PORCH_S = 1, 13, -4
CLASS_DOOR_Z, SICK_DOOR_Z = 8.5, 4
CAMERA_HEIGHT, CAMERA_BACK = 7, 6
FENCE_Z, GATE_HALF = -14, 2.4


def _obj(name, position, components, rotation=None, scale=None, children=None):
    o = {"name": name, "position": [round(v, 4) for v in position], "components": components}
    if rotation:
        o["rotation"] = list(rotation)
    if scale:
        o["scale"] = [round(v, 4) for v in scale]
    if children:
        o["children"] = children
    return o


def _box(name, center, size):
    """An invisible solid box."""
    return _obj(name, center, [{"type": "BoxCollider", "size": list(size)}])


def _block(name, center, size, material, solid=True):
    """A coloured box, solid or only drawn."""
    comps = [{"type": "MeshRenderer", "mesh": "box", "material": material}]
    if solid:
        comps.append({"type": "BoxCollider"})
    return _obj(name, center, comps, scale=size)


def _prop(name, model, position, yaw=0, collider=None):
    """A model; collider: (center relative to the prop, size) of a solid box
    in the prop's own axes, or None for a prop one walks through or stands at."""
    comps = [{"type": "ModelRenderer", "model": model_name(model)}]
    if collider:
        comps.append({"type": "BoxCollider", "center": list(collider[0]), "size": list(collider[1])})
    return _obj(name, position, comps, rotation=[0, yaw, 0] if yaw else None)


def _wall(name, a, b, gaps=(), height=WALL_HEIGHT):
    """A straight wall from a to b (x, z), along x or along z, with door gaps
    (centre along the wall, width). Returns the solid segments."""
    (x0, z0), (x1, z1) = a, b
    along_x = z0 == z1
    lo, hi = (min(x0, x1), max(x0, x1)) if along_x else (min(z0, z1), max(z0, z1))
    cuts = sorted((c - w / 2, c + w / 2) for c, w in gaps)
    pieces, start = [], lo
    for g0, g1 in cuts:
        if g0 > start:
            pieces.append((start, g0))
        start = g1
    if hi > start:
        pieces.append((start, hi))
    out = []
    for i, (p0, p1) in enumerate(pieces):
        # The wall's own ends reach over the corners it meets; the edges of
        # a door gap stay where they are, so the gap keeps its full width.
        p0, p1 = p0 - (WALL / 2 if p0 == lo else 0), p1 + (WALL / 2 if p1 == hi else 0)
        mid, length = (p0 + p1) / 2, p1 - p0
        if along_x:
            center, size = [mid, height / 2, z0], [length, height, WALL]
        else:
            center, size = [x0, height / 2, mid], [WALL, height, length]
        seg = _block("%s%d" % (name, i + 1), center, size, "SchoolWall")
        # A bright band along the top, drawn only; its top a centimetre
        # above the wall's, so the two never fight over the same pixels.
        band = [size[0] + 0.04, 0.22, size[2] + 0.04]
        seg["children"] = [_obj("Trim", [0, 0.5 - 0.1 / height, 0],
                                [{"type": "MeshRenderer", "mesh": "box", "material": "SchoolWallTrim"}],
                                scale=[band[0] / size[0], band[1] / size[1], band[2] / size[2]])]
        out.append(seg)
    return out


def _door(name, center, across_x, frame="DoorFrame"):
    """A door frame standing in a gap (no leaf: a doorway always open, so
    nobody is ever shut in), its jambs on the wall's ends as solid boxes,
    so nobody stands inside a post."""
    yaw = 0 if across_x else 90
    jamb = DOOR / 2 + DOOR_JAMB[0] / 2
    posts = [_box("Post" + side, [sx * jamb, DOOR_JAMB[1] / 2, 0], list(DOOR_JAMB))
             for side, sx in (("Left", -1), ("Right", 1))]
    return _obj(name, [center[0], 0, center[1]], [{"type": "ModelRenderer", "model": model_name(frame)}],
                rotation=[0, yaw, 0] if yaw else None, children=posts)


def _floors():
    return [
        _block("Grass", [0, -0.5, -2], [64, 1, 64], "SchoolGrass"),
        _block("Path", [0, 0.005, (FENCE_Z - 3 + PORCH_S) / 2], [2.6, 0.01, PORCH_S - FENCE_Z + 3], "SchoolPath",
               solid=False),
        _block("CorridorFloor", [0, 0.01, (PORCH_S + ROOMS_N) / 2], [2 * CX, 0.02, ROOMS_N - PORCH_S],
               "SchoolFloorCorridor", solid=False),
        _block("ClassroomFloor", [-(BX + CX) / 2, 0.01, (ROOMS_S + ROOMS_N) / 2], [BX - CX, 0.02, ROOMS_N - ROOMS_S],
               "SchoolFloorWood", solid=False),
        _block("SickBayFloor", [(BX + CX) / 2, 0.01, (ROOMS_S + ROOMS_N) / 2], [BX - CX, 0.02, ROOMS_N - ROOMS_S],
               "SchoolFloorTile", solid=False),
    ]


def _walls():
    w = []
    w += _wall("WallNorth", (-BX, ROOMS_N), (BX, ROOMS_N))
    w += _wall("WallWest", (-BX, ROOMS_S), (-BX, ROOMS_N))
    w += _wall("WallEast", (BX, ROOMS_S), (BX, ROOMS_N))
    # The walls the camera looks over are low, so the doctor stays in
    # sight right up to them (a doll's house cut open at the front).
    w += _wall("ClassroomSouth", (-BX, ROOMS_S), (-CX, ROOMS_S), height=LOW_WALL)
    w += _wall("SickBaySouth", (CX, ROOMS_S), (BX, ROOMS_S), height=LOW_WALL)
    w += _wall("CorridorWest", (-CX, PORCH_S), (-CX, ROOMS_N), [(CLASS_DOOR_Z, DOOR)])
    w += _wall("CorridorEast", (CX, PORCH_S), (CX, ROOMS_N), [(SICK_DOOR_Z, DOOR)])
    w += _wall("Entrance", (-CX, PORCH_S), (CX, PORCH_S), [(0, DOOR)], height=LOW_WALL)
    return w


def _doors():
    return [
        _door("EntranceDoor", (0, PORCH_S), True),
        _door("ClassroomDoor", (-CX, CLASS_DOOR_Z), False, "DoorFrameClassroom"),
        _door("SickBayDoor", (CX, SICK_DOOR_Z), False, "DoorFrameSickBay"),
    ]


def _yard():
    out = []
    # Fence along the front with the gate in it, and along both sides up to
    # the building's corners.
    for side, sx in (("West", -1), ("East", 1)):
        x0, x1 = sx * GATE_HALF, sx * BX
        lo, hi = min(x0, x1), max(x0, x1)
        n = int((hi - lo) / 2)
        panels = [_obj("Panel%d" % i, [lo + 1 + 2 * i, 0, 0], [{"type": "ModelRenderer", "model": model_name("FencePanel")}])
                  for i in range(n)]
        fence = _obj("Fence" + side, [0, 0, FENCE_Z], [], children=panels)
        out.append(fence)
        out.append(_box("FenceBar" + side, [(lo + hi) / 2, 0.75, FENCE_Z], [hi - lo, 1.5, 0.2]))
        n = int((ROOMS_S - FENCE_Z) / 2)
        panels = [_obj("Panel%d" % i, [0, 0, FENCE_Z + 1 + 2 * i], [{"type": "ModelRenderer", "model": model_name("FencePanel")}],
                       rotation=[0, 90, 0]) for i in range(n)]
        out.append(_obj("FenceSide" + side, [sx * BX, 0, 0], [], children=panels))
        out.append(_box("FenceSideBar" + side, [sx * BX, 0.75, (FENCE_Z + ROOMS_S) / 2], [0.2, 1.5, ROOMS_S - FENCE_Z]))
    out.append(_prop("Gate", "SchoolGate", [0, 0, FENCE_Z], collider=None))
    out.append(_box("GatePostWest", [-2.1, 1.3, FENCE_Z], [0.5, 2.6, 0.5]))
    out.append(_box("GatePostEast", [2.1, 1.3, FENCE_Z], [0.5, 2.6, 0.5]))
    # Outside the gate: a hedge closes the little square in front of it.
    out.append(_obj("Hedge", [0, 0, FENCE_Z - 3], [], children=[
        _obj("Bush%d" % i, [-4 + 1.6 * i, 0, 0], [{"type": "ModelRenderer", "model": model_name("Bush")}]) for i in range(6)]))
    out.append(_box("HedgeBar", [0, 0.75, FENCE_Z - 3], [9, 1.5, 0.8]))
    out.append(_box("SquareWest", [-4.5, 0.75, FENCE_Z - 1.5], [0.4, 1.5, 3]))
    out.append(_box("SquareEast", [4.5, 0.75, FENCE_Z - 1.5], [0.4, 1.5, 3]))
    # The playground, east of the path.
    out.append(_prop("Slide", "Slide", [11, 0, -4.5], yaw=-90, collider=((0, 1, 0), (1.1, 2, 3.4))))
    out.append(_prop("Swing", "Swing", ANCHORS["swing"], collider=None))
    out.append(_box("SwingPostWest", [ANCHORS["swing"][0] - 1.2, 1.2, ANCHORS["swing"][2]], [0.25, 2.4, 0.9]))
    out.append(_box("SwingPostEast", [ANCHORS["swing"][0] + 1.2, 1.2, ANCHORS["swing"][2]], [0.25, 2.4, 0.9]))
    out.append(_prop("Sandbox", "Sandbox", [10.5, 0, -10], collider=((0, 0.2, 0), (2.6, 0.4, 2.6))))
    for i, (x, z) in enumerate([(12.4, -1.2), (-12.2, -11.2), (-5.5, -1.2), (12.4, -11.6), (-12.2, -2.5)]):
        out.append(_prop("Tree%d" % (i + 1), "Tree", [x, 0, z], yaw=40 * i, collider=((0, 1, 0), (0.5, 2, 0.5))))
    out.append(_prop("Bench", "Bench", ANCHORS["yard_bench"], yaw=90, collider=((0, 0.4, 0), (1.6, 0.8, 0.5))))
    for i, (x, z) in enumerate([(-3.2, -4.6), (3.2, -4.6), (-9, 0.2), (7, 0.2)]):
        out.append(_prop("YardBush%d" % (i + 1), "Bush", [x, 0, z]))
    return out


def _classroom():
    out = [_prop("Board", "Board", [-8, 0, ROOMS_N - 0.25], collider=((0, 1.2, 0), (3.4, 2.4, 0.2)))]
    out.append(_prop("TeacherDesk", "Desk", [-11.5, 0, 10.8], yaw=180, collider=((0, 0.4, 0), (1.2, 0.8, 0.65))))
    out.append(_prop("TeacherChair", "SchoolChair", [-11.5, 0, 11.6], yaw=180))
    for row, z in enumerate([3.0, 5.65]):
        for col, x in enumerate([-11.0, -6.0]):
            n = "%d%d" % (row + 1, col + 1)
            out.append(_prop("Desk" + n, "Desk", [x, 0, z], collider=((0, 0.4, 0), (1.2, 0.8, 0.65))))
            out.append(_prop("ChairA" + n, "SchoolChair", [x - 0.3, 0, z - 0.75]))
            if not (x == ANCHORS["desk_child"][0] and z == 5.65):
                out.append(_prop("ChairB" + n, "SchoolChair", [x + 0.3, 0, z - 0.75]))
    out.append(_prop("Cubby", "Cubby", [-BX + 0.4, 0, 5], yaw=90, collider=((0, 0.55, 0), (2.0, 1.1, 0.45))))
    out.append(_prop("ClassShelf", "Shelf", [-12, 0, ROOMS_N - 0.4], yaw=180, collider=((0, 0.9, 0), (1.6, 1.8, 0.4))))
    out.append(_prop("ClassPlant1", "Plant", [-BX + 0.6, 0, ROOMS_N - 0.6]))
    out.append(_prop("ClassPlant2", "Plant", [-CX - 0.6, 0, ROOMS_S + 0.6]))
    return out


def _sickbay():
    a = ANCHORS
    return [
        _prop("SickBed", "SickBed", a["bed"], collider=((0, 0.35, 0), (1.0, 0.7, 2.1))),
        _prop("ExamChair", "ExamChair", a["chair"], yaw=180, collider=((0, 0.5, 0), (0.75, 1.0, 0.7))),
        _prop("Scale", "Scale", a["scale"], yaw=180),
        _prop("XRayStand", "XRayStand", a["xray"], yaw=-90, collider=((0, 1.0, -0.1), (0.9, 2.0, 0.6))),
        _prop("Defibrillator", "Defibrillator", a["defib"], yaw=90, collider=((0, 0.45, 0), (0.6, 0.9, 0.45))),
        _prop("SickShelf", "Shelf", [12.2, 0, ROOMS_N - 0.4], yaw=180, collider=((0, 0.9, 0), (1.6, 1.8, 0.4))),
        _prop("Cabinet", "MedicineCabinet", [4.5, 0, ROOMS_N - 0.3], yaw=180),
        _prop("SickPlant1", "Plant", [BX - 0.6, 0, ROOMS_S + 0.6]),
        _prop("SickPlant2", "Plant", [CX + 0.6, 0, ROOMS_N - 0.6]),
        _prop("WaitingBench", "Bench", [8, 0, ROOMS_S + 0.5], collider=((0, 0.4, 0), (1.6, 0.8, 0.5))),
    ]


def _corridor():
    return [
        _prop("CorridorPlant", "Plant", [CX - 0.5, 0, ROOMS_N - 0.5]),
        _prop("CorridorBench", "Bench", [CX - 0.4, 0, -1.5], yaw=-90, collider=((0, 0.4, 0), (1.6, 0.8, 0.5))),
    ]


def _lights():
    return [
        _obj("SchoolLook", [0, 0, 0], [{"type": "SceneRenderSettings", "ambientLight": [0.62, 0.56, 0.5, 1],
                                         "fog": True, "fogColor": [0.85, 0.93, 1, 1], "fogDensity": 0.008}]),
        _obj("Sun", [0, 20, 0], [{"type": "Light", "color": [1, 0.93, 0.8, 1], "intensity": 0.75}],
             rotation=[55, -35, 0]),
    ]


def _spots():
    a = ANCHORS
    spots = [("OnBed", a["bed"], 180), ("OnChair", [a["chair"][0], 0.02, a["chair"][2] - 0.05], 180),
             ("OnScale", a["on_scale"], 180), ("AtXRay", a["xray_patient"], 90),
             ("AtDesk", a["desk_child"], 0), ("ByBoard", a["teacher"], 180)]
    return [_obj("Spots", [0, 0, 0], [], children=[_obj(n, p, [], rotation=[0, yaw, 0]) for n, p, yaw in spots])]


def world_objects():
    """The static world. "SchoolLook" (its render settings) comes first, so
    put this list at the start of a scene's objects."""
    return (_lights() + _floors() + _walls() + _doors() + _yard() + _corridor() + _classroom() + _sickbay() +
            _spots())


def _person(name, model, position, yaw, extra=()):
    comps = [{"type": "ModelRenderer", "model": model_name(model)},
             {"type": "Animator", "controller": "SchoolPerson", "leftArm": ARMS["left"], "rightArm": ARMS["right"]}]
    comps += list(extra)
    return _obj(name, position, comps, rotation=[0, yaw, 0] if yaw else None)


CHARACTER_KINDS = ["Nurse", "Teacher", "Child", "Child2", "Child3", "Child4"]

# A person's solid body (grown-up, child): a capsule held by a kinematic
# body, so it stays out of the navigation mesh, the doctor's controller
# stops at it and followers' agents steer round it; zones test names, so a
# person walking through one sets nothing off.
BODY = {child: [{"type": "CapsuleCollider", "radius": r, "height": h, "center": [0, h / 2, 0]},
                {"type": "Rigidbody", "isKinematic": True, "useGravity": False}]
        for child, r, h in ((False, 0.3, 1.8), (True, 0.25, 1.3))}


def character(kind, name, position, yaw=0, follow=None, following=True):
    """An animated character standing idle. kind: one of CHARACTER_KINDS.

    follow: a transform's path (the doctor's) to walk after on the
    navigation mesh (a `NavMeshAgent` that tells the animator its speed, and
    a `FollowTarget`); following: whether the `FollowTarget` starts enabled
    (a level switches it on when the child should come along)."""
    if kind not in CHARACTER_KINDS:
        raise ValueError("no character kind %r (have %s)" % (kind, ", ".join(CHARACTER_KINDS)))
    extra = [dict(c) for c in BODY[kind.startswith("Child")]]
    if follow:
        child = kind.startswith("Child")
        extra = [{"type": "NavMeshAgent", "speed": 2.6 if child else 2.4, "acceleration": 10, "angularSpeed": 540,
                  "radius": 0.25 if child else 0.3, "stoppingDistance": 1.3, "speedParameter": "Speed"},
                 {"type": "FollowTarget", "enabled": bool(following), "player": follow}]
    return _person(name, kind, list(position), yaw, extra)


def doctor(name, position, camera_path, path=None):
    """The player's doctor, walking camera-relative on the stick. path: the
    doctor's own path in the scene (default "/" + name), for its footsteps."""
    me = path or "/" + name
    return _person(name, "Doctor", [position[0], position[1] + 0.02, position[2]], 0, [
        {"type": "AudioSource", "clip": "Footsteps", "playOnAwake": False, "loop": False, "volume": 0.6},
        {"type": "Rigidbody", "useGravity": False},
        {"type": "CharacterController", "cameraTransform": camera_path, "radius": 0.32, "height": 1.8,
         "walkSpeed": 2.4, "runSpeed": 3.6, "footsteps": me + "#AudioSource", "stepLength": 0.75,
         # A child steering at a doorway a little off its middle still goes in.
         "cornerAssist": 0.6},
    ])


def follow_camera(name, target_path, position=None):
    """The camera high behind the doctor, keeping its heading (north), so the
    stick's up is always up the screen; walls never pull it in (they are
    lower than it), and it sees into the rooms over them. position: where
    the doctor starts (default the gate), so the first frame is in place."""
    p = position or ANCHORS["gate"]
    return _obj(name, [p[0], p[1] + CAMERA_HEIGHT, p[2] - CAMERA_BACK], [
        {"type": "Camera", "clearFlags": "solidColor", "backgroundColor": "#bfe9ff", "fieldOfView": 55},
        {"type": "AudioListener"},
        {"type": "FollowCamera", "target": target_path, "distance": CAMERA_BACK, "height": CAMERA_HEIGHT,
         "lookHeight": 1.0, "damping": 4, "rotationDamping": 6, "collisionMask": 0, "followHeading": False},
        # After the camera has moved: what stands between it and the doctor
        # turns see-through.
        # Thick lines up to the top of the doctor's head, and nearly clear:
        # a doorway's lintel, seen along its length, lies over the doctor
        # in several layers.
        {"type": "OccluderFade", "target": target_path, "lookHeights": [0.5, 1.0, 1.5, 1.85], "lineRadius": 0.3,
         "fadedAlpha": 0.15},
    ], rotation=[45, 0, 0]) | {"tag": "MainCamera"}


def _joystick_canvas():
    return _obj("Canvas", [0, 0, 0], [{"type": "RectTransform"}, {"type": "Canvas"}], children=[
        _obj("Stick", [-450, -200, 0], [{"type": "RectTransform", "size": [220, 220]},
                                        {"type": "Image", "color": [1, 1, 1, 0.35]},
                                        {"type": "Joystick"}])])


def walk_test_scene():
    return {"name": "SchoolWalk", "assets": ASSET_FILES, "objects": world_objects() + [
        doctor("Doctor", ANCHORS["gate"], "/Camera"),
        follow_camera("Camera", "/Doctor"),
        character("Teacher", "Teacher", ANCHORS["teacher"], 180),
        character("Nurse", "Nurse", ANCHORS["nurse"], 180),
        character("Child", "Child", ANCHORS["desk_child"]),
        character("Child2", "Child2", [-11, 0, 2.25]),
        character("Child", "Pupil", [-5.7, 0, 2.25]),
        character("Child4", "Child4", ANCHORS["playground"], 200),
        character("Child3", "Follower", [1.5, 0, -11], follow="/Doctor"),
        _joystick_canvas(),
    ]}


def _posed(kind, name, position, yaw, clip):
    """A character held in one pose by a plain clip player (pictures only)."""
    o = _person(name, kind, list(position), yaw)
    o["components"] = [o["components"][0], {"type": "Animation", "clip": clip}]
    return o


def picture_scenes():
    """Scenes for the README's pictures (`doctor shot`): the doctor at the
    gate with the school behind, and the sick bay at work."""
    def cam(position, pitch):
        return _obj("Camera", position, [{"type": "Camera", "clearFlags": "solidColor", "backgroundColor": "#bfe9ff",
                                          "fieldOfView": 55}], rotation=[pitch, 0, 0]) | {"tag": "MainCamera"}
    g = ANCHORS["gate"]
    gate = world_objects() + [
        _obj("Camera", [g[0] + 2.2, 5.2, FENCE_Z - 7.5], [
            {"type": "Camera", "clearFlags": "solidColor", "backgroundColor": "#bfe9ff", "fieldOfView": 55}],
            rotation=[18, -8, 0]) | {"tag": "MainCamera"},
        _posed("Doctor", "Doctor", [g[0] - 0.2, 0, FENCE_Z - 0.9], 170, "SchoolPersonIdle"),
        _posed("Child3", "Friend", [g[0] + 1.2, 0, g[2] + 1.2], 215, "SchoolPersonHappy"),
        _posed("Child4", "Swinger", ANCHORS["playground"], 210, "SchoolPersonIdle"),
        _posed("Teacher", "Teacher", [g[0] - 2.6, 0, g[2] + 2.2], 160, "SchoolPersonIdle"),
    ]
    b, c = ANCHORS["bed"], ANCHORS["chair"]
    sick = world_objects() + [
        cam([8, 8.5, -0.5], 48),
        _posed("Doctor", "Doctor", [8.6, 0, 8.2], 35, "SchoolPersonIdle"),
        _posed("Nurse", "Nurse", ANCHORS["nurse"], 150, "SchoolPersonIdle"),
        _posed("Child2", "Patient", [b[0], 0, b[2]], 180, "SchoolPersonLie"),
        _posed("Child", "Sitter", [c[0], 0.02, c[2] - 0.05], 180, "SchoolPersonSit"),
    ]
    return {"school.json": {"name": "SchoolGate", "assets": ASSET_FILES, "objects": gate},
            "school_sickbay.json": {"name": "SchoolSickBay", "assets": ASSET_FILES, "objects": sick}}


def main():
    with open(os.path.join(ROOT, "tests", "scenarios", "school_walk.json"), "w") as f:
        json.dump(walk_test_scene(), f, indent=1)
        f.write("\n")
    if len(sys.argv) == 3 and sys.argv[1] == "--pictures":
        for name, scene in picture_scenes().items():
            with open(os.path.join(sys.argv[2], name), "w") as f:
                json.dump(scene, f, indent=1)


if __name__ == "__main__":
    main()
