// A text label. With richText on, `text` is parsed into runs (see
// rich_text.h); a click on a run inside a <link=name> span invokes
// `onLinkClicked` with the name (persistent calls, then code listeners).
// Where the runs sit is the engine's TextLayout's decision (text_layout.h).
#pragma once
#include <string>
#include <vector>

#include "platform/reflect/event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rich_text.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
enum class TextOverflow { Wrap, Overflow };

class Text : public Graphic, public IPointerClickHandler, public IPointerEventFilter {
  ENGINE_COMPONENT(Text, Graphic)
 public:
  static void Reflect(TypeBuilder<Text>& b);

  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  TextOverflow horizontalOverflow = TextOverflow::Wrap;
  float lineSpacing = 1;
  EventOf<std::string> onLinkClicked;

  void SetText(std::string t) { text = std::move(t); }

  // The runs of `text`; a single plain run when richText is off. Parsed
  // again only when `text` or richText changed.
  const std::vector<TextRun>& Runs() const;
  // The text without markup.
  std::string PlainText() const;
  bool HasLinks() const;
  // A run's colour as drawn: its own colour (or `color`) with its alpha
  // multiplied by `color.a`, the cross-fade and the canvas groups.
  Color RunColor(const TextRun& run) const;
  // The link under a point of the label's rectangle (local coordinates), or "".
  std::string LinkAt(Vec2 local) const;

  void OnPointerClick(PointerEventData& data) override;
  bool AcceptsPointerEvent(PointerEventKind kind) const override;

 private:
  mutable std::vector<TextRun> runs_;
  mutable std::string parsedText_;
  mutable bool parsedRich_ = false, parsed_ = false;
};

}  // namespace engine
