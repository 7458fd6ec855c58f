#!/usr/bin/env python3
"""Writes the "Gameplay" scene (assets/scenes/gameplay.json), its assets
(assets/gameplay.assets.json) and the scenario scripts that play each level
(tests/scenarios/gameplay_*.scn).

The scene is assembled from the modules that own its parts:
  school_world.py    the school, its sick bay, the doctor, the characters
  exam_panels.py     the examination panels (a simple "Done" panel stands in
                     for a kind it does not build yet)
  parking_level.py   the street's parking level, when it has one
  sound_switches.py  the music and sound switches on the pause panel
This file adds the HUD, the five school levels with their story, and the
hand-back from a module to the level being played.

Run it after the menus' generator:
    python3 tools/clinic_scenes.py && python3 tools/menu_scenes.py && python3 tools/gameplay_scene.py
"""
import inspect
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import back_keys  # noqa: E402
import button_pictures  # noqa: E402
import exam_panels  # noqa: E402
import guidance  # noqa: E402
import parking_level  # noqa: E402
import portraits  # noqa: E402
import school_world  # noqa: E402
import sound_switches  # noqa: E402
from build_list import write_build_list  # noqa: E402
from ui_nodes import ROOT, bleed_full_screen, button, call, gate_panel, gated, image, label, node, write  # noqa: E402
from gameplay_levels import LEVEL_COUNT, PARKING_ROOT, SCHOOL_LEVELS, has_parking_level  # noqa: E402
from menu_scenes import RATE_LINK, progress_slider, slider_ref, sound_manager  # noqa: E402
from sound_switches import speaker, spoken  # noqa: E402

# The world's places, with the goals moved where a child sees them.
A = guidance.goal_places(school_world.ANCHORS)
INK = "#3a2a5cff"
WHITE = "#ffffffff"
GREEN = "#66bb6aff"
ORANGE = "#ffa726ff"
BLUE = "#42a5f5ff"
RED = "#ef5350ff"

GM = "/Manager#KelvaroGameManager"
MODULES = "/Modules#ModulesManager"
HUD = "/Hud#SliderAndMessageManager"
CAMERA = "/Main Camera"
DOCTOR = "/Doctor"
ASSET_FILES = ["ui.assets.json", "audio.assets.json", "clinic.assets.json", "sounds.assets.json",
               "gameplay.assets.json", portraits.ASSET_FILE]

# ---------------------------------------------------------------- examinations

# Each examination the levels use, the module kinds that can serve it (the
# first that the panels build wins), and the level script's custom event
# its hand-back fires. A level fills the events of the examinations it uses.
EXAMS = [
    # role, candidate kinds, title of the stand-in panel
    ("weigh", ["WEIGHT"], "Weighing"),
    ("blood", ["BLOODTEST"], "Blood test"),
    ("pressure", ["BLOODPRESSURE"], "Blood pressure"),
    ("xray", ["FULLBODYXRAY", "KNEEXRAY", "CHESTXRAY"], "X-ray"),
    ("heart", ["ECG", "CPR"], "Heart check"),
    ("report", ["MRI", "SECURITYCAM"], "Patient report"),
]
SLOT = {role: i for i, (role, _, _) in enumerate(EXAMS)}


def exam_kind(role):
    kinds = next(k for r, k, _ in EXAMS if r == role)
    return next((k for k in kinds if k in exam_panels.KINDS), kinds[0])


def root_name(role):
    return role.capitalize() + "Module"


def root_path(role):
    return "/Canvas/" + root_name(role)


def hand_back_path(role):
    return "/Canvas/HandBacks/" + role.capitalize() + "Done"


def stand_in_root(kind, name, title, fade_path):
    """A module root of our own for a kind the panels do not build yet: one
    big friendly button that hands back through the same fade object."""
    return node(name, (0, 0), (1280, 720), [{"type": "ModuleType", "kind": kind}, {"type": "ModuleParent"}], [
        node("Panel", (0, 0), (1280, 720), [image("Fade", "#00000088"),
                                            {"type": "EnableScreenSpaceOverlayOnDisable"}], [
            node("Box", (0, 20), (720, 420), [image("Panel")], [
                label("Title", title, (0, 110), (660, 100), 60, INK),
                node("Picture", (0, -10), (130, 130), [image("Star", raycast=False)]),
            ]),
            button("Done", "Done", (0, -250), (320, 120), [call(fade_path, "SetActive", True)], color=GREEN,
                   font=56),
        ])], active=False)


def module_roots(levels):
    """The module roots and their hand-backs; a level's `on_success` calls
    run the moment its examination succeeds (before the panel hands back)."""
    on_success = {}
    for lv in levels:
        for role, calls in lv.on_success.items():
            on_success.setdefault(role, []).extend(calls)
    roots, hand_backs = [], []
    for role, _, title in EXAMS:
        kind = exam_kind(role)
        fade = hand_back_path(role)
        if kind in exam_panels.KINDS:
            root = exam_panels.module_root(kind, root_name(role), fade, "/Canvas", on_success.get(role, ()))
        else:
            root = stand_in_root(kind, root_name(role), title, fade)
        roots.append(root)
        hand_backs.append(node(fade.rsplit("/", 1)[1], (0, 0), (10, 10), [
            {"type": "LevelHandBack", "customEvent": SLOT[role], "closeObjects": [root_path(role)]}], active=False))
    return roots, hand_backs


def hold(x, y, seconds):
    return ["press %d,%d" % (x, y), "wait %g" % seconds, "release"]


def timed_hold(x, y, seconds, bar):
    """A hold on a bar that fills over `seconds`: half way the bar is half
    full (so a child sees it move), and 0.2 s past the end it is done."""
    return ["press %d,%d" % (x, y), "wait %g" % (seconds / 2),
            "expect field %s#Image.fillAmount 0.5 within 0.05" % bar, "wait %g" % (seconds / 2 + 0.2), "release"]


# How a child finishes each panel, by the points and times the panels keep
# (tools/exam_panels.py); each ends once the panel has handed back.
PANEL_STEPS = {
    "WEIGHT": hold(640, 250, 2.2) + ["wait 2.2"],
    "BLOODPRESSURE": (hold(1040, 220, 1) + ["wait 0.2"]) * 3 + ["wait 6.2"],
    "BLOODTEST": ["drag 260,380 to 820,520", "release", "wait 1.2", "click 1040,520", "wait 0.2",
                  "click 1040,520", "wait 3"] +
                 timed_hold(1040, 200, exam_panels.BLOOD_TEST_HOLD,
                            root_path("blood") + "/Panel/Tester/TestButton/BarBack/Bar") + ["wait 2.2"],
    "FULLBODYXRAY": hold(1100, 290, 0.6) + hold(990, 170, 2.2) + ["click 440,110", "wait 0.1"],
    "CPR": ["wait 1", "click 310,400", "wait 1.8", "click 310,400", "wait 1.8", "click 310,400", "wait 1.6",
            "click 960,420", "wait 3.2"],
    "MRI": timed_hold(920, 110, exam_panels.SCAN_HOLD, root_path("report") + "/Panel/ScanBar/Fill") + ["wait 3.7"],
}


def finish_exam(role):
    """Scenario lines that finish an examination by input."""
    kind = exam_kind(role)
    head = ["# the examination: %s (%s)" % (role, kind), "expect active %s false" % STICK]
    if kind in exam_panels.KINDS:
        return head + PANEL_STEPS[kind]
    return head + ["wait 1.5", "click %s/Panel/Done" % root_path(role)]


# ---------------------------------------------------------------- assets

