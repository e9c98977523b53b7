/*
 * Packs bitmaps into square RGBA pages by keeping horizontal shelves on each page and setting
 * boxes side by side along them. `Add` pads the bitmap, asks `TryPlace` for room page by page,
 * opens a zeroed page when none has it, then copies the rows and fills in the slot. `_pages` and
 * `_shelves` grow together, so one index serves both.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

GlyphAtlas::GlyphAtlas(int pageSize) : _pageSize(pageSize) {}

bool GlyphAtlas::TryPlace(int page, int w, int h, int& x, int& y) {
  auto& ps = _shelves[page];
  // The lowest shelf that is tall enough but not much taller keeps rows dense.
  for (auto& shelf : ps.shelves) {
    // On a 40 pixel shelf a box 30 high is taken (120 >= 120) and one 29 high is not (116 < 120).
    if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.x + w <= _pageSize) {
      x = shelf.x;
      y = shelf.y;
      shelf.x += w;
      return true;
    }
  }
  if (ps.top + h > _pageSize || w > _pageSize) return false;
  ps.shelves.push_back(Shelf{ps.top, h, w});
  x = 0;
  y = ps.top;
  ps.top += h;
  return true;
}

AtlasSlot GlyphAtlas::Add(int width, int height, const std::uint8_t* rgba) {
  AtlasSlot slot;
  int w = width + 2 * kPadding, h = height + 2 * kPadding;
  // Refusing before a page is opened means the `TryPlace` on a fresh page below cannot fail.
  if (width < 0 || height < 0 || w > _pageSize || h > _pageSize) return slot;
  int x = 0, y = 0, page = -1;
  for (int p = 0; p < static_cast<int>(_pages.size()) && page < 0; ++p)
    if (TryPlace(p, w, h, x, y)) page = p;
  if (page < 0) {
    _pages.push_back(
        AtlasPage{_pageSize, _pageSize,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(_pageSize) * _pageSize * 4, 0), 1});
    _shelves.emplace_back();
    page = static_cast<int>(_pages.size()) - 1;
    TryPlace(page, w, h, x, y);
  }
  auto& target = _pages[page];
  for (int row = 0; row < height; ++row)
    std::memcpy(&target.pixels[(static_cast<std::size_t>(y + kPadding + row) * _pageSize + x + kPadding) * 4],
                rgba + static_cast<std::size_t>(row) * width * 4, static_cast<std::size_t>(width) * 4);
  ++target.version;
  slot.page = page;
  slot.x = x + kPadding;
  slot.y = y + kPadding;
  slot.width = width;
  slot.height = height;
  float size = static_cast<float>(_pageSize);
  slot.uvMin = {slot.x / size, slot.y / size};
  slot.uvMax = {(slot.x + width) / size, (slot.y + height) / size};
  return slot;
}

}  // namespace engine
