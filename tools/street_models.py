#!/usr/bin/env python3
"""Writes assets/street.assets.json: the parking street's own models (cars,
kerb stones, medicine boxes, the guidance arrow, trees, lamp posts, a fence,
the parking sign, wheel hubs, the robot's pennant and dust puffs), the robot's body clips, and the
pictures of the driving controls and the mini-map. Toy-like shapes in the
format of tools/model_assets.py.

Run from the repository root: python3 tools/street_models.py
"""
import json
import os

from model_assets import part

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

MATERIALS = {
    "Asphalt": "#5b6170", "RoadLine": "#f4f4f0", "Pavement": "#d9cdb8", "KerbGrey": "#a9adb6",
    "KerbWhite": "#eeeeea", "Grass": "#8fd16a", "Glass": "#bfe6ff", "Tyre": "#2d2d38",
    "CarRed": "#ff6b6b", "CarYellow": "#ffd166", "CarGreen": "#6fd08c", "CarPurple": "#b48cff",
    "Lamp": "#fff6c2", "BoxWhite": "#ffffff", "CrossRed": "#ff3b4e", "SpotGreen": "#7cf29a",
    "ArrowOrange": "#ff9f1c", "Trunk": "#a0703c", "Leaves": "#4cc26a", "Post": "#6d7280",
    "SignBlue": "#2f7df6", "Fence": "#f2f2f2", "Dust": "#e8dcc8", "HubYellow": "#ffd23f", "HubDark": "#36364a",
}


def model(name, materials, parts):
    return {"kind": "model", "name": name, "materials": materials, "parts": parts}


def car():
    # Slots: 0 paint, 1 glass, 2 tyres, 3 lamps. A toy car 1.8 wide, 3.6 long.
    wheels = [part("Wheel%d" % i, "cylinder", (0.62, 0.26, 0.62), (x, -0.28, z), "Body", 2, rotation=[0, 0, 90])
              for i, (x, z) in enumerate([(-0.82, -1.15), (0.82, -1.15), (-0.82, 1.15), (0.82, 1.15)], 1)]
    return model("Car", ["CarRed", "Glass", "Tyre", "Lamp"], [
        part("Body", "roundedBox", (1.7, 0.62, 3.6), (0, 0.62, 0), radius=0.28),
        part("Cabin", "roundedBox", (1.46, 0.62, 1.9), (0, 0.55, -0.2), "Body", radius=0.3),
        part("Windows", "roundedBox", (1.5, 0.36, 1.6), (0, 0.05, 0), "Cabin", 1, radius=0.12),
        part("LampLeft", "sphere", (0.28, 0.2, 0.1), (-0.55, 0.05, 1.8), "Body", 3),
        part("LampRight", "sphere", (0.28, 0.2, 0.1), (0.55, 0.05, 1.8), "Body", 3),
    ] + wheels)


def kerb():
    # Ten stones, grey and white in turn: 20 long, centred on the object.
    return model("Kerb", ["KerbGrey", "KerbWhite"], [
        part("Stone%d" % i, "roundedBox", (0.34, 0.26, 1.94), (0, 0.13, -9 + 2 * i), material=i % 2, radius=0.05)
        for i in range(10)])


def medicine_box():
    # Slots: 0 box, 1 cross. The red cross on the front, back and top.
    crosses = []
    for side, pos, rot in [("Front", (0, 0, -0.27), (0, 0, 0)), ("Back", (0, 0, 0.27), (0, 0, 0)),
                           ("Top", (0, 0.29, 0), (90, 0, 0))]:
        crosses += [part(side + "Bar", "box", (0.36, 0.11, 0.03), pos, "Box", 1, rotation=list(rot)),
                    part(side + "Post", "box", (0.11, 0.36, 0.03), pos, "Box", 1, rotation=list(rot))]
    return model("MedicineBox", ["BoxWhite", "CrossRed"], [
        part("Box", "roundedBox", (0.7, 0.56, 0.52), (0, 0.28, 0), radius=0.1),
        part("Handle", "capsule", (0.08, 0.34, 0.08), (0, 0.34, 0), "Box", 1, rotation=[0, 0, 90]),
    ] + crosses)


def guide_arrow():
    # Lying flat, pointing along +z: the object's forward.
    return model("GuideArrow", ["ArrowOrange"], [
        part("Arrow", "extrude", (0.9, 1.3, 0.18), (0, 0, 0), rotation=[90, 0, 0],
             profile=[[0.32, 0], [0.68, 0], [0.68, 0.5], [1, 0.5], [0.5, 1], [0, 0.5], [0.32, 0.5]])])


def tree():
    return model("StreetTree", ["Trunk", "Leaves"], [
        part("Trunk", "cylinder", (0.3, 1.6, 0.3), (0, 0.8, 0)),
        part("Crown", "sphere", (1.7, 1.5, 1.7), (0, 1.3, 0), "Trunk", 1),
        part("Crown2", "sphere", (1.1, 1.0, 1.1), (0.3, 0.8, 0.2), "Crown", 1)])


def lamp_post():
    return model("LampPost", ["Post", "Lamp"], [
        part("Pole", "cylinder", (0.14, 3.2, 0.14), (0, 1.6, 0)),
        part("Arm", "box", (0.7, 0.1, 0.1), (0.3, 1.55, 0), "Pole"),
        part("Light", "sphere", (0.35, 0.3, 0.35), (0.62, 1.45, 0), "Pole", 1)])


def fence():
    # 12 wide: posts and two rails.
    posts = [part("Post%d" % i, "roundedBox", (0.16, 1.1, 0.16), (-6 + 1.2 * i, 0.55, 0), radius=0.05)
             for i in range(11)]
    return model("Fence", ["Fence"], posts + [
        part("RailLow", "box", (12.2, 0.12, 0.08), (0, 0.35, 0)),
        part("RailHigh", "box", (12.2, 0.12, 0.08), (0, 0.85, 0))])


