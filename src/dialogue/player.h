// One speaker of the two-person dialogue panel: its icon and its lines.
#pragma once
#include <string>
#include <vector>

#include "platform/reflect/builder.h"
#include "platform/ui/image.h"

struct Player {
  static constexpr const char* kStructName = "Player";
  static void Reflect(engine::StructBuilder<Player>& b) {
    b.Field("PlayerIcon", &Player::PlayerIcon).Field("Dialoges", &Player::Dialoges);
  }
  engine::Ref<engine::Image> PlayerIcon;
  std::vector<std::string> Dialoges;
};
