// Scenario fingers: `touch down ID PATH|X,Y`, `touch move ID PATH|X,Y` and
// `touch up ID`, so two-thumb play (a stick held while a button is tapped)
// is scripted like the mouse. Ids are the engine's finger pointer ids.
#include <cmath>
#include <string>

#include "platform/runtime/engine.h"
#include "platform/scenario/session.h"
#include "platform/scenario/values.h"

namespace engine {

// The size check comes first because w[1] and w[2] are read below. The id is checked before the
// verb, so a bad id is reported even with an unknown verb.
void Session::Touch(const Words& w) {
  static const std::string usage = "usage: touch down ID PATH|X,Y / touch move ID PATH|X,Y / touch up ID";
  if (w.size() < 3) return Fail(usage);
  int id = 0;
  if (!ParseInt(w[2], id) || id < 1 || id > kMaxTouches)
    return Fail("touch ids are 1 to " + std::to_string(kMaxTouches) + ", got " + w[2]);
  if (w[1] == "down") return TouchDown(id, w);
  if (w[1] == "move") return TouchMove(id, w);
  if (w[1] == "up") return TouchUp(id, w);
  Fail(usage);
}

void Session::TouchDown(int id, const Words& w) {
  Vec2 p;
  if (!Need(w, 4, "touch down ID PATH|X,Y") || !ScreenPoint(w[3], p)) return;
  if (touches_.count(id)) return Fail("touch " + w[2] + " is already down");
  // The finger must be in the map before the event, since TouchEvent updates known fingers but
  // adds none.
  touches_[id] = p;
  TouchEvent(id, PointerEventType::Down, p);
}

void Session::TouchMove(int id, const Words& w) {
  Vec2 to;
  if (!Need(w, 4, "touch move ID PATH|X,Y") || !ScreenPoint(w[3], to)) return;
  auto it = touches_.find(id);
  if (it == touches_.end()) return Fail("touch move " + w[2] + " without touch down");
  // Copied because TouchEvent overwrites the stored position at each step, which would shift the
  // start of the glide. The glide runs kMoveFrames frames, during which other fingers stay down.
  const Vec2 from = it->second;
  for (int i = 1; i <= kMoveFrames; ++i)
    TouchEvent(id, PointerEventType::Move, from + (to - from) * (float(i) / kMoveFrames));
}

void Session::TouchUp(int id, const Words& w) {
  if (!Need(w, 3, "touch up ID")) return;
  auto it = touches_.find(id);
  if (it == touches_.end()) return Fail("touch up " + w[2] + " without touch down");
  // The position is copied out before the erase invalidates the iterator. The finger then lifts
  // where it last was, and its id is free for another touch down.
  const Vec2 at = it->second;
  touches_.erase(it);
  TouchEvent(id, PointerEventType::Up, at);
}

// One event and one frame, as with the mouse, but the position is kept per id, so pointer_ doesn't
// move.
void Session::TouchEvent(int id, PointerEventType type, Vec2 at) {
  driver_.Pointer(e_, {type, at, id});
  if (auto it = touches_.find(id); it != touches_.end()) it->second = at;
  Step();
}

void Session::ExpectAxis(const Words& w) {
  double want;
  if (!Need(w, 4, "expect axis NAME VALUE")) return;
  if (!ParseFloat(w[3], want)) return Fail("expect axis takes a number, got " + w[3]);
  const float actual = e_.GetInput().GetAxis(w[2]);
  // The tolerance lets a script write rounded values: 0.707 passes for an axis at 0.70711, while
  // 0.70 doesn't.
  Expect(std::fabs(actual - want) < 1e-3, "axis " + w[2], w[3], std::to_string(actual));
}

}  // namespace engine
