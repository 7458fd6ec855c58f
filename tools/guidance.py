#!/usr/bin/env python3
"""Finding the way in the 3D levels: the beacon over the goal a child walks
to next, the arrow at the HUD's edge that points to it while it is off the
screen, the hand on the stick that shows which way to push after a while
without getting closer, the HUD's button that shows and speaks the
objective again, and the check that no goal lies under the HUD's controls.

Imports no scene generator (only ui_nodes and sound_switches), so
gameplay_scene.py and the walking scenes can all use it:

  assets()                       sprites and materials (the scene's asset file)
  beacon(zone_path, size)        a zone's "Marker": the ring, light column and ball
  guide(...), objective_button(...)
                                 the HUD's guide (arrow, hand) and the objective button
  goal_places(anchors)           the anchors with the goals moved where they are seen
  check_zones(zones, hud, camera)  fails the generation when a goal lies
                                 under a HUD control as the doctor walks to it

Child-tuned values (the components' own defaults are kept in the code):
HAND_DELAY, REMINDER_SECONDS and ARROW_MARGIN below.
"""
import math

from sound_switches import spoken
from ui_nodes import call, image, label, node

# Seconds without getting closer before the stick's hand shows (StickHint's
# own default is 5: a four-year-old waits less).
HAND_DELAY = 3.0
# Seconds the objective's bubble stays (ObjectiveReminder's default is 5): it covers the top left.
REMINDER_SECONDS = 4.0
# Canvas pixels from the HUD's edge to the arrow's centre (GoalArrow's default 70).
ARROW_MARGIN = 80
ARROW_SIZE = 110
# The HUD's controls a goal must never lie under and the arrow keeps clear of.
CONTROLS = ["Stick", "PauseButton", "ObjectiveButton", "TimerBar"]
# What the arrow keeps off besides: the message box at the top while it shows.
ARROW_KEEPS_OFF = CONTROLS + ["Message"]
BUTTON = "ObjectiveButton"
BUBBLE_AT = (40, -200)  # between the stick and the right edge, over the timer bar
BUBBLE = "ObjectiveBubble"
GUIDE = "Guide"
INK = "#3a2a5cff"

# ---------------------------------------------------------------- assets

# An arrow pointing right, fat and round-nosed enough for a small child.
ARROW = [[0.02, 0.34], [0.5, 0.34], [0.5, 0.06], [0.98, 0.5], [0.5, 0.94], [0.5, 0.66], [0.02, 0.66]]
# A speech bubble with its tail at the bottom left.
BUBBLE_SHAPE = [[0.14, 0.96], [0.86, 0.96], [0.98, 0.84], [0.98, 0.4], [0.86, 0.28], [0.42, 0.28],
                [0.16, 0.04], [0.24, 0.28], [0.14, 0.28], [0.02, 0.4], [0.02, 0.84]]
# A flag on its pole: "where to go".
FLAG = [[0.12, 0.02], [0.22, 0.02], [0.22, 0.56], [0.92, 0.72], [0.22, 0.98], [0.12, 0.98]]


def _sprite(name, shape, fill, size, **extra):
    s = {"kind": "sprite", "name": name, "shape": shape, "fill": fill, "size": size}
    s.update(extra)
    return s


def assets():
    return [
        _sprite("GuideArrow", "polygon", "#ffca28", [128, 128], points=ARROW, outline="#e65100ff",
                outlineWidth=8),
        _sprite("GuideBubble", "polygon", "#ffffff", [128, 128], points=BUBBLE_SHAPE, outline=INK,
                outlineWidth=7),
        _sprite("GuideFlag", "polygon", "#ff7043", [64, 64], points=FLAG, outline="#bf360cff", outlineWidth=4),
        _sprite("GuideDot", "circle", "#3a2a5c", [24, 24]),
        # The beacon: a ring that glows (its opacity breathes), a soft light
        # column and a ball that bounces over it.
        {"kind": "material", "name": "GoalRing", "color": [1, 0.84, 0.31, 0.8]},
        {"kind": "material", "name": "GoalLight", "color": [1, 0.93, 0.55, 0.5]},
        {"kind": "material", "name": "GoalBall", "color": [1, 0.6, 0.2, 1]},
    ]


