// Configurable events: persistent calls from scene data plus listeners
// added in code. Invoking runs the persistent calls in data order, then the
// listeners in the order they were added. An event without calls does
// nothing; a call whose target is gone is skipped with an error line.
// Copying an event copies its persistent calls, not its listeners. An event
// whose calls fire it again stops at kMaxReentry deep with one error line.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/guard.h"
#include "platform/reflect/field_traits.h"
#include "platform/reflect/type_info.h"

namespace engine {

// Base of dynamic event payloads (pointer data and the like).
struct EventData {
  virtual ~EventData() = default;
};

struct PersistentCall {
  Ref<Object> target;      // a component or a scene object
  std::string targetText;  // as written in the data, for messages
  const HandlerInfo* handler = nullptr;
  HandlerArg arg;
  bool dynamic = false;  // pass the event's own argument
};

using ListenerId = unsigned long long;

class EventBase {
 public:
  EventBase() = default;
  // A copy takes the persistent calls only, never the state of a run in
  // progress (depth, the call now running).
  EventBase(const EventBase& o) : calls_(o.calls_) {}
  EventBase& operator=(const EventBase& o) {
    if (this != &o) calls_ = o.calls_;
    return *this;
  }
  const std::vector<PersistentCall>& Calls() const { return calls_; }
  void AddPersistentCall(PersistentCall c) { calls_.push_back(std::move(c)); }
  void ClearPersistentCalls() { calls_.clear(); }
  size_t PersistentCount() const { return calls_.size(); }
  std::vector<PersistentCall>& MutableCalls() { return calls_; }

  // How deep one event may run inside itself (a call that fires the same
  // event again) before it stops with an error line.
  static constexpr int kMaxReentry = 16;

 protected:
  void InvokeCalls(const HandlerArg* dynamicArg) const;
  std::vector<PersistentCall> calls_;
  static ListenerId NextListenerId();

 private:
  mutable int depth_ = 0;
  mutable bool stopped_ = false;                     // the re-entry limit was hit: unwind
  mutable const PersistentCall* running_ = nullptr;  // the call now running
};

template <class... A>
class EventOf : public EventBase {
  static_assert(sizeof...(A) <= 1, "events carry no argument or one");

 public:
  using Listener = std::function<void(A...)>;
  EventOf() = default;
  EventOf(const EventOf& o) : EventBase(o) {}
  EventOf& operator=(const EventOf& o) {
    calls_ = o.calls_;
    return *this;
  }

  ListenerId AddListener(Listener l) {
    ListenerId id = NextListenerId();
    listeners_.emplace_back(id, std::move(l));
    return id;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }
  bool Empty() const { return calls_.empty() && listeners_.empty(); }

  void Invoke(A... a) const {
    if constexpr (sizeof...(A) == 1) {
      HandlerArg dyn = MakeArg(a...);
      InvokeCalls(&dyn);
    } else {
      InvokeCalls(nullptr);
    }
    auto snapshot = listeners_;
    for (auto& entry : snapshot) Guarded(nullptr, "event listener", [&] { entry.second(a...); });
  }

 private:
  template <class X>
  static HandlerArg MakeArg(X x);
  std::vector<std::pair<ListenerId, Listener>> listeners_;
};

using Event = EventOf<>;

template <class... A>
template <class X>
HandlerArg EventOf<A...>::MakeArg(X x) {
  HandlerArg h;
  using B = std::remove_cvref_t<X>;
  if constexpr (std::is_same_v<B, bool>) {
    h.kind = ArgKind::Bool;
    h.b = x;
  } else if constexpr (std::is_same_v<B, int>) {
    h.kind = ArgKind::Int;
    h.i = x;
  } else if constexpr (std::is_same_v<B, float>) {
    h.kind = ArgKind::Float;
    h.f = x;
  } else if constexpr (std::is_same_v<B, std::string>) {
    h.kind = ArgKind::String;
    h.s = x;
  } else if constexpr (std::is_pointer_v<B> &&
                       std::is_base_of_v<EventData, std::remove_cv_t<std::remove_pointer_t<B>>>) {
    h.kind = ArgKind::EventData;
    h.eventData = x;
  } else {
    static_assert(sizeof(X) == 0, "unsupported event argument");
  }
  return h;
}

// Reading events from data: [{"target": "/A#T", "method": "M", "arg": 1}].
void ReadEventCalls(JsonView v, EventBase& out, ArgKind dynamicKind, ReadContext& ctx);
std::string WriteEventCalls(const EventBase& e);
void RemapEventCalls(EventBase& e, const RemapFn& fn);

template <class... A>
struct FieldTraits<EventOf<A...>> {
  static std::string TypeName() { return "event (a list of calls)"; }
  static constexpr ArgKind DynamicKind() {
    if constexpr (sizeof...(A) == 0) return ArgKind::None;
    else {
      using X = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
      if constexpr (std::is_same_v<X, bool>) return ArgKind::Bool;
      else if constexpr (std::is_same_v<X, int>) return ArgKind::Int;
      else if constexpr (std::is_same_v<X, float>) return ArgKind::Float;
      else if constexpr (std::is_same_v<X, std::string>) return ArgKind::String;
      else return ArgKind::EventData;
    }
  }
  static void Read(JsonView v, EventOf<A...>& out, ReadContext& ctx) { ReadEventCalls(v, out, DynamicKind(), ctx); }
  static std::string Write(const EventOf<A...>& e) { return WriteEventCalls(e); }
  static void Remap(EventOf<A...>& e, const RemapFn& fn) { RemapEventCalls(e, fn); }
};

}  // namespace engine
