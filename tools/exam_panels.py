"""The examination panels: one module root per kind, each a small game on
the HUD canvas (the cuff and bulb, the dropper and tube, the X-ray picture,
the heart meter and defibrillator, the patient report and scanner).

tools/gameplay_scene.py places the roots under the HUD canvas and lists them
in ModulesManager.moduleType; each root's own small test scene comes from
this module too. What the levels rely on:

  ASSET_FILES        asset files (under assets/) the panels need
  KINDS              the module kinds this module builds a root for
  module_root(kind, name, fade_path)
                     one inactive module root (ModuleType + ModuleParent on
                     it) for the HUD canvas. `fade_path` is the object the
                     module switches on when it hands back to the level (the
                     caller makes it and wires it to what follows).
"""

ASSET_FILES = []
KINDS = []


def module_root(kind, name, fade_path):
    raise KeyError("no panel for module kind " + kind)
