/*
 * Turns UTF-8 markup into runs of characters that share one style. `ParseRichText` decodes the
 * source to code points with their byte offsets, then scans for '<'; a well-formed tag goes
 * through `ReadTag` to a `RunBuilder`, which changes the current style, and everything else is
 * appended as text. A rejected tag is therefore not an error: its characters simply come out as
 * written. The UTF-8 and colour helpers keep no state and also serve callers outside the parser.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Length of the UTF-8 sequence starting with `lead`, 0 when it cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 only values past U+10FFFF,
  // so neither counts as a lead.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

struct NamedColor {
  std::string_view name;
  Color32 color;
};
constexpr std::array kNamedColors{
    NamedColor{"white", {255, 255, 255, 255}}, NamedColor{"black", {0, 0, 0, 255}},
    NamedColor{"red", {255, 0, 0, 255}},       NamedColor{"green", {0, 255, 0, 255}},
    NamedColor{"blue", {0, 0, 255, 255}},      NamedColor{"yellow", {255, 235, 4, 255}},
    NamedColor{"orange", {255, 128, 0, 255}},  NamedColor{"purple", {160, 32, 240, 255}},
    NamedColor{"grey", {128, 128, 128, 255}},  NamedColor{"gray", {128, 128, 128, 255}},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view Unquote(std::string_view v) {
  // Quotes are removed only as a matching pair; a lone or mismatched quote stays part of the
  // value.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

enum class TagKind { Color, Size, Bold, Link };

/// One recognised tag: its kind, whether it closes, and its value.
struct Tag {
  explicit Tag(TagKind kind, bool closing = false) : kind(kind), closing(closing) {}
  TagKind kind;
  bool closing;
  std::string value;
  Color32 color{};
  float size = 0.f;
};

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

/// Reads the tag spelled by `body` (the text between '<' and '>'); none when it
/// is not one of ours or its value does not parse.
std::optional<Tag> ReadTag(std::string_view body) {
  static constexpr std::pair<std::string_view, TagKind> kClosers[] = {{"/color", TagKind::Color},
                                                                      {"/size", TagKind::Size},
                                                                      {"/b", TagKind::Bold},
                                                                      {"/link", TagKind::Link},
                                                                      {"/a", TagKind::Link}};
  for (auto [name, kind] : kClosers)
    if (body == name) return Tag(kind, true);
  if (body == "b") return Tag(TagKind::Bold);
  if (StartsWith(body, "color=")) {
    auto c = ParseColor(Unquote(body.substr(6)));
    if (!c) return std::nullopt;
    Tag t(TagKind::Color);
    t.color = *c;
    return t;
  }
  if (StartsWith(body, "size=")) {
    auto v = Unquote(body.substr(5));
    float size = 0.f;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    // The number must use up the whole value, so "40px" is refused. Writing `!(size > 0.f)`
    // instead of `size <= 0.f` also turns away NaN.
    if (ec != std::errc() || end != v.data() + v.size() || !(size > 0.f) || size > 1000.f)
      return std::nullopt;
    Tag t(TagKind::Size);
    t.size = size;
    return t;
  }
  std::string_view value;
  if (StartsWith(body, "link="))
    value = body.substr(5);
  else if (StartsWith(body, "a href="))
    value = body.substr(7);
  else
    return std::nullopt;
  value = Unquote(value);
  if (value.empty()) return std::nullopt;
  Tag t(TagKind::Link);
  t.value = std::string(value);
  return t;
}

/// Builds runs while tags open and close: a stack per kind of what each open tag replaced.
class RunBuilder {
 public:
  RunBuilder(const TextStyle& base, RichText& out) : _style(base), _out(out) {}

  void Append(char32_t c, int source) {
    // A run is started by the first character after a tag, not by the tag itself, so "<b></b>"
    // leaves no empty run behind.
    if (_out.runs.empty() || !_open) {
      _out.runs.push_back(StyledRun{{}, {}, _style});
      _open = true;
    }
    _out.runs.back().text.push_back(c);
    _out.runs.back().sourceIndex.push_back(source);
  }

  /// Applies a tag; false when it closes a tag that is not open (then it is text).
  bool Apply(const Tag& tag) {
    // The kind's numeric value picks the stack, so `_stacks` needs as many elements as `TagKind`
    // has values.
    auto& stack = _stacks[static_cast<int>(tag.kind)];
    if (tag.closing) {
      if (stack.empty()) return false;
      // Only the field of the closing kind is put back, which lets tags overlap: in
      // "<color=red><b>x</color>y</b>" the saved style is not bold, yet "y" stays bold and loses
      // only the red.
      Restore(tag.kind, stack.back());
      stack.pop_back();
    } else {
      stack.push_back(_style);
      Open(tag);
    }
    _open = false;
    return true;
  }

 private:
  void Open(const Tag& tag) {
    switch (tag.kind) {
      case TagKind::Color: _style.color = tag.color; break;
      case TagKind::Size: _style.size = tag.size; break;
      case TagKind::Bold: _style.bold = true; break;
      case TagKind::Link:
        // Each opening tag gets its own index, even when an id repeats, so two separate links with
        // the same id can be told apart.
        _out.links.push_back(tag.value);
        _style.link = static_cast<int>(_out.links.size()) - 1;
        break;
    }
  }
  void Restore(TagKind kind, const TextStyle& saved) {
    switch (kind) {
      case TagKind::Color: _style.color = saved.color; break;
      case TagKind::Size: _style.size = saved.size; break;
      case TagKind::Bold: _style.bold = saved.bold; break;
      case TagKind::Link: _style.link = saved.link; break;
    }
  }

  TextStyle _style;
  RichText& _out;
  bool _open = false;
  std::vector<TextStyle> _stacks[4];
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text, std::vector<int>* byteOffsets) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    int n = SequenceLength(lead);
    char32_t c = kReplacement;
    // Unless a full sequence checks out, just one byte is consumed and decoding resumes at the
    // next. The bytes E4 BD followed by "A" give two U+FFFD and then the "A", which is not
    // swallowed.
    int used = 1;
    if (n == 1) {
      c = lead;
    } else if (n > 1 && i + n <= text.size()) {
      // The mask strips the length bits from the lead. For E4 BD A0, n is 3 and the mask 0x0F, so
      // v goes 0x4, 0x13D, 0x4F60.
      char32_t v = lead & (0xFF >> (n + 1));
      bool ok = true;
      for (int k = 1; k < n && ok; ++k) {
        auto b = static_cast<unsigned char>(text[i + k]);
        ok = (b & 0xC0) == 0x80;
        v = (v << 6) | (b & 0x3F);
      }
      // Overlong forms, surrogates and values past U+10FFFF are not characters.
      static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
      if (ok && v >= kMin[n] && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
        c = v;
        used = n;
      }
    }
    // One offset is stored per output character, replacements included, so both sequences have the
    // same length and share indices.
    if (byteOffsets) byteOffsets->push_back(static_cast<int>(i));
    out.push_back(c);
    i += used;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    // Surrogates and values past U+10FFFF have no valid UTF-8 form; replacing them keeps the
    // output decodable.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::optional<Color32> ParseColor(std::string_view text) {
  for (const auto& named : kNamedColors)
    if (named.name == text) return named.color;
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  std::array<int, 8> d{};
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i >= d.size() || (d[i] = HexDigit(text[i])) < 0) return std::nullopt;
  auto pair = [&](int i) { return static_cast<std::uint8_t>(d[i] * 16 + d[i + 1]); };
  // Multiplying by 17 doubles a hex digit, as 0x8 becomes 0x88: "#f80" gives 255, 136, 0 with
  // alpha 255.
  auto twice = [&](int i) { return static_cast<std::uint8_t>(d[i] * 17); };
  switch (text.size()) {
    case 3: return Color32{twice(0), twice(1), twice(2), 255};
    case 4: return Color32{twice(0), twice(1), twice(2), twice(3)};
    case 6: return Color32{pair(0), pair(2), pair(4), 255};
    case 8: return Color32{pair(0), pair(2), pair(4), pair(6)};
    default: return std::nullopt;
  }
}

RichText ParseRichText(std::string_view source, const TextStyle& base, bool markup) {
  RichText out;
  RunBuilder runs(base, out);
  std::vector<int> offsets;
  std::u32string text = DecodeUtf8(source, &offsets);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (markup && text[i] == U'<') {
      auto close = text.find(U'>', i + 1);
      // A tag never spans a line break or another '<': "a < b" stays text.
      auto stop = text.find_first_of(U"<\n", i + 1);
      // With '<' as a stop, "a < b <b>c" keeps its first '<' as text and still finds the real tag
      // after it.
      if (close != std::u32string::npos && (stop == std::u32string::npos || stop > close)) {
        auto tag = ReadTag(EncodeUtf8(std::u32string_view(text).substr(i + 1, close - i - 1)));
        if (tag && runs.Apply(*tag)) {
          // The loop's own increment then steps past the '>'. When the tag is refused, only the
          // '<' is appended below and scanning goes on with the character after it.
          i = close;
          continue;
        }
      }
    }
    // Offsets count source bytes, tags included: in "<b>é!" the "é" is at 3 and the "!" at 5.
    runs.Append(text[i], offsets[i]);
  }
  // Tags still open here need no closing, as their style simply ran to the end. An empty source
  // yields no runs at all, so callers cannot count on a first one.
  return out;
}

}  // namespace engine
