// Timed sequences: C++20 coroutines owned by a component.
//
//   Sequence Complete() {
//     co_await Wait::Seconds(3);   // scaled time; stands still at scale 0
//     ...
//   }
//   StartSequence(Complete(), "Complete");
//
// A started sequence runs at once up to its first wait, inside the call
// that starts it. It resumes in the timed-call phase of a later frame, never
// the frame it suspended in. Stopping it (or deactivating or destroying its
// component's object) destroys the coroutine frame; locals are destroyed.
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct WaitState {
  enum class Kind { Frame, Scaled, Real, Condition };
  Kind kind = Kind::Frame;
  double seconds = 0;  // for Scaled and Real, relative until armed
  double until = 0;    // absolute time once armed by the scheduler
  bool armed = false;
  std::function<bool()> ready;  // for Condition
};

class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    WaitState wait;
    std::exception_ptr error;
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  ~Sequence() {
    if (h_) h_.destroy();
  }
  explicit operator bool() const { return bool(h_); }
  Handle Release() { return std::exchange(h_, {}); }

 private:
  explicit Sequence(Handle h) : h_(h) {}
  Handle h_;
};

namespace Wait {

struct Awaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) { h.promise().wait = std::move(state); }
  void await_resume() const noexcept {}
};

inline Awaiter Make(WaitState::Kind kind, double seconds = 0) {
  Awaiter a;
  a.state.kind = kind;
  a.state.seconds = seconds;
  return a;
}
// The next frame.
inline Awaiter Frame() { return Make(WaitState::Kind::Frame); }
// Seconds of scaled game time.
inline Awaiter Seconds(double s) { return Make(WaitState::Kind::Scaled, s); }
// Seconds of real time; runs while the time scale is 0.
inline Awaiter RealSeconds(double s) { return Make(WaitState::Kind::Real, s); }
// The first frame (after this one) in which `ready` returns true.
inline Awaiter Until(std::function<bool()> ready) {
  Awaiter a = Make(WaitState::Kind::Condition);
  a.state.ready = std::move(ready);
  return a;
}

}  // namespace Wait

using SequenceId = unsigned long long;

}  // namespace engine
