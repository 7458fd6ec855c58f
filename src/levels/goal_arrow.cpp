/*
 * Points an arrow at the current GoalBeacon. LateUpdate looks up the beacon, main camera and root
 * canvas, hides the arrow if one is missing or the visibility lists forbid it, and otherwise hands
 * screen rectangles to PlaceEdgeArrow and applies the result. The goal is looked up afresh on
 * every pass, so a change of leading beacon needs no notice here.
 */
#include "levels/goal_arrow.h"

#include <algorithm>

#include "levels/edge_arrow.h"
#include "levels/goal_beacon.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

using namespace engine;

namespace {

bool AllShown(const std::vector<Ref<SceneObject>>& objects) {
  // An empty list passes, so no condition means shown; an empty reference in the list counts as
  // not shown.
  return std::all_of(objects.begin(), objects.end(), [](const auto& o) { return o && o->ActiveInHierarchy(); });
}

// The screen rectangle of a UI object on an overlay canvas (world units
// are screen pixels there).
guidance::ScreenRect RectOf(const RectTransform& rt) {
  const Bounds b = rt.WorldBounds();
  return {b.min.x, b.min.y, b.max.x, b.max.y};
}

}  // namespace

void GoalArrow::Reflect(TypeBuilder<GoalArrow>& b) {
  b.Field("arrow", &GoalArrow::arrow)
      .Field("margin", &GoalArrow::margin)
      .Field("inside", &GoalArrow::inside)
      .Field("avoid", &GoalArrow::avoid)
      .Field("showWhileActive", &GoalArrow::showWhileActive)
      .Field("hideWhileActive", &GoalArrow::hideWhileActive);
}

bool GoalArrow::Showing() const { return arrow && arrow->ActiveSelf(); }

void GoalArrow::OnDisable() { Hide(); }

void GoalArrow::Hide() {
  if (arrow && arrow->ActiveSelf()) arrow->SetActive(false);
}

void GoalArrow::LateUpdate() {
  Engine& e = GetEngine();
  GoalBeacon* goal = GoalBeacon::Current(e);
  Camera* cam = Camera::Main(e);
  Canvas* canvas = Canvas::RootOf(Owner());
  auto* area = canvas ? dynamic_cast<RectTransform*>(&canvas->GetTransform()) : nullptr;
  auto* picture = arrow ? dynamic_cast<RectTransform*>(&arrow->GetTransform()) : nullptr;
  // A canvas drawn by a camera is refused because RectOf takes world units as screen pixels.
  if (!goal || !cam || !area || !picture || canvas->DrawingCamera() || !AllShown(showWhileActive) ||
      AnyActiveInHierarchy(hideWhileActive)) {
    Hide();
    return;
  }
  canvas->Place();
  // Converts canvas pixels to screen pixels: at scale 2, a 100 by 60 picture gives half = 100, and
  // a margin of 70 becomes 140.
  const float fit = area->LocalScale().x;
  const float half = std::max(picture->size.x, picture->size.y) * 0.5f * fit;
  std::vector<guidance::ScreenRect> keepOff;
  for (const auto& o : avoid)
    if (o && o->ActiveInHierarchy())
      if (auto* rt = dynamic_cast<const RectTransform*>(&o->GetTransform())) keepOff.push_back(RectOf(*rt).Grown(half));
  const guidance::EdgeArrowPlace place = guidance::PlaceEdgeArrow(cam->WorldToScreenPoint(goal->GoalPoint()),
                                                                  RectOf(*area), margin * fit, inside * fit, keepOff);
  if (place.onScreen) {
    Hide();
    return;
  }
  if (!arrow->ActiveSelf()) arrow->SetActive(true);
  Transform& t = arrow->GetTransform();
  // Only x and y come from the placement; the arrow keeps its own z.
  t.SetPosition({place.position.x, place.position.y, t.Position().z});
  t.SetRotation(Quat::Euler(0, 0, place.angle));
}
