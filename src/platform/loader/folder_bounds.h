// Whether a data file really lies in its folder: a name that stays inside
// the assets folder can still be a symbolic link (or pass through a linked
// folder) to a file anywhere on the device. The game reads only what is
// inside once every link on the way has been followed.
#pragma once
#include <string>

namespace engine {

// True when `path` (absolute, or relative to the working folder) is inside
// `folder` after following every link of both (the folder itself may be
// reached through a link). A missing tail counts by its name, so a file not
// there yet is judged by the folders that are. On false, `target` is where
// the path leads.
bool ResolvesInside(const std::string& path, const std::string& folder, std::string* target = nullptr);

}  // namespace engine
