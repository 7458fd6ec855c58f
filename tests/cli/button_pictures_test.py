#!/usr/bin/env python3
"""Buttons a child can use without reading: in the school levels' scene as
written, every button on a child's way shows a picture beside its word (the
grown-ups' gate keeps its words), and the check refuses a button without
one, a picture over its word and a pair too wide for its button. The sea's
move buttons keep their desktop key's badge off the picture and the word
(the check refuses the badge where it sat before, over the picture); every
question's Yes is green and No red in every scene; no two asset files name
the same asset (the sea's house is its own sprite, "SeaBtnHouse", as the
files stay loaded side by side); a locked clinic level's
padlock sways inside its tile (the check refuses the whole tile swaying off
its plate, as it did); an idle hand that would hide the word of the button
it comes to, or touch another button of its panel, is refused, and the buttons that
stay up over a talk (pause, objective) keep a finger's gap from the
talk's own (the check refuses Skip where it touched the pause button)."""
import copy
import json
import os
import sys

TOOLS, SCENES = sys.argv[1], sys.argv[2]
sys.path.insert(0, TOOLS)
import button_pictures  # noqa: E402
import clinic_scenes  # noqa: E402
import gameplay_scene  # noqa: E402
import icons  # noqa: E402
from ui_nodes import NO_COLOR, YES_COLOR, button, image, label, node, padlock, with_idle_hint  # noqa: E402


def refused(hud):
    """The check's complaint about `hud`, or None when it passes."""
    try:
        button_pictures.check(hud)
        return None
    except SystemExit as e:
        return str(e)


def hud_of(name):
    with open(os.path.join(SCENES, name)) as f:
        return next(o for o in json.load(f)["objects"] if o["name"] == "Canvas")["children"]


def sea_key(hint_at):
    """A sea move button as the scene lays it out, its key badge at `hint_at`."""
    return [node("Key6", (0, 0), (120, 120), [image("CandyButton"), {"type": "Button"}], [
        icons.picture(node, "snap", (0, 12), (64, 64), "Sea"),
        node(button_pictures.KEY_HINT, hint_at, (24, 24), [image("Circle")], [label("Digit", "6", (0, 0), (24, 24))]),
        label("Label", "Snap", (0, -40), (120, 40), 28)])]


def answers(nodes, path=""):
    """(path, caption, colour) of every Yes and No button under `nodes`."""
    for n in nodes:
        p = path + "/" + n["name"]
        comps = {c["type"]: c for c in n.get("components", [])}
        if "Button" in comps:
            lab, caption = button_pictures._caption(n)
            if caption in ("Yes", "No"):
                yield p, caption, comps.get("Image", {}).get("color")
        yield from answers(n.get("children", []), p)


def sway_refused(plate, swaying, degrees):
    try:
        clinic_scenes.sways_inside(plate, swaying, degrees)
        return None
    except SystemExit as e:
        return str(e)


