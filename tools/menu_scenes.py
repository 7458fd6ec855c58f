#!/usr/bin/env python3
"""Writes the start-up and menu scenes (consent, splash, main menu with the
3D level selection, the appearance screen), the
menus' assets (assets/menus.assets.json), the build list, and gives the
clinic's home menu its way back to the main menu.

Run it after tools/clinic_scenes.py (which writes the clinic's scenes and
its own build list), and tools/gameplay_scene.py after it:
    python3 tools/clinic_scenes.py && python3 tools/menu_scenes.py && python3 tools/gameplay_scene.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import icons  # noqa: E402
import menu_backdrop  # noqa: E402
import portraits  # noqa: E402
from build_list import write_build_list  # noqa: E402
from gameplay_levels import LEVEL_COUNT  # noqa: E402
import sound_switches  # noqa: E402
from sound_switches import speaker, spoken, switches  # noqa: E402
from ui_nodes import (NO_COLOR, SCENES, ROOT, YES_COLOR, back_key, button, call, camera, canvas,  # noqa: E402
                      gate_panel, gated, image, label, links_object, node, padlock, write)

ASSET_FILES = ["ui.assets.json", "audio.assets.json", "clinic.assets.json", "menus.assets.json",
               "sounds.assets.json"] + sound_switches.ASSET_FILES
# The main menu and the appearance screen show the school's doctor.
DOCTOR_ASSET_FILES = ASSET_FILES + ["school.assets.json"]
RATE_LINK = "market://details?id=com.pebblestudio.littledoctor"
MORE_GAMES_LINK = "https://pebblestudio.example/games"
INK = "#3a2a5cff"
WHITE = "#ffffffff"


# ---------------------------------------------------------------- assets

def texture(name, pattern, color, second=None, tiles=None):
    t = {"kind": "texture", "name": name, "pattern": pattern, "color": color}
    if second:
        t["secondColor"] = second
    if tiles:
        t["tiles"] = tiles
    return t


LOOKS = [  # (texture, unlocked at start)
    (texture("CoatWhite", "solid", "#f4f7fb"), 1),
    (texture("CoatSky", "solid", "#7cc8f2"), 1),
    (texture("CoatCandy", "stripes", "#ff9ec7", "#ffffff", 6), 0),
    (texture("CoatHearts", "checker", "#ff6b6b", "#ffe0e0", 4), 0),
]


def write_assets():
    assets = [t for t, _ in LOOKS]
    assets += [
        texture("Skin", "solid", "#f2c6a0"),
        {"kind": "material", "name": "DoctorCoat", "mainTexture": "CoatWhite"},
        {"kind": "material", "name": "DoctorSkin", "mainTexture": "Skin"},
        {"kind": "material", "name": "Stage", "color": [0.55, 0.8, 0.95, 1]},
    ] + menu_backdrop.assets() + icons.sprites("Menu")
    with open(os.path.join(ROOT, "assets", "menus.assets.json"), "w") as f:
        json.dump({"assets": assets}, f, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- shared pieces

def sound_manager():
    """The persistent sound manager: the first scene that has one keeps it."""
    def source(name, loop):
        return {"name": name, "components": [
            {"type": "AudioSource", "loop": loop, "playOnAwake": False, "bus": "music" if name == "Music" else "sound"}]}
    return {"name": "SoundManager", "components": [
        {"type": "SoundManager", "musicSource": "/SoundManager/Music#AudioSource",
         "efxSource": "/SoundManager/Efx#AudioSource",
         "efxLoopingSource": "/SoundManager/Loop#AudioSource"}],
        "children": [source("Music", True), source("Efx", False), source("Loop", True)]}


def box(name, question, yes_calls, no_calls, yes="Yes", no="No", active=False, size=(760, 380), read_aloud=False):
    """A yes-or-no question; Yes concerns a grown-up, so it asks the parental gate.
    A question for the child is read aloud, with a speaker button to hear it
    again; one for grown-ups is not."""
    path = "/Canvas/%s/Box" % name
    q = label("Question", question, (0, 60), (size[0] - 60, 200), 36, INK)
    parts = [spoken(q), speaker("SpeakerButton", (size[0] / 2 - 30, size[1] / 2 - 30), path + "/Question")] \
        if read_aloud else [q]
    parts += [gated(button("Yes", yes, (-160, -110), (240, 90), yes_calls, color=YES_COLOR), path + "/Yes"),
              button("No", no, (160, -110), (240, 90), no_calls, color=NO_COLOR)]
    return node(name, (0, 0), (1280, 720), [image("Fade", "#00000099")], [
        node("Box", (0, 0), size, [image("Panel")], parts)], active=active)


CONSENT_QUESTION = "For grown-ups: may the game show ads picked for you? With No, ads stay general."


def consent_panel(manager):
    return box("TermsPanel", CONSENT_QUESTION, [call(manager, "OnClickYes")], [call(manager, "OnClickNo")])


def progress_slider(name, pos, size):
    return node(name, pos, size,
                [image("RoundedButton", "#ffffff88"),
                 {"type": "Slider", "interactable": False, "fillImage": None}],
                [node("Fill", (0, 0), size, [image("RoundedButton", "#ffb347ff", raycast=False,
                                                     imageType="filled", fillMethod="horizontal",
                                                     fillAmount=0)])])


def slider_ref(slider_obj, path):
    slider_obj["components"][2]["fillImage"] = path + "/Fill#Image"
    return slider_obj


def link(scene_name, caption, pos, size, color, target="/Links#SceneLink", font=36):
    return button(caption.replace(" ", "") + "Button", caption, pos, size,
                  [call(target, "Load", scene_name)], color=color, font=font)


# ---------------------------------------------------------------- consent (build index 0)

def startup_screen():
    """What moves and sounds while the first scene waits for the next: the
    doctor's face bobbing, a bar that fills to the moment the next scene
    loads (hidden while the consent question waits), and the menu's tune
    on the persistent sound manager, which the main menu keeps going."""
    loader = "/Canvas/Loader"
    doctor = node("Mascot", (0, 20), (180, 180), [image("Circle", portraits.backdrop("Doctor"), raycast=False),
                                                  {"type": "FloatingUpDown", "amplitude": 14, "speed": 3}],
                  portraits.face(node, "Doctor", 180))
    bar = node("Bar", (0, -200), (700, 44), [image("RoundedButton", "#ffffff88", raycast=False)], [
        node("Fill", (0, 0), (700, 44), [image("RoundedButton", "#ffb347ff", raycast=False, imageType="filled",
                                               fillMethod="horizontal", fillAmount=0)]),
        label("Hint", "Getting ready...", (0, -70), (800, 80), 40, INK)], active=False)
    progress = node("Loader", (0, 0), (1280, 720), [
        {"type": "StartupProgress", "consent": "/Manager#UserConsentManager", "bar": loader + "/Bar",
         "fill": loader + "/Bar/Fill#Image"},
        {"type": "OnEvent", "onEnable": [call("/SoundManager#SoundManager", "PlayMusic", "MenuMusic")]}], [bar])
    return [doctor, progress]


def consent():
    m = "/Manager#UserConsentManager"
    objs = [
        node("Background", (0, 0), (1280, 720), [image("Sky", raycast=False)]),
        label("Title", "Little Doctor", (0, 200), (1000, 140), 96, "#ff5c8aff"),
    ] + startup_screen() + [
        node("PrivacyButton", (545, -290), (150, 80), [image("RoundedButton", "#90a4aeff"),
                                                       {"type": "Button"}],
             [label("Label", "Privacy", (0, 0), (150, 80), 28, WHITE)], active=False),
        consent_panel(m),
        gate_panel(),
    ]
    write("consent.json", {"name": "Consent", "assets": ASSET_FILES + [portraits.ASSET_FILE], "objects": [
        camera(),
        sound_manager(),
        {"name": "AdLayer", "components": [{"type": "AdsPlugin"}, {"type": "CustomAdsManager"}]},
        {"name": "Manager", "components": [
            {"type": "UserConsentManager", "TermsPanel": "/Canvas/TermsPanel",
             "PrivacyButton": "/Canvas/PrivacyButton", "Background": "/Canvas/Background"}]},
        canvas(objs)]})


# ---------------------------------------------------------------- splash (build index 1)

def splash():
    bar = slider_ref(progress_slider("Bar", (0, -220), (700, 44)), "/Canvas/Loader/Bar")
    objs = [
        node("Background", (0, 0), (1280, 720), [image("Wall", raycast=False)]),
        label("Title", "Little Doctor", (0, 140), (1000, 140), 96, "#7a5cc4ff"),
        node("Mascot", (0, -40), (200, 200), [image("Star", raycast=False)]),
        node("Loader", (0, 0), (1280, 720), [{"type": "Splash", "levelName": "MainMenu"}],
             [bar, label("Text", "Loading...", (0, -280), (600, 60), 34, INK)]),
    ]
    write("splash.json", {"name": "Splash", "assets": ASSET_FILES, "objects": [camera(), canvas(objs)]})


# ---------------------------------------------------------------- main menu

def level_buttons():
    colours = ["#ff8a80ff", "#81d4faff", "#ce93d8ff", "#a5d6a7ff", "#ffcc80ff"]
    buttons, refs = [], []
    gap = min(230, 1200 // LEVEL_COUNT)  # a sixth level still fits the width
    width = min(200, gap - 24)
    x0 = -gap * (LEVEL_COUNT - 1) / 2
    for i in range(LEVEL_COUNT):
        name = "Level%d" % (i + 1)
        path = "/Canvas/LevelSelectionPanel/Levels/" + name
        refs.append(path)
        opened = node("Open", (0, 0), (width, width), [], [
            label("Number", str(i + 1), (0, 10), (width, 140), 100, WHITE),
            label("Name", "Level %d" % (i + 1), (0, -70), (width, 50), 30, WHITE)], active=False)
        # Still to come: a padlock and the number, hidden once unlocked.
        locked = padlock("Locked", (0, 22 * width / 200), 100 * width / 200, i + 1)
        buttons.append(node(name, (x0 + gap * i, 10), (width, width),
                            [image("Lock", colours[i % len(colours)]),
                             {"type": "Button", "interactable": False,
                              "onClick": [call("/Manager#MainMenuManager", "PlaySingle", "ButtonClick"),
                                          call("/Manager#LevelSelectionManager", "LoadLevel", i)]}],
                            [opened, locked]))
    return buttons, refs


def exit_dialogue(mm):
    # While the question is open the medium rectangle replaces the top banner.
    d = box("ExitDialogue", "Do you want to leave the game?", [call(mm, "ExitYesButtonClick")],
            [call(mm, "ExitNoButtonClick")], read_aloud=True)
    d["components"].append({"type": "ShowHideMedRect"})
    return d


def pictured(obj, kind):
    """A picture (tools/icons.py) on the left of a button, its word moved
    to the right beside it."""
    w, h = obj["components"][0]["size"]
    pic = h - 30
    lab = obj["children"][0]
    lab["position"] = [pic / 2 + 6, 0, 0]
    lab["components"][0]["size"] = [w - pic - 24, h]
    obj["children"].append(icons.picture(node, kind, (-w / 2 + pic / 2 + 14, 0), (pic, pic), "Menu"))
    return obj


def main_menu():
    mm = "/Manager#MainMenuManager"
    ls = "/Manager#LevelSelectionManager"
    click = call(mm, "PlaySingle", "ButtonClick")
    buttons, refs = level_buttons()
    loading_bar = slider_ref(progress_slider("Slider", (0, -120), (700, 44)),
                             "/Canvas/LoadingImage/Slider")
    objs = [
        node("Background", (0, 0), (1280, 720), []),  # the 3D backdrop shows through
        node("ConsentBackground", (0, 0), (10, 10), []),
        node("MainMenuPanel", (0, 0), (1280, 720), [], [
            label("Title", "Little Doctor", (0, 230), (1000, 130), 92, "#ff5c8aff"),
            button("PlayButton", "Play", (0, 60), (340, 120), [click, call(mm, "Play")],
                   color="#66bb6aff", font=56),
            pictured(button("ClinicButton", "Tooth clinic", (-300, -120), (300, 130),
                            [click, call("/Links#SceneLink", "Load", "Home")], color="#42a5f5ff"), "tooth"),
            pictured(button("AppearanceButton", "My doctor", (300, -120), (300, 130),
                            [click, call("/Links#SceneLink", "Load", "Appearance")], color="#ab47bcff"), "coat"),
            pictured(button("SeaButton", "Sea", (0, -120), (260, 130),
                            [click, call("/Links#SceneLink", "Load", "Sea")], color="#29b6f6ff", font=44), "shark"),
            gated(button("RateButton", "Rate us", (-220, -260), (240, 80), [click, call(mm, "OpenLink", RATE_LINK)],
                         color="#ffa726ff", font=30), "/Canvas/MainMenuPanel/RateButton"),
            gated(button("MoreGamesButton", "More games", (220, -260), (240, 80),
                         [click, call(mm, "OpenLink", MORE_GAMES_LINK)], color="#26a69aff", font=30),
                  "/Canvas/MainMenuPanel/MoreGamesButton"),
            gated(node("PrivacyButton", (545, -290), (150, 80),
                       [image("RoundedButton", "#90a4aeff"),
                        {"type": "Button", "onClick": [call("/Canvas/TermsPanel", "SetActive", True)]}],
                       [label("Label", "Privacy", (0, 0), (150, 80), 28, WHITE)], active=False),
                  "/Canvas/MainMenuPanel/PrivacyButton"),
            switches("SoundSwitches", (460, 296)),
        ]),
        node("LevelSelectionPanel", (0, 0), (1280, 720), [image("Wall", raycast=False)], [
            spoken(label("Title", "Choose a level", (0, 250), (900, 100), 64, "#7a5cc4ff")),
            speaker("SpeakerButton", (270, 252), "/Canvas/LevelSelectionPanel/Title"),
            node("Levels", (0, 0), (1200, 260), [], buttons),
            back_key(button("BackButton", "Back", (-500, -290), (200, 80), [click, call(ls, "BackToMain")],
                            color="#ffa726ff")),
        ], active=False),
        node("LoadingImage", (0, 0), (1280, 720), [image("Fade", "#7a5cc4f0")], [
            label("Text", "Loading...", (0, 40), (600, 120), 60, WHITE), loading_bar], active=False),
        exit_dialogue(mm),
        consent_panel("/Manager#UserConsentManager"),
        gate_panel(),
    ]
    write("main_menu.json", {"name": "MainMenu", "assets": DOCTOR_ASSET_FILES, "objects": [
        menu_backdrop.camera((0, 1.5, -6)),
        *menu_backdrop.objects(),
        # Beside the buttons, turned a little towards them.
        menu_backdrop.doctor((-3.55, 0.2, -1.8), 160, "DoctorCoat", stage=1.0),
        sound_manager(),
        links_object(),
        {"name": "Manager", "components": [
            {"type": "MainMenuManager", "mainMenuMusicClip": "MenuMusic",
             "LevelSelectionPanel": "/Canvas/LevelSelectionPanel", "mainMenuPanel": "/Canvas/MainMenuPanel",
             "exitDialogue": "/Canvas/ExitDialogue"},
            {"type": "WornLook", "material": "DoctorCoat", "looks": [t["name"] for t, _ in LOOKS]},
            {"type": "LevelSelectionManager", "levelSelectionPanel": "/Canvas/LevelSelectionPanel",
             "mainMenuPanel": "/Canvas/MainMenuPanel", "loadingImage": "/Canvas/LoadingImage",
             "levelUnlockSprite": "CandyButton", "levels": refs,
             "slider": "/Canvas/LoadingImage/Slider#Slider"},
            {"type": "UserConsentManager", "TermsPanel": "/Canvas/TermsPanel",
             "PrivacyButton": "/Canvas/MainMenuPanel/PrivacyButton",
             "Background": "/Canvas/ConsentBackground"}]},
        canvas(objs)]})


# ---------------------------------------------------------------- appearance

def appearance():
    sm = "/Manager#SelectionManager"
    objs = [
        spoken(label("Title", "Pick a coat for your doctor", (0, 290), (1000, 90), 52, "#7a5cc4ff")),
        speaker("SpeakerButton", (380, 292), "/Canvas/Title"),
        button("LeftButton", "<", (-380, 0), (120, 120), [call(sm, "ButtonPressed", "Left")],
               color="#42a5f5ff", font=70),
        button("RightButton", ">", (380, 0), (120, 120), [call(sm, "ButtonPressed", "Right")],
               color="#42a5f5ff", font=70),
        node("LockedCanvas", (0, 0), (300, 300), [], [padlock("Lock", (210, 100), 120)], active=False),
        button("NextButton", "This one!", (0, -260), (300, 100),
               [call(sm, "ChooseLook"), call("/Links#SceneLink", "Load", "MainMenu")], color="#66bb6aff"),
        # A video for a reward is a grown-up's choice: behind the gate.
        gated(button("WatchVideoButton", "Watch Video", (0, -260), (300, 100), [call(sm, "WatchVideo")],
                     color="#ef5350ff", active=False), "/Canvas/WatchVideoButton"),
        back_key(button("BackButton", "Back", (-500, -290), (200, 80), [call("/Links#SceneLink", "Load", "MainMenu")],
                        color="#ffa726ff")),
        node("NoVideoPanel", (0, 0), (1280, 720), [image("Fade", "#00000099")], [
            node("Box", (0, 0), (640, 320), [image("Panel")], [
                spoken(label("Text", "No video right now. Try again later!", (0, 50), (580, 140), 36, INK)),
                speaker("SpeakerButton", (290, 130), "/Canvas/NoVideoPanel/Box/Text"),
                button("OkButton", "OK", (0, -90), (200, 80),
                       [call("/Canvas/NoVideoPanel", "SetActive", False)], color="#66bb6aff")])],
             active=False),
        gate_panel(),
    ]
    # Raised on its stage, so the doctor stands clear of the buttons below.
    doctor = menu_backdrop.doctor((0, 0.35, 0), 180, "DoctorCoat")
    write("appearance.json", {"name": "Appearance", "assets": DOCTOR_ASSET_FILES, "objects": [
        menu_backdrop.camera((0, 1.35, -3.4)),
        *menu_backdrop.objects(),
        doctor,
        sound_manager(),
        links_object(),
        {"name": "Manager", "components": [
            {"type": "SelectionManager", "materialToChange": "DoctorCoat",
             "texturesToChange": [t["name"] for t, _ in LOOKS],
             "unlockedCharacters": [u for _, u in LOOKS],
             "nextButton": "/Canvas/NextButton", "watchVideoButton": "/Canvas/WatchVideoButton",
             "lockedCanvas": "/Canvas/LockedCanvas", "noVideoPanel": "/Canvas/NoVideoPanel"}]},
        canvas(objs)]})


if __name__ == "__main__":
    write_assets()
    sound_switches.write_assets()
    consent()
    splash()
    main_menu()
    appearance()
    write_build_list()
