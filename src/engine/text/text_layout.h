// Lays out rich text into glyph quads: markup, fallback between faces, shaping of
// each run of one face and style, wrapping (CJK between any two characters, other
// scripts at spaces), alignment, best fit and the outline.
#pragma once

#include <string_view>

#include "engine/text/font_library.h"
#include "engine/text/text_settings.h"

namespace engine {

/// Lays out `text` (UTF-8, with markup when `settings.richText`) with the faces of
/// `fonts`; glyphs not yet drawn are added to its atlas.
TextLayout LayoutText(FontLibrary& fonts, std::string_view text, const TextSettings& settings);

/// The same with the shared library over the installed faces.
TextLayout LayoutText(std::string_view text, const TextSettings& settings);

}  // namespace engine
