#include "platform/settings/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/log.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

SettingsStore::SettingsStore(std::string path, Log& log) : path_(std::move(path)), log_(log) { Load(); }

SettingsStore::Stamp SettingsStore::ReadStamp() const {
  struct stat st;
  if (path_.empty() || ::stat(path_.c_str(), &st) != 0) return {};
  return {int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, int64_t(st.st_size),
          uint64_t(st.st_ino)};
}

void SettingsStore::Load() {
  values_.clear();
  dirty_ = false;
  if (path_.empty()) return;
  stamp_ = ReadStamp();
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    MoveAside("it cannot be read");
    return;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  Json j = Json::parse(ss.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    MoveAside("it is not a valid settings file");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& section = it.key();
    if (!it->is_object() || (section != "ints" && section != "floats" && section != "strings")) {
      values_.clear();
      MoveAside("its section '" + section + "' is not understood");
      return;
    }
    for (auto kv = it->begin(); kv != it->end(); ++kv) {
      const Json& v = kv.value();
      if (section == "ints" && v.is_number_integer() && v.get<long long>() >= INT32_MIN &&
          v.get<long long>() <= INT32_MAX)
        values_[kv.key()] = v.get<int>();
      else if (section == "floats" && v.is_number())
        values_[kv.key()] = v.get<float>();
      else if (section == "strings" && v.is_string())
        values_[kv.key()] = v.get<std::string>();
      else {
        values_.clear();
        MoveAside("the value of '" + kv.key() + "' does not match its section");
        return;
      }
    }
  }
}

void SettingsStore::MoveAside(const std::string& why) {
  std::string target = path_ + ".corrupt";
  std::error_code ec;
  for (int n = 1; fs::exists(target, ec); ++n) target = path_ + ".corrupt." + std::to_string(n);
  fs::rename(path_, target, ec);
  log_.Write(LogLevel::Error, "Settings file " + path_ + " was not loaded because " + why +
                                  (ec ? "; it could not be moved aside (" + ec.message() + ")"
                                      : "; it was moved to " + target) +
                                  ". Starting with empty settings.");
  stamp_ = ReadStamp();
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
  values_[key] = std::move(v);
  dirty_ = true;
}

void SettingsStore::SetInt(const std::string& key, int v) { Set(key, v); }
void SettingsStore::SetFloat(const std::string& key, float v) { Set(key, v); }
void SettingsStore::SetString(const std::string& key, const std::string& v) { Set(key, v); }

void SettingsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_ = true;
}

void SettingsStore::DeleteAll() {
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

bool SettingsStore::Save() {
  if (!dirty_ || path_.empty()) return true;
  Json j = {{"ints", Json::object()}, {"floats", Json::object()}, {"strings", Json::object()}};
  for (const auto& [k, v] : values_) {
    if (auto* i = std::get_if<int>(&v)) j["ints"][k] = *i;
    else if (auto* f = std::get_if<float>(&v)) j["floats"][k] = double(*f);
    else j["strings"][k] = std::get<std::string>(v);
  }
  std::string text = j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";

  std::error_code ec;
  fs::path dir = fs::path(path_).parent_path();
  if (!dir.empty()) fs::create_directories(dir, ec);
  std::string tmp = path_ + ".tmp." + std::to_string(::getpid());
  auto fail = [&](const std::string& what) {
    ::unlink(tmp.c_str());
    if (!reportedWriteError_)
      log_.Write(LogLevel::Error, "Settings could not be written to " + path_ + ": " + what +
                                      " (" + std::strerror(errno) + ")");
    reportedWriteError_ = true;
    return false;
  };
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create the temporary file");
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      return fail("write failed");
    }
    p += n;
    left -= size_t(n);
  }
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("flush failed");
  }
  if (::close(fd) != 0) return fail("close failed");
  if (::rename(tmp.c_str(), path_.c_str()) != 0) return fail("rename failed");
  dirty_ = false;
  reportedWriteError_ = false;
  stamp_ = ReadStamp();
  return true;
}

void SettingsStore::RefreshIfChangedOnDisk() {
  if (path_.empty() || dirty_) return;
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
