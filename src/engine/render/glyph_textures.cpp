/*
 * Hands out one shared texture per atlas page from a process-wide map, copying the page's pixels
 * only when the texture is new or the page's version differs from the one last copied.
 */
#include "engine/render/glyph_textures.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

struct Cached {
  Weak<GlyphAtlas> atlas;
  Ref<Texture> texture;
  std::uint64_t version = 0;
};

// Keyed by the atlas's address and page; an entry whose atlas is gone is replaced.
std::map<std::pair<const GlyphAtlas*, int>, Cached>& Cache() {
  static std::map<std::pair<const GlyphAtlas*, int>, Cached> cache;
  return cache;
}

Image PageImage(const AtlasPage& page) {
  Image image(page.width, page.height);
  auto bytes = image.MutableBytes();
  // Taking the smaller size keeps the copy inside both buffers; pixels a short page does not cover
  // stay zero.
  std::copy_n(page.pixels.begin(), std::min(bytes.size(), page.pixels.size()), bytes.begin());
  return image;
}

}  // namespace

Ref<Texture> GlyphPageTexture(const GlyphAtlas& atlas, int page) {
  const auto& pages = atlas.Pages();
  if (page < 0 || static_cast<std::size_t>(page) >= pages.size()) return nullptr;
  const AtlasPage& p = pages[static_cast<std::size_t>(page)];
  Cached& c = Cache()[{&atlas, page}];
  // A later atlas can reuse an address, so the weak handle is checked as well as the key; a fresh
  // map entry is filled here too.
  if (!c.atlas || c.atlas.Raw() != &atlas) c = Cached{Weak<GlyphAtlas>(&atlas), nullptr, 0};
  if (!c.texture) {
    c.texture = Texture::Create(PageImage(p), "glyphs");
    c.version = p.version;
  } else if (c.version != p.version) {
    // The texture object is kept, so handles given out earlier see the new pixels.
    c.texture->SetImage(PageImage(p));
    c.version = p.version;
  }
  return c.texture;
}

}  // namespace engine
