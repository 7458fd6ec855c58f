/*
 * Plays one clip at a time through a ClipPlayback that the animation system steps while the
 * component is enabled. Play picks the clip and starts the playback; each step advances it and
 * clears `playing_` once the clip is at its end. Stopping just clears that flag, so the pose stays
 * as last written.
 */
#include "platform/anim/animation.h"

#include "platform/runtime/engine.h"

namespace engine {

void Animation::Reflect(TypeBuilder<Animation>& b) {
  b.Field("clips", &Animation::clips)
      .Field("clip", &Animation::clip)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Handler("Play", &Animation::PlayByName)
      .Handler("Stop", &Animation::Stop);
}

void Animation::Start() {
  if (playAutomatically && clip) Play();
}

void Animation::OnEnable() {
  if (auto* s = GetEngine().GetSystem<AnimationSystem>()) s->Add(*this);
}

void Animation::OnDisable() {
  if (auto* s = GetEngine().GetSystem<AnimationSystem>()) s->Remove(*this);
}

const AnimationClip* Animation::FindClip(std::string_view name) const {
  if (name.empty()) return clip.Get();
  for (const auto& c : clips)
    if (c && c->Name() == name) return c.Get();
  // The default clip can be found by name without being listed in `clips`.
  if (clip && clip->Name() == name) return clip.Get();
  return nullptr;
}

bool Animation::Play() { return Play(""); }

bool Animation::Play(std::string_view name) {
  const AnimationClip* c = FindClip(name);
  if (!c) {
    Log::Error("Animation " + Owner().Path() + ": no clip " +
               (name.empty() ? std::string("set as the default") : "named '" + std::string(name) + "'"));
    return false;
  }
  // A stopped clip fails this test even when it is the same one, so it starts again from the
  // beginning.
  if (playing_ && playback_.Clip() == c) return true;
  playback_.Start(c);
  playing_ = true;
  return true;
}

void Animation::Stop() { playing_ = false; }

bool Animation::IsPlaying(std::string_view name) const {
  // Here "" is compared as a name and does not stand for the default clip, as it does in Play.
  return playing_ && playback_.Clip() && playback_.Clip()->Name() == name;
}

void Animation::AnimationStep(const Time& time) {
  if (!playing_) return;
  const AnimationClip* c = playback_.Clip();
  if (!playback_.Advance(*this, bindings_, time.DeltaTime())) return;
  // Events may have stopped it or started another clip.
  if (playing_ && playback_.Clip() == c && playback_.AtEnd()) playing_ = false;
}

}  // namespace engine
