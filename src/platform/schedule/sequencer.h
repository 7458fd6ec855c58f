// Runs the timed sequences of all components.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/schedule/sequence.h"

namespace engine {

class Component;
class Engine;

class Sequencer {
 public:
  explicit Sequencer(Engine& e) : engine_(e) {}
  ~Sequencer();
  // Runs the first step at once; returns 0 if it finished in that step.
  SequenceId Start(Component& owner, Sequence s, std::string name);
  void Stop(SequenceId id);
  void StopAll(const Component& owner);
  bool IsRunning(SequenceId id) const;
  size_t CountFor(const Component& owner) const;
  // Resumes every sequence whose wait is over (timed-call phase).
  void ResumeDue();
  void Clear();
  size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    Sequence::Handle handle;
    Ref<Component> owner;
    const Component* ownerRaw;
    std::string name;
    SequenceId id;
    uint64_t suspendedFrame;
    bool running = false;
    bool stopped = false;
  };
  // Resumes one step; false when the sequence is over.
  bool Step(Entry& e);
  void Arm(Entry& e);
  bool Ready(const Entry& e) const;
  void Destroy(Entry& e);
  void Compact();

  Engine& engine_;
  std::vector<Entry> entries_;
  SequenceId nextId_ = 1;
  int depth_ = 0;  // nested Steps (a sequence starting another)
};

}  // namespace engine
