// The sound switches a parent expects, applied every frame through the
// mixer's bus gains: music, sound effects and spoken lines can each be
// muted, and while a line is spoken the music steps back. The switches
// live in the settings store under "MusicMuted", "SoundMuted" and
// "SpeechMuted" (nonzero: muted; absent: 0, so a fresh install plays
// sound) and so hold after a restart. Sources' own volumes are never
// written, so the volumes the game sets stay as they are.
#pragma once
#include "platform/core/system.h"

namespace engine {
class Engine;
}

class SoundSettings : public engine::System {
 public:
  static constexpr const char* kMusicMuted = "MusicMuted";
  static constexpr const char* kSoundMuted = "SoundMuted";
  static constexpr const char* kSpeechMuted = "SpeechMuted";
  // The music's gain while a line is spoken.
  static constexpr float kDuckedMusic = 0.3f;

  explicit SoundSettings(engine::Engine& e) : engine_(e) {}

  static bool IsMuted(engine::Engine& e, const char* key);
  static bool SpeechMuted(engine::Engine& e) { return IsMuted(e, kSpeechMuted); }
  // Flips a switch in the settings store; the gains follow in this frame.
  static void Toggle(engine::Engine& e, const char* key);

  // After the sources advanced and before the frame's snapshot goes out.
  void OnAnimate() override { Apply(); }
  void Apply();

 private:
  engine::Engine& engine_;
};
