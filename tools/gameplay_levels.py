"""How many 3D levels "Gameplay" holds: the school's five, and the street's
parking level once tools/parking_level.py builds one. The main menu's level
selection shows one button per level, the Gameplay scene one root per level;
both read the count here so they cannot drift apart."""

import parking_level

SCHOOL_LEVELS = 5
PARKING_ROOT = "ParkingLevel"


def has_parking_level():
    return parking_level.level_root(PARKING_ROOT) is not None


LEVEL_COUNT = SCHOOL_LEVELS + (1 if has_parking_level() else 0)
