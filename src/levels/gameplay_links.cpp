/*
 * Gives the link an empty body, so calling it changes nothing.
 */
#include "levels/gameplay_links.h"

void gameplay_links::StopEnvironmentSounds() {}
