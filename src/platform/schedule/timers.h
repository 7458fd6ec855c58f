// Timed calls: a component's registered handler run after a delay of
// scaled time, once or repeating.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace engine {

class Component;
struct HandlerInfo;
class Engine;

class TimerQueue {
 public:
  void Schedule(Component& owner, const HandlerInfo& handler, double due, float rate, uint64_t frame);
  void Cancel(const Component& owner);
  void Cancel(const Component& owner, const std::string& handler);
  bool Has(const Component& owner) const;
  bool Has(const Component& owner, const std::string& handler) const;
  // Runs the calls due at scaled time `now` that were scheduled before
  // `frame`, earliest first (ties in scheduling order).
  void RunDue(Engine& engine, double now, uint64_t frame);
  size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    Ref<Component> owner;
    const HandlerInfo* handler;
    double due;
    float rate;  // <= 0: once
    uint64_t frame;
    uint64_t seq;
    bool cancelled;
  };
  std::vector<Entry> entries_;
  uint64_t nextSeq_ = 1;
};

}  // namespace engine
