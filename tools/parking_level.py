"""The parking level of "Gameplay": the street by the school with kerbs,
parked cars, crossing pedestrians, medicine boxes to pick up, the spot
marked on the ground, the robot vehicle with its pedals, steering and the
mini-map.

tools/gameplay_scene.py adds what this module returns. What it relies on:

  ASSET_FILES           asset files (under assets/) the level needs
  OFFSET                [x, y, z]: where the street sits, away from the school
  level_root(name)      the level's root object (inactive; its level script,
                        spawn point child "Spawn", the street and its props)
  hud_objects()         the level's controls and mini-map for the HUD canvas
                        (inactive until the level's start switches them on)
  objective             the objective text shown before the level starts
"""

ASSET_FILES = []
OFFSET = [60, 0, 0]
objective = "Drive to the parking spot"


def level_root(name):
    return None


def hud_objects():
    return []
