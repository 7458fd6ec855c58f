// The legacy player: plays one of its named clips at a time on its object,
// with the same curves and events as an animator.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/clip_binding.h"
#include "platform/anim/clip_playback.h"
#include "platform/reflect/builder.h"

namespace engine {

class Animation : public Component, public AnimationDriven {
  ENGINE_COMPONENT(Animation, Component)
 public:
  static void Reflect(TypeBuilder<Animation>& b);

  std::vector<Ref<AnimationClip>> clips;
  Ref<AnimationClip> clip;  // the default clip
  bool playAutomatically = true;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Plays the default clip, or the named one ("" for the default). A clip
  // already playing goes on where it is; another one starts from its
  // beginning. False (and one error line) when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const;
  // The named clip among `clips` and `clip`, or null.
  const AnimationClip* FindClip(std::string_view name) const;

  void AnimationStep(const Time& time) override;

 private:
  bool PlayByName(std::string_view name) { return Play(name); }
  ClipPlayback playback_;
  BindingCache bindings_;
  bool playing_ = false;
};

}  // namespace engine
