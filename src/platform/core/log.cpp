/*
 * Lines pass through Write, which numbers them, stores them in a bounded queue, counts their text
 * and sends them to the enabled outputs. The counting queries scan the queue while it still
 * reaches back to the requested index, and otherwise add up the per-text counters. The static
 * functions choose the running engine's log or the fallback and call the same members.
 */
#include "platform/core/log.h"

#include <cmath>

#include "platform/core/engine_access.h"

namespace engine {

Log::~Log() {
  if (file_) std::fclose(file_);
}

void Log::Write(LogLevel level, std::string_view text) {
  recent_.push_back({level, std::string(text), next_++});
  if (recent_.size() > kRecentLines) recent_.pop_front();
  auto it = counts_.find(recent_.back().text);
  // Once the table is full a new text gets no counter, while texts already in it go on being
  // counted.
  if (it == counts_.end() && counts_.size() < kCountedTexts)
    it = counts_.emplace(recent_.back().text, TextCount{level}).first;
  if (it != counts_.end()) {
    ++it->second.total;
    ++it->second.sinceMark;
  }
  const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
  if (echo_) std::fprintf(stderr, "%s%.*s\n", tag, int(text.size()), text.data());
  if (file_) {
    std::fprintf(file_, "%s%.*s\n", tag, int(text.size()), text.data());
    // Flushing after each line keeps earlier lines in the file if the process dies.
    std::fflush(file_);
  }
}

void Log::WriteRepeated(std::string_view text, double now) {
  // An infinite time stored as `last` would hold the text back forever, so such a line goes out
  // without touching the table.
  if (!std::isfinite(now)) return Write(LogLevel::Error, text);
  std::string key(text);
  auto it = repeats_.find(key);
  if (it == repeats_.end()) {
    if (repeats_.size() >= kCountedTexts) repeats_.clear();  // forget old ones rather than grow
    repeats_.emplace(std::move(key), Repeat{now, 0});
    return Write(LogLevel::Error, text);
  }
  Repeat& r = it->second;
  ++r.held;
  if (now - r.last < kRepeatSeconds) return;
  // The count includes the current call: first written at 10.0, held at 10.3 and 10.6, then at
  // 11.1 reported as 3 times.
  Write(LogLevel::Error, std::string(text) + " (" + std::to_string(r.held) + " times since the last report)");
  r.held = 0;
  r.last = now;
}

template <class Match>
size_t Log::CountWhere(size_t from, Match match) const {
  size_t n = 0;
  // The queue has no gaps, so if its oldest line is at or before `from`, a scan of it is exact.
  if (recent_.empty() || from >= recent_.front().seq) {
    for (const auto& l : recent_)
      if (l.seq >= from && match(l.text, l.level)) ++n;
    return n;
  }
  bool sinceMark = from >= mark_ && mark_ > 0;
  for (const auto& [text, c] : counts_)
    if (match(text, c.level)) n += sinceMark ? c.sinceMark : c.total;
  return n;
}

size_t Log::Count(std::string_view needle, size_t from) const {
  return CountWhere(from, [&](const std::string& t, LogLevel) { return t.find(needle) != std::string::npos; });
}

size_t Log::ErrorCount(size_t from) const {
  return CountWhere(from, [](const std::string&, LogLevel l) { return l == LogLevel::Error; });
}

size_t Log::Mark() {
  mark_ = next_;
  for (auto& [text, c] : counts_) c.sinceMark = 0;
  return mark_;
}

// Numbering restarts at 0, so indexes taken before this no longer apply. An open file stays open.
void Log::Clear() {
  recent_.clear();
  counts_.clear();
  repeats_.clear();
  next_ = mark_ = 0;
}

bool Log::OpenFile(const std::string& path) {
  // The old file is closed first, so a failed open leaves the log without a file.
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "a");
  return file_ != nullptr;
}

Log& FallbackLog() {
  static Log* log = new Log();  // never destroyed: used during static teardown
  return *log;
}

static Log& CurrentLog() {
  Log* l = CurrentEngineLog();
  return l ? *l : FallbackLog();
}

void Log::Info(std::string_view text) { CurrentLog().Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { CurrentLog().Write(LogLevel::Error, text); }
void Log::RepeatedError(std::string_view text, double now) { CurrentLog().WriteRepeated(text, now); }

}  // namespace engine
