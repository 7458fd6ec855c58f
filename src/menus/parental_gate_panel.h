// The grown-ups' task of a parental gate: a number of digits written in
// words ("seven, two, nine, four, one") to type on ten large number keys. A
// grown-up types it at once; a child who cannot read taps at random, and a
// wrong key closes the panel, so a try passes by chance with probability
// 10^-digits (one in a hundred thousand with five). The digits come from a
// seeded stream mixed with the engine's frame count, so a replayed run
// poses the same task.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/reflect/builder.h"
#include "platform/ui/text.h"

class ParentalGate;

class ParentalGatePanel : public engine::Component {
  ENGINE_COMPONENT(ParentalGatePanel, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ParentalGatePanel>& b);

  engine::Ref<engine::Text> question;  // shows the digits in words
  int digits = 5;
  int seed = 1;

  // Shows the panel with a new task for `gate`.
  void Open(ParentalGate* gate);
  // A number key: the next digit of the answer.
  void Press(int digit);
  // Closes the panel; nothing runs.
  void Cancel();

  const std::vector<int>& Answer() const { return answer_; }
  bool IsOpen() const { return pending_ != nullptr; }

  static std::string Word(int digit);

 private:
  uint32_t NextRandom();
  ParentalGate* pending_ = nullptr;
  std::vector<int> answer_;
  size_t typed_ = 0;
  uint32_t state_ = 0;
  bool seeded_ = false;
};