# ---------------------------------------------------------------- the beacon

COLUMN_HEIGHT = 1.5
BALL = 0.6


def beacon(zone_path, size, floor=-0.97):
    """The zone's marker (a child of the zone, `floor` below its centre):
    a ring as wide as the zone on the floor, a light column over it and a
    ball bouncing on top, seen over the school's walls from afar."""
    base = zone_path + "/Marker/"
    return {"name": "Marker", "position": [0, floor, 0], "components": [
        {"type": "GoalBeacon", "ring": base + "Ring", "marker": base + "Ball"}], "children": [
        {"name": "Ring", "scale": [size[0] * 0.5, 0.02, size[2] * 0.5],
         "components": [{"type": "MeshRenderer", "mesh": "cylinder", "material": "GoalRing"}]},
        {"name": "Column", "position": [0, COLUMN_HEIGHT / 2, 0], "scale": [0.45, COLUMN_HEIGHT / 2, 0.45],
         "components": [{"type": "MeshRenderer", "mesh": "cylinder", "material": "GoalLight"}]},
        {"name": "Ball", "position": [0, COLUMN_HEIGHT + BALL / 2, 0], "scale": [BALL, BALL, BALL],
         "components": [{"type": "MeshRenderer", "mesh": "sphere", "material": "GoalBall"}]}]}


# ---------------------------------------------------------------- the HUD

def objective_button(canvas, objective_text, message, pos=(-560, 250)):
    """A picture button (a speech bubble with dots) in the HUD's top left
    corner: a tap shows the objective in a bubble beside it and reads it
    aloud again."""
    remind = "%s/%s#ObjectiveReminder" % (canvas, BUTTON)
    bubble_path = "%s/%s" % (canvas, BUBBLE)
    btn = node(BUTTON, pos, (110, 110), [
        image("CandyButton", "#42a5f5ff"), {"type": "Button", "onClick": [call(remind, "Show")]},
        {"type": "ObjectiveReminder", "objectiveText": objective_text, "bubble": bubble_path,
         "bubbleText": bubble_path + "/Text#Text", "showSeconds": REMINDER_SECONDS,
         "closeWhenShown": [message]}], [
        node("Bubble", (0, 4), (80, 80), [image("GuideBubble", raycast=False)]),
        node("Dots", (0, 14), (60, 20), [], [
            node("Dot%d" % i, (-18 + 18 * i, 0), (12, 12), [image("GuideDot", raycast=False)]) for i in range(3)])])
    # Low in the middle, where the talks speak too: the top of the screen
    # is where far goals and the edge arrow show. A tap closes it.
    bubble = node(BUBBLE, BUBBLE_AT, (640, 110), [
        image("RoundedPanel", "#fffdf2ff"), {"type": "Button", "onClick": [call(remind, "Hide")]}], [
        node("Flag", (-280, 0), (60, 60), [image("GuideFlag", raycast=False)]),
        spoken(label("Text", "", (30, 0), (560, 100), 40, INK))], active=False)
    return [btn, bubble]


def guide(canvas, stick, player, hide_while):
    """The arrow at the edge and the hand on the stick: one holder that
    stays active, their pictures under it shown by the components."""
    path = "%s/%s" % (canvas, GUIDE)
    avoid = ["%s/%s" % (canvas, c) for c in ARROW_KEEPS_OFF]
    arrow = node("Arrow", (0, 0), (ARROW_SIZE, ARROW_SIZE), [image("GuideArrow", raycast=False)], [], active=False)
    hand = node("Hand", (0, 0), (10, 10), [], [
        node("Finger", (0, -40), (36, 80), [image("RoundedButton", "#ffd7b5ff", raycast=False)]),
        node("Palm", (6, -92), (84, 66), [image("RoundedButton", "#ffd7b5ff", raycast=False)]),
        node("Cuff", (6, -130), (76, 20), [image("RoundedButton", "#42a5f5ff", raycast=False)])], active=False)
    return node(GUIDE, (0, 0), (10, 10), [
        {"type": "GoalArrow", "arrow": path + "/Arrow", "margin": ARROW_MARGIN, "avoid": avoid,
         "showWhileActive": [stick], "hideWhileActive": list(hide_while)},
        {"type": "StickHint", "hand": path + "/Hand", "stick": stick, "player": player, "delay": HAND_DELAY,
         "hideWhileActive": list(hide_while)}], [arrow, hand])


