/*
 * When a carrier with a tooth enters the trigger, the tooth becomes the tray's child, the tray
 * tweens back towards `startpos` and `NewTray` follows after a second.
 */
#include "clinic/tray_trigger.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider2d.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

using namespace engine;

void TrayTrigger::Reflect(TypeBuilder<TrayTrigger>& b) {
  b.Field("Next", &TrayTrigger::Next)
      .Field("layTooth", &TrayTrigger::layTooth)
      .Field("toothSpot", &TrayTrigger::toothSpot)
      .Timed("NewTray", &TrayTrigger::NewTray);
}

void TrayTrigger::Awake() { startpos = GetTransform().LocalPosition(); }

void TrayTrigger::OnTriggerEnter2D(Collider2D& other) {
  SceneObject& carrier = other.Owner();
  // With two children the carrier is ignored; with three, the one at index 2 is taken. Losing it
  // brings such a carrier back to two, so entering again does nothing.
  if (carrier.ChildCount() <= kToothIndex) return;
  SceneObject& tooth = *carrier.Child(kToothIndex);
  tooth.SetParent(&Owner());
  if (layTooth) GetEngine().GetSystem<Tweens>()->LocalMove(tooth.GetTransform(), toothSpot, 0.25f);
  // Switched off before the tween starts, so that the animator cannot drive the tray against it.
  Owner().Require<Animator>().SetEnabled(false);
  AudioSource& sound = Owner().Require<AudioSource>();
  if (!sound.IsPlaying()) sound.Play();
  GetEngine().GetSystem<Tweens>()->Move(GetTransform(), startpos, 13);
  Invoke("NewTray", 1);
}

void TrayTrigger::NewTray() { Next->SetActive(true); }
