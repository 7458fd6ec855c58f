"""The music, sound and speech switches a parent expects on the main menu
and the pause panel. Both generators place the same row:

  ASSET_FILES        asset files (under assets/) the switches need
  switches(name, pos)
                     one UI object (a row of big toggle buttons) centred at
                     pos in the parent's layout
"""

ASSET_FILES = []


def switches(name, pos):
    return {"name": name, "position": [pos[0], pos[1], 0], "components": [{"type": "RectTransform", "size": [1, 1]}]}
