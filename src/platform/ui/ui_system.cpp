/*
 * Keeps the registered canvases, graphics, input fields and drop-downs, and derives ordered lists
 * from them on request. Canvases sorts the roots, DrawList walks each root's hierarchy in that
 * order, and Raycast reads the same list backwards, so what is drawn on top is hit first. Canvases
 * are placed before pointer events are handled and again at render. Lists that components join and
 * leave are unordered and sorted on reading.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <tuple>

#include "platform/runtime/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_geometry.h"

namespace engine {

namespace {

// Parents go before their children, so children draw on top. An inactive object or a disabled
// nested canvas hides its whole subtree; the root itself is exempt because Canvases has already
// checked it.
void Collect(const SceneObject& o, Canvas& root, std::vector<UiDrawItem>& out) {
  if (!o.ActiveInHierarchy()) return;
  if (auto* nested = o.GetComponent<Canvas>(); nested && nested != &root && !nested->Enabled()) return;
  for (const auto& c : o.Components())
    if (auto* g = ComponentAs<Graphic>(c.get()); g && g->Enabled() && g->Rect()) out.push_back({g, &root});
  for (const auto& child : o.Children()) Collect(*child, root, out);
}

// The items of an unordered slot list in creation order, sorted in place
// once after each change.
template <class T, class Slot>
const std::vector<T*>& InCreationOrder(std::vector<T*>& list, bool& sorted, Slot slot) {
  if (!sorted) {
    std::sort(list.begin(), list.end(), [](const T* a, const T* b) { return a->CreationOrder() < b->CreationOrder(); });
    // Sorting moves the items, so the slot each one remembers must be rewritten, or a later
    // removal would use a stale index.
    RenumberSlotList(list, slot);
    sorted = true;
  }
  return list;
}

}  // namespace

UiSystem::UiSystem(Engine& e)
    : engine_(e), layout_(std::make_unique<MonospaceTextLayout>()),
      pointer_(std::make_unique<PointerDispatcher>(e, *this)) {}

// Defined here because the unique_ptr members need the complete PointerDispatcher and TextLayout
// types, which the header only declares.
UiSystem::~UiSystem() = default;

void UiSystem::OnInput() {
  const auto& events = engine_.GetInput().PointerEvents();
  if (events.empty()) return;
  // Hit tests must see this frame's placement, and OnRender last placed the canvases before any
  // change made since.
  PlaceCanvases();
  for (const PointerEvent& ev : events) pointer_->Handle(ev);
}

void UiSystem::OnAnimate() {
  const Time& t = engine_.GetTime();
  auto fades = fades_;  // a fade may end or start others
  for (auto& r : fades)
    if (Graphic* g = r.Get()) g->AdvanceFade(t.DeltaTime(), t.UnscaledDeltaTime());
  // Drops finished fades as well as graphics that have gone away in the meantime.
  std::erase_if(fades_, [](const Ref<Graphic>& r) { return !r || !r->IsCrossFading(); });
}

void UiSystem::OnRender() { PlaceCanvases(); }

std::vector<Canvas*> UiSystem::Canvases() const {
  std::vector<Canvas*> out;
  for (const auto& r : canvases_)
    if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled() && c->IsRoot()) out.push_back(c);
  // Camera canvases are part of their camera's picture, so overlays cover them.
  auto key = [](const Canvas* c) {
    const Camera* cam = c->DrawingCamera();
    // Compared left to right: a camera canvas with sortingOrder 100 still comes before an overlay
    // with sortingOrder -1, because 0 < 1 decides first. Creation order settles ties.
    return std::make_tuple(cam ? 0 : 1, cam ? cam->depth : 0.0f, c->sortingOrder, c->CreationOrder());
  };
  std::stable_sort(out.begin(), out.end(), [&](Canvas* a, Canvas* b) { return key(a) < key(b); });
  return out;
}

std::vector<UiDrawItem> UiSystem::DrawList() const {
  std::vector<UiDrawItem> out;
  for (Canvas* c : Canvases()) Collect(c->Owner(), *c, out);
  return out;
}

Graphic* UiSystem::Raycast(Vec2 screen) const {
  auto items = DrawList();
  // From topmost to bottom. A graphic that fails a test is skipped rather than ending the search,
  // so one beneath it can still be hit.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Graphic* g = it->graphic;
    RectTransform* rt = g->Rect();
    if (!g->raycastTarget || !rt) continue;
    if (!ScreenPointInRect(*it->canvas, *rt, screen)) continue;
    if (!CanvasGroup::On(g->Owner()).blocksRaycasts) continue;
    return g;
  }
  return nullptr;
}

void UiSystem::PlaceCanvases() {
  // Nested canvases are placed too; unlike Canvases, this does not ask for roots only.
  for (const auto& r : canvases_)
    if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled()) c->Place();
}

void UiSystem::SetSafeAreaInsets(const std::string& source, ScreenInsets insets) {
  // Never more than half the screen each way: the layout always keeps room.
  insets.left = std::clamp(insets.left, 0.0f, kScreenWidth / 4);
  insets.right = std::clamp(insets.right, 0.0f, kScreenWidth / 4);
  insets.bottom = std::clamp(insets.bottom, 0.0f, kScreenHeight / 4);
  insets.top = std::clamp(insets.top, 0.0f, kScreenHeight / 4);
  // Tested after clamping, so a source whose insets are all zero or negative is forgotten.
  if (insets == ScreenInsets{}) {
    insets_.erase(source);
  } else {
    insets_[source] = insets;
  }
}

ScreenInsets UiSystem::SafeAreaInsets() const {
  ScreenInsets all;
  // Sides are merged separately: a top of 40 from one source and 10 from another gives 40, not 50.
  for (const auto& [source, in] : insets_) all = all.Max(in);
  return all;
}

void UiSystem::SetTextLayout(std::unique_ptr<TextLayout> layout) {
  // Null brings back the monospace layout, so GetTextLayout can always dereference. The previous
  // layout is destroyed here, and references to it end with it.
  layout_ = layout ? std::move(layout) : std::make_unique<MonospaceTextLayout>();
}

void UiSystem::AddCanvas(Canvas& c) {
  // Adding a canvas twice leaves one entry.
  for (const auto& r : canvases_)
    if (r.Get() == &c) return;
  canvases_.emplace_back(&c);
}

void UiSystem::RemoveCanvas(Canvas& c) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || r.Get() == &c; });
}

void UiSystem::AddFade(Graphic& g) { fades_.emplace_back(&g); }

std::vector<Graphic*> UiSystem::FreeGraphics() const {
  std::vector<Graphic*> out;
  for (Graphic* g : graphics_)
    if (g->OutsideCanvases()) out.push_back(g);
  if (out.size() < 2) return out;
  const std::vector<Scene*> scenes = engine_.LoadedScenes();
  auto rank = [&](const Graphic* g) {
    // A graphic whose scene is not among the loaded ones gets rank scenes.size() and sorts last.
    return size_t(std::find(scenes.begin(), scenes.end(), g->Owner().GetScene()) - scenes.begin());
  };
  std::sort(out.begin(), out.end(), [&](const Graphic* a, const Graphic* b) {
    return std::make_tuple(rank(a), a->CreationOrder()) < std::make_tuple(rank(b), b->CreationOrder());
  });
  return out;
}

void UiSystem::AddGraphic(Graphic& g) { AddToSlotList(graphics_, g, SlotOf<Graphic>); }
void UiSystem::RemoveGraphic(Graphic& g) { RemoveFromSlotList(graphics_, g, SlotOf<Graphic>); }

std::vector<InputField*> UiSystem::InputFields() const {
  // Returns a copy, so a caller can go through it while fields are enabled or disabled.
  return InCreationOrder(fields_, fieldsSorted_, SlotOf<InputField>);
}
std::vector<Dropdown*> UiSystem::Dropdowns() const {
  return InCreationOrder(dropdowns_, dropdownsSorted_, SlotOf<Dropdown>);
}

void UiSystem::AddInputField(InputField& f) {
  AddToSlotList(fields_, f, SlotOf<InputField>);
  // The sort waits for the next read, so adding many fields in a row costs one sort.
  fieldsSorted_ = false;
}
void UiSystem::RemoveInputField(InputField& f) {
  if (RemoveFromSlotList(fields_, f, SlotOf<InputField>)) fieldsSorted_ = false;
}
void UiSystem::AddDropdown(Dropdown& d) {
  AddToSlotList(dropdowns_, d, SlotOf<Dropdown>);
  dropdownsSorted_ = false;
}
void UiSystem::RemoveDropdown(Dropdown& d) {
  if (RemoveFromSlotList(dropdowns_, d, SlotOf<Dropdown>)) dropdownsSorted_ = false;
}

}  // namespace engine
