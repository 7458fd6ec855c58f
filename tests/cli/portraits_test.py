#!/usr/bin/env python3
"""The talks' portraits: each character's face is drawn in its own model's
colours (skin, hair, clothes), two characters of one talk never look the
same, and a character no model plays is a clear error."""
import os
import sys

TOOLS = sys.argv[1]
sys.path.insert(0, TOOLS)
import portraits  # noqa: E402
import school_models  # noqa: E402
from ui_nodes import node  # noqa: E402


def colours(who):
    """Each part's name and colour in the face of `who`."""
    return {p["name"]: p["components"][1]["color"] for p in portraits.face(node, who)}


def material(name):
    return "#" + school_models.MATERIALS[name].lstrip("#")[:6] + "ff"


def main():
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)
    # who, model's skin, hair, clothes, a part only this hair style has
    cases = [
        ("Teacher", "SchoolSkin", "SchoolHairRed", "SchoolTeacherDress", "HairBack"),
        ("Nurse", "SchoolSkinTan", "SchoolHairDark", "SchoolScrubs", "Bun"),
        ("Doctor", "SchoolSkin", "SchoolHairBrown", "SchoolCoat", "Badge"),
        ("Ben", "SchoolSkinBrown", "SchoolHairDark", "SchoolShirtRed", "Curl0"),
        ("Max", "SchoolSkin", "SchoolHairBlond", "SchoolShirtGreen", "BunchLeft"),
    ]
    for who, skin, hair, clothes, own in cases:
        c = colours(who)
        check(c.get("Head") == material(skin), "%s: skin %s, not %s" % (who, c.get("Head"), material(skin)))
        check(c.get("Hair") == material(hair), "%s: hair %s, not %s" % (who, c.get("Hair"), material(hair)))
        check(c.get("Shoulders") == material(clothes),
              "%s: clothes %s, not %s" % (who, c.get("Shoulders"), material(clothes)))
        check(own in c, "%s: no %s for its hair or coat" % (who, own))
    # The pairs that talk to each other in the levels.
    for a, b in [("Teacher", "Doctor"), ("Nurse", "Doctor"), ("Doctor", "Ben")]:
        check(colours(a) != colours(b) and portraits.backdrop(a) != portraits.backdrop(b),
              "%s and %s look the same" % (a, b))
    # The white coat stands out from its backdrop.
    check(portraits.backdrop("Doctor") != material("SchoolCoat"), "the coat vanishes into its backdrop")
    try:
        portraits.face(node, "Nobody")
        check(False, "a character no model plays was drawn")
    except ValueError as e:
        check("Nobody" in str(e) and "Teacher" in str(e), "the error does not name the character: %s" % e)
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
