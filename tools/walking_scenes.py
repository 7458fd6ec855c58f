#!/usr/bin/env python3
"""Writes the walking test scene: two rooms side by side, joined by a door
in the wall between them, a character and a fixed camera above.

    python3 tools/walking_scenes.py   # writes tests/fixtures/two_rooms.json
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def box(name, center, size):
    return {"name": name, "position": center, "components": [{"type": "BoxCollider", "size": size}]}


def two_rooms():
    half_x, half_z, wall, high = 10, 5, 0.4, 3
    door = 2  # wide, centred on z = 0
    segment = half_z - door / 2
    objects = [
        box("Floor", [0, -0.5, 0], [2 * half_x + wall, 1, 2 * half_z + wall]),
        box("North", [0, high / 2, half_z], [2 * half_x + wall, high, wall]),
        box("South", [0, high / 2, -half_z], [2 * half_x + wall, high, wall]),
        box("West", [-half_x, high / 2, 0], [wall, high, 2 * half_z + wall]),
        box("East", [half_x, high / 2, 0], [wall, high, 2 * half_z + wall]),
        # The wall between the rooms, in two pieces either side of the door.
        box("DividerNorth", [0, high / 2, door / 2 + segment / 2], [wall, high, segment]),
        box("DividerSouth", [0, high / 2, -(door / 2 + segment / 2)], [wall, high, segment]),
        {"name": "Camera", "tag": "MainCamera", "position": [0, 14, -9], "rotation": [55, 0, 0],
         "components": [{"type": "Camera"}]},
        {"name": "Walker", "position": [-5, 0, 2],
         "components": [
             {"type": "Rigidbody"},
             {"type": "CharacterController", "cameraTransform": "/Camera"}]},
    ]
    return {"name": "TwoRooms", "objects": objects}


def main():
    path = os.path.join(ROOT, "tests", "fixtures", "two_rooms.json")
    with open(path, "w") as f:
        json.dump(two_rooms(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
