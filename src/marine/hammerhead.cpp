/*
 * Turns the keys 1 to 7 into animator flags through a table: each row sets some flags and clears
 * others, and some rows also start a sequence that changes the flags again after a fixed wait.
 * Update and the sequences use the animator that Start looks up, so the object needs one.
 */
#include "marine/hammerhead.h"

#include <initializer_list>
#include <string_view>

#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

using namespace engine;

void Hammerhead::Reflect(TypeBuilder<Hammerhead>& b) {
  b.Field("fastEndsRest", &Hammerhead::fastEndsRest);
  b.Sequence("swim", &Hammerhead::swim).Sequence("swimfast", &Hammerhead::swimfast).Sequence("die", &Hammerhead::die);
}

void Hammerhead::Start() { anim = GetComponent<Animator>(); }

namespace {
struct KeyRow {
  const char* key;
  std::initializer_list<const char*> on, off;
  const char* then;  // sequence to start, or nullptr
};
}  // namespace

void Hammerhead::Update() {
  static const KeyRow rows[] = {
      {"1", {"idle"}, {"swim"}, nullptr},
      {"2", {"swim"}, {"idle", "turnright", "turnleft", "swimfast"}, nullptr},
      {"3", {"turnright"}, {"swim", "swimfast"}, "swim"},
      {"4", {"turnleft"}, {"swim", "swimfast"}, "swim"},
      {"5", {"swimfast"}, {"swim", "turnright", "turnleft"}, nullptr},
      {"6", {"attack"}, {"swim", "swimfast"}, "swimfast"},
      {"7", {"die"}, {"swim", "idle"}, "die"},
  };
  const Input& input = GetEngine().GetInput();
  // Rows apply in table order without stopping at the first match, so later ones win: 1 and 2
  // together leave swim on and idle off.
  for (const KeyRow& row : rows) {
    if (!input.GetKey(row.key)) continue;
    Animator& a = *anim;
    for (const char* p : row.on) a.SetBool(p, true);
    for (const char* p : row.off) a.SetBool(p, false);
    // Row 5 itself does not touch idle; this option clears it too.
    if (fastEndsRest && std::string_view(row.key) == "5") a.SetBool("idle", false);
    if (row.then) StartSequence(row.then);
  }
}

Sequence Hammerhead::swim() {
  co_await Wait::Seconds(1.4);
  Animator& a = *anim;
  a.SetBool("turnright", false);
  a.SetBool("turnleft", false);
  a.SetBool("swimfast", false);
  a.SetBool("swim", true);
  a.SetBool("attack", false);
}

// Started by the attack row: after 1.2 seconds attack and swimfast are off and swim is on.
Sequence Hammerhead::swimfast() {
  co_await Wait::Seconds(1.2);
  Animator& a = *anim;
  a.SetBool("attack", false);
  a.SetBool("turnright", false);
  a.SetBool("turnleft", false);
  a.SetBool("swim", true);
  a.SetBool("swimfast", false);
}

// Hands over from die to idle2 once the wait of 2.1 seconds is over.
Sequence Hammerhead::die() {
  co_await Wait::Seconds(2.1);
  Animator& a = *anim;
  a.SetBool("idle2", true);
  a.SetBool("die", false);
  a.SetBool("idle", false);
}
