#include "platform/settings/settings_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/loader/data_file.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

std::string Describe(const Json& v) {
  std::string s = v.dump(-1, ' ', false, Json::error_handler_t::replace);
  return s.size() > 40 ? s.substr(0, 40) + "..." : s;
}

bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    p += n;
    left -= size_t(n);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  std::string dir = fs::path(path).parent_path().string();
  return dir.empty() ? "." : dir;
}

}  // namespace

SettingsStore::SettingsStore(std::string path, Log& log) : path_(std::move(path)), log_(log) {
  RemoveStaleTemporaries();
  Load();
}

SettingsStore::Stamp SettingsStore::ReadStamp() const {
  struct stat st;
  if (path_.empty() || ::stat(path_.c_str(), &st) != 0) return {};
  return {int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, int64_t(st.st_size), uint64_t(st.st_ino)};
}

SettingsStore::ParseResult SettingsStore::Parse(const std::string& text, Values& out, std::vector<Dropped>& dropped,
                                                std::string& why) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    why = "it is not a valid settings file";
    return ParseResult::Unusable;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& section = it.key();
    if (!it->is_object() || (section != "ints" && section != "floats" && section != "strings")) {
      dropped.push_back({"", section, "the section is not understood (expected ints, floats and strings)"});
      continue;
    }
    for (auto kv = it->begin(); kv != it->end(); ++kv) {
      const Json& v = kv.value();
      if (section == "ints") {
        if (v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX)
          out[kv.key()] = v.get<int>();
        else if (v.is_number_integer())
          dropped.push_back({kv.key(), section, Describe(v) + " is outside the integer range"});
        else dropped.push_back({kv.key(), section, Describe(v) + " is not an integer"});
      } else if (section == "floats") {
        if (v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= double(FLT_MAX))
          out[kv.key()] = v.get<float>();
        else dropped.push_back({kv.key(), section, Describe(v) + " is not a finite float"});
      } else if (v.is_string()) {
        out[kv.key()] = v.get<std::string>();
      } else {
        dropped.push_back({kv.key(), section, Describe(v) + " is not a string"});
      }
    }
  }
  return ParseResult::Ok;
}

SettingsStore::ParseResult SettingsStore::ReadDisk(Values& out, std::vector<Dropped>& dropped, std::string& why,
                                                   std::string* textOut) const {
  std::string text;
  DataFileResult r = ReadDataFile(path_, kMaxSettingsBytes, text);
  if (r.status == DataFileStatus::Missing) return ParseResult::Missing;
  if (!r.ok()) {
    why = r.why;
    return ParseResult::Unusable;
  }
  ParseResult p = Parse(text, out, dropped, why);
  if (textOut) *textOut = std::move(text);
  return p;
}

void SettingsStore::Load() {
  values_.clear();
  if (path_.empty()) return;
  stamp_ = ReadStamp();
  std::vector<Dropped> dropped;
  std::string why, text;
  ParseResult p = ReadDisk(values_, dropped, why, &text);
  if (p == ParseResult::Unusable) {
    values_.clear();
    MoveAside(why);
  } else if (!dropped.empty()) {
    std::string copy = CopyAside(text);
    for (const auto& d : dropped)
      log_.Write(LogLevel::Error,
                 "Settings file " + path_ + ": " +
                     (d.key.empty() ? "section '" + d.section + "'" : "key '" + d.key + "' in '" + d.section + "'") +
                     " was dropped because " + d.why + "; the other keys were kept" +
                     (copy.empty() ? "" : " (the file as it was is at " + copy + ")"));
  }
  ApplyChanges(values_);
}

void SettingsStore::ApplyChanges(Values& v) const {
  if (erasedAll_) v.clear();
  for (const auto& [k, c] : changes_) {
    if (c) v[k] = *c;
    else v.erase(k);
  }
}

void SettingsStore::MoveAside(const std::string& why) {
  std::string target = path_ + ".corrupt";
  std::error_code ec;
  for (int n = 1; fs::exists(fs::symlink_status(target, ec)); ++n) target = path_ + ".corrupt." + std::to_string(n);
  fs::rename(path_, target, ec);
  log_.Write(LogLevel::Error,
             "Settings file " + path_ + " was not loaded because " + why +
                 (ec ? "; it could not be moved aside (" + ec.message() + ")" : "; it was moved to " + target) +
                 ". Starting with empty settings.");
  stamp_ = ReadStamp();
}

std::string SettingsStore::CopyAside(const std::string& text) {
  for (int n = 0; n < 1000; ++n) {
    std::string target = path_ + ".corrupt" + (n ? "." + std::to_string(n) : "");
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return "";
    }
    bool ok = WriteAll(fd, text);
    ::close(fd);
    if (!ok) {
      ::unlink(target.c_str());
      return "";
    }
    return target;
  }
  return "";
}

