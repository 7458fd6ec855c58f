// One run of the game over a data folder: an engine whose settings live
// there; and a file's bytes as stored, to see what a run wrote.
#pragma once
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/runtime/engine.h"

inline std::unique_ptr<engine::Engine> StartRun(const std::string& dir) {
  engine::EngineOptions o;
  o.dataDir = dir;
  o.echoLog = false;
  return std::make_unique<engine::Engine>(o);
}

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}
