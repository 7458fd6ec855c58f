// The UI system: knows the enabled canvases, lists what they draw in
// order, ray casts screen points against raycast targets, dispatches the
// frame's pointer events (input phase) and advances cross-fades (animation
// phase).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/system.h"
#include "platform/ui/screen_insets.h"

namespace engine {

class Canvas;
class Dropdown;
class Engine;
class Graphic;
class InputField;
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
  // The enabled input fields and drop-downs in creation order, and the
  // enabled graphics outside every canvas (OutsideCanvases) in the order of
  // the loaded scenes, then creation order: what the front end draws and
  // types into besides the canvases' lists, found without walking the scenes.
  std::vector<InputField*> InputFields() const;
  std::vector<Dropdown*> Dropdowns() const;
  std::vector<Graphic*> FreeGraphics() const;
  // Places every canvas (see Canvas::Place).
  void PlaceCanvases();

  // The screen's safe area: what the canvases keep free. Each source (a
  // front end's "notch", the ads' "banner") sets its own insets; each side
  // takes the largest. Canvases then fit their 1280 x 720 layout into what
  // is left, evenly scaled and centred, so nothing is cut off or covered
  // and touches land where things are drawn. The 3D world still fills the
  // screen.
  void SetSafeAreaInsets(const std::string& source, ScreenInsets insets);
  ScreenInsets SafeAreaInsets() const;

  // The back key presses one button a press: true for the first asker in
  // frame `frame`, false for any other in the same frame (BackKeyButton).
  bool TakeBackKeyPress(uint64_t frame) {
    if (backKeyFrame_ == frame + 1) return false;
    backKeyFrame_ = frame + 1;
    return true;
  }

  const TextLayout& GetTextLayout() const { return *layout_; }
  void SetTextLayout(std::unique_ptr<TextLayout> layout);
  PointerDispatcher& Pointer() { return *pointer_; }

  // Bookkeeping of canvases and graphics.
  void AddCanvas(Canvas& c);
  void RemoveCanvas(Canvas& c);
  void AddFade(Graphic& g);
  // Components join in OnEnable and leave in OnDisable, which the engine
  // calls before any component goes away, so the lists hold no dead ones.
  void AddGraphic(Graphic& g);
  void RemoveGraphic(Graphic& g);
  void AddInputField(InputField& f);
  void RemoveInputField(InputField& f);
  void AddDropdown(Dropdown& d);
  void RemoveDropdown(Dropdown& d);

 private:
  template <class T>
  static uint32_t& SlotOf(T& x) {
    return x.listSlot_;
  }
  Engine& engine_;
  std::map<std::string, ScreenInsets> insets_;
  uint64_t backKeyFrame_ = 0;  // the frame + 1 whose back key press a button took
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<Graphic>> fades_;
  // Unordered; each item knows its slot, so a scene of many leaves in
  // linear time. The fields and drop-downs are sorted when next read.
  std::vector<Graphic*> graphics_;
  mutable std::vector<InputField*> fields_;
  mutable std::vector<Dropdown*> dropdowns_;
  mutable bool fieldsSorted_ = true, dropdownsSorted_ = true;
  std::unique_ptr<TextLayout> layout_;
  std::unique_ptr<PointerDispatcher> pointer_;
};

}  // namespace engine
