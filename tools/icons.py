"""Pictures for buttons a child reads without reading: procedural sprites
(polygons and circles with outlines, points in 0..1 of the size, y up) and
a helper that lays a picture over a button with its word under it.

Imports no scene module, so any scene generator can use it."""


def _sprite(name, shape, fill, size, **extra):
    s = {"kind": "sprite", "name": name, "shape": shape, "fill": fill, "size": size}
    s.update(extra)
    return s


def _poly(name, fill, outline, points, size=(128, 128), width=6):
    return _sprite(name, "polygon", fill, list(size), points=points, outline=outline, outlineWidth=width)


def _mirror(points):
    return [[round(1 - x, 3), y] for x, y in reversed(points)]


TOOTH = [[0.12, 0.72], [0.16, 0.9], [0.3, 0.97], [0.5, 0.9], [0.7, 0.97], [0.84, 0.9], [0.88, 0.72],
         [0.84, 0.5], [0.76, 0.12], [0.66, 0.04], [0.58, 0.36], [0.5, 0.42], [0.42, 0.36], [0.34, 0.04],
         [0.24, 0.12], [0.16, 0.5]]
# A shark side on, nose to the left: back, dorsal fin, tail, belly, side fin.
SHARK = [[0.02, 0.46], [0.14, 0.58], [0.34, 0.64], [0.46, 0.94], [0.56, 0.64], [0.76, 0.56], [0.97, 0.86],
         [0.88, 0.46], [0.97, 0.14], [0.76, 0.38], [0.52, 0.3], [0.44, 0.1], [0.36, 0.3], [0.16, 0.32]]
# A doctor's coat: collar, shoulders, sleeves, hem.
COAT = [[0.34, 0.96], [0.5, 0.62], [0.66, 0.96], [0.9, 0.84], [1.0, 0.36], [0.84, 0.32], [0.8, 0.6],
        [0.8, 0.03], [0.2, 0.03], [0.2, 0.6], [0.16, 0.32], [0.0, 0.36], [0.1, 0.84]]
CROSS = [[0.36, 0.0], [0.64, 0.0], [0.64, 0.36], [1.0, 0.36], [1.0, 0.64], [0.64, 0.64], [0.64, 1.0],
         [0.36, 1.0], [0.36, 0.64], [0.0, 0.64], [0.0, 0.36], [0.36, 0.36]]
MOON = [[0.55, 0.02], [0.3, 0.1], [0.12, 0.3], [0.06, 0.55], [0.14, 0.78], [0.32, 0.94], [0.56, 0.99],
        [0.42, 0.84], [0.34, 0.62], [0.36, 0.4], [0.46, 0.22], [0.62, 0.12], [0.82, 0.12]]
ARROW = [[0.04, 0.36], [0.52, 0.36], [0.52, 0.1], [0.96, 0.5], [0.52, 0.9], [0.52, 0.64], [0.04, 0.64]]
BOLT = [[0.56, 0.98], [0.16, 0.44], [0.46, 0.44], [0.36, 0.02], [0.84, 0.58], [0.52, 0.58], [0.7, 0.98]]
# Open jaws: a top and a bottom row of pointed teeth round a dark mouth.
JAWS = [[0.02, 0.98], [0.98, 0.98], [0.98, 0.6], [0.86, 0.44], [0.74, 0.6], [0.62, 0.44], [0.5, 0.6],
        [0.38, 0.44], [0.26, 0.6], [0.14, 0.44], [0.02, 0.6]]
JAWS_LOW = [[0.02, 0.02], [0.02, 0.4], [0.14, 0.56], [0.26, 0.4], [0.38, 0.56], [0.5, 0.4], [0.62, 0.56],
            [0.74, 0.4], [0.86, 0.56], [0.98, 0.4], [0.98, 0.02]]
