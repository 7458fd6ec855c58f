#!/usr/bin/env python3
"""The parking level of "Gameplay": the street by the school with kerbs,
parked cars, crossing pedestrians, medicine boxes to pick up, the spot
marked on the ground, the robot vehicle with its pedals, steering and the
mini-map.

tools/gameplay_scene.py adds what this module returns. What it relies on:

  ASSET_FILES           asset files (under assets/) the level needs
  OFFSET                [x, y, z]: where the street sits, away from the school
  level_root(name, parent="/Levels", hud="/Canvas", player=None, other_camera=None)
                        the level's root object (inactive; its level script,
                        spawn point child "Spawn", the street and its props).
                        `parent` is the path of the object the root goes
                        under, `hud` the path of the HUD canvas that
                        hud_objects() go under; `player` (the doctor, held
                        still while the robot drives: both read the stick
                        axes) and `other_camera` (the school's camera,
                        switched off while the street's shows) if given.
  hud_objects()         the level's controls and mini-map for the HUD canvas
                        (inactive until the level's start switches them on),
                        for the root made by the last level_root() call
  objective             the objective text shown before the level starts

What the Gameplay scene must give it: a SliderAndMessageManager whose
fillSlider the medicine boxes fill, and a KelvaroGameManager whose
controllerButtons is set (parking hides it; the level's own controls and
map go when the level completes). The street has its own camera (depth 1,
drawn over the school's) that follows the robot.

    python3 tools/parking_level.py   # writes tests/scenarios/parking.json
"""
import json
import os

from ui_nodes import node

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ASSET_FILES = ["street.assets.json", "models.assets.json", "audio.assets.json", "ui.assets.json"]
OFFSET = [60, 0, 0]
objective = "Drive to the parking spot"

# The level's own texts.
INFO = "The nurse needs the medicine boxes!"
LEVEL_OBJECTIVE = "Pick up the boxes and park on the green spot"
DONE = "Parked! Well done!"

VEHICLE = "RobotCar"          # its collider's object: what the spot's triggers look for
PICKUP = "MedicineBox"        # the pickups' names start with this
ROAD_HALF = 4                 # the road is 8 wide, x -4 .. 4
ROAD_START, ROAD_END = -6, 56
SPOT = (2.4, 46)              # the parking spot's centre (x, z), right of the lane
PICKUPS = [(0, 8), (-1.0, 15), (0, 22), (1.2, 30), (2.2, 38)]
PARKED_CARS = [(-2.9, 11, "CarYellow"), (2.9, 19, "CarGreen"), (-2.9, 27, "CarPurple"),
               (2.9, 52, "CarRed"), (-2.9, 44, "CarRed")]
CROSSING_Z = 24               # the zebra crossing where the pedestrians cross

# Paths set by level_root(), read by hud_objects().
_paths = {"level": "/Levels/Parking", "hud": "/Canvas"}


