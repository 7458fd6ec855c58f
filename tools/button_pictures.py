"""Pictures on the buttons of the 3D school levels, for a child who cannot
read yet: a house on Menu, a round arrow on Again, a play triangle on Play
and Next, two on Skip, a tick on OK, a speech bubble on "Ask more", the
doctor's red cross on "Help now", a moon on Later, a cross on No, a star on
Rate. Each button keeps its word (parents read it, scripts and log lines
use it); the picture stands beside it, the two centred together.

The idle hand comes to the button that moves the level on when the child
waits: the talks' Next, the choice talk's "Help now" (with its question read
aloud as the hand comes), the objective's OK and the end and pause panels'
main button.

Applied to the HUD's built nodes by gameplay_scene.py (so the generators
that build the panels stay as they are):

  assets()        the pictures' sprites (the scene's asset file)
  apply(hud)      puts the pictures and hands on the built HUD nodes
  check(hud)      fails the generation when a button on a child's way has
                  no picture, or a picture hides its word or leaves the button,
                  or an idle hand would cover a button's word or picture
"""
from sound_switches import spoken
from ui_nodes import call, image, label, node, with_idle_hint

PREFIX = "Btn"
WHITE, INK = "#ffffff", "#2a3550ff"

# Points in 0..1 of the picture, y up.
HOUSE = [[0.5, 0.98], [0.98, 0.56], [0.84, 0.56], [0.84, 0.04], [0.6, 0.04], [0.6, 0.34], [0.4, 0.34],
         [0.4, 0.04], [0.16, 0.04], [0.16, 0.56], [0.02, 0.56]]
PLAY = [[0.12, 0.04], [0.94, 0.5], [0.12, 0.96]]
TICK = [[0.02, 0.52], [0.18, 0.68], [0.38, 0.42], [0.82, 0.96], [0.98, 0.8], [0.38, 0.1]]
CROSS = [[0.36, 0.0], [0.64, 0.0], [0.64, 0.36], [1.0, 0.36], [1.0, 0.64], [0.64, 0.64], [0.64, 1.0],
         [0.36, 1.0], [0.36, 0.64], [0.0, 0.64], [0.0, 0.36], [0.36, 0.36]]
# A speech bubble with its tail at the bottom left.
BUBBLE = [[0.14, 0.96], [0.86, 0.96], [0.98, 0.84], [0.98, 0.4], [0.86, 0.28], [0.42, 0.28], [0.16, 0.04],
          [0.24, 0.28], [0.14, 0.28], [0.02, 0.4], [0.02, 0.84]]
MOON = [[0.55, 0.02], [0.3, 0.1], [0.12, 0.3], [0.06, 0.55], [0.14, 0.78], [0.32, 0.94], [0.56, 0.99],
        [0.42, 0.84], [0.34, 0.62], [0.36, 0.4], [0.46, 0.22], [0.62, 0.12], [0.82, 0.12]]
RING_ARROW = [[0.5, 0.96], [0.26, 0.9], [0.08, 0.7], [0.04, 0.46], [0.14, 0.22], [0.36, 0.06], [0.62, 0.06],
              [0.84, 0.2], [0.96, 0.4], [1.0, 0.5], [0.8, 0.5], [0.74, 0.34], [0.6, 0.24], [0.42, 0.24],
              [0.28, 0.34], [0.22, 0.5], [0.28, 0.68], [0.42, 0.78], [0.5, 0.78], [0.5, 0.96]]
RING_HEAD = [[0.5, 1.0], [0.5, 0.6], [0.78, 0.8]]


def _turned(points, scale=0.9):
    """The points turned by 45 degrees about the middle (a plus into an x)."""
    k = 0.7071 * scale
    return [[round(0.5 + k * ((x - 0.5) - (y - 0.5)), 3), round(0.5 + k * ((x - 0.5) + (y - 0.5)), 3)]
            for x, y in points]


def _poly(name, fill, outline, points, width=6):
    return {"kind": "sprite", "name": name, "shape": "polygon", "fill": fill, "size": [128, 128],
            "points": points, "outline": outline, "outlineWidth": width}