# ---------------------------------------------------------------- the check

# Goals moved off their anchor (metres east, north), each checked by
# check_zones: the classroom's zone sat south of the door's line, so a
# child coming in through the door had it under the stick; ahead of the
# door, by the teacher, it is seen ahead.
GOAL_SHIFTS = {"classroom": (2.0, 4.0)}


def goal_places(anchors):
    """The anchors with the goals of GOAL_SHIFTS moved: what the levels
    place their zones, spawn points and walks by."""
    out = dict(anchors)
    for name, (dx, dz) in GOAL_SHIFTS.items():
        if name in out:
            p = out[name]
            out[name] = [p[0] + dx, p[1], p[2] + dz]
    return out


def _rects(hud, names):
    """Canvas rectangles (centre x, y, w, h; the canvas's centre at 0, 0) of
    the named top-level HUD nodes."""
    out = {}
    for n in hud:
        if n["name"] in names:
            rt = next(c for c in n["components"] if c["type"] == "RectTransform")
            out[n["name"]] = (n["position"][0], n["position"][1], rt["size"][0], rt["size"][1])
    return out


class _Camera:
    """The follow camera at rest behind a doctor standing at `feet`, as
    FollowCamera places it with a fixed heading."""

    def __init__(self, cam_obj):
        cam = next(c for c in cam_obj["components"] if c["type"] == "Camera")
        follow = next(c for c in cam_obj["components"] if c["type"] == "FollowCamera")
        self.fov = cam.get("fieldOfView", 60)
        self.distance, self.height = follow.get("distance", 6), follow.get("height", 2)
        self.look = follow.get("lookHeight", 1)
        yaw = math.radians(cam_obj.get("rotation", [0, 0, 0])[1])
        self.heading = (math.sin(yaw), math.cos(yaw))

    def screen(self, feet, world, fit, centre):
        hx, hz = self.heading
        pos = (feet[0] - hx * self.distance, feet[1] + self.height, feet[2] - hz * self.distance)
        pitch = math.atan2(self.height - self.look, self.distance)
        # Forward, right and up of the camera.
        f = (hx * math.cos(pitch), -math.sin(pitch), hz * math.cos(pitch))
        r = (hz, 0.0, -hx)
        u = (f[1] * r[2] - f[2] * r[1], f[2] * r[0] - f[0] * r[2], f[0] * r[1] - f[1] * r[0])
        u = tuple(-c for c in u) if u[1] < 0 else u
        d = [world[i] - pos[i] for i in range(3)]
        z = sum(d[i] * f[i] for i in range(3))
        if z <= 0.1:
            return None
        half = math.tan(math.radians(self.fov) / 2)
        nx = sum(d[i] * r[i] for i in range(3)) / (z * half * 1280 / 720)
        ny = sum(d[i] * u[i] for i in range(3)) / (z * half)
        sx, sy = (nx + 1) * 640, (ny + 1) * 360
        # Into the HUD's canvas coordinates.
        return ((sx - centre[0]) / fit, (sy - centre[1]) / fit)


# The HUD's canvas without and with the banner's strip of 50 px at the top.
LAYOUTS = [("no banner", 1.0, (640, 360)), ("under the banner", 670 / 720, (640, 335))]


def _inside(p, rect, grow):
    x, y, w, h = rect
    return abs(p[0] - x) < w / 2 + grow and abs(p[1] - y) < h / 2 + grow


