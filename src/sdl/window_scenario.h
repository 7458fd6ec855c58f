// Plays scenario scripts in a real window: the script's pointer and keys
// go in as SDL events (its touches as finger events), through the same mapping as a player's mouse and
// keyboard, and every frame is drawn and shown. Frames take the script's
// own frame time, so a run is as repeatable as a headless one.
#pragma once
#include <memory>
#include <string>

#include "platform/scenario/scenario.h"
#include "sdl/frontend.h"
#include "sdl/input_mapper.h"
#include "sdl/text_renderer.h"

namespace sdlfront {

class FrameRenderer;

class WindowScenarioDriver : public engine::ScenarioDriver {
 public:
  WindowScenarioDriver();  // opens the window
  ~WindowScenarioDriver() override;
  bool Ok() const { return window_.window != nullptr; }

  void Begin(engine::Engine& e) override;
  void End(engine::Engine& e) override;
  void Pointer(engine::Engine& e, const engine::PointerEvent& event) override;
  void Key(engine::Engine& e, const std::string& key, bool down) override;
  void Frame(engine::Engine& e, float dt) override;
  bool Screenshot(engine::Engine& e, const std::string& pngPath) override;

 private:
  void Touch(const engine::PointerEvent& event, const Letterbox& box);

  GameWindow window_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<FrameRenderer> frame_;
  InputMapper mapper_;
  bool held_ = false;
  engine::Vec2 last_;
};

// The SDL key for an engine key name ("escape", "left", "a", ...); 0 if none.
int SdlKeyFor(const std::string& name);

}  // namespace sdlfront
