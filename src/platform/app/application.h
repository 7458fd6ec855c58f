// Platform name, quit, and opening external links.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Log;

class Application {
 public:
  explicit Application(Log& log) : log_(log) {}

  // "android" or "desktop".
  const std::string& Platform() const { return platform_; }
  bool IsAndroid() const { return platform_ == "android"; }
  void SetPlatform(std::string p) { platform_ = std::move(p); }

  void Quit();
  bool QuitRequested() const { return quit_; }
  // Takes a quit request back (a browser page cannot close itself).
  void KeepRunning() { quit_ = false; }

  // Opens an http, https or market link; other schemes are refused with a
  // log line. Returns whether the link was handed on.
  bool OpenURL(const std::string& url);
  // Who actually opens links. Headless runs keep the default, which only
  // records them; the windowed game installs SystemLinkOpener().
  void SetLinkOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }
  const std::vector<std::string>& OpenedLinks() const { return opened_; }

 private:
  Log& log_;
  std::string platform_ = "desktop";
  bool quit_ = false;
  std::vector<std::string> opened_;
  std::function<bool(const std::string&)> opener_;
};

bool IsAllowedLink(const std::string& url);
// Why a link is not opened ("it contains a blank"), or "" when it may be.
std::string LinkRefusal(const std::string& url);
// Starts the desktop's opener (xdg-open) with the link as its only
// argument, without a shell, and leaves no zombie process behind. In a
// browser page the link opens in a new tab instead (`program` unused).
std::function<bool(const std::string&)> SystemLinkOpener(std::string program = "xdg-open");

}  // namespace engine