def check_zones(zones, hud, camera, step=0.5, grow=20):
    """`zones`: (name, centre, size, route) with the route the doctor walks
    to it (world points). While the doctor walks the route, until it stands
    in the zone, the ring's centre (where the child walks to; the column
    and ball over it stand higher) must never lie under one of the HUD's
    controls, grown by `grow` canvas pixels. Raises with every place where one does."""
    cam = _Camera(camera)
    controls = _rects(hud, CONTROLS)
    problems = []
    for name, centre, size, route in zones:
        floor = (centre[0], 0.0, centre[2])
        ring = [floor]
        seen = set()
        for a, b in zip(route, route[1:]):
            n = max(1, int(math.hypot(b[0] - a[0], b[2] - a[2]) / step))
            for i in range(n + 1):
                t = i / n
                feet = (a[0] + (b[0] - a[0]) * t, 0.0, a[2] + (b[2] - a[2]) * t)
                if abs(feet[0] - floor[0]) < size[0] / 2 and abs(feet[2] - floor[2]) < size[2] / 2:
                    break  # in the zone: it has fired
                for layout, fit, mid in LAYOUTS:
                    for p in ring:
                        s = cam.screen(feet, p, fit, mid)
                        if s is None or abs(s[0]) > 640 or abs(s[1]) > 360:
                            continue
                        for control, rect in controls.items():
                            if _inside(s, rect, grow) and (name, control, layout) not in seen:
                                seen.add((name, control, layout))
                                problems.append("%s lies under the HUD's %s (%s) while the doctor is at "
                                                "(%.1f, %.1f)" % (name, control, layout, feet[0], feet[2]))
    if problems:
        raise SystemExit("goal zones under the HUD's controls:\n  " + "\n  ".join(problems))


# ---------------------------------------------------------------- scenarios

def scenario_checks(lines, level_path, talk, zone, objective, exam_root, away=True, after=None):
    """Lines for a level's scenario that check the guidance by input alone,
    put into `lines` (the level's script) where they belong: after the
    level's talk the beacon of `zone` shows; with `away` (the goal off the
    screen) the arrow shows and, once the child has waited, the stick's hand
    and the objective's bubble after a tap of its button; the hand goes with
    the walk's first push, and the beacon goes once the zone has fired
    (when `exam_root` opens, or the next objective comes). In a level whose
    talk comes at its first zone, the checks go `after` the line that notes
    the zone is armed."""
    out = list(lines)
    if after:
        at = out.index(after) + 1
    else:
        ended = "expect active /Canvas/Talks/%s false" % talk
        at = len(out) - out[::-1].index(ended)  # after the talk's end, not the opening's check
    marker = "%s/%s/Marker" % (level_path, zone)
    checks = ["# finding the way: the beacon on the goal, the arrow, the hand and the objective again",
              "expect active %s true" % marker, "frames 2"]
    if away:
        checks += ["expect active /Canvas/%s/Arrow true" % GUIDE, "expect active /Canvas/%s/Hand false" % GUIDE,
                   "wait %g" % (HAND_DELAY - 0.1), "expect active /Canvas/%s/Hand false" % GUIDE,
                   "wait 0.3", "expect active /Canvas/%s/Hand true" % GUIDE,
                   "click /Canvas/%s" % BUTTON, "expect active /Canvas/%s true" % BUBBLE,
                   "expect text /Canvas/%s/Text \"%s\"" % (BUBBLE, objective),
                   "shot gameplay_%s_guide" % level_path.rsplit("/", 1)[1].lower()]
    else:
        checks += ["expect active /Canvas/%s/Arrow false" % GUIDE]
    out[at:at] = checks
    # The first push of the walk that follows takes the hand away.
    push = next(i for i in range(at + len(checks), len(out)) if out[i].startswith("wait "))
    out.insert(push + 1, "expect active /Canvas/%s/Hand false" % GUIDE)
    done = next(i for i in range(push, len(out)) if out[i] in (
        "expect active %s true" % exam_root, "wait 3.6"))
    out[done + 1:done + 1] = ["expect active %s false" % marker, "expect active /Canvas/%s/Arrow false" % GUIDE]
    return out
