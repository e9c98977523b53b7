// The CPU side of the glyph textures: square RGBA pages that glyph bitmaps are
// packed into as they are first drawn. The renderer uploads a page when its
// `version` moved on since the last upload; pages are never shrunk or repacked,
// so UVs handed out stay valid for the life of the atlas.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/text/text_mesh.h"

namespace engine {

struct AtlasPage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // RGBA rows, top row first; coverage glyphs are white with alpha
  std::uint64_t version = 0;         // grows whenever pixels change
};

/// Where a bitmap landed in the atlas.
struct AtlasSlot {
  int page = -1;
  int x = 0, y = 0, width = 0, height = 0;  // pixels, y down from the page's top
  glm::vec2 uvMin{0.f}, uvMax{0.f};         // uvMin at the slot's top-left
};

class GlyphAtlas : public Object {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kPadding = 1;  // empty pixels around each bitmap, so filtering never bleeds

  explicit GlyphAtlas(int pageSize = kPageSize);

  /// Copies an RGBA bitmap (`width * height * 4` bytes, top row first) into a page,
  /// opening a new page when the open ones are full. Bitmaps larger than a page
  /// are refused (page -1).
  ZIN_HIDDEN AtlasSlot Add(int width, int height, const std::uint8_t* rgba);

  const std::vector<AtlasPage>& Pages() const noexcept { return _pages; }
  int PageSize() const noexcept { return _pageSize; }

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  struct PageShelves {
    std::vector<Shelf> shelves;
    int top = 0;  // first free row below the shelves
  };
  bool TryPlace(int page, int w, int h, int& x, int& y);

  int _pageSize;
  std::vector<AtlasPage> _pages;
  std::vector<PageShelves> _shelves;
};

}  // namespace engine
