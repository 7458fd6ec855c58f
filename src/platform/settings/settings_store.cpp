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
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/core/log.h"
#include "platform/loader/data_file.h"
#include "platform/loader/json_file.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

using StoredValue = std::variant<int, float, std::string>;
constexpr const char* kSections[] = {"ints", "floats", "strings"};  // by the variant's index
constexpr size_t kDescribed = 40;                                   // characters of a value quoted in a message
constexpr size_t kDroppedLines = 20;                                // lines naming dropped keys, then a count

std::string Shorten(std::string s) { return s.size() > kDescribed ? s.substr(0, kDescribed) + "..." : s; }

// A string as the file writes it: quoted, escaped, bytes that are not UTF-8
// replaced.
std::string Quoted(std::string_view s) {
  return Json(std::string(s)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ValueText(const StoredValue& v) {
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) return Json(double(*f)).dump();
  return Quoted(std::get<std::string>(v));
}

// One key's line in the file: `    "key": value` and its ",\n".
std::string EntryText(const std::string& key, const StoredValue& v) {
  return "    " + Quoted(key) + ": " + ValueText(v);
}
size_t EntryBytes(const std::string& key, const StoredValue& v) { return EntryText(key, v).size() + 2; }

// The file's text, laid out as before: the three sections in this order,
// keys sorted, two spaces of indent per level.
std::string Serialise(const std::map<std::string, StoredValue>& values, size_t& entryBytes) {
  std::string body[3];
  entryBytes = 0;
  for (const auto& [k, v] : values) {
    std::string& s = body[v.index()];
    if (!s.empty()) s += ",\n";
    size_t before = s.size();
    s += EntryText(k, v);
    entryBytes += s.size() - before + 2;
  }
  std::string text = "{\n";
  for (size_t i = 0; i < 3; ++i) {
    text += std::string("  \"") + kSections[i] + "\": ";
    text += body[i].empty() ? "{}" : "{\n" + body[i] + "\n  }";
    text += i < 2 ? ",\n" : "\n";
  }
  return text + "}\n";
}

// The most the frame around the entries can take: the empty file, plus the
// line breaks and indent a section gains once it has keys. With the sum of
// EntryBytes it bounds the file's size from above.
size_t FrameBytes() {
  static const size_t bytes = [] {
    size_t none = 0;
    return Serialise({}, none).size() + 2 * 3;
  }();
  return bytes;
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

// The file a save replaces: `path` itself, or where its chain of symbolic
// links ends (which need not exist yet). False (errno set) for a loop.
bool FollowLinks(const std::string& path, std::string& out) {
  std::string p = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      out = p;
      return true;
    }
    char buf[4096];
    ssize_t n = ::readlink(p.c_str(), buf, sizeof buf);
    if (n < 0) return false;
    if (size_t(n) == sizeof buf) {
      errno = ENAMETOOLONG;
      return false;
    }
    std::string link(buf, size_t(n));
    p = !link.empty() && link.front() == '/' ? link : (fs::path(FolderOf(p)) / link).string();
  }
  errno = ELOOP;
  return false;
}

}  // namespace

// Reads a settings file's events straight into the values: no document is
// built, so a value of any size or depth costs no recursion and no more
// memory than the characters quoted from it. The file is an object of the
// three sections, each an object of keys; the depth counts the objects and
// arrays open around the next event (1 in the file, 2 in a section).
struct SettingsStore::Reader {
  Reader(Values& out, std::vector<Dropped>& dropped) : out_(out), dropped_(dropped) {}

  bool NotSettings() const { return notSettings_; }