def write_assets():
    assets = [
        # Shown for four seconds, then the box fades out and switches off.
        {"kind": "animationClip", "name": "HudMessageIn", "length": 4.0, "loop": False,
         "events": [{"time": 4.0, "function": "FadeOutAndDisableMessage"}], "curves": [
            {"path": "SpeakerButton", "component": "", "property": "active", "keys": [[0, 1]]},
            {"path": "", "component": "RectTransform", "property": "localScale.x", "keys": [[0, 0.7], [0.3, 1]]},
            {"path": "", "component": "RectTransform", "property": "localScale.y", "keys": [[0, 0.7], [0.3, 1]]},
            {"path": "", "component": "Image", "property": "color.a", "keys": [[0, 0], [0.3, 1]]},
            {"path": "Text", "component": "Text", "property": "color.a", "keys": [[0, 0], [0.3, 1]]}]},
        # The speaker button goes with the box's fade, not two seconds later
        # with the box itself: it would float alone over what comes next.
        {"kind": "animationClip", "name": "HudMessageOut", "length": 0.5, "loop": False, "curves": [
            {"path": "SpeakerButton", "component": "", "property": "active", "keys": [[0, 1], [0.45, 1], [0.5, 0]]},
            {"path": "", "component": "Image", "property": "color.a", "keys": [[0, 1], [0.5, 0]]},
            {"path": "Text", "component": "Text", "property": "color.a", "keys": [[0, 1], [0.5, 0]]}]},
        {"kind": "animatorController", "name": "HudMessage",
         "parameters": [{"name": "FadeIn", "type": "bool", "default": True}],
         "defaultState": "In",
         "states": [{"name": "In", "clip": "HudMessageIn"}, {"name": "Out", "clip": "HudMessageOut"}],
         "transitions": [
             {"from": "In", "to": "Out", "conditions": [{"parameter": "FadeIn", "mode": "ifNot"}]},
             {"from": "Out", "to": "In", "conditions": [{"parameter": "FadeIn", "mode": "if"}]}]},
        {"kind": "material", "name": "ZoneGlow", "color": [1, 0.84, 0.31, 1]},
    ] + guidance.assets() + button_pictures.assets()
    with open(os.path.join(ROOT, "assets", "gameplay.assets.json"), "w") as f:
        json.dump({"assets": assets}, f, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- the HUD

# How long ImageFade takes to fade the full-screen image out.
IMAGE_FADE_SECONDS = 3.0

def panel(name, title, buttons, box=(760, 420), extra=(), active=False, color="#00000099", read_aloud=False):
    title_label = label("Title", title, (0, box[1] / 2 - 80), (box[0] - 60, 100), 56, INK)
    return node(name, (0, 0), (1280, 720), [image("Fade", color)], [
        node("Box", (0, 0), box, [image("Panel")], [spoken(title_label) if read_aloud else title_label] +
             list(extra) + buttons)],
        active=active)


def joystick():
    return node("Stick", (-470, -190), (240, 240), [image("Circle", "#ffffff66"), {"type": "Joystick",
                                                                                   "handle": "/Canvas/Stick/Handle"}],
                [node("Handle", (0, 0), (110, 110), [image("Circle", "#ffffffcc", raycast=False)])])


def message_box():
    # Below the top banner and the bars.
    return node("Message", (0, 180), (820, 110), [
        image("RoundedPanel", "#fffdf2ff"),
        {"type": "Animator", "controller": "HudMessage"},
        {"type": "Message"},
        {"type": "OnEvent", "onEnable": [call("/Canvas/Message#Animator", "SetBoolTrue", "FadeIn")]},
        {"type": "Button",
         "onClick": [call("/Canvas/Message#Message", "FadeOutAndDisableMessage")]}],
        [spoken(label("Text", "", (-40, 0), (700, 100), 40, INK)),
         speaker("SpeakerButton", (360, 0), "/Canvas/Message/Text")], active=False)


def objective_panel(then_nodes):
    return node("Objective", (0, 0), (1280, 720), [image("Fade", "#00000066")], list(then_nodes) + [
        node("Box", (0, 30), (840, 420), [image("Panel")], [
            node("Picture", (0, 140), (100, 100), [image("Star", raycast=False)]),
            spoken(label("Text", "", (0, 15), (780, 150), 46, INK)),
            speaker("SpeakerButton", (390, 180), "/Canvas/Objective/Box/Text"),
            button("Ok", "OK", (0, -135), (260, 110), [call(GM, "ObjectiveOK")], color=GREEN, font=56)])],
        active=False)


def hud(levels, module_objs, hand_backs, extra_hud):
    slider = slider_ref(progress_slider("Progress", (0, 280), (520, 36)), "/Canvas/Progress")
    slider["active"] = False
    # At the bottom: the panels keep the top strip for their titles.
    timer = slider_ref(progress_slider("TimerBar", (40, -315), (560, 44)), "/Canvas/TimerBar")
    timer["active"] = False
    # The word sits in a plain node: a text straight under a slider that
    # takes no input is drawn greyed, as a switched-off control's caption.
    timer["children"].append(node("Word", (-360, 0), (140, 44), [], [label("Label", "Hurry!", (0, 0), (140, 44), 32,
                                                                           RED)]))
    menu_calls = [call(GM, "BackToMenu")]
    pause = panel("Pause", "Paused", [
        # Rows apart, so no finger meant for one button lands on the next;
        # Again and Menu wide apart, so the idle hand under Play's word
        # hangs between them (tools/button_pictures.py).
        button("Resume", "Play", (0, 60), (320, 110), [call(GM, "ResumeGame"),
                                                      call("/Sounds#SoundHandlerGameplay",
                                                           "PlayAllEnvironmentSounds", True)], color=GREEN, font=52),
        button("Restart", "Again", (-225, -70), (260, 100), [call(GM, "Restart")], color=BLUE, font=44),
        button("Menu", "Menu", (225, -70), (260, 100), menu_calls, color=ORANGE, font=44),
        sound_switches.switches("Switches", (0, -200))], box=(760, 560))
    rate = panel("RateUs", "Do you like the game?", [
        spoken(label("Ask", "Ask a grown-up to rate it!", (0, 50), (700, 80), 36, INK)),
        gated(button("Rate", "Rate", (0, -50), (300, 100), [call(GM, "OpenLink", RATE_LINK),
                                                            call("/Canvas/RateUs", "SetActive", False)],
                     color=GREEN, font=48), "/Canvas/RateUs/Box/Rate"),
        button("Later", "Later", (-170, -170), (260, 90), [call(GM, "CloseRateUs"),
                                                            call("/Canvas/RateUs", "SetActive", False)],
               color=BLUE, font=40),
        button("No", "No", (170, -170), (260, 90), [call(GM, "RateUSNoButton"),
                                                     call("/Canvas/RateUs", "SetActive", False)],
               color=RED, font=40)], box=(780, 500))
    complete = panel("Complete", "Well done!", [
        node("Stars", (0, 40), (300, 100), [], [
            node("Star%d" % i, (-110 + 110 * i, 0), (90, 90), [image("Star", raycast=False)]) for i in range(3)]),
        button("Next", "Next", (0, -80), (320, 110), [call(GM, "Nextlevel")], color=GREEN, font=52),
        # Wide apart: the idle hand under Next's word hangs between them.
        button("Restart", "Again", (-215, -200), (240, 90), [call(GM, "Restart")], color=BLUE, font=40),
        button("Menu", "Menu", (215, -200), (240, 90), menu_calls, color=ORANGE, font=40)], box=(760, 560),
        read_aloud=True)
    complete["components"].append({"type": "AudioSource", "clip": "LevelCompleteJingle", "playOnAwake": False})
    failed = panel("Failed", "Oh no! Try again?", [
        node("Picture", (0, 30), (120, 120), [image("Star", "#b0bec5ff", raycast=False)]),
        button("Restart", "Again", (-170, -120), (280, 110), [call(GM, "Restart")], color=GREEN, font=48),
        button("Menu", "Menu", (170, -120), (280, 110), menu_calls, color=ORANGE, font=48)], box=(760, 460),
        read_aloud=True)
    failed["components"].append({"type": "AudioSource", "clip": "LevelFailedJingle", "playOnAwake": False})
    ad_timer = ad_countdown()
    loading = node("Loading", (0, 0), (1280, 720), [image("Fade", "#7a5cc4f0")], [
        label("Text", "Loading...", (0, 0), (600, 120), 60, WHITE)], active=False)
    # Off once the image's 3-s fade has run out, not while it still shows.
    fade = node("Fade", (0, 0), (1280, 720), [image("WhiteRect", "#fff4e0ff", raycast=False),
                                              {"type": "ImageFade", "image": "/Canvas/Fade#Image",
                                               "waitBeforeFade": 0.3, "fadeTime": IMAGE_FADE_SECONDS}],
                active=False)
    pause_button = button("PauseButton", "II", (560, 250), (110, 110), [call(GM, "PauseGame")], color=BLUE,
                          font=52)
    # The guide over the stick, under everything that covers the world.
    covers = ["/Canvas/" + n for n in ("Objective", "Fade", "Pause", "RateUs", "Complete", "Failed", "AdTimer",
                                       "Loading", "ParentalGate")] + ["/Canvas/Talks/" + lv.talk["name"]
                                                                       for lv in levels]
    way = [guidance.guide("/Canvas", STICK, DOCTOR, covers)] + guidance.objective_button(
        "/Canvas", "/Canvas/Objective/Box/Text#Text", "/Canvas/Message")
    keep_apart(timer, [lv.talk for lv in levels])
    keep_apart(joystick(), [lv.talk for lv in levels])
    # The controls that stay up through a talk: a finger meant for Skip
    # must not pause the level.
    for control in [pause_button] + way[1:2]:
        keep_apart(control, [lv.talk for lv in levels], gap=TAP_GAP)
    # The panels sit directly on the canvas, under the pause button. The
    # fade veils the world only: a panel that opens as it starts shows clearly.
    return back_keys.hud([fade, joystick()] + way + extra_hud + module_objs + [
        pause_button, slider, timer, message_box(),
        node("Talks", (0, 0), (1280, 720), [], [lv.talk for lv in levels]),
        node("HandBacks", (0, 0), (10, 10), [], hand_backs),
        objective_panel([n for lv in levels for n in lv.then_nodes]), pause, rate, complete, failed, ad_timer, loading, gate_panel()])


def canvas_rects(obj, at=(0, 0), scale=1.0, portrait_scale=1.0):
    """The canvas rectangles (x0, y0, x1, y1) of an object and its children
    that show something (a text or an image), a portrait (its ring) grown by
    `portrait_scale`, for a layout check."""
    pos = (at[0] + obj["position"][0] * scale, at[1] + obj["position"][1] * scale)
    comps = obj.get("components", [])
    ring = any(c["type"] == "Image" and c.get("sprite") == "Ring" for c in comps)
    scale *= obj.get("scale", [1])[0] * (portrait_scale if ring else 1.0)
    size = next(c["size"] for c in comps if c["type"] == "RectTransform")
    if any(c["type"] in ("Text", "Image") for c in comps):
        w, h = size[0] * scale / 2, size[1] * scale / 2
        yield obj["name"], (pos[0] - w, pos[1] - h, pos[0] + w, pos[1] + h)
    for child in obj.get("children", []):
        yield from canvas_rects(child, pos, scale, portrait_scale)


# Between two things a finger taps: apart by at least this many canvas pixels.
TAP_GAP = 20


def keep_apart(hud_obj, others, gap=0):
    """Stops the generator when a HUD object would cover a talk's names,
    faces, bubbles or buttons (or the reverse), or come closer to them than
    `gap`: the timer runs through level 5's talk, the pause button stays up
    over every talk. A speaking portrait grows by a tenth (the two-speaker
    panel)."""
    mine = list(canvas_rects(hud_obj))
    for other in others:
        for name, (a0, b0, a1, b1) in canvas_rects(other, portrait_scale=1.1):
            for own, (x0, y0, x1, y1) in mine:
                if a0 < x1 + gap and x0 - gap < a1 and b0 < y1 + gap and y0 - gap < b1:
                    raise SystemExit("%s covers %s/%s%s" % (own, other["name"], name,
                                                            " or is closer than %d px" % gap if gap else ""))


# ---------------------------------------------------------------- conversations

# The talks' row: the portraits' names clear the timer bar under them (level
# 5 runs its clock through the talk), with the test banner's strip showing.
TALK_Y = -160
# Across: the left portrait clear of the stick's ring (its right edge at
# -350), the bubble between the portraits, each ring grown by a tenth while
# it speaks still a few pixels off its neighbours.
PIC_X = (-248, 425)
BUBBLE_X, BUBBLE_W = 90, 490
# Next under the pause button, high enough that its idle hand, hanging
# below the word, stays off the right portrait; Skip, the lesser button,
# in the top row left of the pause button (a tap gap from both).
NEXT_AT, SKIP_AT = (460, 100), (380, 250)


def portrait(name, who, pos):
    """A round portrait of the character (its face in its model's colours,
    tools/portraits.py) in a white ring, its name under it. The ring is the
    talk's own image: the two-speaker panel tints it (white speaking, grey
    listening), the face keeps its colours."""
    return node(name, pos, (150, 150), [image("Ring", WHITE, raycast=False)], [
        node("Backdrop", (0, 0), (140, 140), [image("Circle", portraits.backdrop(who), raycast=False)]),
        node("Face", (0, 0), (150, 150), [], portraits.face(node, who)),
        label("Name", who, (0, -95), (180, 40), 30, INK)])


def talk(level, lady, guard, lines, on_complete):
    """A member conversation: `lady` and `guard` are who sits in the two
    speaker slots (any character's portrait in either); `lines` alternate,
    starting with the Lady slot."""
    base = "/Canvas/Talks/%s" % level
    members = []
    for slot, who, side in (("Lady", lady, -1), ("Guard", guard, 1)):
        mine = lines[0::2] if slot == "Lady" else lines[1::2]
        other = "Guard" if slot == "Lady" else "Lady"
        members.append({"member_Name": slot, "member_Image": "%s/Panel/%sPic#Image" % (base, slot),
                        "member_Image_Sprite": "Ring",
                        "member_Text_Image": "%s/Panel/%sBubble" % (base, slot),
                        "member_Text_Box": "%s/Panel/%sBubble/Text#Text" % (base, slot),
                        "member_Dialogues": [{"conversationMembersEnum": other, "member_Dialogue_Text": t}
                                             for t in mine]})

    # The speaker's portrait beside one bubble above the timer bar, clear
    # of the stick (bottom left) and of Next and Skip (right).
    def side(slot, who, x):
        return [portrait(slot + "Pic", who, (PIC_X[0] if x < 0 else PIC_X[1], TALK_Y)),
                node(slot + "Bubble", (BUBBLE_X, TALK_Y), (BUBBLE_W, 150),
                     [image("RoundedPanel", "#ffffffee", raycast=False)],
                     [spoken(label("Text", "", (0, 0), (BUBBLE_W - 36, 130), 40, INK))])]
    return node(level, (0, 0), (1280, 720), [
        {"type": "DialogueManager", "ConversationUI": base + "/Panel", "Next_Button": base + "/Panel/Next#Button",
         "Skip_Button": base + "/Panel/Skip#Button", "OnCompleteEvent": on_complete,
         "conversation_Members_List": members}], [
        node("Panel", (0, 0), (1280, 720), [], side("Lady", lady, -1) + side("Guard", guard, 1) + [
            button("Next", "Next", NEXT_AT, (220, 100), [], color=GREEN, font=44),
            button("Skip", "Skip", SKIP_AT, (180, 90), [], color=ORANGE, font=36)], active=False)],
        active=False)


def choice_talk(level, first, second, on_complete):
    """The two-speaker panel with its two choice buttons: "Ask more" hears
    the next line, "Help now" ends the talk. The panel keeps its buttons
    back for a second while a speaker takes the turn, its line still blank;
    the bubble shows with the buttons, so no empty box stands there."""
    base = "/Canvas/Talks/%s" % level
    ask = button("Ask", "Ask more", (-170, 20), (280, 100), [call(base + "/Ask#btnmanage", "NextDialoge")],
                 color=BLUE, font=40)
    ask["components"].append({"type": "OnEvent", "onEnable": [call(base + "/Bubble", "SetActive", True)],
                              "onDisable": [call(base + "/Bubble", "SetActive", False)]})
    return node(level, (0, 0), (1280, 720), [
        {"type": "DialogeManage",
         "player1": {"PlayerIcon": base + "/Player1#Image", "Dialoges": first},
         "player2": {"PlayerIcon": base + "/Player2#Image", "Dialoges": second},
         "textField": base + "/Bubble/Text#Text", "normalColor": "#ffffffff", "darkColor": "#8a8a8aff",
         "TalkScale": [1.1, 1.1, 1], "ListenScale": [0.9, 0.9, 1],
         "Nextbtn": base + "/Ask", "skipbtn": base + "/Help", "OnComplete": on_complete}], [
        portrait("Player1", "Doctor", (PIC_X[0], TALK_Y)),
        portrait("Player2", "Ben", (PIC_X[1], TALK_Y)),
        node("Bubble", (BUBBLE_X, TALK_Y), (BUBBLE_W, 150), [image("RoundedPanel", "#ffffffee", raycast=False)],
             [spoken(label("Text", "", (0, 0), (BUBBLE_W - 36, 130), 40, INK))], active=False),
        ask,
        button("Help", "Help now", (170, 20), (280, 100), [call(base + "/Help#btnmanage", "Skip")],
               color=GREEN, font=40)], active=False)


def with_relay(obj):
    obj["components"].append({"type": "btnmanage"})
    return obj


# ---------------------------------------------------------------- levels

def at(anchor, dy=0.0):
    p = A[anchor]
    return [p[0], p[1] + dy, p[2]]


def has(obj, ctype):
    return any(c["type"] == ctype for c in obj.get("components", []))


def patient(kind, name, anchor, follows=False, yaw=0):
    """A child of the level: stands at the anchor, and when `follows` is set
    walks after the doctor once the level switches its follower on."""
    if follows and "follow" in inspect.signature(school_world.character).parameters:
        c = school_world.character(kind, name, at(anchor), yaw, follow=DOCTOR, following=False)
    else:
        c = school_world.character(kind, name, at(anchor), yaw)
    c.setdefault("components", [])
    if follows and not has(c, "FollowTarget"):
        c["components"].append({"type": "NavMeshAgent", "speed": 3, "stoppingDistance": 1.3})
        c["components"].append({"type": "FollowTarget", "player": DOCTOR, "enabled": False})
    return c


def spot(name, anchor, yaw=0):
    return {"name": name, "position": at(anchor), "rotation": [0, yaw, 0]}


def teacher_at_playground(lv):
    """The teacher comes out to the playground with its child: staged at the
    level's start on a spot in front of where the doctor stands there.
    Returns her path once staged."""
    lv.children += [in_view_spot("TeacherSpot", "playground", (-1.4, 2.2)),
                    stage("TeacherOut", "/Teacher", lv.path + "/TeacherSpot", {})]
    lv.on_start([call(lv.path + "/TeacherOut#SetAnimationParentAndPosition", "UpdatePositionAndAnimation")])
    return lv.path + "/TeacherSpot/Teacher"


def talk_zone(lv, name, anchor):
    """The zone where the level's talk opens, in view of who talks (the
    level's start objective arms it; a doctor already standing in it sets it
    off at once)."""
    return zone(lv.path, name, anchor, active=False, canUpdatePosition=False, enableFadeImage=False,
                enableObjective=False, canInvokeEvent=True, eventToInvoke=talk_in_view(lv.name + "Talk"))


def in_view_spot(name, anchor, offset):
    """A spot `offset` (x, z metres) from where the doctor stands at
    `anchor`, in front of the camera, facing the doctor: where someone who
    talks to the doctor there stands to be seen."""
    p = at(anchor)
    dx, dz = offset
    return {"name": name, "position": [p[0] + dx, p[1], p[2] + dz],
            "rotation": [0, round(math.degrees(math.atan2(-dx, -dz)), 1), 0]}


def zone(level_path, name, anchor, size=(3.5, 2, 3.5), active=True, **info):
    """A step zone the doctor walks into, with a glowing ring on the floor
    that shows a child where to go; the ring goes out when the zone fires."""
    path = "%s/%s" % (level_path, name)
    li = {"type": "LevelInfo", "triggerObjectName": "Doctor"}
    li.update(info)
    li["objectsToDisable"] = li.get("objectsToDisable", []) + [path + "/Marker"]
    ring = guidance.beacon(path, size)
    return {"name": name, "active": active, "position": at(anchor, 1), "components": [
        {"type": "BoxCollider", "size": list(size), "isTrigger": True}, li], "children": [ring]}


def staging_spot(lv, key, anchor, yaw=0):
    """Where staging puts a character: the world's own spot (facing the
    right way, kept apart from the props levels switch off), else a spot of
    the level at the anchor."""
    spots = getattr(school_world, "STAGING", {})
    if key in spots:
        return spots[key]
    name = key.capitalize() + "Spot"
    lv.children.append(spot(name, anchor, yaw))
    return lv.path + "/" + name


def stage(name, who_path, where_path, who_obj, flag=None):
    """Staging: the patient becomes a child of the spot, exactly on it, and
    takes the pose `flag` (a boolean of its animator) when it has one."""
    s = {"type": "SetAnimationParentAndPosition", "objectToAnimate": who_path, "newPosition": where_path,
         "setAnimation": False}
    if flag and has(who_obj, "Animator"):
        s.update({"setAnimation": True, "animator": who_path + "#Animator", "animationString": flag,
                  "EnableAnimation": True})
    return {"name": name, "components": [s]}


def pose(path, obj, flag, on=True):
    if not has(obj, "Animator"):
        return []
    return [call(path + "#Animator", "SetBoolTrue" if on else "SetBoolFalse", flag)]


def happy(path, obj, was=None):
    """The patient cheers once its examination is over (out of the pose it
    was in)."""
    return (pose(path, obj, was, False) if was else []) + pose(path, obj, "Happy")


def follow(path, on):
    return [call(path + "#NavMeshAgent", "SetEnabled", on), call(path + "#FollowTarget", "SetEnabled", on)]


def show_objective(text, then=()):
    """The objective panel with `text`; `then` (from Level.after_objective)
    waits for it to close."""
    return [call(GM, "SetObjectiveText", text), call("/Canvas/Objective", "SetActive", True)] + list(then)


STICK = "/Canvas/Stick"


def open_exam(role):
    # The stick goes while a panel is open: it would claim the presses in
    # its corner before the panel sees them.
    return [call(STICK, "SetActive", False), call(MODULES, "EnableModule", exam_kind(role))]


def events(**by_role):
    """The level script's custom events, one per examination; a hand-back
    gives the stick back first (a next examination may take it again)."""
    ev = [[] for _ in EXAMS]
    for role, calls in by_role.items():
        ev[SLOT[role]] = [call(STICK, "SetActive", True)] + calls
    return ev


class Level:
    """One level root and what its scenario does, written side by side."""

    def __init__(self, index, name, objective, info, goal, done, spawn):
        self.index, self.name = index, name
        self.path = "/Levels/" + name
        self.objective, self.info, self.goal, self.done = objective, info, goal, done
        self.spawn = spawn
        self.children = [dict(spot("Spawn", spawn), rotation=[0, 0, 0]),
                         {"name": "Start", "components": [
                             {"type": "LevelStart", "StartEvnt": [call(GM, "SetPlayerPosition")]}]}]
        self.script = {}
        self.talk = None
        self.steps = []  # scenario lines after the start objective is confirmed
        self.then_nodes = []  # steps that wait for the objective panel to close
        self.on_success = {}  # role: calls the moment that examination succeeds

    def after_objective(self, name, calls):
        """Calls that run once, when the child closes the objective shown
        with them (or the next one, when none is open yet): a talk, a zone
        or a panel never comes up under an objective. Returns the calls that
        set it up; the step is an object under the objective panel that
        hears the panel go and then switches itself off."""
        path = "/Canvas/Objective/%s%s" % (self.name, name)
        self.then_nodes.append(node(self.name + name, (0, 0), (10, 10), [
            {"type": "OnEvent", "onDisable": list(calls) + [call(path, "SetActive", False)]}], active=False))
        return [call(path, "SetActive", True)]

    def open_talk_after_objective(self):
        """The level's talk comes up once its start objective is read."""
        return self.after_objective("Talk", [call("/Canvas/Talks/" + self.talk["name"], "SetActive", True)])

    def arm_after_objective(self, *zones):
        """The zones the objective names are armed once it is read."""
        return self.after_objective("Arm" + "".join(zones),
                                    [call("%s/%s" % (self.path, z), "SetActive", True) for z in zones])

    def on_start(self, calls):
        """More calls for the level's first frame (after the doctor is placed)."""
        self.children[1]["components"][0]["StartEvnt"] += calls

    def root(self):
        comp = {"type": "Mission", "infoMessageText": self.info, "levelObjectiveText": self.goal,
                "levelCompleteNotificationText": self.done}
        comp.update(self.script)
        return {"name": self.name, "active": False, "components": [comp] + level_patient(self.name),
                "children": self.children}


# The child each level is about, as the scale and the patient report show
# it (the shared panels' own defaults are an adult's): name, gender, age,
# kilograms, centimetres, blood pressure (high, low: a child's, not the
# stored adult reading).
PATIENTS = {
    "Level1": ("Mia", "Female", 6, 21, 116, (98, 60)),
    "Level2": ("Ben", "Male", 5, 19, 110, (96, 58)),
    "Level3": ("Leo", "Male", 7, 23, 122, (102, 64)),
    "Level4": ("Zoe", "Female", 6, 20, 115, (100, 62)),
    "Level5": ("Max", "Male", 7, 24, 124, (104, 66)),
}


def level_patient(level_name):
    """The level root's LevelPatient, which gives the shared scale and report
    its child when the level is the one played."""
    if level_name not in PATIENTS:
        return []
    name, gender, age, kg, cm, (high, low) = PATIENTS[level_name]
    return [{"type": "LevelPatient", "patientName": name, "gender": gender, "age": age, "weightKg": kg,
             "heightCm": cm, "bloodPressureHigh": high, "bloodPressureLow": low, "weightMachine": root_path("weigh") + "/Panel/Scale#WeightMachine",
             "report": root_path("report") + "/Panel/Report#ReportManager"}]


def patient_shown(level_name, role):
    """Scenario lines that check the open panel shows the level's child."""
    name, gender, age, kg, cm, (high, low) = PATIENTS[level_name]
    if role == "weigh":
        return ["expect text %s/Panel/Display/Value \" %g KG\"" % (root_path("weigh"), kg)]
    rep = root_path("report") + "/Panel/Report/"
    return ["expect text %snameText \"%s\"" % (rep, name), "expect text %sageText \"%d\"" % (rep, age),
            "expect text %sGenderChoice/Caption \"%s\"" % (rep, gender),
            "expect text %sweightText \"%g KG\"" % (rep, kg), "expect text %sheightText \"%g CM\"" % (rep, cm),
            "expect text %sbloodPressureText \"H: %d L: %d\"" % (rep, high, low)]


def point(p):
    """A waypoint: an anchor's name, or (x_anchor, z_anchor) for the point
    with the first anchor's x and the second's z (a corridor's line at a
    door's height); None when the world has no such anchors."""
    if isinstance(p, tuple):
        if p[0] in A and p[1] in A:
            return [A[p[0]][0], 0, A[p[1]][2]]
        return None
    return A.get(p)


# The ways through the school, door by door; points the world does not
# have are left out, so a simpler world walks straighter.
INSIDE = "entrance"
ROUTES = {
    ("gate", "classroom"): ["gate", INSIDE, "corridor", ("corridor", "classroom_door"), "classroom_door",
                            "classroom"],
    ("classroom", "sickbay"): ["classroom", "classroom_door", ("corridor", "classroom_door"),
                               ("corridor", "sickbay_entry"), "sickbay_entry", "sickbay_door", "sickbay"],
    ("corridor", "sickbay"): ["corridor", ("corridor", "sickbay_entry"), "sickbay_entry", "sickbay_door",
                              "sickbay"],
    ("playground", "sickbay"): ["playground", (INSIDE, "playground"), INSIDE, "corridor",
                                ("corridor", "sickbay_entry"), "sickbay_entry", "sickbay_door", "sickbay"],
    ("corridor", "playground"): ["corridor", INSIDE, (INSIDE, "playground"), "playground"],
    ("sickbay", "bed"): ["sickbay", "bed"],
}


def run_speed():
    doc = school_world.doctor("Doctor", [0, 0, 0], CAMERA)
    cc = next(c for c in doc["components"] if c["type"] == "CharacterController")
    return cc.get("runSpeed", 4.5)  # the controller's default


def walk(frm, to):
    """Scenario lines that walk the doctor from one place to another by the
    stick's axes, as a child pushes it: a full push toward each waypoint in
    turn (the stick is read relative to the camera's heading), then let go."""
    cam = school_world.follow_camera("Main Camera", DOCTOR)
    yaw = math.radians(cam.get("rotation", [0, 0, 0])[1])
    points = [q for q in (point(p) for p in ROUTES[(frm, to)]) if q is not None]
    lines = ["# walk from %s to %s" % (frm, to)]
    for a, b in zip(points, points[1:]):
        dx, dz = b[0] - a[0], b[2] - a[2]
        d = math.hypot(dx, dz)
        if d < 1e-6:
            continue
        # World direction into the camera's frame (x right, y forward).
        h = dx * math.cos(yaw) - dz * math.sin(yaw)
        v = dx * math.sin(yaw) + dz * math.cos(yaw)
        lines += ["axis Horizontal %.4f" % (h / d), "axis Vertical %.4f" % (v / d),
                  "wait %.2f" % (d / run_speed()), "axis Horizontal 0", "axis Vertical 0", "wait 0.4"]
    return lines


def sick_bay_arrival(lv, patient_path, spot, exam, extra=()):
    """The zone at the sick bay's door: the patient stops following, is
    staged on `spot` (a stage child of the level) and the examination opens."""
    return zone(lv.path, "SickBay", "sickbay", active=False, enableObjective=False,
                updatePosition=lv.path + "/" + spot + "#SetAnimationParentAndPosition",
                canInvokeEvent=True, eventToInvoke=follow(patient_path, False) + list(extra) + open_exam(exam))


def level_check_up():
    lv = Level(0, "Level1", "Morning check-up!", "A new school day!",
               "Walk to the classroom", "Mia is fine!", "gate")
    mia = patient("Child", "Mia", "desk_child", follows=True)
    mp = lv.path + "/Mia"
    lv.children += [
        mia,
        stage("OnScale", mp, staging_spot(lv, "scale", "scale", 180), mia),
        # The teacher talks where the child sees her: in the classroom, by
        # her board, not from the gate. The doctor stands still for the talk.
        zone(lv.path, "Classroom", "classroom", active=False, canUpdatePosition=False, enableFadeImage=False,
             enableObjective=False, canInvokeEvent=True, eventToInvoke=talk_in_view("Level1Talk")),
        sick_bay_arrival(lv, mp, "OnScale", "weigh"),
    ]
    lv.talk = talk("Level1Talk", "Teacher", "Doctor",
                   ["Good morning, doctor!", "Good morning!", "Mia needs a check-up."],
                   [call(STICK, "SetActive", True)] + follow(mp, True) +
                   show_objective("Take Mia to the sick bay", lv.arm_after_objective("SickBay")))
    lv.script = {
        "eventOnLevelStart": lv.arm_after_objective("Classroom"),
        "customEvents": events(
            weigh=happy(mp, mia) + show_objective("Now write Mia's report",
                                                  lv.after_objective("Report", open_exam("report"))),
            report=[call(lv.path + "#Mission", "MissionComplete")])}
    lv.steps = (["click /Canvas/Objective/Box/Ok", ARMED] + walk("gate", "classroom") +
                talk_through(lv.talk, 3, "gameplay_level1_talk", heard_slot="Lady", opened=["Teacher"]) +
                ["expect text /Canvas/Objective/Box/Text \"Take Mia to the sick bay\"",
                 "click /Canvas/Objective/Box/Ok"] +
                walk("classroom", "sickbay") + ["expect active %s true" % root_path("weigh")] + fade_runs_out() +
                finish_exam("weigh") + patient_shown(lv.name, "weigh") +
                ["wait 0.2", "expect text /Canvas/Objective/Box/Text \"Now write Mia's report\"",
                 "click /Canvas/Objective/Box/Ok", "expect active %s true" % root_path("report")] +
                patient_shown(lv.name, "report") + ["shot gameplay_level1_report"] + finish_exam("report"))
    lv.steps = button_pictures.objective_checks(lv.steps)
    return lv


def level_tummy():
    lv = Level(1, "Level2", "Ben has a tummy ache", "Ben does not feel well.",
               "Talk to Ben", "Ben feels better!", "classroom")
    ben = patient("Child2", "Ben", "desk_child", follows=True)
    # Ben comes up to the doctor, in front of the camera, to be talked to:
    # at his desk he would stand behind it, off the screen.
    ben.update({k: v for k, v in in_view_spot("Ben", "classroom", (1.3, 2.7)).items() if k != "name"})
    bp = lv.path + "/Ben"
    talk_path = "/Canvas/Talks/Level2Talk"
    lv.children += [
        ben,
        stage("OnChair", bp, staging_spot(lv, "chair", "chair", 180), ben, "Sit"),
        sick_bay_arrival(lv, bp, "OnChair", "blood", [call(GM, "EnableChair")]),
        talk_zone(lv, "Classroom", "classroom"),
    ]
    lv.talk = choice_talk("Level2Talk", ["Hello Ben. What is wrong?", "Let's test your blood."],
                          ["My tummy hurts.", "OK, doctor!"],
                          [call(talk_path, "SetActive", False), call(STICK, "SetActive", True)] + follow(bp, True) +
                          show_objective("Take Ben to the sick bay", lv.arm_after_objective("SickBay")))
    for b in lv.talk["children"]:
        if b["name"] in ("Ask", "Help"):
            with_relay(b)
    lv.script = {
        "eventOnLevelStart": lv.arm_after_objective("Classroom"),
        "customEvents": events(
            blood=happy(bp, ben, "Sit") + show_objective("Now write Ben's report",
                                                         lv.after_objective("Report", open_exam("report"))),
            report=[call(lv.path + "#Mission", "MissionComplete")])}
    lv.steps = ["click /Canvas/Objective/Box/Ok", ARMED, "wait 0.1",
                # The message's speaker went with its box; the bubble waits for its line.
                "expect active /Canvas/Message/SpeakerButton false", "expect active %s/Bubble false" % talk_path,
                "expect seen %s true" % bp, "expect active %s false" % STICK,
                "wait 1", "expect active %s/Bubble true" % talk_path, "shot gameplay_level2_talk",
                "expect text %s/Bubble/Text \"Hello Ben. What is wrong?\"" % talk_path,
                "click %s/Ask" % talk_path, "wait 1.1",
                "expect text %s/Bubble/Text \"My tummy hurts.\"" % talk_path, "shot gameplay_level2_talk_reply",
                "click %s/Help" % talk_path, "expect active %s false" % talk_path,
                "click /Canvas/Objective/Box/Ok"] + \
        walk("classroom", "sickbay") + \
        ["expect active %s true" % root_path("blood")] + finish_exam("blood") + \
        ["wait 0.2", "expect text /Canvas/Objective/Box/Text \"Now write Ben's report\"",
         "click /Canvas/Objective/Box/Ok", "expect active %s true" % root_path("report")] + \
        patient_shown(lv.name, "report") + ["shot gameplay_level2_report"] + finish_exam("report")
    lv.steps = button_pictures.choice_checks(lv.steps, talk_path)
    return lv


def level_dizzy():
    lv = Level(2, "Level3", "Dizzy at sport", "Leo feels dizzy.",
               "Help Leo", "Leo can play again!", "playground")
    leo = patient("Child", "Leo", "playground_child" if "playground_child" in A else "playground", follows=True)
    lp = lv.path + "/Leo"
    lv.children += [
        leo,
        stage("OnChair", lp, staging_spot(lv, "chair", "chair", 180), leo, "Sit"),
        stage("OnBed", lp, staging_spot(lv, "bed", "bed", 180), leo, "Lie"),
        sick_bay_arrival(lv, lp, "OnChair", "pressure", [call(GM, "EnableChair")]),
        zone(lv.path, "Bed", "bed", size=(2.5, 2, 2.5), active=False, enableObjective=False, canUpdatePosition=False,
             enableFadeImage=False, canInvokeEvent=True,
             eventToInvoke=happy(lp, leo, "Lie") + [call(lv.path + "#Mission", "MissionComplete")]),
    ]
    # The teacher came out with Leo and talks to the doctor where she is
    # seen, beside him: not from her classroom, nor after the doctor walked off.
    teacher = teacher_at_playground(lv)
    lv.children.append(talk_zone(lv, "Playground", "playground"))
    lv.talk = talk("Level3Talk", "Teacher", "Doctor",
                   ["Doctor! Leo feels dizzy.", "I will help him.", "Thank you!"],
                   [call(STICK, "SetActive", True)] + follow(lp, True) +
                   show_objective("Take Leo to the sick bay", lv.arm_after_objective("SickBay")))
    lv.script = {
        "eventOnLevelStart": lv.arm_after_objective("Playground"),
        "customEvents": events(pressure=pose(lp, leo, "Sit", False) +
                               [call(lv.path + "/OnBed#SetAnimationParentAndPosition",
                                     "UpdatePositionAndAnimation")] +
                               show_objective("Let Leo rest on the bed", lv.arm_after_objective("Bed")))}
    lv.steps = (["click /Canvas/Objective/Box/Ok", ARMED, "wait 0.2"] +
                talk_through(lv.talk, 3, "gameplay_level3_talk", opened=[teacher]) +
                ["click /Canvas/Objective/Box/Ok"] + walk("playground", "sickbay") + ["expect active %s true" % root_path("pressure")] + finish_exam("pressure") +
                ["wait 0.2", "expect text /Canvas/Objective/Box/Text \"Let Leo rest on the bed\"",
                 "click /Canvas/Objective/Box/Ok", "expect active %s true" % STICK] + walk("sickbay", "bed"))
    return lv


def level_fall():
    lv = Level(3, "Level4", "Zoe fell down", "Zoe is in the playground.",
               "Find Zoe in the playground", "Zoe's bump is fine!", "corridor")
    zoe = patient("Child2", "Zoe", "playground_child" if "playground_child" in A else "playground", follows=True)
    zp = lv.path + "/Zoe"
    lv.children += [
        zoe,
        stage("AtXray", zp, staging_spot(lv, "xray", "xray", 90), zoe),
        sick_bay_arrival(lv, zp, "AtXray", "xray", [call(GM, "EnableStature")]),
    ]
    # The teacher waits with Zoe and talks where the doctor finds them.
    teacher = teacher_at_playground(lv)
    lv.children.append(talk_zone(lv, "Playground", "playground"))
    lv.talk = talk("Level4Talk", "Teacher", "Doctor",
                   ["Zoe fell in the playground!", "Is she hurt?", "She has a bump."],
                   [call(STICK, "SetActive", True)] + follow(zp, True) +
                   show_objective("Take Zoe to the X-ray", lv.arm_after_objective("SickBay")))
    lv.script = {
        "eventOnLevelStart": lv.arm_after_objective("Playground"),
        "customEvents": events(xray=happy(zp, zoe) + [call(lv.path + "#Mission", "MissionComplete")])}
    lv.steps = (["click /Canvas/Objective/Box/Ok", ARMED] + walk("corridor", "playground") +
                ["expect active /Canvas/Talks/Level4Talk/Panel true", "expect active %s false" % STICK,
                 "expect seen %s true" % teacher, "shot gameplay_level4_talk",
                 "click /Canvas/Talks/Level4Talk/Panel/Skip", "expect active /Canvas/Talks/Level4Talk false",
                 "expect text /Canvas/Objective/Box/Text \"Take Zoe to the X-ray\"", "click /Canvas/Objective/Box/Ok"] +
                walk("playground", "sickbay") + ["expect active %s true" % root_path("xray")] + finish_exam("xray"))
    return lv


EMERGENCY_SECONDS = 45


def level_emergency():
    lv = Level(4, "Level5", "Emergency! Be quick!", "Hurry, doctor!",
               "Run to the sick bay", "You saved Max!", "corridor")
    # Collapsed on the sick bay's floor.
    # Beside where the doctor runs to, so the doctor never stands in him.
    mx = patient("Child3" if "Child3" in getattr(school_world, "CHARACTER_KINDS", []) else "Child", "Max",
                 "fallen" if "fallen" in A else "sickbay", yaw=-90 if "fallen" in A else 90)
    mp = lv.path + "/Max"
    lv.on_start(pose(mp, mx, "Fall"))
    lv.children += [
        mx,
        {"name": "Clock", "components": [{"type": "timming", "TimeSlider": "/Canvas/TimerBar#Slider",
                                          "count": EMERGENCY_SECONDS}]},
        # No fade: nobody is staged here, and the heart must be seen at once.
        zone(lv.path, "SickBay", "sickbay", active=False, enableObjective=False, canUpdatePosition=False,
             enableFadeImage=False, canInvokeEvent=True, eventToInvoke=[call(GM, "EnableDefib")] + open_exam("heart")),
    ]
    lv.talk = talk("Level5Talk", "Nurse", "Doctor", ["Help! Max fell over!", "I am coming!"],
                   [call(lv.path + "/SickBay", "SetActive", True)])
    stop_clock = [call(lv.path + "/Clock", "SetActive", False), call("/Canvas/TimerBar", "SetActive", False)]
    # A rescue is a win: the clock stops with the shock, not seconds later
    # with the level's completion.
    lv.on_success["heart"] = stop_clock
    lv.script = {
        "eventOnLevelStart": lv.open_talk_after_objective() + [call("/Canvas/TimerBar", "SetActive", True)],
        # A won level must not fail while the completion delay and the ad
        # countdown run: the clock stops with the win.
        "eventOnLevelComplete": stop_clock,
        "customEvents": events(heart=happy(mp, mx, "Fall") + [call(lv.path + "#Mission", "MissionComplete")])}
    lv.steps = (talk_through(lv.talk, 2, "gameplay_level5_talk", seen=["/Nurse"]) + walk("corridor", "sickbay") +
                ["expect active %s true" % root_path("heart")] + finish_exam("heart") +
                ["frames 2", "expect active %s/Clock false" % lv.path])
    return lv


def heard(label_path, after=0.3):
    """Lines that check a spoken label's voice has played for `after` s."""
    return ["wait %g" % after, "expect field %s#AudioSource.time %g within 0.1" % (label_path, after)]


def fade_runs_out():
    """After a walk into a zone with the fade (it fires about a second
    before the walk's end): the fade image stays until its fade has run
    out, 0.3 s + 3 s after the zone, and then goes."""
    return ["# the fade runs out before it goes", "wait 1.2", "expect active /Canvas/Fade true", "wait 1.5",
            "expect active /Canvas/Fade false"]


def talk_in_view(name):
    """A zone's calls that open a talk where its speakers stand in view:
    the stick goes for the talk (a held push would walk the doctor away
    from them) and the talk's end gives it back."""
    return [call(STICK, "SetActive", False), call("/Canvas/Talks/" + name, "SetActive", True)]


# A script's note that the objective closed and the first zone is armed:
# where the guidance's checks go in a level whose talk comes at its zone.
ARMED = "# the first zone is armed"


def talk_through(t, lines, picture=None, heard_slot=None, opened=(), seen=(), still=False):
    """Next through every line of a member conversation; `heard_slot`
    (Lady or Guard): check that the first line is read aloud. A talk opens
    as the objective is closed, or was `opened` by a zone the doctor walked
    into: then those who talk to the doctor (the scene's people by name)
    must be in the camera's sight. `seen`: the paths of who talks to the
    doctor in a talk the objective opens, in sight as it opens; `still`:
    the stick went with the opening."""
    base = "/Canvas/Talks/" + t["name"]
    out = (["expect active %s/Panel true" % base, "expect active %s false" % STICK] if opened else
           ["click /Canvas/Objective/Box/Ok", "expect active %s/Panel true" % base])
    out += ["expect seen %s true" % who for who in seen] + (["expect active %s false" % STICK] if still else [])
    if opened:
        # Who speaks is in view; the first line is being read (it began in
        # the walk's last steps, inside the zone).
        out += ["expect seen %s true" % (who if who.startswith("/") else "/" + who) for who in opened]
        if heard_slot:
            out.append("expect field %s/Panel/%sBubble/Text#AudioSource.time 1.05 within 1" % (base, heard_slot))
    elif heard_slot:
        out += heard("%s/Panel/%sBubble/Text" % (base, heard_slot))
    if picture:
        out.append("shot " + picture)
    for i in range(lines):
        out.append("click %s/Panel/Next" % base)
        if picture and i == 0 and lines > 1:
            out.append("shot %s_reply" % picture)  # the other speaker's face
    out.append("expect active %s false" % base)
    return out


def expect_objective(text):
    return ["wait 3.6", "expect text /Canvas/Objective/Box/Text \"%s\"" % text, "click /Canvas/Objective/Box/Ok"]


LEVEL_BUILDERS = [level_check_up, level_tummy, level_dizzy, level_fall, level_emergency]
assert len(LEVEL_BUILDERS) == SCHOOL_LEVELS


# ---------------------------------------------------------------- the scene

def world_prop(objects, names, parent=""):
    """The path of the first object of the world with one of the names."""
    for o in objects:
        path = parent + "/" + o["name"]
        if o["name"] in names:
            return path
        found = world_prop(o.get("children", []), names, path)
        if found:
            return found
    return None


def goal_zones(levels):
    """Each level's zones with the walk of its scenario that ends there,
    for guidance.check_zones."""
    out = []
    for lv in levels:
        for line in lv.steps:
            if not line.startswith("# walk from "):
                continue
            frm, to = line[len("# walk from "):].split(" to ")
            route = [q for q in (point(p) for p in ROUTES[(frm, to)]) if q is not None]
            for z in lv.children:
                p = z.get("position", [None, None, None])
                if has(z, "LevelInfo") and [p[0], p[2]] == [A[to][0], A[to][2]]:
                    size = next(c for c in z["components"] if c["type"] == "BoxCollider")["size"]
                    out.append(("%s/%s" % (lv.name, z["name"]), p, size, route))
    return out


def scene(levels):
    world = school_world.world_objects()
    cam = school_world.follow_camera("Main Camera", DOCTOR)
    doc = school_world.doctor("Doctor", at(levels[0].spawn), CAMERA)
    staff = [school_world.character("Teacher", "Teacher", at("teacher"), 180),
             school_world.character("Nurse", "Nurse", at("nurse"), 180)]
    roots = [lv.root() for lv in levels]
    spawns = [lv.path + "/Spawn" for lv in levels]
    objectives = [lv.objective for lv in levels]
    scripts = [lv.path for lv in levels]
    extra_hud = []
    parking_fields = {}
    if has_parking_level():
        if "player" in inspect.signature(parking_level.level_root).parameters:
            street = parking_level.level_root(PARKING_ROOT, "/Levels", "/Canvas", player=DOCTOR, other_camera=CAMERA)
        else:
            street = parking_level.level_root(PARKING_ROOT, "/Levels", "/Canvas")
        # The robot is driven, not the doctor: the walking stick goes for
        # this level (the street holds the doctor still), and the boxes fill
        # the HUD's bar.
        street.setdefault("children", []).append({"name": "SchoolHudOff", "components": [
            {"type": "LevelStart", "StartEvnt": [call("/Canvas/Stick", "SetActive", False),
                                                  call("/Canvas/Progress", "SetActive", True)]}]})
        roots.append(street)
        scripts.append("/Levels/" + PARKING_ROOT)
        spawns.append("/Levels/%s/Spawn" % PARKING_ROOT)
        objectives.append(parking_level.objective)
        extra_hud = list(parking_level.hud_objects())
        # The street's controls and door, where the gameplay manager shows
        # and hides them, found by their names.
        for field, name, objs, parent in (
                ("controllerButtons", "DriveControls", extra_hud, "/Canvas"),
                ("incinerationButton", "IncinerationButton", extra_hud, "/Canvas"),
                ("compressionButton", "CompressionButton", extra_hud, "/Canvas"),
                ("wareHouseDoor", "WareHouseDoor", [roots[-1]], "/Levels")):
            found = world_prop(objs, [name], parent)
            if found:
                parking_fields[field] = found
    module_objs, hand_backs = module_roots(levels)
    # The camera that draws the HUD while a panel is open: the panels' own
    # (one world unit a reference pixel), else the doctor's.
    cameras = []
    module_camera = CAMERA
    if hasattr(exam_panels, "module_camera"):
        cameras.append(exam_panels.module_camera("ModuleCamera"))
        module_camera = "/ModuleCamera"
    manager = {"type": "KelvaroGameManager", "objectivePanel": "/Canvas/Objective", "pausePanel": "/Canvas/Pause",
               "levelCompletePanel": "/Canvas/Complete", "rateUsPanel": "/Canvas/RateUs",
               "levelCompleteNextButton": "/Canvas/Complete/Box/Next", "levelFailedPanel": "/Canvas/Failed",
               "fadeImage": "/Canvas/Fade", "loadingImage": "/Canvas/Loading", "adTimerPanel": "/Canvas/AdTimer",
               "adTimerText": "/Canvas/AdTimer/Text#Text", "levelObjective": "/Canvas/Objective",
               "objectiveText": "/Canvas/Objective/Box/Text#Text", "Scenes": scripts, "spawnPoints": spawns,
               "totalLevels": len(scripts) - 1, "objectives": objectives, "player": DOCTOR,
               "enableObjective": True}
    manager.update(parking_fields)
    props = []
    for field, names in (("chair", ["ExamChair", "Chair"]), ("defib", ["Defibrillator", "Defib"])):
        # The sick bay's chair and defibrillator come with the world; until
        # they do, empty stand-ins at their places take the switches.
        named = getattr(school_world, "PROPS", {}).get(field)
        found = named if named and world_prop(world, [named.rsplit("/", 1)[1]]) else world_prop(world, names)
        manager[field] = found or "/" + names[-1]
        if not found:
            props.append({"name": names[-1], "position": at(field)})
    birds = {"name": "Birds", "position": at("playground"), "components": [
        {"type": "AudioSource", "clip": "SchoolBirds", "loop": True, "playOnAwake": True, "volume": 0.5}]}
    # The world first: its render settings lead the scene.
    hud_nodes = bleed_full_screen(button_pictures.apply(hud(levels, module_objs, hand_backs, extra_hud)))
    button_pictures.check(hud_nodes)
    guidance.check_zones(goal_zones(levels), hud_nodes, cam)
    objects = world + [cam] + cameras + [
        doc, *staff, *props, sound_manager(),
        {"name": "Sounds", "components": [{"type": "SoundHandlerGameplay", "gameplayBGM": "GameplayMusic",
                                           "triggerSound": "Chime", "environmentAudioSources": ["/Sounds/Birds"]}],
         "children": [birds]},
        {"name": "Scene", "components": [{"type": "ActiveSceneManager"}]},
        {"name": "Manager", "components": [manager]},
        {"name": "Hud", "components": [
            {"type": "ObjectiveSetter", "objectivePanel": "/Canvas/Objective",
             "objectiveText": "/Canvas/Objective/Box/Text#Text"},
            {"type": "SliderAndMessageManager", "sliderFillRate": 0.2, "fillSlider": "/Canvas/Progress#Slider",
             "message": "/Canvas/Message", "messageText": "/Canvas/Message/Text#Text"}]},
        {"name": "Modules", "components": [
            {"type": "ModulesManager", "hudCanvas": "/Canvas#Canvas", "camera": module_camera + "#Camera",
             "moduleType": [root_path(role) for role, _, _ in EXAMS]}]},
        {"name": "Levels", "children": roots},
        {"name": "Canvas", "layer": 5, "position": [640, 360, 0],
         "components": [{"type": "RectTransform", "size": [1280, 720]}, {"type": "Canvas", "renderMode": "overlay"}],
         "children": hud_nodes},
    ]
    assets = []
    for a in ASSET_FILES + school_world.ASSET_FILES + exam_panels.ASSET_FILES + parking_level.ASSET_FILES + \
            sound_switches.ASSET_FILES:
        if a not in assets:
            assets.append(a)
    return {"name": "Gameplay", "assets": assets, "objects": objects}


# ---------------------------------------------------------------- scenarios

SCENARIOS = os.path.join(ROOT, "tests", "scenarios")
HEADER = "# Written by tools/gameplay_scene.py from the level's story; edit that and run it again.\n"


# Where a window draws the test ad's close button (top right): a press
# there closes the ad in a window and lands on the open panel's backdrop
# when headless, so one script plays both ways.
CLOSE_AD = "click 1214,654"


def from_menu(level_index, unlocked, paced=False):
    """Start-up with a stored consent answer, then the level's button in the
    main menu's level selection. Unless `paced`, full-screen ads are not
    paced: the scripts follow a level to its level-complete ad, whatever
    minute of the run it falls in (ads_pacing.scn plays the shipped pacing
    in full)."""
    return ([] if paced else ["load ads_unpaced.json"]) + ["prefs int TermsShown 1", "prefs int userConsent 1", "prefs int UnlockedLevels %d" % unlocked,
            "load Consent", "wait 8", "expect scene MainMenu",
            "click /Canvas/MainMenuPanel/PlayButton",
            "click /Canvas/LevelSelectionPanel/Levels/Level%d" % (level_index + 1),
            "wait 2", "expect scene Gameplay"]


def opening(lv):
    """The frozen start objective, the info message 3 s after OK and the
    objective panel with the start event 5 s later."""
    return ["expect timescale 0.0001",
            "expect text /Canvas/Objective/Box/Text \"%s\"" % lv.objective,
            "click /Canvas/Objective/Box/Ok", "expect timescale 1",
            "wait 2.9", "expect active /Canvas/Message false",
            "wait 0.2", "expect text /Canvas/Message/Text \"%s\"" % lv.info,
            "wait 4.7", "expect active /Canvas/Objective false",
            "wait 0.4", "expect active /Canvas/Objective true", "expect timescale 0",
            "expect text /Canvas/Objective/Box/Text \"%s\"" % lv.goal,
            # The talk waits for the objective: nothing lies under it.
            "expect active /Canvas/Talks/%s false" % lv.talk["name"]]


def ad_countdown():
    """The countdown before a full-screen ad. It can show over the failed
    panel, so its words sit on their own plate below that panel's box,
    clear of its picture and buttons."""
    return node("AdTimer", (0, 0), (1280, 720), [image("Fade", "#00000066")], [
        node("Plate", (0, -290), (640, 96), [image("RoundedPanel", "#3d2a6bee", raycast=False)]),
        label("Text", "", (0, -290), (620, 90), 56, WHITE)], active=False)


def ending(lv, last, ad_shown=True):
    lines = ["frames 2", "expect text /Canvas/Message/Text \"%s\"" % lv.done,
             "wait 4.8", "expect active /Canvas/Complete false", "expect active /Canvas/AdTimer false",
             "wait 0.7"]
    if lv.index >= 2:
        lines += ["expect active /Canvas/RateUs true", "expect active /Canvas/AdTimer false",
                  "click /Canvas/RateUs/Box/Later", "expect active /Canvas/RateUs false"]
    lines += ["expect active /Canvas/AdTimer true", "expect text /Canvas/AdTimer/Text \"SHOWING AD IN: 3s\"",
              "wait 1", "expect text /Canvas/AdTimer/Text \"SHOWING AD IN: 2s\"",
              "wait 1", "expect text /Canvas/AdTimer/Text \"SHOWING AD IN: 1s\"",
              "wait 1.1", "expect active /Canvas/AdTimer false",
              "expect active /Canvas/Complete true", "expect timescale 0",
              "expect active /Canvas/Complete/Box/Next %s" % ("false" if last else "true"),
              "expect pref int UnlockedLevels %d" % (lv.index + 1 if last else lv.index + 2)]
    if ad_shown:
        lines += ["expect log \"ZELT: HandleInterstitialOpened event received\"", CLOSE_AD]
    else:
        lines += ["expect log \"ZELT: full-screen ad held back: no full-screen ad in the first 60 s of play\"",
                  "expect logcount \"ZELT: HandleInterstitialOpened event received\" 0"]
    return lines


def write_scenario(name, comment, lines):
    with open(os.path.join(SCENARIOS, name), "w") as f:
        f.write(HEADER)
        for c in comment.strip().splitlines():
            f.write("# " + c.strip() + "\n")
        f.write("\n".join(lines) + "\n")


# The levels whose scripts also check the guidance: the first zone, whether
# it is off the screen when the talk ends, and the examination it opens.
# (The level's first zone, whether it is off the screen once armed, what
# opens when it fires.)
GUIDED = {0: ("Classroom", True, "/Canvas/Talks/Level1Talk/Panel"), 4: ("SickBay", False, root_path("heart"))}


def write_scenarios(levels):
    last = LEVEL_COUNT - 1
    for lv in levels:
        steps = list(lv.steps)
        # The picture of the level: after its first walk, the doctor in the
        # world with the HUD around.
        first_walk = next(i for i, line in enumerate(steps) if line.startswith("# walk"))
        steps.insert(first_walk + 4, "shot gameplay_level%d" % (lv.index + 1))
        exam_at = next(i for i, line in enumerate(steps) if line.startswith("# the examination"))
        wait_at = next(i for i in range(exam_at, len(steps)) if steps[i].startswith("wait"))
        steps.insert(wait_at + 1, "shot gameplay_level%d_exam" % (lv.index + 1))
        lines = from_menu(lv.index, lv.index + 1) + opening(lv) + steps + ending(lv, lv.index == last)
        if lv.index in GUIDED:
            zone_name, away, opens = GUIDED[lv.index]
            lines = guidance.scenario_checks(lines, lv.path, lv.talk["name"], zone_name, lv.goal, opens, away,
                                             after=ARMED if ARMED in lines else None)
        lines.insert(lines.index(CLOSE_AD) + 1, "shot gameplay_level%d_complete" % (lv.index + 1))
        if lv.index < last:
            # Next level: a fresh "Gameplay" with the following level chosen.
            nxt = levels[lv.index + 1] if lv.index + 1 < len(levels) else None
            lines += ["click /Canvas/Complete/Box/Next", "expect timescale 1",
                      "wait 0.5", "expect scene Gameplay", "expect timescale 0.0001",
                      "expect exists %s false" % lv.path]
            if nxt:
                lines += ["expect exists %s true" % nxt.path,
                          "expect text /Canvas/Objective/Box/Text \"%s\"" % nxt.objective]
        write_scenario("gameplay_level%d.scn" % (lv.index + 1),
                       "Level %d (%s) from its button in the level selection to the level-complete panel:\n"
                       "the objective, the talk, the walk, the examinations, the ad countdown." %
                       (lv.index + 1, lv.objective), lines)
    em = levels[4]
    # The timer started with the level: the start objective (almost frozen),
    # 8 s to the objective panel, then the clock runs while nobody walks.
    write_scenario("gameplay_timer_fails.scn", """
        The emergency level fails once when its clock runs out: the failed
        panel with its sound, the countdown and the video ad, never the
        level-complete panel; buttons and effects sound again afterwards.""",
                   from_menu(em.index, em.index + 1) + opening(em) + talk_through(em.talk, 2) + [
                       "wait %.1f" % (EMERGENCY_SECONDS - 8 - 1.5), "expect logcount \"Level Failed For Time Over\" 0",
                       "wait 1.5", "expect logcount \"Level Failed For Time Over\" 1",
                       "expect active /Canvas/Failed true", "shot gameplay_failed", "expect timescale 0",
                       "expect active /Canvas/AdTimer true", "wait 3.1", "expect active /Canvas/AdTimer false",
                       "expect active /Canvas/Complete false",
                       "expect logcount \"Level Failed For Time Over\" 1",
                       "expect pref int UnlockedLevels 5", CLOSE_AD,
                       "expect field /SoundManager/Efx#AudioSource.volume 0",
                       "click /Canvas/Failed/Box/Menu", "frames 2", "expect scene MainMenu",
                       "expect field /SoundManager/Efx#AudioSource.volume 1"])
    write_story_scenarios(levels)
    if has_parking_level():
        write_parking_scenario()
    first = levels[0]
    write_scenario("gameplay_back_key.scn", """
        The back key alone: OK on the start objective, then the pause panel,
        then Menu out of the level.""", back_keys.scenario(from_menu(first.index, 2), CLOSE_AD))
    write_scenario("gameplay_pause.scn", """
        Pausing stops the playground's birds and asks for the pause ad; Play
        goes on; Again and Next reload "Gameplay" with fresh managers while the
        sound manager of the menu is kept.""",
                   from_menu(first.index, 2) + [
                       "click /Canvas/Objective/Box/Ok", "wait 1",
                       "expect logcount \"ZELT: HandleInterstitialOpened event received\" 0",
                       "click /Canvas/PauseButton", "expect active /Canvas/Pause true", "expect timescale 0",
                       "expect field /Sounds/Birds#AudioSource.time 0",
                       "wait 0.5", "expect logcount \"ZELT: HandleInterstitialOpened event received\" 1", CLOSE_AD,
                       "shot gameplay_pause",
                       "click /Canvas/Pause/Box/Resume", "expect timescale 1", "expect active /Canvas/Pause false",
                       "click /Canvas/PauseButton", "click /Canvas/Pause/Box/Restart", "expect timescale 1",
                       "wait 0.5", "expect scene Gameplay",
                       "expect timescale 0.0001", "expect text /Canvas/Objective/Box/Text \"%s\"" % first.objective,
                       "expect exists /Levels/Level1 true", "expect exists /Levels/Level2 false"])


TOP_BANNER = 50  # the test banner's strip, which the HUD keeps free while it shows


def on_hud(x, y):
    """Where a point of the HUD's 1280 x 720 layout lands on the screen while
    the top banner shows: the canvas fits the rest of the screen."""
    fit = (720.0 - TOP_BANNER) / 720.0
    return "%g,%g" % (round(640 + (x - 640) * fit, 2), round((720 - TOP_BANNER) / 2 + (y - 360) * fit, 2))


def walk_seconds(lines):
    return sum(float(line.split()[1]) for line in lines if line.startswith("wait "))


def walk_first(lv, zone_name):
    """A child who walks before reading: the level's first walk during the
    lead-in to the start objective, then the story as written. The zone at
    the end of that walk is not armed yet, so nothing fires; once the story
    arms it, the doctor standing in it sets it off."""
    steps = list(lv.steps)
    at = next(i for i, line in enumerate(steps) if line.startswith("# walk"))
    end = at + 1
    while steps[end:end + 1] and steps[end].startswith("axis "):
        end += 3  # a push: two axes and its wait, then the let-go and its pause
        end += 3
    first, before, after = steps[at:end], steps[:at], steps[end:]
    lead_in = 3 + 5  # the level script's default waits to its objective
    return (from_menu(lv.index, lv.index + 1) +
            ["expect timescale 0.0001", "click /Canvas/Objective/Box/Ok", "expect timescale 1"] + first +
            ["expect active %s/%s false" % (lv.path, zone_name), "expect active /Canvas/Objective false",
             "wait %.2f" % (lead_in + 0.2 - walk_seconds(first)), "expect active /Canvas/Objective true",
             "expect text /Canvas/Objective/Box/Text \"%s\"" % lv.goal] +
            before + ["wait 0.5"] + after + ending(lv, lv.index == LEVEL_COUNT - 1))


def late_rescue(lv, left_at_shock=2.5):
    """The emergency rescued with a few seconds left on its clock: the
    shock stops the clock, so the completion that follows three seconds
    later is not overtaken by the clock's failure."""
    steps = list(lv.steps)
    at = next(i for i, line in enumerate(steps) if line.startswith("# walk"))
    exam = next(i for i, line in enumerate(steps) if line.startswith("# the examination"))
    shock = PANEL_STEPS["CPR"].index("click 960,420")
    to_shock = walk_seconds(steps[at:exam]) + walk_seconds(PANEL_STEPS["CPR"][:shock])
    dawdle = EMERGENCY_SECONDS - 8 - to_shock - left_at_shock
    return (from_menu(lv.index, lv.index + 1) + opening(lv) + steps[:at] + ["wait %.1f" % dawdle] + steps[at:] +
            ["expect logcount \"Level Failed For Time Over\" 0", "expect active /Canvas/TimerBar false"] +
            ending(lv, lv.index == LEVEL_COUNT - 1) + ["expect logcount \"Level Failed For Time Over\" 0",
                                                     "expect active /Canvas/Failed false"])


def leave_during(lv, role, button, then):
    """Pause over an open examination panel and leave by `button`: the
    panel goes with the scene and hands back nothing (no error line)."""
    steps = list(lv.steps)
    opened = steps.index("expect active %s true" % root_path(role))
    return (from_menu(lv.index, lv.index + 1) + opening(lv) + steps[:opened + 1] +
            ["wait 1", "click /Canvas/PauseButton", "wait 0.5", CLOSE_AD,  # the pause's ad first
             "click /Canvas/Pause/Box/" + button, "wait 0.5"] + then)


def write_story_scenarios(levels):
    """Plays that go against the level's own order: each ends where the
    level would have gone wrong."""
    for lv, zone_name in ((levels[3], "Playground"), (levels[4], "SickBay")):
        write_scenario("gameplay_level%d_walk_first.scn" % (lv.index + 1), """
            Level %d walked before it is read: the doctor goes to the first
            place while the level still introduces itself; no zone there is
            armed until the story asks for it, so the talk and the objective
            come first and nothing opens under them.""" % (lv.index + 1), walk_first(lv, zone_name))
    write_scenario("gameplay_level5_late_rescue.scn", """
        The emergency rescued with seconds left on its clock: the shock
        stops the clock and the level is won, never failed.""", late_rescue(levels[4]))
    first = levels[0]
    for button, then in (("Menu", ["expect scene MainMenu"]),
                         ("Restart", ["expect scene Gameplay", "expect timescale 0.0001",
                                      "expect exists %s true" % first.path])):
        write_scenario("gameplay_leave_report_%s.scn" % button.lower(), """
            Leaving level 1 by %s from the pause panel while the report and
            scanner are open: the scene's teardown closes the panel without a
            hand-back to the level, which is gone.""" % button, leave_during(first, "report", button, then))


# The engine's fixed physics step (Time.fixedDeltaTime's default).
PHYSICS_STEP = 0.02


def write_parking_scenario():
    """The street's level from its button: the same thumbs as the street's
    own script (tests/scenarios/parking.scn), in the whole Gameplay scene."""
    index = SCHOOL_LEVELS
    street = "/Levels/" + PARKING_ROOT
    lines = from_menu(index, index + 1, paced=True) + [
        "expect timescale 0.0001", "expect text /Canvas/Objective/Box/Text \"%s\"" % parking_level.objective,
        "click /Canvas/Objective/Box/Ok", "expect active /Canvas/Stick false",
        "wait 3.1", "expect text /Canvas/Message/Text \"%s\"" % parking_level.INFO,
        "wait 5", "expect text /Canvas/Objective/Box/Text \"%s\"" % parking_level.LEVEL_OBJECTIVE,
        "click /Canvas/Objective/Box/Ok", "expect active /Canvas/DriveControls true",
        # Frames of the physics' own step from here: the drive then meets the
        # same physics steps however the frames before it fell (a larger
        # scene loads a frame later), so the robot ends where it did.
        "dt %g" % PHYSICS_STEP,
        # The right thumb on the forward pedal, the left one steering round
        # the parked car and back, then the robot coasts into the spot.
        "touch down 2 /Canvas/DriveControls/Forward", "wait 4.5",
        "touch down 1 /Canvas/DriveControls/Steering", "touch move 1 %s" % on_hud(235, 170), "wait 0.5",
        "touch move 1 %s" % on_hud(170, 170), "wait 0.3", "touch move 1 %s" % on_hud(105, 170), "wait 0.5",
        "touch move 1 %s" % on_hud(170, 170),
        "touch up 1", "wait 1", "shot gameplay_parking", "wait 1",
        "expect active %s/ParkingSpot/Beacon true" % street,
        "wait 0.75", "touch up 2", "wait 2",
        "expect active %s/ParkingSpot/ParkedGlow true" % street, "wait 1",
        "expect active /Canvas/DriveControls false"]
    done = Level(index, PARKING_ROOT, parking_level.objective, parking_level.INFO, parking_level.LEVEL_OBJECTIVE,
                 parking_level.DONE, "gate")
    lines += ending(done, index == LEVEL_COUNT - 1, ad_shown=False)[1:]
    write_scenario("gameplay_parking.scn", """
        The street's parking level from its button in the level selection:
        the robot driven by two thumbs to the green spot, the level-complete
        panel after the rate-us question and the countdown, whose ad the
        shipped pacing holds back in the first minute of a run.""", lines)


# ---------------------------------------------------------------- main

def main():
    levels = [b() for b in LEVEL_BUILDERS]
    write_assets()
    portraits.write_assets()
    write("gameplay.json", scene(levels))
    write_scenarios(levels)
    write_build_list()


if __name__ == "__main__":
    main()
