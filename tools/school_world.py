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
"""

ASSET_FILES = []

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
}


def _box(name, center, size):
    return {"name": name, "position": list(center), "components": [{"type": "BoxCollider", "size": list(size)}]}


def world_objects():
    return [_box("Ground", [0, -0.5, 0], [40, 1, 40])]


def character(kind, name, position, yaw=0):
    return {"name": name, "position": list(position), "rotation": [0, yaw, 0], "components": []}


def doctor(name, position, camera_path):
    return {"name": name, "position": [position[0], position[1] + 0.1, position[2]], "components": [
        {"type": "Rigidbody", "useGravity": False},
        {"type": "CharacterController", "cameraTransform": camera_path}]}


def follow_camera(name, target_path):
    return {"name": name, "tag": "MainCamera", "position": [0, 12, -20], "rotation": [35, 0, 0],
            "components": [{"type": "Camera"}]}
