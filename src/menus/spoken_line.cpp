/*
 * Watches a label each frame and plays the recording of its normalised text. Update decides
 * whether the line is new, and Speak looks up the clip and takes over from the component in the
 * shared speaking_. Replay skips the tests for change and goes straight to Speak.
 */
#include "menus/spoken_line.h"

#include "menus/sound_settings.h"
#include "menus/speech_clips.h"
#include "menus/speech_key.h"
#include "platform/runtime/engine.h"

using namespace engine;

void SpokenLine::Reflect(TypeBuilder<SpokenLine>& b) {
  b.Field("text", &SpokenLine::text).Field("voice", &SpokenLine::voice).Handler("Replay", &SpokenLine::Replay);
}

void SpokenLine::OnEnable() { appeared_ = true; }

void SpokenLine::Update() {
  Text* label = Label();
  if (!label) return;
  if (!label->Enabled()) {
    appeared_ = true;  // a hidden label speaks when it shows again
    return;
  }
  if (!appeared_ && label->text == shownText_) return;
  // Stored before the normalised comparison, so going from "Hi" to "<b>Hi</b>" is normalised once
  // and not again on each frame.
  shownText_ = label->text;
  std::string line = speech::NormaliseLine(shownText_);
  // A change of markup or spacing alone is not a new line.
  if (!appeared_ && line == line_) return;
  appeared_ = false;
  Speak(line);
}

void SpokenLine::OnDisable() {
  // A closed panel does not go on talking.
  if (speaking_.Get() == this && voice) voice->Stop();
}

void SpokenLine::Replay() {
  Text* label = Label();
  if (!label) return;
  // Without this, a Replay before the first Update would be followed by a second start of the same
  // line.
  appeared_ = false;
  shownText_ = label->text;
  Speak(speech::NormaliseLine(shownText_));
}

Text* SpokenLine::Label() {
  if (!text) text.Reset(GetComponent<Text>());
  return text.Get();
}

AudioSource& SpokenLine::Voice() {
  if (!voice) voice.Reset(GetComponent<AudioSource>());
  if (!voice) {
    auto* source = Owner().AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->bus = AudioBus::Speech;
    voice.Reset(source);
  }
  return *voice;
}

void SpokenLine::Speak(const std::string& line) {
  // Recorded even when speech is muted, so unmuting does not by itself start a line already on
  // screen.
  line_ = line;
  if (!speech::IsSpeakable(line) || SoundSettings::SpeechMuted(GetEngine())) return;
  std::string why;
  AudioClip* clip = speech::FindClip(GetEngine(), line, why);
  if (!clip) {
    // Repeated attempts at the same silent line are logged once.
    if (silentLine_ != line) Log::Info("SpokenLine " + Owner().Path() + ": \"" + line + "\" stays silent: " + why);
    silentLine_ = line;
    return;
  }
  SpokenLine* before = speaking_.Get();
  if (before && before != this && before->voice) before->voice->Stop();
  AudioSource& v = Voice();
  v.clip.Reset(clip);
  v.Play();
  speaking_.Reset(this);
}
