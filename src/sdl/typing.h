// Typing into the game's text fields from SDL's keyboard events: the
// window and the page share it.
#pragma once
#include <SDL.h>

namespace engine {
class Engine;
class InputField;
}  // namespace engine

namespace sdlfront {

// The input field that has the keyboard, or null.
engine::InputField* FocusedField(engine::Engine& e);
// Text typed, backspace and return go to the focused field (if any).
void TypeInto(engine::Engine& e, const SDL_Event& ev);

}  // namespace sdlfront