def main():
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)
    hud = hud_of("gameplay.json")
    problem = refused(hud)
    check(problem is None, "the written scene has buttons a child cannot read: %s" % problem)
    # Every worded button on a child's way keeps its word and has its picture.
    seen = set()
    for path, btn in button_pictures._buttons(hud):
        lab, caption = button_pictures._caption(btn)
        if caption in button_pictures.PICTURES:
            seen.add(caption)
            check(any(k["name"] == "Picture" for k in btn["children"]), "%s has no picture" % path)
    check(seen == set(button_pictures.PICTURES), "words never met: %s" % (set(button_pictures.PICTURES) - seen))
    gate = [p for p, _ in button_pictures._buttons(
        [{"name": "ParentalGate", "components": [], "children": [button("Key1", "1", (0, 0), (130, 120), [])]}])]
    check(gate == [], "the grown-ups' gate was looked at: %s" % gate)

    # What the check refuses: (what, a change to one fresh button, words the complaint names).
    def bare(b):
        b["children"] = [k for k in b["children"] if k["name"] != "Picture"]

    def covered(b):
        next(k for k in b["children"] if k["name"] == "Label")["position"][0] = 0

    def narrow(b):
        b["components"][0]["size"][0] = 120
    for what, change, words in [("no picture", bare, "has no picture"),
                                ("the picture over the word", covered, "covers its word"),
                                ("a button too narrow", narrow, "do not fit in 120 px")]:
        one = [button("Menu", "Menu", (0, 0), (260, 100), [], font=44)]
        for p, b in button_pictures._buttons(one):
            button_pictures.place(b, "menu")
        check(refused(copy.deepcopy(one)) is None, "a pictured button was refused")
        change(one[0])
        problem = refused(one)
        check(problem is not None and "/Canvas/Menu" in problem and words in problem,
              "%s: %s" % (what, problem))

    # The sea: its buttons as written pass, Menu with its house; Menu
    # without it (as it was) is refused; the badge where it sat before
    # (over the picture's corner) and one on the word are refused.
    sea = hud_of("sea.json")
    problem = refused(sea)
    check(problem is None, "the sea's buttons: %s" % problem)
    menu = next(n for n in sea if n["name"] == "MenuButton")
    picture = next(k for k in menu["children"] if k["name"] == "Picture")
    house = [k["components"][1]["sprite"] for k in picture["children"]]
    check(house == ["SeaBtnHouse"], "the sea's Menu picture: %s" % house)
    bare(menu)
    problem = refused(sea)
    check(problem is not None and "/Canvas/MenuButton (\"Menu\") has no picture" in problem,
          "the sea's Menu without its house: %s" % problem)
    check(refused(sea_key((-45, 45))) is None, "a clear key badge was refused")
    for at, words in [((-42, 42), "key hint covers its picture"), ((0, -40), "key hint covers its word"),
                      ((-62, 45), "key hint leaves the button")]:
        problem = refused(sea_key(at))
        check(problem is not None and "/Canvas/Key6" in problem and words in problem,
              "a key badge at %s: %s" % (at, problem))

    # No asset named twice across the asset files (a file that repeats a
    # name loaded after the other is refused whole).
    named = {}
    for name in sorted(os.listdir(os.path.join(SCENES, ".."))):
        if name.endswith(".assets.json"):
            with open(os.path.join(SCENES, "..", name)) as f:
                for a in json.load(f)["assets"]:
                    other = named.setdefault((a["kind"], a["name"]), name)
                    check(other == name, "%s %s is in %s and %s" % (a["kind"], a["name"], other, name))

    # Every question's answers mean the same colours in every scene.
    for name in sorted(os.listdir(SCENES)):
        if name.endswith(".json") and name != "build.json":
            with open(os.path.join(SCENES, name)) as f:
                for path, caption, colour in answers(json.load(f)["objects"]):
                    check(colour == (YES_COLOR if caption == "Yes" else NO_COLOR),
                          "%s %s: %s is %s" % (name, path, caption, colour))

    # A locked level: its padlock sways on the tile; the tile swaying as a
    # whole on its plate (as it did, 4 degrees) is refused.
    lock = node("Lock", (0, 0), (220, 220), [image("LockedTile")], [padlock("Padlock", (0, 22), 100, 1)])
    plate = node("Level1", (0, 20), (220, 220), [image("CandyButton")], [lock])
    check(sway_refused(lock, lock["children"][0], clinic_scenes.LOCK_SWAY) is None, "the padlock's sway was refused")
    problem = sway_refused(plate, lock, 4)
    check(problem is not None and "Lock swaying 4 degrees leaves Level1" in problem, "the tile's sway: %s" % problem)

    # The idle hand on a panel's main button: (what, where its fingertip
    # goes from the main button's centre, words the complaint names).
    def panel_with_hand(offset, menu_at=(225, -70)):
        main = button("Resume", "Play", (0, 60), (320, 110), [], font=52)
        below = button("Menu", "Menu", menu_at, (260, 100), [], font=44)
        box = node("Box", (0, 0), (760, 560), [], [main, below])
        panel = node("Pause", (0, 0), (1280, 720), [], [box])
        for _, b in button_pictures._buttons([panel]):
            button_pictures.place(b, button_pictures.PICTURES[button_pictures._caption(b)[1]])
        with_idle_hint(panel, "/Canvas/Pause", ["/Canvas/Pause/Box/Resume"])
        if offset is None:
            button_pictures._point_under_word(panel, main)
        else:
            panel["components"][-1]["offset"] = list(offset)
        return [panel]
    check(refused(panel_with_hand(None)) is None, "a hand under its word was refused: %s" %
          refused(panel_with_hand(None)))
    for what, offset, menu_at, words in [
            ("the tip on the middle of the button", (0, -12), (225, -70), "covers its word"),
            ("the hand over the picture", (-70, 0), (225, -70), "covers its picture"),
            ("the hand down over the next button's word", (200, -100), (225, -70), "touches /Canvas/Pause/Box/Menu"),
            # Menu where it sat before: the hand's cuff on its left edge.
            ("the hand on the next button's edge", None, (180, -70), "touches /Canvas/Pause/Box/Menu")]:
        problem = refused(panel_with_hand(offset, menu_at))
        check(problem is not None and "hand coming to /Canvas/Pause/Box/Resume" in problem and words in problem,
              "%s: %s" % (what, problem))

    # Over a talk: the written scene's pause and objective buttons a tap gap
    # from every talk's buttons, faces and bubbles; Skip where it sat (its top
    # on the pause button's bottom edge) is refused.
    def apart(control, talks):
        try:
            gameplay_scene.keep_apart(control, talks, gap=gameplay_scene.TAP_GAP)
            return None
        except SystemExit as e:
            return str(e)
    talks = next(n for n in hud if n["name"] == "Talks")["children"]
    for name in ("PauseButton", "ObjectiveButton"):
        control = next(n for n in hud if n["name"] == name)
        problem = apart(control, talks)
        check(problem is None, "%s crowds a talk: %s" % (name, problem))
    old = copy.deepcopy(next(t for t in talks if t["name"] == "Level1Talk"))
    next(b for b in old["children"][0]["children"] if b["name"] == "Skip")["position"] = [460, 150, 0]
    problem = apart(next(n for n in hud if n["name"] == "PauseButton"), [old])
    check(problem is not None and "Level1Talk/Skip" in problem, "Skip under the pause button: %s" % problem)
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