def assets(prefix=PREFIX, names=None):
    """The pictures' sprites, named `prefix` + the picture's part (another
    scene's asset file, loaded beside the 3D levels', names its own copies
    with its own prefix); only `names` when given."""
    return [dict(s, name=prefix + s["name"]) for s in _sprites() if names is None or s["name"] in names]


def _sprites():
    return [
        _poly("House", WHITE, INK, HOUSE),
        _poly("Play", WHITE, INK, PLAY),
        _poly("Tick", WHITE, INK, TICK),
        _poly("Help", "#ff4d5e", WHITE, CROSS, 8),
        _poly("No", WHITE, INK, _turned(CROSS)),
        _poly("Bubble", WHITE, INK, BUBBLE),
        _poly("Moon", "#fff59d", INK, MOON),
        _poly("Ring", WHITE, INK, RING_ARROW),
        _poly("RingHead", WHITE, INK, RING_HEAD),
    ]


def picture(kind, size, prefix=PREFIX):
    """The picture node for `kind`, `size` pixels square, of the sprites
    named with `prefix`."""
    def _part(name, sprite, pos, size, color=None):
        return node(name, pos, size, [image(sprite if sprite == "Star" else prefix + sprite, color, raycast=False)])
    s = size
    parts = {
        "menu": [_part("House", "House", (0, 0), (s, s))],
        "again": [_part("Ring", "Ring", (0, 0), (s, s)), _part("Head", "RingHead", (0, s * 0.18), (s * 0.5, s * 0.6))],
        "play": [_part("Play", "Play", (0, 0), (s, s))],
        "skip": [_part("PlayA", "Play", (-s * 0.22, 0), (s * 0.56, s * 0.8)),
                 _part("PlayB", "Play", (s * 0.22, 0), (s * 0.56, s * 0.8))],
        "ok": [_part("Tick", "Tick", (0, 0), (s, s))],
        # A question in a speech bubble (the objective's button has dots).
        "ask": [_part("Bubble", "Bubble", (0, 0), (s, s)),
                label("Mark", "?", (0, s * 0.12), (s * 0.6, s * 0.6), round(s * 0.5), INK)],
        "help": [_part("Cross", "Help", (0, 0), (s * 0.9, s * 0.9))],
        "later": [_part("Moon", "Moon", (0, 0), (s, s))],
        "no": [_part("Cross", "No", (0, 0), (s * 0.9, s * 0.9))],
        "rate": [_part("Star", "Star", (0, 0), (s, s))],
    }[kind]
    return node("Picture", (0, 0), (s, s), [], parts)


# A button's word and the picture that goes with it.
PICTURES = {"Menu": "menu", "Again": "again", "Play": "play", "Next": "play", "Skip": "skip", "OK": "ok",
            "Ask more": "ask", "Help now": "help", "Later": "later", "No": "no", "Rate": "rate", "Found it!": "ok"}
# Captions that are pictures already: the pause button's two bars.
SYMBOLS = {"II"}
# Not on a child's way: the grown-ups' task (digits written in words).
GROWN_UPS = ("ParentalGate",)
# The badge with a desktop key's number on a button (the sea's moves).
KEY_HINT = "KeyHint"
GAP = 10
# Button edge to picture and word; the smallest picture.
PAD, MIN_PICTURE = 14, 44


def _comp(obj, ctype):
    return next((c for c in obj.get("components", []) if c["type"] == ctype), None)


def _size(obj):
    return _comp(obj, "RectTransform")["size"]


def _caption(obj):
    lab = next((k for k in obj.get("children", []) if k["name"] == "Label" and _comp(k, "Text")), None)
    return lab, (_comp(lab, "Text").get("text", "") if lab else None)


def text_width(caption, font):
    """About how wide the word is drawn, a little wider than the game's
    font draws it ("Found it!" at 44 px is drawn 170 px wide, "OK" at 56
    px 70 px: short words of capitals are wide)."""
    return (len(caption) * 0.5 + 0.4) * font


