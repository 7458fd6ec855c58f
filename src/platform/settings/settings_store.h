// Persistent key-value settings: integers, floats and strings by key.
//
// A value written is read back at once. The engine writes the file at the
// end of any frame that changed it and at shutdown. A save takes the
// folder's advisory lock, reads what is on disk, lays this run's changes
// (keys set or deleted, or the whole store erased) over it and replaces the
// file atomically (an exclusive temporary file, fsync, rename, fsync of the
// folder), so two runs on one folder keep each other's keys and a crash
// never leaves a half-written file. A settings file that is a symbolic link
// is written through to the file it names. Loading keeps every good key: a
// value of the wrong kind (or nested too deep) is dropped alone, with a log
// line naming it, a copy of the file set aside once and the cleaned file
// written back; a file that is not settings at all is moved aside and the
// store starts empty. A value that would make the file larger than the
// reader accepts is refused when it is set. With an empty path the store
// lives in memory only. See docs/facilities/settings.md.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Log;

class SettingsStore {
 public:
  SettingsStore(std::string path, Log& log);

  // A key stored with another kind reads as `fallback`.
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  // A value that would make the file larger than the reader's cap
  // (kMaxSettingsBytes) is refused with an error line; nothing changes.
  void SetInt(const std::string& key, int v);
  // A non-finite value is refused with an error line (the file holds only
  // finite numbers).
  void SetFloat(const std::string& key, float v);
  void SetString(const std::string& key, const std::string& v);
  // Adds `by` to the integer under `key` (or to `fallback` when it has
  // none), saturating at the integer range instead of wrapping.
  void AddToInt(const std::string& key, int by, int fallback = 0);
  bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  bool Dirty() const { return dirty_; }
  // Writes this run's changes if there are any; false if the write failed.
  bool Save();
  // Reloads when another run changed the file; this run's unsaved changes
  // stay on top.
  void RefreshIfChangedOnDisk();
  const std::string& Path() const { return path_; }

 private:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value>;
  struct Dropped {
    std::string key, section, why;
  };
  struct Reader;
  enum class ParseResult { Ok, Missing, Unusable };
  // Parses the file's text into `out` (empty on entry); keys that cannot be
  // used are left out and listed in `dropped`.
  static ParseResult Parse(const std::string& text, Values& out, std::vector<Dropped>& dropped, std::string& why);
  // Reads the file; `text` is what was read (empty when it could not be).
  ParseResult ReadDisk(std::string& text, std::string& why) const;
  void Load();
  void ApplyChanges(Values& v) const;
  // `then` ends the line: what the store does next.
  void MoveAside(const std::string& why, const std::string& text, const char* then);
  void ReportDropped(const std::string& text, const std::vector<Dropped>& dropped);
  std::string FindCopy(const std::string& text) const;
  std::string CopyAside(const std::string& text);
  void Set(const std::string& key, Value v);
  size_t EntryBytesNow();
  int OpenLock() const;
  void RemoveStaleTemporaries();

  std::string path_;
  Log& log_;
  Values values_;
  // The bytes values_ takes in the file, less the frame of the sections;
  // counted when first needed after a load.
  std::optional<size_t> entryBytes_;
  // This run's changes since the last save: a value, or none for a delete.
  std::map<std::string, std::optional<Value>> changes_;
  bool erasedAll_ = false;
  bool dirty_ = false;
  bool reportedWriteError_ = false;
  // A hash of the file's text as this run last read or wrote it: while the
  // file still holds that text, a save need not parse it again.
  std::optional<size_t> knownText_;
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
