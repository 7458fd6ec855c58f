#!/usr/bin/env python3
"""Writes assets/models.assets.json: toy-like models built of generated parts
(rounded shapes, bright colours) and the clips that move their named parts,
plus assets/scenes/model_preview.json, a stage that shows them.

Run from the repository root: python3 tools/model_assets.py
"""
import json
import os

MATERIALS = {
    "ToyRed": "#ff5a5f", "ToyYellow": "#ffd23f", "ToyBlue": "#3ab0ff", "ToyGreen": "#5ad17a",
    "ToyWhite": "#fafafa", "ToyDark": "#36364a", "ToySkin": "#ffcfa3", "ToyPink": "#ff9ec7",
    "SharkGrey": "#7f9cb8", "SharkBelly": "#eef4fa", "Wood": "#d9a066", "Sheet": "#cfe8ff",
}


def part(name, shape, size, position=(0, 0, 0), parent="", material=0, **more):
    p = {"name": name, "shape": shape, "size": list(size), "position": list(position), "material": material}
    if parent:
        p["parent"] = parent
    p.update(more)
    return p


def robot():
    # Slots: 0 body, 1 wheels, 2 eyes, 3 lamp
    return {"kind": "model", "name": "Robot", "materials": ["ToyBlue", "ToyDark", "ToyWhite", "ToyYellow"], "parts": [
        part("Body", "roundedBox", (1.2, 0.9, 0.9), (0, 0.75, 0), radius=0.25),
        part("Head", "roundedBox", (0.8, 0.55, 0.7), (0, 0.75, 0), "Body", radius=0.22),
        part("EyeLeft", "sphere", (0.18, 0.18, 0.1), (-0.18, 0.05, -0.35), "Head", 2),
        part("EyeRight", "sphere", (0.18, 0.18, 0.1), (0.18, 0.05, -0.35), "Head", 2),
        part("Lamp", "lathe", (0.25, 0.25, 0.25), (0, 0.3, 0), "Head", 3, profile=[[0.5, 0], [0.45, 0.5], [0, 1]]),
        part("ArmLeft", "capsule", (0.18, 0.6, 0.18), (-0.72, 0.05, 0), "Body", rotation=[0, 0, -15]),
        part("ArmRight", "capsule", (0.18, 0.6, 0.18), (0.72, 0.05, 0), "Body", rotation=[0, 0, 15]),
        part("WheelLeft", "cylinder", (0.5, 0.16, 0.5), (-0.62, -0.45, 0), "Body", 1, rotation=[0, 0, 90]),
        part("WheelRight", "cylinder", (0.5, 0.16, 0.5), (0.62, -0.45, 0), "Body", 1, rotation=[0, 0, 90]),
    ]}


def shark():
    # Slots: 0 back, 1 belly, 2 eyes
    return {"kind": "model", "name": "Shark", "materials": ["SharkGrey", "SharkBelly", "ToyDark"], "parts": [
        part("Body", "capsule", (0.8, 2.6, 0.8), (0, 0.6, 0), rotation=[-90, 0, 0]),
        part("Belly", "capsule", (0.62, 2.2, 0.5), (0, 0, -0.18), "Body", 1),
        part("Fin", "extrude", (0.6, 0.6, 0.08), (0, 0.1, 0.35), "Body", rotation=[0, 90, 90],
             profile=[[0, 0], [1, 0], [0.35, 1]]),
        part("FinLeft", "extrude", (0.5, 0.35, 0.06), (-0.4, 0.2, -0.1), "Body", rotation=[0, 0, 200],
             profile=[[0, 0], [1, 0], [0.2, 1]]),
        part("FinRight", "extrude", (0.5, 0.35, 0.06), (0.4, 0.2, -0.1), "Body", rotation=[0, 180, 200],
             profile=[[0, 0], [1, 0], [0.2, 1]]),
        part("Tail", "extrude", (0.9, 0.8, 0.08), (0, -1.3, 0), "Body", rotation=[0, 90, 180],
             profile=[[0.5, 0], [1, 1], [0.5, 0.55], [0, 1]]),
        part("EyeLeft", "sphere", (0.1, 0.1, 0.1), (-0.3, 0.85, 0.12), "Body", 2),
        part("EyeRight", "sphere", (0.1, 0.1, 0.1), (0.3, 0.85, 0.12), "Body", 2),
    ]}