def _obj(name, position=(0, 0, 0), components=(), children=(), rotation=None, scale=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["position"] = [round(v, 4) for v in position]
    if rotation is not None:
        o["rotation"] = list(rotation)
    if scale is not None:
        o["scale"] = list(scale)
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def _call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def _model(name, **more):
    c = {"type": "ModelRenderer", "model": name}
    c.update(more)
    return c


def _box(size, center=None, trigger=False):
    c = {"type": "BoxCollider", "size": list(size)}
    if center:
        c["center"] = list(center)
    if trigger:
        c["isTrigger"] = True
    return c


def _slab(name, material, position, size, map_color=None):
    """A flat painted piece of ground (no collider: the ground holds); with
    `map_color` the mini-map shows it as the ground it covers."""
    comps = [{"type": "MeshRenderer", "mesh": "box", "material": material}]
    if map_color:
        comps.append({"type": "MiniMapItem", "icon": "area", "iconColor": map_color})
    return _obj(name, position, comps, scale=size)


def _map_icon(icon, color, size):
    """The first child of an object that the mini-map marks: hidden until
    MiniMapItemCreator shows it (its canvas group's alpha)."""
    return _obj("MapIcon", components=[
        {"type": "CanvasGroup", "alpha": 0},
        {"type": "MiniMapItem", "icon": icon, "iconColor": color, "iconSize": size}])


# ---------------------------------------------------------------- the street

def _ground():
    length = ROAD_END - ROAD_START
    mid = (ROAD_START + ROAD_END) / 2
    out = [
        _obj("Ground", (0, -0.5, mid), [_box((30, 1, length + 10))]),
        _slab("Grass", "Grass", (0, -0.02, mid), (30, 0.02, length + 10)),
        _slab("Road", "Asphalt", (0, 0.005, mid), (2 * ROAD_HALF, 0.01, length), "#7d8494ff"),
        _slab("PavementLeft", "Pavement", (-ROAD_HALF - 2, 0.03, mid), (4, 0.06, length), "#efe4d0ff"),
        _slab("PavementRight", "Pavement", (ROAD_HALF + 2, 0.03, mid), (4, 0.06, length), "#efe4d0ff"),
    ]
    # The lane's dashes and the zebra crossing.
    out += [_slab("Dash%d" % i, "RoadLine", (-0.9, 0.012, z), (0.14, 0.01, 1.2))
            for i, z in enumerate(range(ROAD_START + 2, ROAD_END - 12, 3)) if abs(z - CROSSING_Z) > 2.5]
    out += [_slab("Zebra%d" % i, "RoadLine", (-3.2 + 0.8 * i, 0.012, CROSSING_Z), (0.45, 0.01, 2.6))
            for i in range(9)]
    return out


def _kerbs():
    """Kerb stones along both edges of the road: they keep the robot on it."""
    out = []
    for side, x in (("Left", -ROAD_HALF - 0.17), ("Right", ROAD_HALF + 0.17)):
        for i, z in enumerate(range(ROAD_START + 10, ROAD_END, 20)):
            out.append(_obj("Kerb%s%d" % (side, i), (x, 0, z), [_model("Kerb"), _box((0.34, 0.5, 20), (0, 0.25, 0))]))
    return out


def _props():
    out = [_obj("EndFence", (0, 0, ROAD_END + 0.5), [_model("Fence"), _box((12, 1.2, 0.3), (0, 0.6, 0))]),
           _obj("StartFence", (0, 0, ROAD_START - 0.5), [_model("Fence"), _box((12, 1.2, 0.3), (0, 0.6, 0))])]
    out += [_obj("Car%d" % i, (x, 0, z), [_model("Car", materials=[paint]), _box((1.8, 1.6, 3.6), (0, 0.8, 0))], [
        _obj("MapArea", (0, 0, 0), [{"type": "MiniMapItem", "icon": "area", "iconColor": "#4a5060ff"}],
             scale=(1.8, 1, 3.6))]) for i, (x, z, paint) in enumerate(PARKED_CARS, 1)]
    out += [_obj("Tree%d" % i, (x, 0, z), [_model("StreetTree"), _box((0.4, 2, 0.4), (0, 1, 0))])
            for i, (x, z) in enumerate([(-7, 4), (7, 9), (-7, 18), (7, 30), (-7, 36), (7, 42), (-7, 50)], 1)]
    out += [_obj("Lamp%d" % i, (x, 0, z), [_model("LampPost")], rotation=(0, yaw, 0))
            for i, (x, z, yaw) in enumerate([(-4.8, 0, 0), (4.8, 14, 180), (-4.8, 32, 0), (4.8, 40, 180)], 1)]
    out.append(_obj("ParkingSign", (ROAD_HALF + 0.8, 0, SPOT[1] - 1.5), [_model("ParkingSign")],
                    rotation=(0, 180, 0)))
    return out


def _crowd():
    """Pedestrians of the crowd package strolling over the zebra crossing:
    a generator on the crossing spawns them when the level starts, each
    wandering on the walkable ground around where it stands."""
    walker = _obj("PedestrianTemplate", (0, 0, 0), [
        _model("ToyChild", materials=["ToyRed"]),
        {"type": "NavMeshAgent", "speed": 1.1, "radius": 0.3},
        {"type": "Pedestrian", "wanderRadius": 4.5}], active=False)
    return _obj("Crowd", (0, 0, CROSSING_Z), [
        {"type": "PopulationGenerator", "pedestrianTemplate": "%s/Crowd/PedestrianTemplate" % _paths["level"],
         "count": 6, "radius": 3.5, "generateOnStart": True}], [walker])


def _pickups():
    boxes = []
    for i, (x, z) in enumerate(PICKUPS, 1):
        boxes.append(_obj("%s%d" % (PICKUP, i), (x, 0, z), [_box((1.1, 1.2, 1.1), (0, 0.6, 0), trigger=True)], [
            _map_icon("square", "#ff3b4eff", 16),
            _obj("Model", (0, 0, 0), [_model("MedicineBox"), {"type": "Animation", "clip": "MedicineBoxBob"}])]))
    return _obj("Pickups", (0, 0, 0), [], boxes)


def _settle_dust():
    """Stops both wheels' dust trails: for where the driving controls hide
    (a pedal hidden while held lets go without its release)."""
    v = _paths["level"] + "/" + VEHICLE
    return [_call("%s/Wheel%s#WheelBehaviour" % (v, side), "EmitTrail", 0.0) for side in ("Left", "Right")]


def _spot():
    """The parking spot: a green patch with white lines, a ParkingManager and
    its four ParkingTrigger volumes. The robot (1.4 x 1.0 across) is parked
    while its box touches all four, that is within about half a unit of the
    spot's centre either way."""
    level = _paths["level"]
    x, z = SPOT
    triggers = [_obj("Trigger%d" % i, (tx, 0.5, tz), [_box((0.4, 1, 0.4), trigger=True),
                                                    {"type": "ParkingTrigger", "nameToCompare": VEHICLE}])
                for i, (tx, tz) in enumerate([(-0.35, -0.35), (0.35, -0.35), (-0.35, 0.35), (0.35, 0.35)], 1)]
    marks = [
        _slab("Patch", "SpotGreen", (0, 0.015, 0), (2.6, 0.01, 3.0), "#7cf29aff"),
        _slab("LineLeft", "RoadLine", (-1.35, 0.02, 0), (0.12, 0.01, 3.1)),
        _slab("LineRight", "RoadLine", (1.35, 0.02, 0), (0.12, 0.01, 3.1)),
        _slab("LineEnd", "RoadLine", (0, 0.02, 1.55), (2.8, 0.01, 0.12)),
        # Shown while the robot stands in all four triggers.
        _obj("ParkedGlow", (0, 0.05, 0), [{"type": "MeshRenderer", "mesh": "cylinder", "material": "SpotGreen"}],
             scale=(2.2, 0.04, 2.2), active=False),
    ]
    return _obj("ParkingSpot", (x, 0, z), [
        {"type": "ParkingManager", "waitBeforeEvent": 1,
         "parkingSlider": level + "/ParkingSpot/ParkedGlow",
         "canInvokeEvents": True,
         # The controls hide now, and a pedal held through parking is let go
         # without its release: the dust settles with it.
         # The beacon's column stands where the robot now stands and hid it.
         "eventToInvokeAfterParking": [_call(level + "#CustomSceneManager", "MissionComplete"),
                                       _call(level + "/ParkingSpot/Beacon", "SetActive", False)] + _settle_dust()}],
        [_map_icon("spot", "#2fbf5aff", 22)] + triggers + marks)


def _vehicle():
    level = _paths["level"]
    v = level + "/" + VEHICLE
    wheels = []
    for side, x in (("Left", -0.72), ("Right", 0.72)):
        wheels.append(_obj("Wheel" + side, (x, 0.3, 0), [
            # Rolls with the robot (its hub is 0.3 across the middle).
            {"type": "WheelBehaviour", "Wheel": "%s/Wheel%s/Hub" % (v, side), "rotationSpeed": 45,
             "wheelRadius": 0.3, "WheelTrails": ["%s/Wheel%s/Trail" % (v, side)]}], [
            _obj("Hub", (0.02 if x > 0 else -0.02, 0, 0), [_model("WheelHub")]),
            _obj("Trail", (0, -0.3, -0.45), [_model("Dust")], active=False)]))
    return _obj(VEHICLE, (0, 0.02, 0), [
        {"type": "Rigidbody", "mass": 1, "useGravity": True, "angularDrag": 0},
        _box((1.4, 1.5, 1.0), (0, 0.76, 0)),
        {"type": "CommuteRobotController", "speed": 250, "rotationSpeed": 750, "lerpTime": 2},
        # The engine hums while standing and revs while driving or turning.
        {"type": "AudioSource", "clip": "EngineIdle", "loop": True, "playOnAwake": True, "volume": 0.25},
        {"type": "GenericAudioController", "m_MovementAudio": v + "#AudioSource", "m_EngineIdling": "EngineIdle",
         "m_EngineDriving": "EngineDriving", "m_PitchRange": 0.1},
        {"type": "PlayerTriggerController", "garbageTriggername": PICKUP, "triggerSound": "Chime",
         "garbagePath": level + "/Pickups",
         "eventToInvoke": [_call(level + "/ParkingSpot/Beacon", "SetActive", True)]}], [
        _map_icon("arrow", "#1e88e5ff", 24),
        # The Robot model faces -z; the vehicle drives along +z.
        _obj("Model", (0, 0, 0), [
            _model("Robot"),
            {"type": "Animation", "clips": ["Speed", "Brake", "Left", "Right", "Left Arm Out Glup",
                                            "Right Arm Out Glup"], "playAutomatically": False},
            {"type": "AnimationHandler", "movementSlider": v + "/Tuning/Movement", "turnSlider": v + "/Tuning/Turn"},
        ], rotation=(0, 180, 0)),
        # The speed sliders AnimationHandler reads; never shown.
        _obj("Tuning", (0, 0, 0), [{"type": "RectTransform"}], [
            _obj("Movement", (0, 0, 0), [{"type": "RectTransform"},
                                         {"type": "Slider", "minValue": 0, "maxValue": 200, "value": 100}]),
            _obj("Turn", (0, 0, 0), [{"type": "RectTransform"},
                                     {"type": "Slider", "minValue": 0, "maxValue": 200, "value": 80}])]),
        # A pennant that the steering swings from side to side and leaves
        # there. Its yaw is read in 0..360, so its range sits round 90, away
        # from 0 (a range across 0 would jump).
        _obj("PennantMount", (0.38, 1.5, 0.25), [
            {"type": "MoveObjectBasedOnInput", "rotationSpeed": 40, "minY": 50, "maxY": 130}], [
            _obj("Pennant", (0, 0, 0), [_model("Pennant")], rotation=(0, -90, 0))], rotation=(0, 90, 0)),
        # Points at the spot until the level is complete (SetTarget shows it).
        _obj("Arrow", (0, 2.3, 0), [{"type": "LookAtParkingArrow"}], [
            _obj("Model", (0, 0, -0.4), [_model("GuideArrow")])], active=False),
    ] + wheels)


def level_root(name, parent="/Levels", hud="/Canvas", player=None, other_camera=None):
    """`player`: the path of the doctor, held still (its body kinematic)
    while the robot drives, since both read the same stick axes.
    `other_camera`: the path of the school's camera, switched off while the
    street's own camera shows the level (no need to draw both)."""
    level = parent.rstrip("/") + "/" + name
    _paths["level"], _paths["hud"] = level, hud
    v = level + "/" + VEHICLE
    controls = hud + "/DriveControls"
    mini_map = hud + "/MiniMap"
    creator = level + "#MiniMapItemCreator"
    start = [
        _call(controls, "SetActive", True),
        _call(mini_map, "SetActive", True),
        _call(creator, "SetPlayer", v),
        _call(creator, "CreatePlayerIcon", v),
        _call(creator, "CreateMiniMapItem", level + "/ParkingSpot"),
    ] + [_call(creator, "CreateMiniMapItem", "%s/Pickups/%s%d" % (level, PICKUP, i)) for i in range(1, len(PICKUPS) + 1)]
    start.append(_call(v + "/Arrow#LookAtParkingArrow", "SetTarget"))
    if player:
        start.append(_call(player + "#Rigidbody", "SetKinematic", True))
    if other_camera:
        start.append(_call(other_camera, "SetActive", False))
    complete = [_call(controls, "SetActive", False), _call(mini_map, "SetActive", False)] + _settle_dust()
    spot = _spot()
    # Lights up over the spot once every box is on board.
    spot["children"].append(_obj("Beacon", (0, 1.5, 0), [
        {"type": "MeshRenderer", "mesh": "cylinder", "material": "SpotGreen"}], scale=(0.5, 1.5, 0.5), active=False))
    children = [
        _obj("Spawn", (-6, 0, -3)),
        _obj("StreetCamera", (0, 4, -7), [
            {"type": "Camera", "depth": 1, "clearFlags": "solidColor", "backgroundColor": "#bfe9ffff",
             "fieldOfView": 55},
            # Looking a little over the robot keeps it low on the screen,
            # under the HUD's message box ("Parked!") at the top.
            {"type": "FollowCamera", "target": v, "distance": 6.5, "height": 4.2, "lookHeight": 1.6,
             "damping": 4, "rotationDamping": 3}], rotation=(25, 0, 0)),
        _obj("Sun", (0, 10, 0), [{"type": "Light", "intensity": 0.75}], rotation=(50, 35, 0)),
    ] + _ground() + _kerbs() + _props() + [_crowd(), _pickups(), spot, _vehicle()]
    return _obj(name, OFFSET, [
        {"type": "CustomSceneManager", "infoMessageText": INFO, "levelObjectiveText": LEVEL_OBJECTIVE,
         "levelCompleteNotificationText": DONE, "eventOnLevelStart": start, "eventOnLevelComplete": complete},
        {"type": "MiniMapItemCreator", "miniMap": mini_map}], children, active=False)


# ---------------------------------------------------------------- the HUD

def _picture(sprite, color=None):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": False}
    if color:
        c["color"] = color
    return c


def hud_objects():
    """Pedals on the right for the right thumb, the steering wheel on the left
    for the left thumb, all far bigger than a small finger; the round map in
    the top right corner. Positions are from the canvas centre (1280 x 720)."""
    level, hud = _paths["level"], _paths["hud"]
    v = level + "/" + VEHICLE
    handler = v + "/Model#AnimationHandler"
    wheels = [v + "/WheelLeft#WheelBehaviour", v + "/WheelRight#WheelBehaviour"]
    # The wheels roll by themselves with the robot; the pedal raises the dust.
    go_press = [_call(handler, "Forward")] + [_call(w, "EmitTrail", 1.0) for w in wheels]
    go_release = [_call(w, "EmitTrail", 0.0) for w in wheels]
    controls = node("DriveControls", (0, 0), (1280, 720), [], [
        node("Steering", (-470, -190), (260, 260), [
            {"type": "SteeringWheel", "wheel": hud + "/DriveControls/Steering/Rim", "maxAngle": 100}], [
            node("Rim", (0, 0), (240, 240), [_picture("SteeringRim")], [
                node("Spoke", (0, 0), (210, 28), [_picture("SteeringSpoke")]),
                node("SpokeDown", (0, -55), (28, 110), [_picture("SteeringSpoke")]),
                node("Hub", (0, 0), (90, 90), [_picture("SteeringHub")])])]),
        node("Forward", (530, -180), (170, 250), [
            {"type": "Pedal", "axis": "Vertical", "value": 1, "onPress": go_press, "onRelease": go_release}], [
            node("Picture", (0, 0), (160, 230), [_picture("PedalGo")]),
            node("Arrow", (0, 10), (80, 80), [_picture("PedalArrowUp")])]),
        node("Reverse", (340, -215), (160, 190), [
            {"type": "Pedal", "axis": "Vertical", "value": -1, "onPress": [_call(handler, "Brake")]}], [
            node("Picture", (0, 0), (150, 180), [_picture("PedalBack")]),
            node("Arrow", (0, -5), (70, 70), [_picture("PedalArrowDown")])]),
    ], active=False)
    mini_map = node("MiniMap", (515, 65), (220, 220), [  # below the pause button
        _picture("MiniMapDisc"),
        {"type": "MiniMap", "worldSize": 36, "rotateWithTarget": True}], active=False)
    return [controls, mini_map]


# ---------------------------------------------------------------- the test scene

def test_scene():
    """The level on its own with the HUD pieces it needs, for the scenario
    tests/scenarios/parking.scn (the layout of tests/scenarios/levels_visit.json)."""
    root = level_root("Parking", player="/Doctor", other_camera="/SchoolCamera")
    hud = hud_objects()
    panel = lambda name, kids=(), comps=(): node(name, (0, 0), (1280, 720), comps, kids, active=False)  # noqa: E731
    text = lambda name, pos, size: node(name, pos, size, [{"type": "Text", "raycastTarget": False}])  # noqa: E731
    canvas_children = [
        node("TimeBar", (0, 320), (500, 36), [
            {"type": "Image", "sprite": "RoundedButton", "color": "#ffffff99", "raycastTarget": False},
            {"type": "Slider", "interactable": False, "fillImage": "/Canvas/TimeBar/Fill#Image"}], [
            node("Fill", (0, 0), (500, 36), [{"type": "Image", "sprite": "RoundedButton", "color": "#ff3b4eff",
                                                "raycastTarget": False, "imageType": "filled",
                                                "fillMethod": "horizontal", "fillAmount": 0}])]),
        node("Message", (0, 250), (700, 60), [], [
            node("Text", (0, 0), (700, 60), [{"type": "Text", "fontSize": 40, "color": "#3a2a5cff",
                                               "raycastTarget": False}])], active=False),
    ] + hud + [
        node("Objective", (0, 0), (1280, 720), [], [
            text("Text", (0, 60), (700, 80)),
            node("Ok", (0, -60), (200, 80), [{"type": "Image"}, {"type": "Button", "onClick": [
                _call("/Manager#KelvaroGameManager", "ObjectiveOK")]}])], active=False),
        panel("Pause"), panel("RateUs"), panel("Fade"), panel("Loading"),
        panel("AdTimer", [text("Text", (0, 0), (500, 60))]),
        panel("Complete", [node("Next", (0, 0), (100, 100))], [{"type": "AudioSource"}]),
        panel("Failed", [], [{"type": "AudioSource"}]),
    ]
    return {"name": "ParkingTest", "assets": ASSET_FILES, "objects": [
        {"name": "Scene", "components": [{"type": "ActiveSceneManager"}]},
        {"name": "Manager", "components": [{
            "type": "KelvaroGameManager", "objectivePanel": "/Canvas/Objective", "levelObjective": "/Canvas/Objective",
            "objectiveText": "/Canvas/Objective/Text", "pausePanel": "/Canvas/Pause",
            "levelCompletePanel": "/Canvas/Complete", "levelCompleteNextButton": "/Canvas/Complete/Next",
            "levelFailedPanel": "/Canvas/Failed", "rateUsPanel": "/Canvas/RateUs", "fadeImage": "/Canvas/Fade",
            "loadingImage": "/Canvas/Loading", "adTimerPanel": "/Canvas/AdTimer",
            "adTimerText": "/Canvas/AdTimer/Text", "controllerButtons": "/Canvas/DriveControls",
            "Scenes": ["/Levels/Parking"], "spawnPoints": ["/Levels/Parking/Spawn"], "totalLevels": 1,
            "objectives": [objective], "enableObjective": True}]},
        {"name": "Hud", "components": [
            {"type": "ObjectiveSetter", "objectivePanel": "/Canvas/Objective",
             "objectiveText": "/Canvas/Objective/Text"},
            {"type": "SliderAndMessageManager", "fillSlider": "/Canvas/TimeBar", "message": "/Canvas/Message",
             "messageText": "/Canvas/Message/Text"}]},
        {"name": "Canvas", "position": [640, 360, 0], "components": [
            {"type": "RectTransform", "size": [1280, 720]}, {"type": "Canvas"}], "children": canvas_children},
        {"name": "Levels", "children": [root]},
        # The school's camera and the doctor, who reads the same stick.
        {"name": "SchoolCamera", "position": [0, 12, -20], "components": [{"type": "Camera"}]},
        {"name": "Doctor", "position": [OFFSET[0] - 6, 0.1, -3], "components": [
            {"type": "Rigidbody", "useGravity": False},
            {"type": "CharacterController", "cameraTransform": "/SchoolCamera"}]},
    ]}


def main():
    path = os.path.join(ROOT, "tests", "scenarios", "parking.json")
    with open(path, "w") as f:
        json.dump(test_scene(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
