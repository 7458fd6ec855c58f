"""The 3D world behind the main menu and the appearance screen: a soft sky,
green hills, the school far off across the meadow, a few clouds and trees,
and the school's doctor idling on a round stage. Both screens look along +z
from near the origin, so one backdrop serves both; only the doctor's place
changes. Used by tools/menu_scenes.py.
"""


# From assets/school.assets.json (tools/school_models.py): the doctor, its
# idle clip and the material of its slot 0 (slot 1 is the coat).
DOCTOR_MODEL = "SchoolDoctor"
DOCTOR_IDLE = "SchoolPersonIdle"
DOCTOR_SKIN = "SchoolSkin"


def _mat(name, color):
    return {"kind": "material", "name": name, "color": color}


def assets():
    """Materials of the backdrop (for assets/menus.assets.json)."""
    return [
        {"kind": "texture", "name": "MenuSkyGradient", "pattern": "gradient", "color": "#fff4e0",
         "secondColor": "#7cc8f2"},
        {"kind": "material", "name": "MenuSky", "mainTexture": "MenuSkyGradient"},
        _mat("MenuMeadow", [0.55, 0.82, 0.42, 1]),
        _mat("MenuHillNear", [0.45, 0.76, 0.4, 1]),
        _mat("MenuHillFar", [0.6, 0.8, 0.62, 1]),
        _mat("MenuCloud", [1, 1, 1, 1]),
        _mat("MenuSchoolWall", [1, 0.9, 0.7, 1]),
        _mat("MenuSchoolRoof", [0.93, 0.42, 0.38, 1]),
        _mat("MenuSchoolWindow", [0.55, 0.8, 0.98, 1]),
        _mat("MenuSchoolDoor", [0.55, 0.38, 0.3, 1]),
        _mat("MenuTrunk", [0.55, 0.4, 0.28, 1]),
        _mat("MenuLeaves", [0.3, 0.66, 0.35, 1]),
        _mat("MenuStage", [1, 0.72, 0.84, 1]),
        _mat("MenuStageRim", [1, 1, 1, 1]),
    ]


def _shape(name, mesh, material, position, scale, rotation=None):
    o = {"name": name, "position": list(position), "scale": list(scale),
         "components": [{"type": "MeshRenderer", "mesh": mesh, "material": material}]}
    if rotation:
        o["rotation"] = list(rotation)
    return o


def _school(x, z):
    """Walls, a gable (a box turned on its edge, its lower half hidden in
    the walls) over the eaves, windows and a door."""
    parts = [
        _shape("Walls", "box", "MenuSchoolWall", (0, 2, 0), (9, 4, 3)),
        _shape("Eaves", "box", "MenuSchoolRoof", (0, 4.1, 0), (9.6, 0.35, 3.4)),
        _shape("Gable", "box", "MenuSchoolRoof", (0, 4, 0), (4.4, 4.4, 2.6), (0, 0, 45)),
        _shape("Clock", "cylinder", "MenuSchoolWindow", (0, 5.3, -1.3), (1.1, 0.05, 1.1), (90, 0, 0)),
        _shape("Door", "box", "MenuSchoolDoor", (0, 0.9, -1.55), (1.3, 1.8, 0.1)),
    ]
    for i, wx in enumerate((-3.2, -1.8, 1.8, 3.2)):
        parts.append(_shape("Window%d" % (i + 1), "box", "MenuSchoolWindow", (wx, 2.3, -1.55), (0.9, 0.9, 0.1)))
    return {"name": "School", "position": [x, 0, z], "children": parts}


def _tree(name, x, z, size=1.0):
    return {"name": name, "position": [x, 0, z], "scale": [size, size, size], "children": [
        _shape("Trunk", "cylinder", "MenuTrunk", (0, 0.6, 0), (0.3, 0.6, 0.3)),
        _shape("Leaves", "sphere", "MenuLeaves", (0, 1.7, 0), (1.5, 1.4, 1.5))]}


def objects():
    """The light, the sky and everything far off (no camera, no doctor)."""
    return [
        {"name": "Look", "components": [{"type": "SceneRenderSettings", "skybox": "MenuSky",
                                         "ambientLight": [0.55, 0.57, 0.62, 1]}]},
        {"name": "Light", "rotation": [40, 25, 0], "components": [{"type": "Light", "intensity": 0.8}]},
        {"name": "Backdrop", "children": [
            _shape("Meadow", "plane", "MenuMeadow", (0, 0, 30), (10, 1, 8)),
            _shape("HillFarLeft", "sphere", "MenuHillFar", (-30, -4, 60), (50, 16, 14)),
            _shape("HillFarRight", "sphere", "MenuHillFar", (28, -5, 62), (56, 18, 14)),
            _shape("HillNearLeft", "sphere", "MenuHillNear", (-22, -3, 40), (36, 9, 12)),
            _shape("HillNearRight", "sphere", "MenuHillNear", (30, -3, 42), (34, 8, 12)),
            _school(14, 20),
            _tree("TreeLeft", -9, 14, 1.3),
            _tree("TreeMiddle", 4, 17, 1.0),
            _tree("TreeRight", 17, 16, 1.2),
            _shape("CloudA", "sphere", "MenuCloud", (-14, 13, 45), (7, 2.2, 2)),
            _shape("CloudB", "sphere", "MenuCloud", (-10.5, 13.6, 45), (4, 2.4, 2)),
            _shape("CloudC", "sphere", "MenuCloud", (16, 15, 50), (8, 2.4, 2)),
        ]},
    ]


def camera(position, rotation=(0, 0, 0)):
    return {"name": "Main Camera", "tag": "MainCamera", "position": list(position), "rotation": list(rotation),
            "components": [{"type": "Camera", "clearFlags": "skybox", "backgroundColor": "#bfe9ffff"}]}


def doctor(position, yaw, coat, stage=1.5):
    """The school's doctor, idling on a round stage `stage` across, wearing
    `coat` (a material whose texture the appearance screen swaps)."""
    x, y, z = position
    rim = stage + 0.12
    return {"name": "Doctor", "position": [x, y, z], "children": [
        _shape("Stage", "cylinder", "MenuStage", (0, -0.09, 0), (stage, 0.09, stage)),
        _shape("StageRim", "cylinder", "MenuStageRim", (0, -0.1, 0), (rim, 0.08, rim)),
        {"name": "Person", "rotation": [0, yaw, 0], "components": [
            # Slot 1 of the school's doctor is the coat.
            {"type": "ModelRenderer", "model": DOCTOR_MODEL, "materials": [DOCTOR_SKIN, coat]},
            {"type": "Animation", "clip": DOCTOR_IDLE}]}]}
