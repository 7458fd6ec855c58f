// The recorded voices of the lines on screen. The build writes them to a
// "speech" folder: beside the assets of an installed game, and in the build
// tree while developing (so `doctor play` and the tests find them without
// an install). A clip is read once per engine and kept as an asset named
// "speech:<key>".
#pragma once
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/runtime/engine.h"

namespace speech {

// Folders searched for clips, in order.
std::vector<std::string> ClipFolders(const engine::Engine& e);
// The clip of a normalised line, or null when no folder has one that can
// be read (`why` then says which file was missing or broken).
engine::AudioClip* FindClip(engine::Engine& e, const std::string& line, std::string& why);

}  // namespace speech
