// Opening the game's data files (settings, scenes, asset lists, scenario
// scripts, sound files, fonts): only regular files are read, and only up to a size cap, so a
// FIFO, a device or a runaway file is refused with a reason instead of
// hanging the game or filling its memory. The caps are in docs/
// facilities/files.md.
#pragma once
#include <cstddef>
#include <string>

namespace engine {

inline constexpr size_t kMaxSettingsBytes = size_t(1) << 20;    // 1 MiB
inline constexpr size_t kMaxSceneBytes = size_t(64) << 20;      // 64 MiB
inline constexpr size_t kMaxAssetFileBytes = size_t(16) << 20;  // 16 MiB
inline constexpr size_t kMaxScriptBytes = size_t(4) << 20;      // 4 MiB
inline constexpr size_t kMaxSoundFileBytes = size_t(32) << 20;  // 32 MiB
inline constexpr size_t kMaxFontBytes = size_t(32) << 20;       // 32 MiB

enum class DataFileStatus { Ok, Missing, NotRegular, TooLarge, Unreadable };

struct DataFileResult {
  DataFileStatus status = DataFileStatus::Ok;
  std::string why;  // empty when Ok: "it is not a regular file", ...
  bool ok() const { return status == DataFileStatus::Ok; }
};

// Reads all of `path` into `text`. Never blocks on a FIFO and never reads
// more than `maxBytes` (+1 to notice growth). `slack`: spare capacity to
// leave after the text (a parser that reads past the end wants some).
DataFileResult ReadDataFile(const std::string& path, size_t maxBytes, std::string& text, size_t slack = 0);

}  // namespace engine