# A round arrow: three quarters of a ring with a head.
RING_ARROW = [[0.5, 0.96], [0.26, 0.9], [0.08, 0.7], [0.04, 0.46], [0.14, 0.22], [0.36, 0.06], [0.62, 0.06],
              [0.84, 0.2], [0.96, 0.4], [1.0, 0.5], [0.8, 0.5], [0.74, 0.34], [0.6, 0.24], [0.42, 0.24],
              [0.28, 0.34], [0.22, 0.5], [0.28, 0.68], [0.42, 0.78], [0.5, 0.78], [0.5, 0.96]]
HEAD = [[0.5, 1.0], [0.5, 0.6], [0.78, 0.8]]

WHITE, INK = "#ffffff", "#2a3550ff"


def sprites(prefix):
    """Every picture's sprite, named `prefix` + "Pic..." (each scene's asset
    file holds its own set, so two files never name the same sprite)."""
    return [dict(s, name=prefix + s["name"]) for s in [
        _poly("PicTooth", WHITE, "#7a8fb8ff", TOOTH),
        _poly("PicShark", "#b8cfe6", INK, SHARK),
        _poly("PicCoat", WHITE, "#5a6fa0ff", COAT),
        _poly("PicCross", "#ff4d5e", "#b3203aff", CROSS, (64, 64), 4),
        _sprite("PicEye", "circle", "#2a3550", [24, 24]),
        _poly("PicMoon", "#fff59d", "#c9a800ff", MOON),
        _poly("PicArrowRight", "#ffffff", INK, ARROW),
        _poly("PicArrowLeft", "#ffffff", INK, _mirror(ARROW)),
        _poly("PicBolt", "#ffeb3b", "#b08800ff", BOLT),
        _poly("PicJawsTop", "#ffffff", INK, JAWS),
        _poly("PicJawsBottom", "#ffffff", INK, JAWS_LOW),
        _poly("PicRingArrow", "#ffffff", INK, RING_ARROW),
        _poly("PicRingHead", "#ffffff", INK, HEAD),
    ]]


def _image(sprite):
    return {"type": "Image", "sprite": sprite, "raycastTarget": False}


def picture(node, kind, pos, size, prefix):
    """A picture node: `kind` is "tooth", "shark", "coat", or a shark move
    ("rest", "swim", "right", "left", "fast", "snap", "flip"). `node` is the
    generator's UI node builder; `prefix` that of the scene's sprites."""
    w, h = size

    def _part(node, name, sprite, pos, size):
        return node(name, pos, size, [_image(prefix + sprite)])
    shark = [_part(node, "Shark", "PicShark", (0, 0), (w, h)),
             _part(node, "Eye", "PicEye", (-w * 0.3, h * 0.02), (w * 0.1, h * 0.1))]
    parts = {
        "tooth": [_part(node, "Tooth", "PicTooth", (0, 0), (w, h))],
        "shark": shark,
        "coat": [_part(node, "Coat", "PicCoat", (0, 0), (w, h)),
                 _part(node, "Cross", "PicCross", (w * 0.2, h * 0.12), (w * 0.22, h * 0.22))],
        "rest": [_part(node, "Moon", "PicMoon", (0, 0), (w, h))],
        "swim": shark,
        "right": [_part(node, "Arrow", "PicArrowRight", (0, 0), (w, h))],
        "left": [_part(node, "Arrow", "PicArrowLeft", (0, 0), (w, h))],
        "fast": [_part(node, "Bolt", "PicBolt", (0, 0), (w, h))],
        "snap": [_part(node, "Top", "PicJawsTop", (0, h * 0.04), (w, h)),
                 _part(node, "Bottom", "PicJawsBottom", (0, -h * 0.04), (w, h))],
        "flip": [_part(node, "Ring", "PicRingArrow", (0, 0), (w, h)),
                 _part(node, "Head", "PicRingHead", (w * 0.0, h * 0.18), (w * 0.5, h * 0.6))],
    }[kind]
    return node("Picture", pos, size, [], parts)
