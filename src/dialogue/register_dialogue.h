#pragma once

// Conversations: the member dialogue player and the two-speaker panel.
namespace game {
void RegisterDialogue();
}
