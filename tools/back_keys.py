"""The back key (Escape on a desktop) in the 3D levels: it presses the HUD's
own way out of what is on screen, as a tap would. During play that is the
pause button; over the pause panel (the question the pause button asks)
and the end panels it is Menu, so two presses leave the level the way the
HUD's buttons do; over the start objective it is OK, over the rating
question Later. A button under an overlay cannot take it (BackKeyButton)."""
from ui_nodes import back_key

# The button's path under the canvas, and its priority over the screen's own.
HUD_BACK_KEYS = [
    (("PauseButton",), 0),
    (("Objective", "Box", "Ok"), 1),
    (("Pause", "Box", "Menu"), 1),
    (("Complete", "Box", "Menu"), 1),
    (("Failed", "Box", "Menu"), 1),
    (("RateUs", "Box", "Later"), 1),
]


def _find(nodes, path):
    for n in nodes:
        if n["name"] == path[0]:
            return n if len(path) == 1 else _find(n.get("children", []), path[1:])
    raise KeyError("no HUD button " + "/".join(path))


def hud(nodes):
    """Gives the HUD's ways out their back key; returns `nodes`."""
    for path, priority in HUD_BACK_KEYS:
        back_key(_find(nodes, path), priority)
    return nodes


def scenario(start, close_ad):
    """By the back key alone: the start objective's OK, the pause panel, then
    Menu out of the level, with the main menu's exit question left shut."""
    escape = ["key down escape", "key up escape"]
    return start + escape + [
        "expect active /Canvas/Objective false", "expect timescale 1", "wait 1"] + escape + [
        "expect active /Canvas/Pause true", "expect timescale 0", "wait 0.5", close_ad] + escape + [
        "wait 1", "expect scene MainMenu", "frames 2", "expect active /Canvas/ExitDialogue false"]
