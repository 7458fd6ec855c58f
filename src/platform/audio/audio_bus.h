// The groups a mixer turns up and down together: music, sound effects and
// speech. Each source plays on one bus; a bus gain scales all of its
// sources in the mixer, so the volumes the game sets on sources stay as
// they are when a player mutes the music or speech ducks it.
#pragma once
#include <array>

namespace engine {

enum class AudioBus { Sound, Music, Speech };
inline constexpr int kAudioBusCount = 3;
using BusGains = std::array<float, kAudioBusCount>;

constexpr int BusIndex(AudioBus b) { return static_cast<int>(b); }

}  // namespace engine
