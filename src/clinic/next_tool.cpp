#include "clinic/next_tool.h"

#include "clinic/ui_manager.h"
#include "clinic/yello_teeth_check.h"

bool nextTool::toothbrush = false;

void nextTool::Reflect(engine::TypeBuilder<nextTool>& b) {
  b.Field("Next", &nextTool::Next).Field("Previous", &nextTool::Previous).Timed("test", &nextTool::test);
}

void nextTool::Update() {
  // Repeats every frame until the first call runs; each call does it again.
  if (yelloTeethCheck::Counter == 16 && toothbrush) Invoke("test", 0.5f);
}

void nextTool::test() {
  Next->SetActive(true);
  Previous->SetActive(false);
  yelloTeethCheck::Counter = 0;
  UIManager::ShowMessage("That's done.\n Now the gum needs an anaesthesia, so that the bad tooth can come out.");
}
