/*
 * A trigger contact parents the tooth to the touching object, whatever its tag, then opens the
 * socket and plays the sound.
 */
#include "clinic/new_teeth_colider.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/collider2d.h"

using namespace engine;

void NewTeethColider::Reflect(TypeBuilder<NewTeethColider>& b) {
  b.Field("NewToothPlace", &NewTeethColider::NewToothPlace);
}

void NewTeethColider::OnTriggerEnter2D(Collider2D& other) {
  // NewToothPlace hides the carrier's first child, so the tooth has to be child 0 there.
  Owner().SetParent(&other.Owner());
  NewToothPlace->SetActive(true);
  AudioSource& sound = Owner().Require<AudioSource>();
  if (!sound.IsPlaying()) sound.Play();
}
