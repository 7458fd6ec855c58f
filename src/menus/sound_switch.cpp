/*
 * Connects a button to one stored mute setting and keeps the mark in step with it. The state lives
 * in the settings store, not here, so Update rereads it each frame and picks up changes made
 * elsewhere. An unknown key is logged at Start, ignores taps and reads as not muted.
 */
#include "menus/sound_switch.h"

#include "menus/sound_settings.h"
#include "platform/runtime/engine.h"

using namespace engine;

void SoundSwitch::Reflect(TypeBuilder<SoundSwitch>& b) {
  b.Field("key", &SoundSwitch::key).Field("offMark", &SoundSwitch::offMark).Handler("Toggle", &SoundSwitch::Toggle);
}

bool SoundSwitch::KnownKey() const {
  return key == SoundSettings::kMusicMuted || key == SoundSettings::kSoundMuted || key == SoundSettings::kSpeechMuted;
}

void SoundSwitch::Awake() {
  if (!offMark) offMark.Reset(Owner().FindChild("Off"));
  if (Button* b = GetComponent<Button>()) {
    // The listener holds a Ref and checks it on each click, rather than relying on a raw this.
    Ref<SoundSwitch> self(this);
    listener_ = b->onClick.AddListener([self] {
      if (SoundSwitch* s = self.Get()) s->Toggle();
    });
    button_.Reset(b);
  }
}

void SoundSwitch::OnDestroy() {
  // The button is looked up through its Ref because it may already be gone.
  if (Button* b = button_.Get()) b->onClick.RemoveListener(listener_);
}

void SoundSwitch::Start() {
  if (!KnownKey())
    Log::Error("SoundSwitch " + Owner().Path() + ": \"" + key +
               "\" is not a sound switch (MusicMuted, SoundMuted or SpeechMuted)");
  Show();
}

void SoundSwitch::Update() { Show(); }

bool SoundSwitch::Muted() const { return KnownKey() && SoundSettings::IsMuted(GetEngine(), key.c_str()); }

void SoundSwitch::Toggle() {
  if (!KnownKey()) return;
  SoundSettings::Toggle(GetEngine(), key.c_str());
  Show();
}

void SoundSwitch::Show() {
  SceneObject* mark = offMark.Get();
  // SetActive is called only when the mark differs from the setting, not on every frame.
  if (mark && mark->ActiveSelf() != Muted()) mark->SetActive(Muted());
}
