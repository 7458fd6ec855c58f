// One run of the game over a data folder: an engine whose settings live there.
#pragma once
#include <memory>
#include <string>

#include "platform/runtime/engine.h"

inline std::unique_ptr<engine::Engine> StartRun(const std::string& dir) {
  engine::EngineOptions o;
  o.dataDir = dir;
  o.echoLog = false;
  return std::make_unique<engine::Engine>(o);
}
