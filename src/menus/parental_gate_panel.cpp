/*
 * Open draws the digits, shows them as words and remembers the asking gate; Press checks one key
 * at a time against the next digit. A non-null pending_ means a task is under way, and keys are
 * ignored without one. Cancel and the last correct key both clear it.
 */
#include "menus/parental_gate_panel.h"

#include "menus/parental_gate.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

void ParentalGatePanel::Reflect(engine::TypeBuilder<ParentalGatePanel>& b) {
  b.Field("question", &ParentalGatePanel::question)
      .Field("digits", &ParentalGatePanel::digits)
      .Field("seed", &ParentalGatePanel::seed)
      .Handler("Press", &ParentalGatePanel::Press)
      .Handler("Cancel", &ParentalGatePanel::Cancel);
}

std::string ParentalGatePanel::Word(int digit) {
  static const char* const kWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  return digit >= 0 && digit <= 9 ? kWords[digit] : "?";
}

uint32_t ParentalGatePanel::NextRandom() {
  // xorshift32: small, and the same on every platform.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

void ParentalGatePanel::Open(ParentalGate* gate) {
  if (!seeded_) {
    uint64_t frame = GetEngine().GetTime().FrameCount();
    // Seeded once per panel; a later Open continues the stream and so draws further digits from
    // it.
    state_ = static_cast<uint32_t>(seed) * 2654435761u ^ static_cast<uint32_t>(frame * 40503u);
    // Xorshift maps zero to zero, so a zero state would yield the digit 0 for ever.
    if (state_ == 0) state_ = 0x9e3779b9u;
    seeded_ = true;
  }
  pending_ = gate;
  typed_ = 0;
  answer_.clear();
  int n = digits < 1 ? 1 : digits;
  std::string words;
  for (int i = 0; i < n; ++i) {
    // The low eight bits are dropped before the remainder picks a digit from 0 to 9.
    answer_.push_back(static_cast<int>((NextRandom() >> 8) % 10));
    words += (i ? ", " : "") + Word(answer_.back());
  }
  if (question) question->text = "For grown-ups: type " + words;
  Owner().SetActive(true);
}

void ParentalGatePanel::Press(int digit) {
  if (!pending_) return;
  if (typed_ >= answer_.size() || answer_[typed_] != digit) {
    Cancel();
    return;
  }
  if (++typed_ < answer_.size()) return;
  // The panel is closed and pending_ cleared before onPass runs, so the action may open the panel
  // again without this method hiding it afterwards.
  ParentalGate* gate = pending_;
  pending_ = nullptr;
  Owner().SetActive(false);
  engine::Log::Info("Parental gate passed");
  gate->onPass.Invoke();
}

void ParentalGatePanel::Cancel() {
  pending_ = nullptr;
  typed_ = 0;
  Owner().SetActive(false);
}
