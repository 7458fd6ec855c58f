/*
 * Creates the listener as a child of the parent's object and places it at the parent's position
 * once; being a child, it then moves along by itself.
 */
#include "menus/create_audio_listener.h"

#include "platform/audio/audio_listener.h"
#include "platform/runtime/engine.h"

void CreateAudioListener::Reflect(engine::TypeBuilder<CreateAudioListener>& b) {
  b.Field("parent", &CreateAudioListener::parent);
}

void CreateAudioListener::Start() {
  engine::Transform& p = *parent;
  engine::SceneObject* ear = GetEngine().CreateObject("AudioListener", &p.Owner());
  ear->AddComponent<engine::AudioListener>();
  ear->GetTransform().SetPosition(p.Position());
}