  // The events of the JSON library's SAX interface.
  bool null() {
    return Scalar([] { return std::string("null"); }, [] { return Verdict{}; });
  }
  bool boolean(bool b) {
    return Scalar([b] { return std::string(b ? "true" : "false"); }, [] { return Verdict{}; });
  }
  bool number_integer(Json::number_integer_t n) {
    return Scalar(
        [n] { return std::to_string(n); },
        [&] {
          if (kind_ == 0)
            return n >= INT32_MIN && n <= INT32_MAX ? Verdict{int(n)} : Verdict{{}, " is outside the integer range"};
          return kind_ == 1 ? Verdict{float(n)} : Verdict{};
        });
  }
  bool number_unsigned(Json::number_unsigned_t n) {
    return Scalar([n] { return std::to_string(n); },
                  [&] {
                    if (kind_ == 0)
                      return n <= INT32_MAX ? Verdict{int(n)} : Verdict{{}, " is outside the integer range"};
                    return kind_ == 1 ? Verdict{float(n)} : Verdict{};
                  });
  }
  bool number_float(Json::number_float_t n, const Json::string_t& text) {
    return Scalar([&] { return text; },
                  [&] {
                    return kind_ == 1 && std::isfinite(n) && std::fabs(n) <= double(FLT_MAX) ? Verdict{float(n)}
                                                                                             : Verdict{};
                  });
  }
  bool string(Json::string_t& s) {
    // Only the start of a long text is quoted in a message.
    return Scalar([&] { return Quoted(std::string_view(s).substr(0, kDescribed + 8)); },
                  [&] { return kind_ == 2 ? Verdict{std::move(s)} : Verdict{}; });
  }
  bool binary(Json::binary_t&) {
    return Scalar([] { return std::string("binary"); }, [] { return Verdict{}; });
  }
  bool key(Json::string_t& k) {
    if (skipFrom_) Note(Quoted(std::string_view(k).substr(0, kDescribed)) + ":");
    else if (depth_ == 1) section_ = std::move(k);
    else key_ = std::move(k);
    return true;
  }
  bool start_object(std::size_t) { return Open("{", true); }
  bool start_array(std::size_t) { return Open("[", false); }
  bool end_object() { return Close("}"); }
  bool end_array() { return Close("]"); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    notSettings_ = true;
    return false;
  }
  // Nesting past the limit: the value it is in is refused as a whole, and
  // the reading goes on after it.
  bool TooDeep() {
    tooDeep_ = true;
    return true;
  }

 private:
  // What a value becomes in the current section: a value, or none, with
  // the reason (the section's own when none is given).
  struct Verdict {
    std::optional<Value> value;
    const char* why = nullptr;
  };
  static constexpr const char* kNotKind[] = {" is not an integer", " is not a finite float", " is not a string"};

  // A value that is not an object or array: `describe` gives its text for
  // a message, `judge` what it becomes in the current section.
  template <class Describe, class Judge>
  bool Scalar(Describe describe, Judge judge) {
    if (depth_ == 0) return Fail();  // the file is a bare value
    if (skipFrom_) {
      if (seen_.size() <= kDescribed) Note(describe());
      return true;
    }
    if (depth_ == 1) {  // "ints": 5
      DropSection(false);
      return true;
    }
    Verdict v = judge();
    if (v.value) Store(std::move(*v.value));
    else dropped_.push_back({key_, section_, Shorten(describe()) + (v.why ? v.why : kNotKind[kind_])});
    return true;
  }

  bool Open(const char* token, bool object) {
    if (depth_ == 0) {
      if (!object) return Fail();
      depth_ = 1;
      return true;
    }
    if (!skipFrom_) {
      kind_ = SectionKind(section_);
      if (depth_ == 1 && object && kind_ >= 0) {
        depth_ = 2;  // a section: a second one of the same name adds its keys
        return true;
      }
      skipFrom_ = depth_ + 1;  // a value this reader does not take: passed over
      seen_.clear();
      tooDeep_ = false;
    }
    Note(token);
    ++depth_;
    return true;
  }

  bool Close(const char* token) {
    if (!skipFrom_) {
      --depth_;
      return true;
    }
    Note(token);
    if (depth_-- != skipFrom_) return true;
    skipFrom_ = 0;
    if (depth_ == 1) DropSection(tooDeep_);
    else if (tooDeep_) dropped_.push_back({key_, section_, "it is nested deeper than " + Levels() + " levels"});
    else dropped_.push_back({key_, section_, Shorten(seen_) + kNotKind[kind_]});
    return true;
  }

  void DropSection(bool deep) {
    dropped_.push_back({"", section_,
                        deep ? "it is nested deeper than " + Levels() + " levels"
                             : "the section is not understood (expected ints, floats and strings)"});
  }

  // A later entry of a key replaces an earlier one, which is reported.
  void Store(Value v) {
    auto [it, fresh] = out_.try_emplace(key_, std::move(v));
    if (fresh) return;
    dropped_.push_back({key_, kSections[it->second.index()], "a later entry of the same key replaces it"});
    it->second = std::move(v);
  }

  // The start of a passed-over value, written compactly, for the message.
  void Note(const std::string& token) {
    if (seen_.size() > kDescribed) return;
    char last = seen_.empty() ? '[' : seen_.back();
    bool closing = token == "]" || token == "}";
    if (!closing && last != '[' && last != '{' && last != ':') seen_ += ',';
    seen_ += token;
  }

  bool Fail() {
    notSettings_ = true;
    return false;
  }
  static int SectionKind(const std::string& name) {
    for (int i = 0; i < 3; ++i)
      if (name == kSections[i]) return i;
    return -1;
  }
  static std::string Levels() { return std::to_string(JsonFile::kMaxDepth); }