def place(btn, kind, prefix=PREFIX):
    """The picture beside the word, the two centred together on the button."""
    lab, caption = _caption(btn)
    w, h = _size(btn)
    font = _comp(lab, "Text").get("fontSize", 36)
    word = text_width(caption, font)
    # A tight button keeps its word whole and a picture a little smaller.
    pic = int(max(MIN_PICTURE, min(h * 0.62, 72, w - 2 * PAD - GAP - word)))
    total = pic + GAP + word
    left = -total / 2
    btn["children"].append(dict(picture(kind, pic, prefix), position=[round(left + pic / 2), 0, 0]))
    # The word keeps the rest of the button, centred on where it is drawn.
    space = w - pic - GAP - 16
    lab["position"] = [round(left + pic + GAP + word / 2), 0, 0]
    _comp(lab, "RectTransform")["size"] = [round(max(word + 8, min(space, word + 40))), h]


def _buttons(nodes, path="/Canvas"):
    for n in nodes:
        p = path + "/" + n["name"]
        if n["name"] in GROWN_UPS:
            continue
        if _comp(n, "Button"):
            yield p, n
        yield from _buttons(n.get("children", []), p)


def _find(nodes, path):
    for n in nodes:
        if n["name"] == path[0]:
            return n if len(path) == 1 else _find(n.get("children", []), path[1:])
    raise KeyError("no HUD object " + "/".join(path))


# The HUD panels' hand: the panel, the buttons it points at (the first one
# still shown), each the one that moves the level on.
PANEL_HANDS = [
    ("Objective", [("Objective", "Box", "Ok")]),
    ("Pause", [("Pause", "Box", "Resume")]),
    ("Complete", [("Complete", "Box", "Next"), ("Complete", "Box", "Menu")]),
    ("Failed", [("Failed", "Box", "Restart")]),
    ("RateUs", [("RateUs", "Box", "Later")]),
]
HAND_DELAY = 5.0
# Read aloud as the choice talk's hand comes: what the two buttons ask.
CHOICE_QUESTION = "Ask more, or help now?"


def _path(parts):
    return "/Canvas/" + "/".join(parts)


# While these cover the HUD, a panel's hand waits (it would lie under them).
COVERS = ["/Canvas/" + n for n in ("Pause", "RateUs", "AdTimer", "Loading", "ParentalGate")]


def _covers(panel):
    return [c for c in COVERS if c != "/Canvas/" + panel]


def _talk_hands(talks):
    for t in talks.get("children", []):
        base = "/Canvas/Talks/" + t["name"]
        if _comp(t, "DialogeManage"):
            # The choice: the hand to "Help now", which takes the story on,
            # and the question spoken over the buttons as it comes.
            with_idle_hint(t, base, [base + "/Help"], wait_for=COVERS, delay=HAND_DELAY, real_time=True)
            _point_under_word(t, _find(t["children"], ["Help"]))
            hand = t["children"][-1]
            hand["components"].append({"type": "OnEvent",
                                       "onEnable": [call(base + "/Question", "SetActive", True)],
                                       "onDisable": [call(base + "/Question", "SetActive", False)]})
            t["children"].insert(len(t["children"]) - 1, node("Question", (0, 115), (620, 76), [
                image("RoundedPanel", "#fffdf2ee", raycast=False)], [
                spoken(label("Text", CHOICE_QUESTION, (0, 0), (600, 70), 40, INK))], active=False))
        else:
            panel = _find(t["children"], ["Panel"])
            with_idle_hint(panel, base + "/Panel", [base + "/Panel/Next"], wait_for=COVERS, delay=HAND_DELAY,
                           real_time=True)
            _point_under_word(panel, _find(panel["children"], ["Next"]))


def apply(hud):
    """Pictures on every worded button of the HUD (the examination panels'
    too), the hands on the talks and panels; returns `hud`."""
    for _, btn in _buttons(hud):
        lab, caption = _caption(btn)
        if caption in PICTURES and not any(k["name"] == "Picture" for k in btn["children"]):
            place(btn, PICTURES[caption])
    _talk_hands(_find(hud, ["Talks"]))
    for panel, targets in PANEL_HANDS:
        with_idle_hint(_find(hud, [panel]), "/Canvas/" + panel, [_path(t) for t in targets],
                       wait_for=_covers(panel), delay=HAND_DELAY, real_time=True)
        _point_under_word(_find(hud, [panel]), _find(hud, targets[0]))
    return hud


