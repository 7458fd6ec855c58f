/*
 * Show copies the last objective into the bubble and arms the countdown in left_; Update runs it
 * down in unscaled time and ends in Hide, which also runs on disabling. A left_ of zero or less
 * means no countdown is running.
 */
#include "levels/objective_reminder.h"

#include "menus/spoken_line.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

using namespace engine;

void ObjectiveReminder::Reflect(TypeBuilder<ObjectiveReminder>& b) {
  b.Field("objectiveText", &ObjectiveReminder::objectiveText)
      .Field("bubble", &ObjectiveReminder::bubble)
      .Field("bubbleText", &ObjectiveReminder::bubbleText)
      .Field("showSeconds", &ObjectiveReminder::showSeconds)
      .Field("closeWhenShown", &ObjectiveReminder::closeWhenShown)
      .Handler("Show", &ObjectiveReminder::Show)
      .Handler("Hide", &ObjectiveReminder::Hide);
}

void ObjectiveReminder::Show() {
  const std::string& line = objectiveText->text;
  if (line.empty()) return;
  for (auto& o : closeWhenShown)
    if (o) o->SetActive(false);
  Text& shown = *bubbleText;
  // Has to be read before the text and the active state are overwritten below, or every tap would
  // count as a repeat.
  const bool same = bubble->ActiveInHierarchy() && shown.text == line;
  shown.text = line;
  bubble->SetActive(true);
  // Shown already with this line: SpokenLine hears no change, so ask it.
  if (same)
    if (auto* voice = shown.Owner().GetComponent<SpokenLine>()) voice->Replay();
  left_ = showSeconds;
}

void ObjectiveReminder::Hide() {
  left_ = 0;
  if (bubble && bubble->ActiveSelf()) bubble->SetActive(false);
}

void ObjectiveReminder::OnDisable() { Hide(); }

void ObjectiveReminder::Update() {
  if (left_ <= 0) return;
  left_ -= GetEngine().GetTime().UnscaledDeltaTime();
  // The tolerance keeps a rounding remainder from holding the bubble for another frame.
  if (left_ <= 1e-6f) Hide();
}
