/*
 * Plays out one drop when a collider enters the place. The contact hides the place's image, starts
 * the Drop sequence and plays the sound; the sequence fills the drop, lets it fall, then counts it
 * and puts it back. Start has to run first, since it saves the position the drop returns to.
 */
#include "exams/s_droper.h"

#include "exams/droper2_shadow.h"
#include "exams/module_root.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"

using namespace engine;

void SDroper::Reflect(TypeBuilder<SDroper>& b) {
  b.Field("DroperSound", &SDroper::DroperSound)
      .Field("DroperSpark", &SDroper::DroperSpark)
      .Sequence("Drop", &SDroper::Drop);
}

void SDroper::Start() { DropPos = game::ChildOf(Owner(), kDropChild).GetTransform().Position(); }

void SDroper::OnTriggerEnter2D(Collider2D& other) {
  // Kept for the sequence, which switches off this object's EventTrigger 2.3 seconds later (0.5 +
  // 1.8).
  Other.Reset(&other.Owner());
  Log::Info(Other->Name());
  Owner().Require<Image>().SetEnabled(false);
  StartSequence(Drop(), "Drop");
  DroperSound->Require<AudioSource>().Play();
}

Sequence SDroper::Drop() {
  co_await Wait::Seconds(0.5);
  if (!isCheck) {
    SceneObject& drop = game::ChildOf(Owner(), kDropChild);
    Image& image = drop.Require<Image>();
    if (image.fillAmount < 1) {
      image.SetFillAmount(1);
      drop.Require<Rigidbody2D>().SetGravityScale(5);
    }
    // Set even when the image was already full, so a later run skips the filling.
    isCheck = true;
  }
  co_await Wait::Seconds(1.8);
  SceneObject& drop = game::ChildOf(Owner(), kDropChild);
  drop.SetActive(false);
  Owner().SetActive(false);  // ends this sequence once this step is over
  ++Droper2Shadow::dropCount;
  Other->Require<EventTrigger>().SetEnabled(false);
  drop.SetActive(true);
  drop.Require<Image>().SetFillAmount(0);
  DroperSpark->SetActive(true);
  drop.GetTransform().SetPosition(DropPos);
}
