/*
 * Registers what the UI module brings to the engine: the text names of its enums, the sprite asset
 * kind, its component types and its system. One function does it all, in that order. It keeps no
 * state of its own, as everything goes into the registries it calls.
 */
#include "platform/ui/module_ui.h"

#include "platform/reflect/builder.h"
#include "platform/ui/back_key_button.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/idle_hint.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/key_button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/star_burst.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace engine {

void RegisterUiModule() {
  // These tables are written by hand, so a number must equal the value of its C++ enumerator:
  // SliderDirection::BottomToTop is declared third and pairs with 2. Reordering an enum without
  // its table would make names select the wrong values.
  RegisterEnum<CanvasRenderMode>({{"overlay", 0}, {"camera", 1}});
  RegisterEnum<SpriteShape>({{"rect", 0}, {"roundedRect", 1}, {"circle", 2}, {"ellipse", 3}, {"polygon", 4}});
  RegisterEnum<ImageType>({{"simple", 0}, {"filled", 1}});
  RegisterEnum<FillMethod>({{"none", 0}, {"horizontal", 1}, {"vertical", 2}, {"radial360", 3}});
  RegisterEnum<TextAnchor>({{"upperLeft", 0},
                            {"upperCenter", 1},
                            {"upperRight", 2},
                            {"middleLeft", 3},
                            {"middleCenter", 4},
                            {"middleRight", 5},
                            {"lowerLeft", 6},
                            {"lowerCenter", 7},
                            {"lowerRight", 8}});
  RegisterEnum<TextOverflow>({{"wrap", 0}, {"overflow", 1}});
  RegisterEnum<SliderDirection>({{"leftToRight", 0}, {"rightToLeft", 1}, {"bottomToTop", 2}, {"topToBottom", 3}});
  RegisterEnum<PointerEventKind>(
      {{"PointerDown", 0}, {"PointerUp", 1}, {"PointerClick", 2}, {"BeginDrag", 3}, {"Drag", 4}, {"EndDrag", 5}});

  AssetKinds::Get().Register<Sprite>();

  // The results are dropped, so these calls matter only for their side effects. Base types stand
  // ahead of derived ones: Graphic before Image, Selectable before Slider.
  TypeOf<RectTransform>();
  TypeOf<Canvas>();
  TypeOf<CanvasGroup>();
  TypeOf<KeyButton>();
  TypeOf<BackKeyButton>();
  TypeOf<Graphic>();
  TypeOf<Image>();
  TypeOf<Text>();
  TypeOf<Selectable>();
  TypeOf<Button>();
  TypeOf<Slider>();
  TypeOf<InputField>();
  TypeOf<Dropdown>();
  TypeOf<EventTrigger>();
  TypeOf<IdleHint>();
  TypeOf<StarBurst>();

  SystemRegistry::Get().Add<UiSystem>(kOrderUi);
}

}  // namespace engine
