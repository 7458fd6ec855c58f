#include "platform/core/log.h"

#include "platform/core/engine_access.h"

namespace engine {

Log::~Log() {
  if (file_) std::fclose(file_);
}

void Log::Write(LogLevel level, std::string_view text) {
  lines_.push_back({level, std::string(text)});
  const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
  if (echo_) std::fprintf(stderr, "%s%.*s\n", tag, int(text.size()), text.data());
  if (file_) {
    std::fprintf(file_, "%s%.*s\n", tag, int(text.size()), text.data());
    std::fflush(file_);
  }
}

size_t Log::Count(std::string_view needle, size_t from) const {
  size_t n = 0;
  for (size_t i = from; i < lines_.size(); ++i)
    if (lines_[i].text.find(needle) != std::string::npos) ++n;
  return n;
}

bool Log::OpenFile(const std::string& path) {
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

}  // namespace engine
