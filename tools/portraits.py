#!/usr/bin/env python3
"""The faces beside a talk's lines: each character's portrait drawn from
plain shapes in the colours of its own model (tools/school_models.py):
its skin, its hair in the model's hair style, its clothes at the bottom
and a backdrop of its clothes' colour, so a child knows who speaks without
reading the name.

Imports no scene module, so any scene generator can use it:

  ASSET_FILE         the asset file (under assets/) the faces need
  face(node, who, size)
                     the UI objects of `who`'s face (a list, to put under a
                     round portrait of `size` px); `node` is the generator's
                     UI node builder (ui_nodes.node)
  backdrop(who)      the colour of the portrait's round backdrop
  look(who)          the model colours a face is drawn in: skin, hair,
                     clothes, trousers, hair style, coat
  write_assets()     writes the shapes' sprites (assets/portraits.assets.json)

Run `python3 tools/portraits.py` to write the asset file.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import school_models  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ASSET_FILE = "portraits.assets.json"
PREFIX = "Face"

# Who speaks in the talks, by the model that plays them in the levels.
MODEL_OF = {"Teacher": "Teacher", "Nurse": "Nurse", "Doctor": "Doctor",
            "Mia": "Child", "Ben": "Child2", "Leo": "Child", "Zoe": "Child2", "Max": "Child3"}

EYE = "SchoolEye"
MOUTH = "SchoolMouth"
CHEEK = "SchoolCheek"
CROSS = "SchoolCross"


def _hex(material):
    c = school_models.MATERIALS[material].lstrip("#")
    return "#" + c[:6] + "ff"


def _rgb(colour):
    c = colour.lstrip("#")
    return [int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4)]


def _mix(colour, towards, amount):
    a, b = _rgb(colour), _rgb(towards)
    return "#" + "".join("%02x" % round(255 * (x + (y - x) * amount)) for x, y in zip(a, b)) + "ff"


def look(who):
    """The model colours of `who`'s face; a name no model plays is an error
    that names the character and the ones there are."""
    model = MODEL_OF.get(who)
    rows = {p[0]: p for p in school_models.PEOPLE}
    if model not in rows:
        raise ValueError("portraits.py: no model plays %r (there are %s)" % (who, ", ".join(sorted(MODEL_OF))))
    _name, _scale, skin, top, bottom, hair, style, more = rows[model]
    return {"skin": _hex(skin), "hair": _hex(hair), "clothes": _hex(top), "trousers": _hex(bottom),
            "style": style, "coat": bool(more.get("coat"))}


def _light(colour):
    r, g, b = _rgb(colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b > 0.85


def backdrop(who):
    """A soft backdrop in the clothes' colour; a white coat stands on its
    trousers' colour instead, so the coat still shows."""
    lk = look(who)
    base = lk["trousers"] if _light(lk["clothes"]) else lk["clothes"]
    return _mix(base, "#ffffff", 0.55)


def _shape(node, name, sprite, pos, size, colour):
    return node(name, pos, size, [{"type": "Image", "sprite": sprite, "color": colour, "raycastTarget": False}])


def face(node, who, size=150):
    """The objects of `who`'s face for a round portrait `size` px across:
    shoulders in the clothes, the hair behind and on top of the head in the
    model's style, eyes, cheeks and a smile."""
    lk = look(who)
    k = size / 150.0

    def part(name, sprite, x, y, w, h, colour):
        return _shape(node, name, sprite, (x * k, y * k), (w * k, h * k), colour)
    hair, skin = lk["hair"], lk["skin"]
    out = []
    # Behind the head.
    if lk["style"] == "long":
        out.append(part("HairBack", "RoundedPanel", 0, 0, 96, 100, hair))
    elif lk["style"] == "bun":
        out.append(part("Bun", "Circle", 0, 56, 40, 40, hair))
    elif lk["style"] == "bunches":
        out += [part("BunchLeft", "Circle", -46, 12, 34, 40, hair), part("BunchRight", "Circle", 46, 12, 34, 40, hair)]
    elif lk["style"] == "curly":
        out += [part("Curl%d" % i, "Circle", x, y, 36, 36, hair)
                for i, (x, y) in enumerate([(-36, 30), (36, 30), (-20, 48), (20, 48), (0, 54), (-42, 10), (42, 10)])]
    out.append(part("Shoulders", PREFIX + "Shoulders", 0, -50, 112, 44, lk["clothes"]))
    if lk["coat"]:
        # The doctor's coat: its shirt showing at the collar, and the badge.
        out += [part("Shirt", "Triangle", 0, -38, 26, 22, lk["trousers"]),
                part("Badge", "RoundedButton", 28, -52, 14, 14, _hex(CROSS))]
    out.append(part("Head", "Circle", 0, 8, 80, 84, skin))
    out.append(part("Hair", PREFIX + "HairCap", 0, 34, 88, 44, hair))
    out += [part("EyeLeft", "Circle", -15, 6, 11, 14, _hex(EYE)), part("EyeRight", "Circle", 15, 6, 11, 14, _hex(EYE)),
            part("CheekLeft", "Ellipse", -25, -8, 16, 9, _hex(CHEEK)),
            part("CheekRight", "Ellipse", 25, -8, 16, 9, _hex(CHEEK)),
            part("Smile", PREFIX + "Smile", 0, -14, 30, 14, _hex(MOUTH))]
    return out


# A cap of hair over the top of the head with a fringe, points in 0..1
# (y up); shoulders; a smile (the lower half of a thick ring).
HAIR_CAP = [[0.0, 0.1], [0.04, 0.5], [0.16, 0.8], [0.34, 0.96], [0.5, 1.0], [0.66, 0.96], [0.84, 0.8],
            [0.96, 0.5], [1.0, 0.1], [0.86, 0.26], [0.7, 0.2], [0.56, 0.3], [0.4, 0.2], [0.24, 0.3], [0.12, 0.2]]
SHOULDERS = [[0.0, 0.0], [1.0, 0.0], [0.96, 0.5], [0.84, 0.86], [0.66, 1.0], [0.34, 1.0], [0.16, 0.86],
             [0.04, 0.5]]
SMILE = [[0.0, 1.0], [0.2, 1.0], [0.3, 0.62], [0.5, 0.5], [0.7, 0.62], [0.8, 1.0], [1.0, 1.0], [0.86, 0.4],
         [0.66, 0.08], [0.5, 0.0], [0.34, 0.08], [0.14, 0.4]]


def sprites():
    def poly(name, points, size):
        return {"kind": "sprite", "name": PREFIX + name, "shape": "polygon", "fill": "#ffffff",
                "size": list(size), "points": points}
    return [poly("HairCap", HAIR_CAP, (176, 88)), poly("Shoulders", SHOULDERS, (224, 88)),
            poly("Smile", SMILE, (120, 56))]


def write_assets():
    with open(os.path.join(ROOT, "assets", ASSET_FILE), "w") as f:
        json.dump({"assets": sprites()}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write_assets()