int SettingsStore::OpenLock() const {
  std::string lock = path_ + ".lock";
  int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    int err = errno;
    ::close(fd);
    errno = err;
    return -1;
  }
  return fd;
}

void SettingsStore::RemoveStaleTemporaries() {
  if (path_.empty()) return;
  std::string dir = FolderOf(path_);
  std::string prefix = fs::path(path_).filename().string() + ".tmp.";
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  // Under the lock, so a save in progress in another run keeps its file.
  int lock = OpenLock();
  if (lock >= 0) {
    while (dirent* e = ::readdir(d))
      if (std::strncmp(e->d_name, prefix.c_str(), prefix.size()) == 0) ::unlinkat(::dirfd(d), e->d_name, 0);
    ::close(lock);
  }
  ::closedir(d);
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

void SettingsStore::Set(const std::string& key, Value v) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == v) return;
  values_[key] = v;
  changes_[key] = std::move(v);
  dirty_ = true;
}

void SettingsStore::SetInt(const std::string& key, int v) { Set(key, v); }

void SettingsStore::SetFloat(const std::string& key, float v) {
  if (!std::isfinite(v)) {
    log_.Write(LogLevel::Error, "Settings: the float for '" + key + "' was not stored because it is not finite");
    return;
  }
  Set(key, v);
}

void SettingsStore::SetString(const std::string& key, const std::string& v) { Set(key, v); }

void SettingsStore::AddToInt(const std::string& key, int by, int fallback) {
  long long sum = (long long)GetInt(key, fallback) + by;
  Set(key, int(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

void SettingsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key)) {
    changes_[key] = std::nullopt;
    dirty_ = true;
  }
}

void SettingsStore::DeleteAll() {
  // Erasing is a change even when this run sees no keys: another run may
  // have written some.
  values_.clear();
  changes_.clear();
  erasedAll_ = true;
  dirty_ = true;
}

bool SettingsStore::Save() {
  if (!dirty_) return true;
  if (path_.empty()) {
    changes_.clear();
    erasedAll_ = false;
    dirty_ = false;
    return true;
  }
  std::error_code ec;
  fs::path dir = fs::path(path_).parent_path();
  if (!dir.empty()) fs::create_directories(dir, ec);
  std::string tmp;
  int lock = -1;
  auto fail = [&](const std::string& what) {
    int err = errno;  // before the clean-up calls below change it
    if (!tmp.empty()) ::unlink(tmp.c_str());
    if (lock >= 0) ::close(lock);
    if (!reportedWriteError_)
      log_.Write(LogLevel::Error,
                 "Settings could not be written to " + path_ + ": " + what + " (" + std::strerror(err) + ")");
    reportedWriteError_ = true;
    return false;
  };
  lock = OpenLock();
  if (lock < 0) return fail("cannot take the lock " + path_ + ".lock");

  // What another run may have written since we looked, then our changes.
  Values merged;
  std::vector<Dropped> dropped;
  std::string why;
  if (ReadDisk(merged, dropped, why, nullptr) == ParseResult::Unusable) merged = values_;
  ApplyChanges(merged);

  Json j = {{"ints", Json::object()}, {"floats", Json::object()}, {"strings", Json::object()}};
  for (const auto& [k, v] : merged) {
    if (auto* i = std::get_if<int>(&v)) j["ints"][k] = *i;
    else if (auto* f = std::get_if<float>(&v)) j["floats"][k] = double(*f);
    else j["strings"][k] = std::get<std::string>(v);
  }
  std::string text = j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";

  std::string pattern = path_ + ".tmp.XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);  // exclusive: never through a planted link
  if (fd < 0) return fail("cannot create the temporary file");
  tmp = name.data();
  if (!WriteAll(fd, text)) {
    int err = errno;
    ::close(fd);
    errno = err;
    return fail("write failed");
  }
  if (::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    errno = err;
    return fail("flush failed");
  }
  if (::close(fd) != 0) return fail("close failed");
  if (::rename(tmp.c_str(), path_.c_str()) != 0) return fail("rename failed");
  tmp.clear();
  if (int dfd = ::open(FolderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
    ::fsync(dfd);  // the rename itself survives a power cut
    ::close(dfd);
  }
  stamp_ = ReadStamp();
  ::close(lock);
  values_ = std::move(merged);
  changes_.clear();
  erasedAll_ = false;
  dirty_ = false;
  reportedWriteError_ = false;
  return true;
}

void SettingsStore::RefreshIfChangedOnDisk() {
  if (path_.empty()) return;
  if (ReadStamp() == stamp_) return;
  Load();
}

std::string DefaultDataDir() {
  std::string base;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) base = x;
  else if (const char* h = std::getenv("HOME"); h && *h) base = std::string(h) + "/.local/share";
  else base = ".";
  return base + "/PebbleStudio/DoctorGame";
}

}  // namespace engine
