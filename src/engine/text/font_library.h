// The faces text is drawn with and the glyphs drawn from them. The library opens
// the installed faces in fallback order (a rounded Latin face, a CJK face, colour
// emoji); each character is served by the first face that has it. Glyph bitmaps
// are rasterised once per face, glyph, pixel size and outline width, and packed
// into the shared `GlyphAtlas`.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

/// One face of the fallback chain as given to `FontLibrary::Open`.
struct FontFile {
  std::string name;                    // for logs: "latin", "cjk", "emoji"
  std::vector<std::string> paths;      // the first that exists is opened
  std::vector<std::string> boldPaths;  // optional bold face of the same family
  std::string preferFamily;            // in a collection, the face whose family name contains this
};

/// A rasterised glyph: where it lies in the atlas and where it sits on the pen.
struct GlyphBitmap {
  AtlasSlot slot;
  float left = 0.f, top = 0.f;      // bitmap's top-left relative to the pen on the baseline, y up, pixels
  float width = 0.f, height = 0.f;  // drawn size in pixels (colour bitmaps are scaled to the size)
  bool color = false;               // a colour bitmap: keeps its own colours
};

/// One glyph out of the shaper, in pixels at the size shaped for.
struct ShapedGlyph {
  std::uint32_t glyph = 0;
  int cluster = 0;  // index of the first character it draws
  float xAdvance = 0.f, xOffset = 0.f, yOffset = 0.f;
};

/// Line metrics of a face at a pixel size.
struct FontMetrics {
  float ascender = 0.f, descender = 0.f, lineHeight = 0.f;  // descender is negative
};

class FontLibrary : public Object {
 public:
  FontLibrary();
  ~FontLibrary() override;

  /// The library over the installed faces, opened on first use.
  static Ref<FontLibrary> Shared();
  /// The installed faces in fallback order.
  static std::vector<FontFile> InstalledFaces();

  /// Every font file installed on the device (.ttf, .otf, .ttc), in path order.
  static std::vector<std::string> SystemFontPaths();

  /// Opens the faces that exist, in order, after those already open; a missing one logs a warning and is
  /// skipped, so its characters fall to the next face. False when none opened.
  bool Open(const std::vector<FontFile>& faces);

  int FaceCount() const noexcept;
  /// The name given for a face ("latin", "cjk", "emoji").
  const std::string& FaceName(int face) const;
  /// Index of the first face that has `codepoint`, or 0 when none has it (it then
  /// draws as that face's missing-glyph box).
  ZIN_HIDDEN int FaceFor(char32_t codepoint) const;
  ZIN_HIDDEN bool HasGlyph(int face, char32_t codepoint) const;
  bool IsColorFace(int face) const;

  FontMetrics Metrics(int face, float pixelSize) const;
  /// The glyph with face-local index `glyph`, rasterised at `pixelSize` (bold uses
  /// the family's bold face when there is one, else emboldens), with an outline of
  /// `outline` pixels instead of the fill when `outline` > 0. Cached.
  GlyphBitmap Glyph(int face, std::uint32_t glyph, float pixelSize, bool bold, float outline = 0.f);

  GlyphAtlas& Atlas() noexcept { return *_atlas; }
  const Ref<GlyphAtlas>& AtlasRef() const noexcept { return _atlas; }

  /// Shapes `text` (all of it drawn with `face`) at `pixelSize`; glyph indices are
  /// the face's own, clusters index into `text`.
  ZIN_HIDDEN std::vector<ShapedGlyph> Shape(int face, bool bold, std::u32string_view text,
                                            float pixelSize) const;

 private:
  struct Face;
  const Face& FaceAt(int face) const;
  GlyphBitmap Rasterize(int face, std::uint32_t glyph, int size, bool bold, int outline64);

  std::vector<std::unique_ptr<Face>> _faces;
  Ref<GlyphAtlas> _atlas;
  using GlyphKey =
      std::tuple<int, std::uint32_t, int, bool, int>;  // face, glyph, size, bold, outline (1/64 px)
  std::map<GlyphKey, GlyphBitmap> _glyphs;
  void* _freetype = nullptr;  // FT_Library
};

}  // namespace engine
