/*
 * Turns a label's string into styled runs and answers clicks on the links among them. Runs is the
 * shared source: PlainText, HasLinks and LinkAt read it, and the run index from the installed
 * TextLayout refers to it. A click goes from screen point to local point, to run index, to link
 * name, to `onLinkClicked`.
 */
#include "platform/ui/text.h"

#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_geometry.h"
#include "platform/ui/ui_system.h"

namespace engine {

void Text::Reflect(TypeBuilder<Text>& b) {
  b.Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("richText", &Text::richText)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("onLinkClicked", &Text::onLinkClicked)
      .Handler("SetText", &Text::SetText);
}

const std::vector<TextRun>& Text::Runs() const {
  // `text` and richText are public and written directly, so a stale parse is found by comparing
  // with the last parsed values. A new parse changes the vector behind references handed out
  // earlier.
  if (parsed_ && parsedRich_ == richText && parsedText_ == text) return runs_;
  parsed_ = true;
  parsedRich_ = richText;
  parsedText_ = text;
  if (richText) {
    runs_ = ParseRichText(text);
  } else {
    runs_.clear();
    if (!text.empty()) {
      TextRun plain;
      plain.text = text;
      runs_.push_back(std::move(plain));
    }
  }
  return runs_;
}

std::string Text::PlainText() const {
  std::string s;
  for (const TextRun& r : Runs()) s += r.text;
  return s;
}

bool Text::HasLinks() const {
  for (const TextRun& r : Runs())
    if (!r.link.empty()) return true;
  return false;
}

Color Text::RunColor(const TextRun& run) const {
  Color c = run.hasColor ? run.color : color;
  // DrawAlpha() already contains `color.a`, so a run without its own colour takes it as is;
  // multiplying would count that alpha twice. A run alpha of 0.5 with DrawAlpha() at 0.8 gives
  // 0.4.
  c.a = run.hasColor ? c.a * DrawAlpha() : DrawAlpha();
  return c;
}

std::string Text::LinkAt(Vec2 local) const {
  const UiSystem* ui = GetEngine().GetSystem<UiSystem>();
  if (!ui) return "";
  int run = ui->GetTextLayout().RunAt(*this, local);
  const auto& runs = Runs();
  return run >= 0 && size_t(run) < runs.size() ? runs[size_t(run)].link : std::string();
}

void Text::OnPointerClick(PointerEventData& data) {
  Canvas* canvas = GetCanvas();
  RectTransform* rt = Rect();
  Vec2 local;
  if (!canvas || !rt || !ScreenToRectLocal(*canvas, *rt, data.position, local)) return;
  std::string link = LinkAt(local);
  if (!link.empty()) onLinkClicked.Invoke(link);
}

bool Text::AcceptsPointerEvent(PointerEventKind kind) const {
  return kind == PointerEventKind::PointerClick && HasLinks();
}

}  // namespace engine
