"""The build list (assets/scenes/build.json): every scene the game can load,
by build index. One list, written by every scene generator, so running any
one of them leaves the others' scenes in place.

Index 0 is the consent screen and 1 the splash: the start-up order relies
on both."""

import json
import os

SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "scenes")

BUILD = [
    ("Consent", "consent.json"),
    ("Splash", "splash.json"),
    ("MainMenu", "main_menu.json"),
    ("Gameplay", "gameplay.json"),
    ("Appearance", "appearance.json"),
    ("Home", "home.json"),
    ("LevelSelection", "level_selection.json"),
    ("Hospital", "hospital.json"),
    ("Hospital2", "hospital2.json"),
    ("Hospital3", "hospital3.json"),
    ("Sea", "sea.json"),
]


def write_build_list():
    with open(os.path.join(SCENES, "build.json"), "w") as f:
        json.dump({"scenes": [{"name": n, "file": f_} for n, f_ in BUILD]}, f, indent=1)
        f.write("\n")
