/*
 * Switches tools at the end of the injection: nextobj hands over to NExt and _Destroy to nextTool,
 * and both deactivate the owning object.
 */
#include "clinic/injection_swipe.h"

#include "clinic/ui_manager.h"

using namespace engine;

void InjectionSwipe::Reflect(TypeBuilder<InjectionSwipe>& b) {
  b.Field("NExt", &InjectionSwipe::NExt)
      .Field("Tube", &InjectionSwipe::Tube)
      .Field("nextTool", &InjectionSwipe::nextTool)
      .Field("ischeck", &InjectionSwipe::ischeck)
      .Handler("_Destroy", &InjectionSwipe::_Destroy)
      .Timed("nextobj", &InjectionSwipe::nextobj);  // animation events only
}

void InjectionSwipe::nextobj() {
  NExt->SetActive(true);
  Owner().SetActive(false);
}

// The next tool appears whatever ischeck says; the flag decides only whether the message is shown.
void InjectionSwipe::_Destroy() {
  Owner().SetActive(false);
  Tube->SetActive(false);
  nextTool->SetActive(true);
  if (ischeck) {
    nextTool->SetActive(true);
    UIManager::ShowMessage("The gum is numb now. Let's take the bad tooth out.");
  }
}