def child():
    # Slots: 0 shirt, 1 skin, 2 trousers, 3 hair
    return {"kind": "model", "name": "ToyChild", "materials": ["ToyYellow", "ToySkin", "ToyBlue", "ToyDark"], "parts": [
        part("Body", "capsule", (0.55, 0.8, 0.4), (0, 0.95, 0)),
        part("Head", "sphere", (0.5, 0.5, 0.5), (0, 0.62, 0), "Body", 1),
        part("Hair", "sphere", (0.54, 0.3, 0.54), (0, 0.12, 0.03), "Head", 3),
        part("ArmLeft", "capsule", (0.15, 0.5, 0.15), (-0.36, 0.05, 0), "Body", 1, rotation=[0, 0, -10]),
        part("ArmRight", "capsule", (0.15, 0.5, 0.15), (0.36, 0.05, 0), "Body", 1, rotation=[0, 0, 10]),
        part("LegLeft", "capsule", (0.18, 0.55, 0.18), (-0.13, -0.6, 0), "Body", 2),
        part("LegRight", "capsule", (0.18, 0.55, 0.18), (0.13, -0.6, 0), "Body", 2),
    ]}


def bed():
    return {"kind": "model", "name": "Bed", "materials": ["Wood", "Sheet", "ToyWhite"], "parts": [
        part("Frame", "roundedBox", (1.1, 0.3, 2.1), (0, 0.35, 0), radius=0.08),
        part("Mattress", "roundedBox", (1.0, 0.2, 2.0), (0, 0.22, 0), "Frame", 1, radius=0.08),
        part("Pillow", "roundedBox", (0.6, 0.14, 0.35), (0, 0.16, 0.75), "Mattress", 2, radius=0.07),
        part("HeadBoard", "roundedBox", (1.1, 0.8, 0.1), (0, 0.3, 1.05), "Frame", radius=0.05),
    ] + [part("Leg%d" % i, "cylinder", (0.1, 0.3, 0.1), (x, -0.25, z), "Frame")
         for i, (x, z) in enumerate([(-0.45, -0.95), (0.45, -0.95), (-0.45, 0.95), (0.45, 0.95)], 1)]}


def clip(name, length, curves, loop=True):
    return {"kind": "animationClip", "name": name, "length": length, "loop": loop, "curves": [
        {"path": path, "component": "Transform", "property": prop, "keys": keys} for path, prop, keys in curves]}


def main():
    assets = [{"kind": "material", "name": n, "color": c} for n, c in MATERIALS.items()]
    tent = {"kind": "model", "name": "PlayTent", "materials": ["ToyWhite"], "parts": [
        part("Tent", "mesh", (1.6, 1.3, 1.8), file="models/tent.gltf")]}
    assets += [robot(), shark(), child(), bed(), tent]
    assets += [
        clip("RobotWheelsTurn", 1, [("Body/WheelLeft", "localEulerAngles.x", [[0, 0], [1, 360]]),
                                    ("Body/WheelRight", "localEulerAngles.x", [[0, 0], [1, 360]])]),
        clip("SharkSwim", 1.2, [("Body/Tail", "localEulerAngles.x", [[0, -25], [0.6, 25], [1.2, -25]]),
                                ("Body", "localEulerAngles.y", [[0, -8], [0.6, 8], [1.2, -8]])]),
        clip("ChildWave", 1, [("Body/ArmRight", "localEulerAngles.z", [[0, 10], [0.25, 150], [0.5, 120],
                                                                        [0.75, 150], [1, 10]])]),
    ]
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    with open(os.path.join(root, "assets", "models.assets.json"), "w") as f:
        json.dump({"assets": assets}, f, indent=1)
        f.write("\n")

    def obj(name, position, components, rotation=(0, 0, 0)):
        return {"name": name, "position": list(position), "rotation": list(rotation), "components": components}

    scene = {"name": "ModelPreview", "assets": ["models.assets.json"], "objects": [
        obj("Look", (0, 0, 0), [{"type": "SceneRenderSettings", "ambientLight": [0.55, 0.55, 0.6, 1],
                                  "fog": True, "fogColor": [0.75, 0.88, 1, 1], "fogDensity": 0.02}]),
        obj("Cam", (0, 2.6, -6.5), [{"type": "Camera", "clearFlags": "solidColor", "backgroundColor": "#bfe9ff"}],
            (14, 0, 0)),
        obj("Sun", (0, 5, 0), [{"type": "Light", "intensity": 0.7}], (50, 30, 0)),
        dict(obj("Floor", (0, 0, 2), [{"type": "MeshRenderer", "mesh": "plane"}]), scale=[3, 1, 3]),
        obj("Robot", (-2.6, 0, 0), [{"type": "ModelRenderer", "model": "Robot"}], (0, 20, 0)),
        obj("Child", (-0.6, 0, -0.5), [{"type": "ModelRenderer", "model": "ToyChild"},
                                       {"type": "Animation", "clip": "ChildWave"}], (0, 180, 0)),
        obj("Bed", (2.4, 0, 1), [{"type": "ModelRenderer", "model": "Bed"}], (0, 200, 0)),
        obj("Tent", (-1.9, 0, 3.2), [{"type": "ModelRenderer", "model": "PlayTent"}], (0, 30, 0)),
        obj("Shark", (0.8, 0.3, 3.5), [{"type": "ModelRenderer", "model": "Shark"}], (0, 60, 0)),
    ]}
    with open(os.path.join(root, "assets", "scenes", "model_preview.json"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
