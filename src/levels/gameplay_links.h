// The gameplay manager's link to the environment sounds of the gameplay
// sound handler. STAND-IN: that handler is not in this build yet, so the
// link does nothing; it is one line to replace with
// SoundHandlerGameplay::instance->PlayAllEnvironmentSounds(false).
#pragma once
namespace gameplay_links {

void StopEnvironmentSounds();

}  // namespace gameplay_links
