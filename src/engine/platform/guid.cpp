/*
 * Converts between 16 bytes and hexadecimal text, and makes random identifiers. One helper decides
 * hyphens and enclosing characters for both directions, so Parse reads back what ToString wrote in
 * the same known format. Bytes are written in stored order, with no swapping inside groups.
 */
#include "engine/platform/guid.h"

#include "engine/platform/secure_random.h"

namespace engine {

namespace {
constexpr char kDigits[] = "0123456789abcdef";
// Byte indexes after which the 'D' form puts a hyphen.
constexpr bool HyphenAfter(std::size_t i) { return i == 3 || i == 5 || i == 7 || i == 9; }

// Accepts both letter cases, though ToString writes lower case; -1 marks any other character,
// including a misplaced hyphen.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The enclosing characters of a format, '\0' for none; false for an unknown format.
bool Frame(char format, bool& hyphens, char& open, char& close) {
  switch (format) {
    case 'N':
    case 'n':
      hyphens = false;
      open = close = '\0';
      return true;
    case 'D':
    case 'd':
      hyphens = true;
      open = close = '\0';
      return true;
    case 'B':
    case 'b':
      hyphens = true;
      open = '{';
      close = '}';
      return true;
    case 'P':
    case 'p':
      hyphens = true;
      open = '(';
      close = ')';
      return true;
    default: return false;
  }
}
}  // namespace

Guid Guid::NewRandom() {
  std::array<std::uint8_t, 16> b;
  SecureRandom::Fill(b);
  // Only the high four bits are fixed: 0xB7 becomes 0x47, so the thirteenth digit is always 4. The
  // byte is therefore never zero, and IsEmpty is false for every result.
  b[6] = static_cast<std::uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
  // The top two bits become 10: 0xD2 turns into 0x92, so the seventeenth digit is 8, 9, a or b.
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
  return Guid(b);
}

std::string Guid::ToString(char format) const {
  bool hyphens;
  char open, close;
  // An unknown format falls back to 'D' here, whereas Parse refuses it.
  if (!Frame(format, hyphens, open, close)) Frame('D', hyphens, open, close);
  std::string out;
  if (open) out += open;
  for (std::size_t i = 0; i < 16; ++i) {
    out += kDigits[_bytes[i] >> 4];
    out += kDigits[_bytes[i] & 15];
    // Hyphens follow the 4th, 6th, 8th and 10th byte, which gives groups of 8-4-4-4-12 digits and
    // 36 characters in all.
    if (hyphens && HyphenAfter(i)) out += '-';
  }
  if (close) out += close;
  return out;
}

std::optional<Guid> Guid::Parse(std::string_view text, char format) {
  bool hyphens;
  char open, close;
  if (!Frame(format, hyphens, open, close)) return std::nullopt;
  if (open) {
    // The size test comes first: front and back need a character, and size minus 2 would wrap
    // around for shorter text.
    if (text.size() < 2 || text.front() != open || text.back() != close) return std::nullopt;
    text = text.substr(1, text.size() - 2);
  }
  std::array<std::uint8_t, 16> b{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < 16; ++i) {
    // Checked before each pair is read, so text that ends early is refused rather than read past
    // its end.
    if (at + 2 > text.size()) return std::nullopt;
    const int hi = HexValue(text[at]), lo = HexValue(text[at + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    b[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    at += 2;
    if (hyphens && HyphenAfter(i)) {
      if (at >= text.size() || text[at] != '-') return std::nullopt;
      ++at;
    }
  }
  // All 16 bytes are filled by now; anything left over, such as a 33rd digit in format 'N', makes
  // the text invalid.
  if (at != text.size()) return std::nullopt;
  return Guid(b);
}

bool Guid::IsEmpty() const noexcept {
  for (auto b : _bytes)
    if (b) return false;
  return true;
}

}  // namespace engine
