/*
 * Polls a container every frame and, once it has no children and the static `ischek` is true,
 * queues the message and then the switch to the next group. ToolDrage clears that flag on drag and
 * sets it on release, so an emptied container waits until the instrument is let go.
 */
#include "clinic/pointer_check.h"

#include "clinic/ui_manager.h"

bool PointerCheck::ischek = false;

void PointerCheck::Reflect(engine::TypeBuilder<PointerCheck>& b) {
  b.Field("Next", &PointerCheck::Next)
      .Field("previous", &PointerCheck::previous)
      .Field("NextArrows", &PointerCheck::NextArrows)
      .Field("scndCheck", &PointerCheck::scndCheck)
      .Field("SkipFlow", &PointerCheck::SkipFlow)
      .Field("DialogCehck", &PointerCheck::DialogCehck)
      .Field("toothbrushDailog", &PointerCheck::toothbrushDailog)
      .Timed("test", &PointerCheck::test)
      .Timed("nextEvent", &PointerCheck::nextEvent)
      .Timed("invoking", &PointerCheck::invoking);
}

void PointerCheck::Update() {
  if (Owner().ChildCount() > 0 || !ischek) return;
  if (scndCheck) {
    Invoke("invoking", 2.5f);
    scndCheck = false;
    return;  // the next frame goes on below, the condition still holding
  }
  Invoke("test", 0.5f);
  Invoke("nextEvent", 2);
  // Without this, both calls would be queued again each frame until `nextEvent` hides the
  // container.
  ischek = false;
}

void PointerCheck::test() {
  // `DialogCehck` wins when both flags are set.
  if (DialogCehck) UIManager::ShowMessage("Well done! The cavity is out now.");
  else if (toothbrushDailog) UIManager::ShowMessage("Great going!\n The cavities are filled. Let's clean the teeth.");
  else UIManager::ShowMessage("The plaque is off!\n Next, let's take out the cavities.");
}

void PointerCheck::nextEvent() {
  Next->SetActive(true);
  previous->SetActive(false);
  Owner().SetActive(false);
  for (auto& a : NextArrows) a->SetActive(true);
}

void PointerCheck::invoking() { SkipFlow.Invoke(); }
