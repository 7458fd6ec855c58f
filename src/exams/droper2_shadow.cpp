/*
 * Detects a dropper entering the outline, draws it into place and offers the drop button. The
 * enter and exit callbacks report to Droper2 through its static isPoint, while dropCount here is
 * the tally Droper2 raises. WaterDrop runs this object's own drop through the same release, catch
 * and unfreeze steps.
 */
#include "exams/droper2_shadow.h"

#include "exams/drop_motion.h"
#include "exams/droper2.h"
#include "exams/module_root.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider2d.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"

using namespace engine;

int32_t Droper2Shadow::dropCount = 0;

void Droper2Shadow::Reflect(TypeBuilder<Droper2Shadow>& b) {
  b.Field("Dropersound", &Droper2Shadow::Dropersound)
      .Field("DroperSpark", &Droper2Shadow::DroperSpark)
      .Field("DropBtn", &Droper2Shadow::DropBtn)
      .Field("time", &Droper2Shadow::time)
      .Handler("WaterDrop", &Droper2Shadow::WaterDrop)
      .Sequence("Drop", &Droper2Shadow::Drop);
}

void Droper2Shadow::Start() {
  dropCount = 0;
  DropBtn->SetActive(false);
}

void Droper2Shadow::OnTriggerEnter2D(Collider2D& other) {
  Other.Reset(&other.Owner());
  // Tells Droper2::OnUIEndDrag to keep the neighbouring dropper locked.
  Droper2::isPoint = false;
  Owner().Require<Image>().SetEnabled(false);
  Dropersound->Require<AudioSource>().Play();
  // Glides whatever entered to the outline's position over one second.
  GetEngine().GetSystem<Tweens>()->Move(Other->GetTransform(), GetTransform().Position(), 1);
  DropBtn->SetActive(true);
  // Last, when the sound, the movement and the button no longer need the outline visible.
  Owner().SetActive(false);
}

void Droper2Shadow::OnTriggerExit2D(Collider2D&) { Droper2::isPoint = true; }

void Droper2Shadow::WaterDrop() { StartSequence(Drop(), "Drop"); }

Sequence Droper2Shadow::Drop() {
  // Has to be read before ReleaseDrop, since the fall changes the position that CatchDrop
  // restores.
  restPos = game::ChildOf(Owner(), kDropChild).GetTransform().Position();
  co_await Wait::Seconds(0.5);
  game::ReleaseDrop(game::ChildOf(Owner(), kDropChild), 15);
  co_await Wait::Seconds(time);
  SceneObject& drop = game::ChildOf(Owner(), kDropChild);
  // Makes sure the drop is active before it is emptied and put back.
  drop.SetActive(true);
  game::CatchDrop(drop, restPos);
  DroperSpark->SetActive(true);
  co_await Wait::Seconds(0.1);
  game::UnfreezeDrop(game::ChildOf(Owner(), kDropChild));
  co_await Wait::Seconds(0.8);
  DroperSpark->SetActive(false);
}