# The idle hand's fingertip is where the hint places it; the hand hangs
# below the tip (tools/ui_nodes.py idle_hand: 80 x 110 with its pivot at
# the tip a little left of the middle, the cuff under it). Its bob (the
# "Hint" animator) grows it about the tip to HAND_BOB.
HAND_LEFT, HAND_RIGHT, HAND_DOWN = 38, 42, 125
HAND_BOB = 1.15
# From the bottom of the word to the fingertip.
UNDER_WORD = 6


def _word_rect(btn):
    """The word of a button (x0, y0, x1, y1), from the button's centre."""
    lab, caption = _caption(btn)
    font = _comp(lab, "Text").get("fontSize", 36)
    (lx, ly), half = lab["position"][:2], text_width(caption, font) / 2
    return lx - half, ly - font / 2, lx + half, ly + font / 2


def _point_under_word(owner, btn):
    """A hand that comes to a worded button points at its word from below:
    its fingertip just under the middle of the word, so the hand hangs
    under the word and the child still reads it (its picture stays clear
    too, beside the word)."""
    x0, y0, x1, _ = _word_rect(btn)
    hint = _comp(owner, "IdleHint")
    hint["offset"] = [round((x0 + x1) / 2), round(y0 - UNDER_WORD)]


def _hand_rect(tip):
    """The hand at its biggest in its bob."""
    return (tip[0] - HAND_LEFT * HAND_BOB, tip[1] - HAND_DOWN * HAND_BOB, tip[0] + HAND_RIGHT * HAND_BOB, tip[1])


def _placed(nodes, at=(0.0, 0.0), path="/Canvas"):
    """Every HUD node with its canvas centre and path."""
    for n in nodes:
        pos = (at[0] + n.get("position", [0, 0])[0], at[1] + n.get("position", [0, 0])[1])
        p = path + "/" + n["name"]
        yield p, n, pos
        yield from _placed(n.get("children", []), pos, p)


def hand_problems(hud):
    """Where an idle hand that comes to a worded button would cover its
    word or picture, or touch another button on the same panel at all (a
    child would not know which one it shows)."""
    placed = {p: (n, pos) for p, n, pos in _placed(hud)}
    problems = []
    for owner_path, (owner, _) in placed.items():
        hint = _comp(owner, "IdleHint")
        if hint is None:
            continue
        off = hint.get("offset", [0, 0])
        buttons = [(p, n, pos) for p, n, pos in _placed(owner.get("children", []), placed[owner_path][1],
                                                          owner_path) if _comp(n, "Button")]
        for target in hint["targets"]:
            if target not in placed or not _caption(placed[target][0])[1]:
                continue
            tpos = placed[target][1]
            hand = _hand_rect((tpos[0] + off[0], tpos[1] + off[1]))
            for path, btn, pos in buttons:
                if path != target:
                    w, h = _size(btn)
                    if _meet(hand, (pos[0] - w / 2, pos[1] - h / 2, pos[0] + w / 2, pos[1] + h / 2)):
                        problems.append("the hand coming to %s touches %s" % (target, path))
                    continue
                parts = [("word", _word_rect(btn))]
                pic = next((k for k in btn["children"] if k["name"] == "Picture"), None)
                if pic:
                    half = _size(pic)[0] / 2
                    parts.append(("picture", (pic["position"][0] - half, -half, pic["position"][0] + half, half)))
                for what, r in parts:
                    if _meet(hand, (pos[0] + r[0], pos[1] + r[1], pos[0] + r[2], pos[1] + r[3])):
                        problems.append("the hand coming to %s covers its %s" % (target, what))
    return problems


