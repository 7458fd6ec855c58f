// Information and error lines: to stderr (unless quiet), optionally to a
// file, and into an in-memory capture that tests and scenarios read.
//
// The capture is bounded, so a line logged every frame cannot grow memory
// without end: the most recent kRecentLines lines are kept in full, and a
// count per distinct text (since the start and since the last Mark) is
// kept apart, so counting a text stays exact over long runs. Every line
// written goes out; only RepeatedError (the callback guard's caught errors)
// holds back repeats of one text, reporting them as a count once a second.
// See docs/facilities/log.md.
#pragma once
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  size_t seq = 0;  // its index among all lines ever written
};

class Log {
 public:
  static constexpr size_t kRecentLines = 4096;
  static constexpr size_t kCountedTexts = 4096;  // distinct texts counted apart
  static constexpr double kRepeatSeconds = 1.0;

  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void Write(LogLevel level, std::string_view text);
  // An error that may recur every frame: the first goes out at once, later
  // identical ones are counted and reported as one line at most once per
  // kRepeatSeconds of `now` (real seconds).
  void WriteRepeated(std::string_view text, double now);

  // Lines go to the log of the engine that is running; with no engine
  // they go to stderr only.
  static void Info(std::string_view text);
  static void Error(std::string_view text);
  static void RepeatedError(std::string_view text, double now);

  // The most recent lines (at most kRecentLines), oldest first.
  const std::deque<LogLine>& Lines() const { return recent_; }
  // Lines written since the start (or the last Clear).
  size_t LineCount() const { return next_; }
  // Number of lines from index `from` on that contain `needle`: exact when
  // `from` is 0, the last Mark, or still among the recent lines.
  size_t Count(std::string_view needle, size_t from = 0) const;
  // Error lines from index `from` on (same exactness as Count).
  size_t ErrorCount(size_t from = 0) const;
  // Starts counting anew from here; returns LineCount().
  size_t Mark();
  void Clear();

  void SetEcho(bool echo) { echo_ = echo; }
  bool OpenFile(const std::string& path);  // false when it cannot be opened

 private:
  struct TextCount {
    LogLevel level;
    size_t total = 0, sinceMark = 0;
  };
  struct Repeat {
    double last = 0;
    size_t held = 0;
  };
  template <class Match>
  size_t CountWhere(size_t from, Match match) const;

  std::deque<LogLine> recent_;
  std::unordered_map<std::string, TextCount> counts_;
  std::unordered_map<std::string, Repeat> repeats_;
  size_t next_ = 0, mark_ = 0;
  bool echo_ = true;
  std::FILE* file_ = nullptr;
};

// Where Log::Info and Log::Error go when no engine is current.
Log& FallbackLog();

}  // namespace engine
