// The UI system: knows the enabled canvases, lists what they draw in
// order, ray casts screen points against raycast targets, dispatches the
// frame's pointer events (input phase) and advances cross-fades (animation
// phase).
#pragma once
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/system.h"

namespace engine {

class Canvas;
class Engine;
class Graphic;
class PointerDispatcher;
class TextLayout;

struct UiDrawItem {
  Graphic* graphic;
  Canvas* canvas;  // the root canvas it is drawn on
};

class UiSystem : public System {
 public:
  explicit UiSystem(Engine& e);
  ~UiSystem() override;

  void OnInput() override;
  void OnAnimate() override;
  void OnRender() override;

  // Enabled root canvases in drawing order (bottom first).
  std::vector<Canvas*> Canvases() const;
  // Every enabled graphic with a rect transform on an active object of
  // those canvases, bottom first: canvas by canvas, each in hierarchy order
  // depth first.
  std::vector<UiDrawItem> DrawList() const;
  // The topmost raycast target under a screen point whose canvas groups
  // let raycasts through, or null.
  Graphic* Raycast(Vec2 screen) const;
  // Places every canvas (see Canvas::Place).
  void PlaceCanvases();

  const TextLayout& GetTextLayout() const { return *layout_; }
  void SetTextLayout(std::unique_ptr<TextLayout> layout);
  PointerDispatcher& Pointer() { return *pointer_; }

  // Bookkeeping of canvases and graphics.
  void AddCanvas(Canvas& c);
  void RemoveCanvas(Canvas& c);
  void AddFade(Graphic& g);

 private:
  Engine& engine_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<Graphic>> fades_;
  std::unique_ptr<TextLayout> layout_;
  std::unique_ptr<PointerDispatcher> pointer_;
};

}  // namespace engine
