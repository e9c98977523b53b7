// The markup of rich text, parsed into runs of one style. Tags:
//   <color=#rgb> <color=#rrggbb> <color=#rrggbbaa> <color=red> ... </color>
//   <size=40> ... </size>          (pixels)
//   <b> ... </b>
//   <link="id"> ... </link>        also <link=id> and <a href=id> ... </a>
// Tags nest; a closing tag ends the innermost open tag of its kind. Anything that
// is not one of these tags, well formed, is plain text and drawn as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/script_marks.h"
#include "engine/text/text_mesh.h"

namespace engine {

struct TextStyle {
  ZIN_HIDDEN Color32 color{255, 255, 255, 255};
  float size = 36.f;
  bool bold = false;
  int link = -1;  // index into `RichText::links`
};

struct StyledRun {
  ZIN_HIDDEN std::u32string text;
  std::vector<int> sourceIndex;  // byte offset in the source of each character
  TextStyle style;
};

struct RichText {
  std::vector<StyledRun> runs;
  std::vector<std::string> links;  // ids, in order of their opening tags
};

/// Splits `source` (UTF-8) into styled runs starting from `base`. With `markup`
/// false the whole text is one run, tags included. Invalid UTF-8 bytes become U+FFFD.
RichText ParseRichText(std::string_view source, const TextStyle& base, bool markup = true);

/// "#ff0", "#ffcc00", "#ffcc0080" or a colour name; none when not a colour.
std::optional<Color32> ParseColor(std::string_view text);

/// Decodes UTF-8, one code point per element; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text, std::vector<int>* byteOffsets = nullptr);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
