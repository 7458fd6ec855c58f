// Reads a label aloud for a child who cannot read yet: when the label
// appears, and whenever its text changes while it is shown, its recorded
// voice plays on the speech bus (which ducks the music). A speaker button
// beside it calls Replay. One voice speaks at a time: a line that starts
// stops the one before. A line without a recorded voice stays silent and
// says so in one information line.
#pragma once
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/reflect/builder.h"
#include "platform/ui/text.h"

class SpokenLine : public engine::Component {
  ENGINE_COMPONENT(SpokenLine, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<SpokenLine>& b);

  // The label read aloud; empty: the Text on this object.
  engine::Ref<engine::Text> text;
  // Where the voice plays; empty: the AudioSource on this object, or a
  // speech-bus source added to it when it has none.
  engine::Ref<engine::AudioSource> voice;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // Speaks the label's line again from its start (the speaker button).
  void Replay();
  // The normalised line last spoken (or tried).
  const std::string& Line() const { return line_; }

 private:
  engine::Text* Label();
  engine::AudioSource& Voice();
  void Speak(const std::string& line);

  static inline engine::Ref<SpokenLine> speaking_;
  std::string line_;
  std::string shownText_;   // the label's text when last looked at
  std::string silentLine_;  // the line whose missing voice was reported
  bool appeared_ = false;
};