  Values& out_;
  std::vector<Dropped>& dropped_;
  size_t depth_ = 0;
  std::string section_, key_;
  int kind_ = -1;        // the section's index in kSections, -1 for another
  size_t skipFrom_ = 0;  // the depth inside a passed-over value, 0 for none
  std::string seen_;
  bool tooDeep_ = false;
  bool notSettings_ = false;
};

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
  DepthLimitedSax<Reader> reader(out, dropped);
  bool ok = false;
  try {
    ok = Json::sax_parse(text, &reader, nlohmann::detail::input_format_t::json, true, false);
  } catch (const std::exception&) {
    ok = false;
  }
  if (!ok || reader.NotSettings()) {
    why = "it is not a valid settings file";
    return ParseResult::Unusable;
  }
  return ParseResult::Ok;
}

SettingsStore::ParseResult SettingsStore::ReadDisk(std::string& text, std::string& why) const {
  DataFileResult r = ReadDataFile(path_, kMaxSettingsBytes, text);
  if (r.status == DataFileStatus::Missing) return ParseResult::Missing;
  if (!r.ok()) {
    why = r.why;
    return ParseResult::Unusable;
  }
  return ParseResult::Ok;
}

void SettingsStore::Load() {
  values_.clear();
  entryBytes_.reset();
  knownText_.reset();
  if (path_.empty()) return;
  stamp_ = ReadStamp();
  std::vector<Dropped> dropped;
  std::string why, text;
  ParseResult p = ReadDisk(text, why);
  if (p == ParseResult::Ok) p = Parse(text, values_, dropped, why);
  if (p == ParseResult::Unusable) {
    values_.clear();
    MoveAside(why, text, "Starting with empty settings.");
  } else if (p == ParseResult::Ok) {
    knownText_ = std::hash<std::string>{}(text);
  }
  ApplyChanges(values_);
  if (!dropped.empty()) {
    ReportDropped(text, dropped);
    // The cleaned file goes back at once, so the next start finds nothing
    // to set aside.
    dirty_ = true;
    Save();
  }
}

void SettingsStore::ApplyChanges(Values& v) const {
  if (erasedAll_) v.clear();
  for (const auto& [k, c] : changes_) {
    if (c) v[k] = *c;
    else v.erase(k);
  }
}

size_t SettingsStore::EntryBytesNow() {
  if (!entryBytes_) {
    size_t sum = 0;
    for (const auto& [k, v] : values_) sum += EntryBytes(k, v);
    entryBytes_ = sum;
  }
  return *entryBytes_;
}

void SettingsStore::ReportDropped(const std::string& text, const std::vector<Dropped>& dropped) {
  std::string copy = CopyAside(text);
  for (size_t i = 0; i < dropped.size() && i < kDroppedLines; ++i) {
    const Dropped& d = dropped[i];
    std::string what = d.key.empty() ? "section '" + Shorten(d.section) + "'"
                                     : "key '" + Shorten(d.key) + "' in '" + Shorten(d.section) + "'";
    log_.Write(LogLevel::Error, "Settings file " + path_ + ": " + what + " was dropped because " + d.why +
                                    "; the other keys were kept" +
                                    (copy.empty() ? "" : " (the file as it was is at " + copy + ")"));
  }
  if (dropped.size() > kDroppedLines)
    log_.Write(LogLevel::Error, "Settings file " + path_ + ": " + std::to_string(dropped.size() - kDroppedLines) +
                                    " more keys were dropped");
}

