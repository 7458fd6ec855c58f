#include "platform/app/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "platform/core/log.h"

extern char** environ;

namespace engine {

void Application::Quit() {
  if (!quit_) log_.Write(LogLevel::Info, "Application quit requested");
  quit_ = true;
}

bool IsAllowedLink(const std::string& url) {
  size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string scheme;
  for (size_t i = 0; i < colon; ++i) scheme += char(std::tolower(static_cast<unsigned char>(url[i])));
  if (scheme != "http" && scheme != "https" && scheme != "market") return false;
  if (url.size() <= colon + 1) return false;
  for (unsigned char c : url)
    if (c < 0x21 || c == 0x7f) return false;  // no blanks or control characters
  return true;
}

bool Application::OpenURL(const std::string& url) {
  if (!IsAllowedLink(url)) {
    log_.Write(LogLevel::Error, "Refused to open link \"" + url + "\": only http, https and market links are opened");
    return false;
  }
  log_.Write(LogLevel::Info, "Opening link " + url);
  opened_.push_back(url);
  return opener_ ? opener_(url) : true;
}

std::function<bool(const std::string&)> SystemLinkOpener() {
  return [](const std::string& url) {
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (rc != 0) return false;
    // Reap it in the background so no zombie is left; xdg-open returns fast.
    int status;
    waitpid(pid, &status, WNOHANG);
    return true;
  };
}

}  // namespace engine
