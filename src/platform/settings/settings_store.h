// Persistent key-value settings: integers, floats and strings by key.
//
// A value written is read back at once. The engine writes the file at the
// end of any frame that changed it and at shutdown, atomically (temporary
// file, flush, rename), so a crash never leaves a half-written file. A
// corrupt or unreadable file is reported once, moved aside and replaced by
// an empty store. With an empty path the store lives in memory only.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Log;

class SettingsStore {
 public:
  SettingsStore(std::string path, Log& log);

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int v);
  void SetFloat(const std::string& key, float v);
  void SetString(const std::string& key, const std::string& v);
  bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  bool Dirty() const { return dirty_; }
  // Writes the file if anything changed; false if the write failed.
  bool Save();
  // Reloads when another run changed the file and this store has no
  // unsaved changes.
  void RefreshIfChangedOnDisk();
  const std::string& Path() const { return path_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  void MoveAside(const std::string& why);
  void Set(const std::string& key, Value v);

  std::string path_;
  Log& log_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  bool reportedWriteError_ = false;
  struct Stamp {
    int64_t mtimeNs = -1;
    int64_t size = -1;
    uint64_t inode = 0;
    bool operator==(const Stamp&) const = default;
  } stamp_;
  Stamp ReadStamp() const;
};

// The user's data directory for this game: $XDG_DATA_HOME or
// ~/.local/share, then "PebbleStudio/DoctorGame" (the SDL pref-path layout).
std::string DefaultDataDir();

}  // namespace engine
