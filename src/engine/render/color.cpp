/*
 * Parses hex colour text as one number and splits it into channels by digit count.
 */
#include "engine/render/color.h"

#include <charconv>
#include <cstdint>

namespace engine {

Color Color::FromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  std::uint32_t v = 0;
  auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
  // Empty text, a stray character or a value over 32 bits ends here.
  if (ec != std::errc() || end != hex.data() + hex.size()) return White();
  switch (hex.size()) {
    // Times 17 doubles the digit: "f80" gives 255, 136, 0, the same as "ff8800".
    case 3: return Rgba8(((v >> 8) & 0xf) * 17, ((v >> 4) & 0xf) * 17, (v & 0xf) * 17);
    case 6: return Rgba8((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
    case 8: return Rgba8((v >> 24) & 0xff, (v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
    default: return White();
  }
}

}  // namespace engine