// An earlier copy of the file that holds exactly `text`, or "".
std::string SettingsStore::FindCopy(const std::string& text) const {
  const std::string stem = fs::path(path_).filename().string() + ".corrupt";
  std::error_code ec;
  for (fs::directory_iterator it(FolderOf(path_), ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.compare(0, stem.size(), stem) != 0) continue;
    if (name.size() > stem.size() &&
        (name[stem.size()] != '.' || name.find_first_not_of("0123456789", stem.size() + 1) != std::string::npos))
      continue;
    struct stat st;
    std::string copy = it->path().string();
    if (::lstat(copy.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || size_t(st.st_size) != text.size()) continue;
    std::string kept;
    if (ReadDataFile(copy, text.size(), kept).ok() && kept == text) return copy;
  }
  return "";
}

void SettingsStore::MoveAside(const std::string& why, const std::string& text, const char* then) {
  std::error_code ec;
  std::string target = text.empty() ? "" : FindCopy(text);
  bool same = !target.empty();
  if (same) {
    if (::unlink(path_.c_str()) != 0) ec = std::error_code(errno, std::generic_category());
  } else {
    target = path_ + ".corrupt";
    for (int n = 1; fs::exists(fs::symlink_status(target, ec)); ++n) target = path_ + ".corrupt." + std::to_string(n);
    fs::rename(path_, target, ec);
  }
  log_.Write(LogLevel::Error, "Settings file " + path_ + " was not loaded because " + why +
                                  (ec     ? "; it could not be moved aside (" + ec.message() + ")"
                                   : same ? "; the same file was set aside before, at " + target
                                          : "; it was moved to " + target) +
                                  ". " + then);
  stamp_ = ReadStamp();
}

std::string SettingsStore::CopyAside(const std::string& text) {
  if (std::string same = FindCopy(text); !same.empty()) return same;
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

// The lock file is opened without following links. Anything at its name
// that is not a plain file (a link, dangling or not, a FIFO) is removed and
// a fresh file made; the lock held is checked to still be the file at that
// name, so two runs that replace it at once never hold different locks.
int SettingsStore::OpenLock() const {
  std::string lock = path_ + ".lock";
  for (int attempt = 0; attempt < 8; ++attempt) {
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat held, named;
    if (fd < 0 && errno != ELOOP) return -1;
    if (fd < 0 || ::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      if (fd >= 0) ::close(fd);
      if (::unlink(lock.c_str()) != 0 && errno != ENOENT) return -1;
      log_.Write(LogLevel::Info, "Settings: the lock file " + lock + " was not a plain file and was replaced");
      continue;
    }
    while (::flock(fd, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      errno = err;
      return -1;
    }
    if (::lstat(lock.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev) return fd;
    ::close(fd);  // replaced while we waited: lock the file that is there now
  }
  errno = EAGAIN;
  return -1;
}

void SettingsStore::RemoveStaleTemporaries() {
  if (path_.empty()) return;
  std::string target;
  if (!FollowLinks(path_, target)) return;
  std::string dir = FolderOf(target);
  std::string prefix = fs::path(target).filename().string() + ".tmp.";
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
  // The file must stay within what the next start reads.
  size_t bytes = EntryBytesNow() - (it != values_.end() ? EntryBytes(key, it->second) : 0) + EntryBytes(key, v);
  if (FrameBytes() + bytes > kMaxSettingsBytes) {
    log_.Write(LogLevel::Error, "Settings: the value for '" + Shorten(key) +
                                    "' was not stored because the settings file would grow past its limit of " +
                                    std::to_string(kMaxSettingsBytes >> 20) + " MiB");
    return;
  }
  entryBytes_ = bytes;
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
  auto it = values_.find(key);
  if (it == values_.end()) return;
  entryBytes_ = EntryBytesNow() - EntryBytes(key, it->second);
  values_.erase(it);
  changes_[key] = std::nullopt;
  dirty_ = true;
}

void SettingsStore::DeleteAll() {
  // Erasing is a change even when this run sees no keys: another run may
  // have written some.
  values_.clear();
  entryBytes_ = 0;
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
  // A link is written through: the file it names is replaced.
  std::string target;
  if (!FollowLinks(path_, target)) return fail("cannot follow the link " + path_);
  std::string pattern = target + ".tmp.XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);  // exclusive: never through a planted link
  if (fd < 0) return fail("cannot create the temporary file");
  tmp = name.data();

  // What another run may have written since we looked, then our changes.
  std::string disk, why;
  ParseResult read = ReadDisk(disk, why);
  Values merged;
  if (read == ParseResult::Ok && knownText_ == std::hash<std::string>{}(disk)) {
    merged = values_;  // the file as this run last saw it, so values_ is the merge
  } else {
    std::vector<Dropped> dropped;
    if (read == ParseResult::Ok) read = Parse(disk, merged, dropped, why);
    if (read == ParseResult::Unusable) {
      MoveAside(why, disk, "This run's settings are written in its place.");
      merged = values_;
    } else {
      if (!dropped.empty()) ReportDropped(disk, dropped);
      ApplyChanges(merged);
    }
  }
  size_t entryBytes = 0;
  std::string text = Serialise(merged, entryBytes);
  if (text.size() > kMaxSettingsBytes) {
    ::close(fd);
    errno = EFBIG;
    return fail("the settings with another run's keys would be larger than the limit of " +
                std::to_string(kMaxSettingsBytes >> 20) + " MiB");
  }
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
  if (::rename(tmp.c_str(), target.c_str()) != 0) return fail("rename failed");
  tmp.clear();
  if (int dfd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
    ::fsync(dfd);  // the rename itself survives a power cut
    ::close(dfd);
  }
  stamp_ = ReadStamp();
  ::close(lock);
  values_ = std::move(merged);
  entryBytes_ = entryBytes;
  knownText_ = std::hash<std::string>{}(text);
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
