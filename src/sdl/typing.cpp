/*
 * Applies one SDL event to the focused input field: the field is looked up again for each event,
 * and typed text, backspace or return becomes one call on it, run through the engine's Guard.
 */
#include "sdl/typing.h"

#include <string>

#include "platform/runtime/engine.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_system.h"

namespace sdlfront {

engine::InputField* FocusedField(engine::Engine& e) {
  auto* ui = e.GetSystem<engine::UiSystem>();
  if (!ui) return nullptr;
  for (engine::InputField* f : ui->InputFields())
    if (f->IsFocused()) return f;
  return nullptr;
}

// Typing into the focused input field.
void TypeInto(engine::Engine& e, const SDL_Event& ev) {
  engine::InputField* f = FocusedField(e);
  if (!f) return;
  if (ev.type == SDL_TEXTINPUT) {
    std::string more = ev.text.text;
    e.Guard(f, "AppendText", [&] { f->AppendText(more); });
  } else if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_BACKSPACE) {
    // SDL repeats SDL_KEYDOWN while a key is held, so holding backspace comes through here again
    // for each repeat.
    e.Guard(f, "Backspace", [&] { f->Backspace(); });
  } else if (ev.type == SDL_KEYDOWN && (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER)) {
    e.Guard(f, "Deactivate", [&] { f->Deactivate(); });
  }
}

}  // namespace sdlfront
