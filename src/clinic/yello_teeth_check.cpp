/*
 * Watches its own image's alpha, which a brushing ToolDrage lowers, and removes the overlay once
 * it is nearly clear. The static Counter is shared by all overlays and nothing here resets it.
 */
#include "clinic/yello_teeth_check.h"

#include "platform/physics/collider2d.h"
#include "platform/runtime/engine.h"
#include "platform/ui/image.h"

using namespace engine;

int yelloTeethCheck::Counter = 0;

void yelloTeethCheck::Reflect(TypeBuilder<yelloTeethCheck>& b) {
  b.Field("ischeck", &yelloTeethCheck::ischeck).NeedsSibling("Image");
}

void yelloTeethCheck::Update() {
  // Exactly 0.1 still counts as yellow; 0.09 is brushed away, so the last faint tint need not be
  // rubbed to zero.
  if (Owner().Require<Image>().color.a >= 0.1f) return;
  GetEngine().Destroy(&Owner());
  ++Counter;
  Log::Info("Yellow Teeth Counter" + std::to_string(Counter));
  if (ischeck) {
    // The collider belongs to the tooth above the overlay. With it off, the tooth no longer
    // registers contact with the brush.
    SceneObject* tooth = Owner().Parent();
    if (!tooth) throw MissingReference("the yellow overlay " + Owner().Path() + " has no tooth above it");
    tooth->Require<Collider2D>().SetEnabled(false);
  }
}
