// Textures over the pages of a glyph atlas: one texture a page, refreshed when
// the page's pixels changed since it was last asked for. World and UI text share them.
#pragma once

#include "engine/render/texture.h"

namespace engine {

class GlyphAtlas;

/// The texture of `page` in `atlas`; empty for a page that does not exist.
Ref<Texture> GlyphPageTexture(const GlyphAtlas& atlas, int page);

}  // namespace engine
