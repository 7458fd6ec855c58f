/*
 * Calls TypeOf once for each sea component in the list, which is kept by hand: a new component
 * needs its own line.
 */
#include "marine/register_marine.h"

#include "marine/hammerhead.h"
#include "marine/liquid.h"
#include "marine/player_swimming_audio.h"
#include "marine/swimmer.h"
#include "marine/underwater.h"
#include "platform/reflect/builder.h"

namespace game {

void RegisterMarine() {
  using engine::TypeOf;
  TypeOf<Hammerhead>();
  TypeOf<Underwater>();
  TypeOf<Swimmer>();
  TypeOf<Liquid>();
  TypeOf<PlayerSwimmingAudio>();
}

}  // namespace game
