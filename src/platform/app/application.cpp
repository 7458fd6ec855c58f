/*
 * Records a quit request and opens web and market links. OpenURL has LinkRefusal judge the text
 * first, and only an accepted link is remembered and handed to opener_. SystemLinkOpener builds a
 * function of the kind opener_ holds: under Emscripten it opens a browser tab, elsewhere it finds
 * a program, by path or through PATH, and starts it as a separate process.
 */
#include "platform/app/application.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/core/log.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace engine {

void Application::Quit() {
  // Only the first call logs; repeated ones leave the flag set.
  if (!quit_) log_.Write(LogLevel::Info, "Application quit requested");
  quit_ = true;
}

std::string LinkRefusal(const std::string& url) {
  size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0)
    return "it has no scheme (only http, https and market links are opened)";
  std::string scheme;
  for (size_t i = 0; i < colon; ++i) scheme += char(std::tolower(static_cast<unsigned char>(url[i])));
  if (scheme != "http" && scheme != "https" && scheme != "market")
    return "its scheme \"" + url.substr(0, colon) + "\" is not http, https or market";
  if (url.size() <= colon + 1) return "nothing follows the scheme";
  // Unsigned, so UTF-8 bytes of 0x80 and up pass; as signed chars they would be negative and count
  // as control characters.
  for (unsigned char c : url) {
    if (c == ' ') return "it contains a blank";
    if (c < 0x21 || c == 0x7f) return "it contains a control character";
  }
  return "";
}

bool IsAllowedLink(const std::string& url) { return LinkRefusal(url).empty(); }

bool Application::OpenURL(const std::string& url) {
  if (std::string why = LinkRefusal(url); !why.empty()) {
    log_.Write(LogLevel::Error, "Refused to open link \"" + url + "\": " + why);
    return false;
  }
  log_.Write(LogLevel::Info, "Opening link " + url);
  // Remembered before the opener runs, so a link whose opener fails is listed too. With no opener
  // set, the call reports success.
  opened_.push_back(url);
  return opener_ ? opener_(url) : true;
}

#ifdef __EMSCRIPTEN__

// A new tab that cannot reach back into the game's page.
EM_JS(int, doctor_open_tab, (const char* url), {
  try {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
    // With noopener, window.open returns null even on success, so 1 means only that the call did
    // not throw.
    return 1;
  } catch (e) {
    return 0;
  }
});

std::function<bool(const std::string&)> SystemLinkOpener(std::string) {
  return [](const std::string& url) { return doctor_open_tab(url.c_str()) != 0; };
}

#else

namespace {

// The program's path, looked up in PATH before forking (the child may only
// make async-signal-safe calls).
std::string FindProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0 ? name : "";
  const char* path = std::getenv("PATH");
  std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  // The `<=` lets a trailing colon yield one last empty entry, read as the current directory:
  // "/bin:" tries /bin, then ".".
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

}  // namespace

std::function<bool(const std::string&)> SystemLinkOpener(std::string program) {
  return [program](const std::string& url) {
    std::string path = FindProgram(program);
    if (path.empty()) return false;
    const char* argv[] = {program.c_str(), url.c_str(), nullptr};
    // Double fork: the middle process exits at once and is reaped here; the
    // opener itself is adopted by init, so no zombie is ever left behind
    // however long it runs.
    pid_t middle = ::fork();
    if (middle < 0) return false;
    if (middle == 0) {
      pid_t opener = ::fork();
      if (opener == 0) {
        ::execve(path.c_str(), const_cast<char* const*>(argv), environ);
        ::_exit(127);
      }
      ::_exit(opener < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0)
      if (errno != EINTR) return false;
    // Zero tells only that the second fork worked; the opener's own exit code, such as 127 when
    // execve fails, is not seen here.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
}

#endif

}  // namespace engine
