/*
 * Moves a dropper with the pointer and releases its drops one at a time. Dragging locks the
 * neighbouring dropper and shows the outline; the outline's trigger callbacks set isPoint, which
 * decides at the end of the drag whether the neighbour is unlocked. WaterDrop starts the timed
 * Drop sequence, which adds to the count kept in Droper2Shadow, the same count BloodTest watches.
 */
#include "exams/droper2.h"

#include <string>

#include "exams/drop_motion.h"
#include "exams/droper2_shadow.h"
#include "exams/module_root.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "platform/ui/event_trigger.h"

using namespace engine;

bool Droper2::isPoint = false;
Vec3 Droper2::firstPos;

void Droper2::Reflect(TypeBuilder<Droper2>& b) {
  b.Field("Shadow", &Droper2::Shadow)
      .Field("hand", &Droper2::hand)
      .Field("nabrDroper", &Droper2::nabrDroper)
      .Field("DroperSpark", &Droper2::DroperSpark)
      .Field("rotateButton", &Droper2::rotateButton)
      .Handler("OnUIDrag", &Droper2::OnUIDrag)
      .Handler("OnUIEndDrag", &Droper2::OnUIEndDrag)
      .Handler("WaterDrop", &Droper2::WaterDrop)
      .Sequence("Drop", &Droper2::Drop);
}

void Droper2::Awake() {
  rect.Reset(dynamic_cast<RectTransform*>(&GetTransform()));
  Shadow->SetActive(false);
}

void Droper2::Start() { firstPos = GetTransform().Position(); }

void Droper2::OnUIDrag(BaseEventData* eventData) {
  // Events that carry no pointer data have no movement to apply and are ignored.
  auto* p = dynamic_cast<PointerEventData*>(eventData);
  if (!p) return;
  nabrDroper->Require<EventTrigger>().SetEnabled(false);
  game::ChildOf(*nabrDroper, kNeighbourHint).SetActive(false);
  Shadow->SetActive(true);
  hand->SetActive(false);
  Transform& t = GetTransform();
  Vec3 w = t.Position();
  // Adds the pointer's movement to x and y and keeps the depth: from (100, 50) a delta of (5, -3)
  // leads to (105, 47).
  t.SetPosition({w.x + p->delta.x, w.y + p->delta.y, w.z});
}

void Droper2::OnUIEndDrag(BaseEventData* eventData) {
  if (!dynamic_cast<PointerEventData*>(eventData)) return;
  // Once the dropper has entered the outline isPoint is false, and the neighbour stays locked.
  if (isPoint) nabrDroper->Require<EventTrigger>().SetEnabled(true);
}

void Droper2::WaterDrop() {
  StartSequence(Drop(), "Drop");
  // Taken while the drop is still in place. Drop releases it only after its first wait and reads
  // DropPos after the fall.
  DropPos = game::ChildOf(Owner(), kDropChild).GetTransform().Position();
}

Sequence Droper2::Drop() {
  co_await Wait::Seconds(0.5);
  // The limit is tested before a release: at a count of 3 one more drop falls and makes it 4, and
  // the press after that sends the dropper home instead.
  if (Droper2Shadow::dropCount >= kMaxDrops) {
    GetEngine().GetSystem<Tweens>()->Move(GetTransform(), firstPos, 1);
    rotateButton->SetActive(true);
    co_return;
  }
  game::ReleaseDrop(game::ChildOf(Owner(), kDropChild), 15);
  co_await Wait::Seconds(1.2);
  SceneObject& drop = game::ChildOf(Owner(), kDropChild);
  game::CatchDrop(drop, DropPos);
  DroperSpark->SetActive(true);
  AudioSource& sound = Owner().Require<AudioSource>();
  if (!sound.IsPlaying()) sound.Play();
  co_await Wait::Seconds(0.1);
  // ReleaseDrop sets fill and gravity but not constraints, so without this the next drop would
  // hang frozen in place.
  game::UnfreezeDrop(game::ChildOf(Owner(), kDropChild));
  co_await Wait::Seconds(0.8);
  DroperSpark->SetActive(false);
  // Counted at the very end, about 2.6 seconds after the press (0.5 + 1.2 + 0.1 + 0.8).
  ++Droper2Shadow::dropCount;
  Log::Info("Dorper COunt  " + std::to_string(Droper2Shadow::dropCount));
}
