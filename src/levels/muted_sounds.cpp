/*
 * Holds one list of sources and volumes for the whole program, which Remember fills and Restore
 * empties.
 */
#include "levels/muted_sounds.h"

#include <utility>
#include <vector>

namespace {
std::vector<std::pair<engine::Ref<engine::AudioSource>, float>>& Kept() {
  static std::vector<std::pair<engine::Ref<engine::AudioSource>, float>> kept;
  return kept;
}
}  // namespace

void MutedSounds::Remember(engine::AudioSource& source) {
  // The first volume wins: a source kept at 0.8 and then silenced must not be kept again at 0.
  for (const auto& [ref, volume] : Kept())
    if (ref.Get() == &source) return;
  Kept().emplace_back(&source, source.volume);
}

void MutedSounds::Restore() {
  for (auto& [ref, volume] : Kept())
    if (engine::AudioSource* s = ref.Get()) s->volume = volume;
  Kept().clear();
}
