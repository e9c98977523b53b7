// How a text is laid out: the rectangle, the base style that markup starts from,
// wrapping, alignment, spacing, what happens when the text does not fit, and the
// outline. A plain value: the UI text component keeps one and passes it to
// `LayoutText` whenever the text or a setting changed.
#pragma once

#include "engine/core/script_marks.h"
#include "engine/text/text_mesh.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right, Justified };
enum class VerticalAlign { Top, Middle, Bottom };

enum class TextOverflow {
  Overflow,  // lines run past the rectangle's bottom
  Truncate,  // lines that do not fit whole are dropped
  BestFit,   // the largest size in [minFontSize, fontSize] that fits; else truncated at minFontSize
};

struct TextSettings {
  TextRect rect{{0.f, -100.f}, {400.f, 0.f}};  // local space, y up
  float fontSize = 36.f;                       // pixels; `<size=..>` overrides per span
  float minFontSize = 12.f;                    // BestFit only
  ZIN_HIDDEN Color32 color{255, 255, 255, 255};
  bool bold = false;
  bool richText = true;  // false: tags are drawn as text
  bool wrap = true;      // false: only line breaks in the text start new lines
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  float lineSpacing = 1.f;     // multiple of the font's line height
  float characterSpacing = 0;  // extra pixels after every character
  TextOverflow overflow = TextOverflow::Overflow;
  float outlineWidth = 0.f;  // pixels; 0 draws no outline
  ZIN_HIDDEN Color32 outlineColor{0, 0, 0, 255};

  friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

}  // namespace engine