def _box(obj):
    """The button-local box (x0, y0, x1, y1) of a child of a button."""
    (x, y), (w, h) = obj["position"][:2], _size(obj)
    return x - w / 2, y - h / 2, x + w / 2, y + h / 2


def _word_box(lab, caption):
    """About where the word is drawn: as wide as `text_width`, a font high."""
    x, y = lab["position"][:2]
    font = _comp(lab, "Text").get("fontSize", 36)
    w = text_width(caption, font)
    return x - w / 2, y - font / 2, x + w / 2, y + font / 2


def _meet(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def check(hud):
    """Every button a child meets (all but the grown-ups' gate) shows a
    picture: a child of its own with an image, or a caption that is a
    symbol. A picture and its word stay
    inside their button, clear of each other, and a desktop key's badge
    (`KEY_HINT`) inside the button covers neither."""
    problems = []
    for path, btn in _buttons(hud):
        lab, caption = _caption(btn)
        w, h = _size(btn)
        pic = next((k for k in btn["children"] if k["name"] == "Picture"), None)
        hint = next((k for k in btn["children"] if k["name"] == KEY_HINT), None)
        word = _word_box(lab, caption) if lab is not None else None
        if hint is not None:
            hx0, hy0, hx1, hy1 = _box(hint)
            if hx0 < -w / 2 or hx1 > w / 2 or hy0 < -h / 2 or hy1 > h / 2:
                problems.append("%s: its key hint leaves the button" % path)
            if pic is not None and _meet(_box(hint), _box(pic)):
                problems.append("%s: its key hint covers its picture" % path)
            if word is not None and _meet(_box(hint), word):
                problems.append("%s: its key hint covers its word" % path)
        pictured = any(k["name"] not in ("Label", KEY_HINT) and (_comp(k, "Image") or k.get("children"))
                       for k in btn.get("children", []))
        if not pictured and caption not in SYMBOLS:
            problems.append("%s (\"%s\") has no picture" % (path, caption))
            continue
        if pic is None or lab is None:
            continue
        px0, py0, px1, py1 = _box(pic)
        if px0 < -w / 2 + PAD - 1 or word[2] > w / 2 - PAD + 1 or min(py0, word[1]) < -h / 2 \
                or max(py1, word[3]) > h / 2:
            problems.append("%s: its picture and word do not fit in %d px" % (path, w))
        if _meet(_box(pic), word):
            problems.append("%s: its picture covers its word" % path)
    problems += hand_problems(hud)
    if problems:
        raise SystemExit("buttons a child cannot read:\n  " + "\n  ".join(problems))


def choice_checks(lines, talk_path, waited=0.1):
    """Lines for the choice talk's scenario: after the reply's shot the
    child waits; the hand comes to "Help now" with the question read aloud.
    The wait began `waited` seconds before the shot: the buttons step back
    for a second as the second speaker takes the turn, and the wait starts
    again when they return."""
    out = list(lines)
    at = next(i for i, l in enumerate(out) if l.startswith("shot ") and l.endswith("_talk_reply")) + 1
    hand = talk_path + "/IdleHand"
    out[at:at] = ["# the child waits at the choice: the hand comes to \"Help now\", the question is read",
                  "expect active %s false" % hand, "wait %g" % (HAND_DELAY - waited - 0.3),
                  "expect active %s false" % hand, "wait 0.5", "expect active %s true" % hand,
                  "expect active %s/Question true" % talk_path,
                  "expect text %s/Question/Text \"%s\"" % (talk_path, CHOICE_QUESTION),
                  "shot %s_choice_hand" % lines[at - 1][5:-len("_talk_reply")]]
    return out


def objective_checks(lines):
    """Lines for a level's scenario: at the first objective of `lines` the
    child waits (the game stopped under the panel); the hand comes to OK."""
    out = list(lines)
    at = out.index("click /Canvas/Objective/Box/Ok")
    hand = "/Canvas/Objective/IdleHand"
    out[at:at] = ["# the child waits at the objective: the hand comes to OK",
                  "expect active %s false" % hand, "wait %g" % (HAND_DELAY + 0.2), "expect active %s true" % hand]
    return out
