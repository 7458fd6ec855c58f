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

void Collect(const SceneObject& o, Canvas& root, std::vector<UiDrawItem>& out) {
  if (!o.ActiveInHierarchy()) return;
  if (auto* nested = o.GetComponent<Canvas>(); nested && nested != &root && !nested->Enabled()) return;
  for (const auto& c : o.Components())
    if (auto* g = ComponentAs<Graphic>(c.get()); g && g->Enabled() && g->Rect()) out.push_back({g, &root});
  for (const auto& child : o.Children()) Collect(*child, root, out);
}

// Keeps `list` in creation order; the lists are short.
template <class T>
void InsertInOrder(std::vector<T*>& list, T& c) {
  if (std::find(list.begin(), list.end(), &c) != list.end()) return;
  auto at = std::upper_bound(list.begin(), list.end(), c.CreationOrder(),
                             [](uint64_t order, const T* x) { return order < x->CreationOrder(); });
  list.insert(at, &c);
}

}  // namespace

UiSystem::UiSystem(Engine& e)
    : engine_(e), layout_(std::make_unique<MonospaceTextLayout>()),
      pointer_(std::make_unique<PointerDispatcher>(e, *this)) {}

UiSystem::~UiSystem() = default;

void UiSystem::OnInput() {
  const auto& events = engine_.GetInput().PointerEvents();
  if (events.empty()) return;
  PlaceCanvases();
  for (const PointerEvent& ev : events) pointer_->Handle(ev);
}

void UiSystem::OnAnimate() {
  const Time& t = engine_.GetTime();
  auto fades = fades_;  // a fade may end or start others
  for (auto& r : fades)
    if (Graphic* g = r.Get()) g->AdvanceFade(t.DeltaTime(), t.UnscaledDeltaTime());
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
  for (const auto& r : canvases_)
    if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled()) c->Place();
}

void UiSystem::SetSafeAreaInsets(const std::string& source, ScreenInsets insets) {
  // Never more than half the screen each way: the layout always keeps room.
  insets.left = std::clamp(insets.left, 0.0f, kScreenWidth / 4);
  insets.right = std::clamp(insets.right, 0.0f, kScreenWidth / 4);
  insets.bottom = std::clamp(insets.bottom, 0.0f, kScreenHeight / 4);
  insets.top = std::clamp(insets.top, 0.0f, kScreenHeight / 4);
  if (insets == ScreenInsets{}) {
    insets_.erase(source);
  } else {
    insets_[source] = insets;
  }
}

ScreenInsets UiSystem::SafeAreaInsets() const {
  ScreenInsets all;
  for (const auto& [source, in] : insets_) all = all.Max(in);
  return all;
}

void UiSystem::SetTextLayout(std::unique_ptr<TextLayout> layout) {
  layout_ = layout ? std::move(layout) : std::make_unique<MonospaceTextLayout>();
}

void UiSystem::AddCanvas(Canvas& c) {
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
    return size_t(std::find(scenes.begin(), scenes.end(), g->Owner().GetScene()) - scenes.begin());
  };
  std::sort(out.begin(), out.end(), [&](const Graphic* a, const Graphic* b) {
    return std::make_tuple(rank(a), a->CreationOrder()) < std::make_tuple(rank(b), b->CreationOrder());
  });
  return out;
}

void UiSystem::AddGraphic(Graphic& g) {
  if (g.listIndex_ != UINT32_MAX) return;
  g.listIndex_ = uint32_t(graphics_.size());
  graphics_.push_back(&g);
}

void UiSystem::RemoveGraphic(Graphic& g) {
  uint32_t i = g.listIndex_;
  if (i >= graphics_.size() || graphics_[i] != &g) return;
  graphics_[i] = graphics_.back();
  graphics_[i]->listIndex_ = i;
  graphics_.pop_back();
  g.listIndex_ = UINT32_MAX;
}

void UiSystem::AddInputField(InputField& f) { InsertInOrder(fields_, f); }
void UiSystem::RemoveInputField(InputField& f) { std::erase(fields_, &f); }
void UiSystem::AddDropdown(Dropdown& d) { InsertInOrder(dropdowns_, d); }
void UiSystem::RemoveDropdown(Dropdown& d) { std::erase(dropdowns_, &d); }

}  // namespace engine
