// Information and error lines: to stderr (unless quiet), optionally to a
// file, and always into an in-memory capture that tests and scenarios read.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void Write(LogLevel level, std::string_view text);

  // Lines go to the log of the engine that is running; with no engine
  // they go to stderr only.
  static void Info(std::string_view text);
  static void Error(std::string_view text);

  const std::vector<LogLine>& Lines() const { return lines_; }
  size_t LineCount() const { return lines_.size(); }
  // Number of lines from index `from` on that contain `needle`.
  size_t Count(std::string_view needle, size_t from = 0) const;
  void Clear() { lines_.clear(); }

  void SetEcho(bool echo) { echo_ = echo; }
  bool OpenFile(const std::string& path);  // false when it cannot be opened

 private:
  std::vector<LogLine> lines_;
  bool echo_ = true;
  std::FILE* file_ = nullptr;
};

// Where Log::Info and Log::Error go when no engine is current.
Log& FallbackLog();

}  // namespace engine