def parking_sign():
    return model("ParkingSign", ["Post", "SignBlue", "BoxWhite"], [
        part("Pole", "cylinder", (0.1, 2.2, 0.1), (0, 1.1, 0)),
        part("Board", "roundedBox", (0.8, 0.8, 0.08), (0, 1.2, 0), "Pole", 1, radius=0.1),
        # A "P" of blocks: its stem and its bowl.
        part("Stem", "box", (0.12, 0.5, 0.02), (-0.12, 0, -0.05), "Board", 2),
        part("BowlTop", "box", (0.28, 0.1, 0.02), (0.02, 0.2, -0.05), "Board", 2),
        part("BowlMid", "box", (0.28, 0.1, 0.02), (0.02, 0.0, -0.05), "Board", 2),
        part("BowlSide", "box", (0.1, 0.3, 0.02), (0.16, 0.1, -0.05), "Board", 2)])


def wheel_hub():
    # A yellow cap with a bar across, so a turn of the wheel shows.
    return model("WheelHub", ["HubYellow", "HubDark"], [
        part("Cap", "cylinder", (0.3, 0.05, 0.3), (0, 0, 0), rotation=[0, 0, 90]),
        part("Bar", "box", (0.06, 0.32, 0.06), (0, 0, 0), "Cap", 1, rotation=[0, 0, -90])])


def pennant():
    # A little flag on a pole; the flag trails behind the pole (-z).
    return model("Pennant", ["Post", "CrossRed"], [
        part("Pole", "cylinder", (0.05, 0.8, 0.05), (0, 0.4, 0)),
        part("Flag", "extrude", (0.04, 0.3, 0.45), (0, 0.22, -0.24), "Pole", 1, rotation=[0, 90, 0],
             profile=[[0, 0], [1, 0.5], [0, 1]])])


def dust():
    return model("Dust", ["Dust"], [
        part("Puff1", "sphere", (0.3, 0.22, 0.3), (0, 0.12, 0)),
        part("Puff2", "sphere", (0.22, 0.18, 0.22), (0.12, 0.1, -0.2)),
        part("Puff3", "sphere", (0.16, 0.14, 0.16), (-0.08, 0.08, -0.36))])


def clip(name, length, curves, loop=False):
    return {"kind": "animationClip", "name": name, "length": length, "loop": loop, "curves": [
        {"path": path, "component": "Transform", "property": prop, "keys": keys} for path, prop, keys in curves]}


def robot_clips():
    # Played on the Robot model's object by its AnimationHandler: the body
    # leans into a start, back at a stop, into a turn; the arms wave.
    lean = [[0, 0], [0.15, 1], [0.5, 0]]

    def keys(k):
        return [[t, v * k] for t, v in lean]
    return [
        clip("Speed", 0.5, [("Body", "localEulerAngles.x", keys(8))]),
        clip("Brake", 0.5, [("Body", "localEulerAngles.x", keys(-8))]),
        clip("Left", 0.5, [("Body", "localEulerAngles.z", keys(-8))]),
        clip("Right", 0.5, [("Body", "localEulerAngles.z", keys(8))]),
        clip("Left Arm Out Glup", 0.8, [("Body/ArmLeft", "localEulerAngles.z", [[0, -15], [0.3, -80], [0.8, -15]])]),
        clip("Right Arm Out Glup", 0.8, [("Body/ArmRight", "localEulerAngles.z", [[0, 15], [0.3, 80], [0.8, 15]])]),
        clip("MedicineBoxBob", 1.6, [("Box", "localPosition.y", [[0, 0.28], [0.8, 0.42], [1.6, 0.28]])], loop=True),
    ]


def sprite(name, shape, fill, size, **extra):
    s = {"kind": "sprite", "name": name, "shape": shape, "fill": fill, "size": size}
    s.update(extra)
    return s


def pictures():
    return [
        sprite("PedalGo", "roundedRect", "#ffffff", [160, 230], cornerRadius=36, outline="#1b7a3aff",
               outlineWidth=6, gradient={"top": "#8ef0a6", "bottom": "#35b861"}),
        sprite("PedalBack", "roundedRect", "#ffffff", [150, 180], cornerRadius=34, outline="#b35a00ff",
               outlineWidth=6, gradient={"top": "#ffd08a", "bottom": "#ff9a2e"}),
        sprite("SteeringRim", "circle", "#ffffff00", [240, 240], outline="#3a3f55ff", outlineWidth=30),
        sprite("SteeringHub", "circle", "#ff6b6b", [90, 90], outline="#3a3f55ff", outlineWidth=6),
        sprite("SteeringSpoke", "roundedRect", "#3a3f55", [200, 26], cornerRadius=12),
        sprite("PedalArrowUp", "polygon", "#ffffff", [80, 80], points=[[0, 0.2], [0.5, 0.9], [1, 0.2]]),
        sprite("PedalArrowDown", "polygon", "#ffffff", [80, 80], points=[[0, 0.8], [1, 0.8], [0.5, 0.1]]),
        sprite("MiniMapDisc", "circle", "#d8f1ffd9", [220, 220], outline="#ffffffff", outlineWidth=8),
    ]


def main():
    assets = [{"kind": "material", "name": n, "color": c} for n, c in MATERIALS.items()]
    assets += [car(), kerb(), medicine_box(), guide_arrow(), tree(), lamp_post(), fence(), parking_sign(),
               wheel_hub(), pennant(), dust()]
    assets += robot_clips()
    assets += pictures()
    with open(os.path.join(ROOT, "assets", "street.assets.json"), "w") as f:
        json.dump({"assets": assets}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
