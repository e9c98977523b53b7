/*
 * Turns text into glyph pictures in one atlas: HarfBuzz chooses and places the glyphs, FreeType
 * draws them. Open fills an ordered list of faces, and a face's position in it is the number the
 * other calls take. FaceFor picks a face for a character, Shape gives glyph indices and positions
 * within that face, and Glyph needs those indices with the same face and bold flag. Glyph draws
 * through Rasterize once per key and keeps the result in _glyphs. The loaded glyph and pixel size
 * live in the FreeType face, so each drawing sets them again before reading.
 */
#include "engine/text/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {

// One opened font with its FreeType and HarfBuzz views. Both views of a weight come from the same
// file and face index, so a glyph index found by shaping names the same glyph when drawing. The
// struct owns all four handles; the bold pair stays null when there is no bold file.
struct FontLibrary::Face {
  std::string name;
  FT_Face ft = nullptr;
  FT_Face ftBold = nullptr;  // the family's bold face, when it has one
  hb_font_t* hb = nullptr;
  hb_font_t* hbBold = nullptr;
  bool color = false;  // colour bitmaps (emoji) drawn from a fixed strike
  float unitsPerEm = 1.f;

  ~Face() {
    if (hbBold) hb_font_destroy(hbBold);
    if (hb) hb_font_destroy(hb);
    if (ftBold) FT_Done_Face(ftBold);
    if (ft) FT_Done_Face(ft);
  }
};

namespace {

FT_Library Library(void* handle) { return static_cast<FT_Library>(handle); }

// Order is preference: the first path that is a regular file wins, and an empty string means none
// was found. The error code keeps an unreadable path from throwing.
std::string FirstExisting(const std::vector<std::string>& paths) {
  std::error_code ec;
  for (const auto& p : paths)
    if (std::filesystem::is_regular_file(p, ec)) return p;
  return {};
}

/// Opens the face of `path` whose family name contains `family` (any face of a
/// collection when empty or not found); returns its index through `index`.
FT_Face OpenFace(FT_Library lib, const std::string& path, const std::string& family, int& index) {
  // Face 0 is opened first, both to learn how many faces the file holds and to serve as the
  // fallback. The caller owns the returned face.
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) return nullptr;
  index = 0;
  long count = face->num_faces;
  if (family.empty() || count <= 1) return face;
  for (long i = 0; i < count; ++i) {
    FT_Face candidate = nullptr;
    if (FT_New_Face(lib, path.c_str(), i, &candidate) != 0) continue;
    if (candidate->family_name &&
        std::string_view(candidate->family_name).find(family) != std::string_view::npos) {
      // The fallback is closed once a match replaces it, and the index is handed back so that
      // ShapingFont can open the same face of the collection.
      FT_Done_Face(face);
      index = static_cast<int>(i);
      return candidate;
    }
    FT_Done_Face(candidate);
  }
  return face;
}

// Each HarfBuzz object holds its own reference to the one it was made from, so the blob and face
// are released here and destroying the font later frees the whole chain.
hb_font_t* ShapingFont(const std::string& path, int index) {
  hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
  hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
  hb_blob_destroy(blob);
  hb_font_t* font = hb_font_create(face);
  hb_face_destroy(face);
  // Shaped in font units; the caller scales to the pixel size.
  int upem = static_cast<int>(hb_face_get_upem(hb_font_get_face(font)));
  hb_font_set_scale(font, upem, upem);
  return font;
}

/// Straight-alpha RGBA from FreeType's premultiplied BGRA.
std::vector<std::uint8_t> FromBgra(const FT_Bitmap& bm) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(bm.width) * bm.rows * 4);
  for (unsigned y = 0; y < bm.rows; ++y) {
    // The pitch is the signed byte step between rows and may be larger than the pixels need, so
    // rows are found through it and not through the width.
    const std::uint8_t* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
    for (unsigned x = 0; x < bm.width; ++x) {
      const std::uint8_t* px = row + x * 4;
      std::uint8_t* o = &out[(static_cast<std::size_t>(y) * bm.width + x) * 4];
      unsigned a = px[3];
      auto unpremultiply = [a](unsigned c) {
        // With colour 64 and alpha 128 this gives 64 * 255 / 128 = 127. Zero alpha gives black
        // instead of dividing by zero, and the minimum caps a colour above its alpha.
        return static_cast<std::uint8_t>(a ? std::min(255u, c * 255 / a) : 0);
      };
      o[0] = unpremultiply(px[2]);
      o[1] = unpremultiply(px[1]);
      o[2] = unpremultiply(px[0]);
      o[3] = static_cast<std::uint8_t>(a);
    }
  }
  return out;
}

/// White with the coverage as alpha, from an 8-bit grey bitmap.
std::vector<std::uint8_t> FromGray(const FT_Bitmap& bm) {
  // Every byte starts at 255, so only the alpha bytes need writing below.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(bm.width) * bm.rows * 4, 255);
  for (unsigned y = 0; y < bm.rows; ++y)
    for (unsigned x = 0; x < bm.width; ++x)
      out[(static_cast<std::size_t>(y) * bm.width + x) * 4 + 3] =
          bm.buffer[static_cast<std::ptrdiff_t>(y) * bm.pitch + x];
  return out;
}

/// Area-averaged resize of an RGBA bitmap (emoji strikes are drawn larger than used).
std::vector<std::uint8_t> Resize(const std::vector<std::uint8_t>& src, int sw, int sh, int dw, int dh) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(dw) * dh * 4);
  double fx = static_cast<double>(sw) / dw, fy = static_cast<double>(sh) / dh;
  for (int y = 0; y < dh; ++y) {
    // Each target pixel averages every source row and column it touches. Shrinking 10 to 4 gives a
    // step of 2.5, so target 1 covers source 2 up to but not including 5; a source pixel on a
    // border counts for both neighbours.
    int y0 = static_cast<int>(y * fy), y1 = std::max(y0 + 1, static_cast<int>(std::ceil((y + 1) * fy)));
    for (int x = 0; x < dw; ++x) {
      int x0 = static_cast<int>(x * fx), x1 = std::max(x0 + 1, static_cast<int>(std::ceil((x + 1) * fx)));
      // Colours weighted by alpha, so transparent edges do not darken the picture.
      double sum[4] = {0, 0, 0, 0};
      int n = 0;
      for (int yy = y0; yy < std::min(y1, sh); ++yy)
        for (int xx = x0; xx < std::min(x1, sw); ++xx, ++n) {
          const std::uint8_t* p = &src[(static_cast<std::size_t>(yy) * sw + xx) * 4];
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
          sum[3] += p[3];
        }
      std::uint8_t* o = &out[(static_cast<std::size_t>(y) * dw + x) * 4];
      // An opaque pixel of red 255 beside a fully transparent one gives red 255 * 255 / 255 = 255
      // with alpha 255 / 2 = 127: the red keeps its strength and only the alpha is halved.
      for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>(sum[3] > 0 ? sum[c] / sum[3] : 0);
      o[3] = static_cast<std::uint8_t>(n ? sum[3] / n : 0);
    }
  }
  return out;
}

}  // namespace

// A failed start leaves the handle null, which makes Open return false and the destructor skip the
// shutdown.
FontLibrary::FontLibrary() : _atlas(MakeRef<GlyphAtlas>()) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0)
    Log(LogLevel::Error, "text: FreeType did not start; no text will be drawn");
  _freetype = lib;
}

FontLibrary::~FontLibrary() {
  // The faces must go first: FT_Done_FreeType also destroys faces still open, and closing them
  // afterwards would touch freed memory.
  _faces.clear();
  if (_freetype) FT_Done_FreeType(Library(_freetype));
}

// The order of entries is the order of preference, because FaceFor takes the first face that has
// the character. Within an entry the paths are alternatives, and the last text picks a face inside
// a collection.
std::vector<FontFile> FontLibrary::InstalledFaces() {
  const std::string ttf = "/usr/share/fonts/truetype/", otf = "/usr/share/fonts/opentype/";
  return {
      {"latin",
       {ttf + "comfortaa/Comfortaa-Regular.ttf", ttf + "dejavu/DejaVuSans.ttf"},
       {ttf + "comfortaa/Comfortaa-Bold.ttf", ttf + "dejavu/DejaVuSans-Bold.ttf"},
       ""},
      {"cjk",
       {otf + "noto/NotoSansCJK-Regular.ttc", ttf + "droid/DroidSansFallbackFull.ttf"},
       {otf + "noto/NotoSansCJK-Bold.ttc"},
       "CJK SC"},
      {"emoji", {ttf + "noto/NotoColorEmoji.ttf"}, {}, ""},
  };
}

std::vector<std::string> FontLibrary::SystemFontPaths() {
  std::vector<std::string> out;
  std::error_code ec;
  for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    // A missing root sets the error code and ends the loop without throwing; the code is cleared
    // before the next root.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      std::string ext = it->path().extension().string();
      for (auto& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      if (it->is_regular_file(ec) && (ext == ".ttf" || ext == ".otf" || ext == ".ttc"))
        out.push_back(it->path());
    }
    ec.clear();
  }
  // Directory order is unspecified, so sorting keeps the list the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

Ref<FontLibrary> FontLibrary::Shared() {
  static Ref<FontLibrary> shared;
  if (shared.IsEmpty()) {
    // The library is kept even when no font opens, so later calls return it without trying again.
    shared = MakeRef<FontLibrary>();
    if (!shared->Open(InstalledFaces()))
      Log(LogLevel::Error, "text: none of the installed fonts could be opened; text will not be drawn");
  }
  return shared;
}

bool FontLibrary::Open(const std::vector<FontFile>& files) {
  if (!_freetype) return false;
  // A font that is missing or unreadable is skipped, so a face's number counts opened fonts and
  // can differ from its place in `files`. Calling again appends to the faces already open.
  for (const auto& file : files) {
    std::string path = FirstExisting(file.paths);
    if (path.empty()) {
      LogFormat(LogLevel::Warning,
                "text: no {} font found (looked for {}); its characters fall to the next font", file.name,
                file.paths.empty() ? std::string("nothing") : file.paths.front());
      continue;
    }
    auto face = std::make_unique<Face>();
    int index = 0;
    face->ft = OpenFace(Library(_freetype), path, file.preferFamily, index);
    if (!face->ft) {
      LogFormat(LogLevel::Warning,
                "text: the {} font {} could not be read; its characters fall to the next font", file.name,
                path);
      continue;
    }
    face->name = file.name;
    face->hb = ShapingFont(path, index);
    // Only a colour font without outlines takes the fixed-strike path in Rasterize; a scalable one
    // is drawn from its outlines.
    face->color = FT_HAS_COLOR(face->ft) && !FT_IS_SCALABLE(face->ft);
    face->unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(face->hb)));
    // Bold is optional: without it Shape uses the regular font and Rasterize thickens the regular
    // outline.
    if (std::string bold = FirstExisting(file.boldPaths); !bold.empty()) {
      int boldIndex = 0;
      face->ftBold = OpenFace(Library(_freetype), bold, file.preferFamily, boldIndex);
      if (face->ftBold) face->hbBold = ShapingFont(bold, boldIndex);
    }
    _faces.push_back(std::move(face));
  }
  return !_faces.empty();
}

int FontLibrary::FaceCount() const noexcept { return static_cast<int>(_faces.size()); }

// The range check for every call that takes a face number; a number outside 0 to FaceCount() - 1
// throws.
const FontLibrary::Face& FontLibrary::FaceAt(int face) const {
  if (face < 0 || face >= FaceCount()) ThrowIndexOutOfRange(face, FaceCount());
  return *_faces[static_cast<std::size_t>(face)];
}

const std::string& FontLibrary::FaceName(int face) const { return FaceAt(face).name; }
bool FontLibrary::IsColorFace(int face) const { return FaceAt(face).color; }

bool FontLibrary::HasGlyph(int face, char32_t codepoint) const {
  // FreeType returns index 0 for a character the font lacks.
  return FT_Get_Char_Index(FaceAt(face).ft, codepoint) != 0;
}

int FontLibrary::FaceFor(char32_t codepoint) const {
  for (int i = 0; i < FaceCount(); ++i)
    if (HasGlyph(i, codepoint)) return i;
  // When no face has the character, the first one is used and shows its missing-glyph shape.
  return 0;
}

FontMetrics FontLibrary::Metrics(int face, float pixelSize) const {
  const Face& f = FaceAt(face);
  // Font units become pixels: at 1000 units per em and size 20 the scale is 0.02, so an ascender
  // of 800 is 16 pixels. A descender of -200 is -4, which is why the fallback line height
  // subtracts it, giving 20.
  float scale = pixelSize / f.unitsPerEm;
  FontMetrics m;
  m.ascender = f.ft->ascender * scale;
  m.descender = f.ft->descender * scale;
  m.lineHeight = f.ft->height * scale;
  if (m.lineHeight <= 0.f) m.lineHeight = m.ascender - m.descender;
  return m;
}

std::vector<ShapedGlyph> FontLibrary::Shape(int face, bool bold, std::u32string_view text,
                                            float pixelSize) const {
  const Face& f = FaceAt(face);
  // Rasterize makes the same choice between bold and regular. The two must agree, since a glyph
  // index has meaning only within its own font file.
  hb_font_t* font = bold && f.hbBold ? f.hbBold : f.hb;
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                      static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
  hb_buffer_guess_segment_properties(buffer);
  // No ligatures: every character keeps a quad of its own, which effects, bending
  // and link underlines count on. Kerning and marks stay.
  static const hb_feature_t kFeatures[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, static_cast<unsigned>(-1)},
                                           {HB_TAG('c', 'l', 'i', 'g'), 0, 0, static_cast<unsigned>(-1)},
                                           {HB_TAG('d', 'l', 'i', 'g'), 0, 0, static_cast<unsigned>(-1)}};
  hb_shape(font, buffer, kFeatures, 3);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  float scale = pixelSize / f.unitsPerEm;
  std::vector<ShapedGlyph> out(count);
  // After shaping, `codepoint` holds a glyph index, and `cluster` is the position in `text` the
  // glyph came from. The arrays belong to the buffer, so they are copied before it is destroyed.
  for (unsigned i = 0; i < count; ++i)
    out[i] = {info[i].codepoint, static_cast<int>(info[i].cluster), pos[i].x_advance * scale,
              pos[i].x_offset * scale, pos[i].y_offset * scale};
  hb_buffer_destroy(buffer);
  return out;
}

GlyphBitmap FontLibrary::Glyph(int face, std::uint32_t glyph, float pixelSize, bool bold, float outline) {
  // Size and outline are rounded before they form the key, so close sizes share one picture. Size
  // 19.6 is drawn at 20 and scaled by 0.98 on return; an outline of 1.5 pixels becomes 96 in
  // FreeType's 1/64 pixel units.
  int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
  int outline64 = static_cast<int>(std::lround(std::max(0.f, outline) * 64.f));
  GlyphKey key{face, glyph, size, bold, outline64};
  auto it = _glyphs.find(key);
  // A glyph that could not be drawn is stored too, as an empty picture, and is not tried again.
  // The scaling below works on a copy, so the stored entry keeps its whole-pixel measures.
  if (it == _glyphs.end()) it = _glyphs.emplace(key, Rasterize(face, glyph, size, bold, outline64)).first;
  // Drawn at whole pixel sizes; placed at the exact size asked for.
  GlyphBitmap placed = it->second;
  float scale = pixelSize / static_cast<float>(size);
  placed.left *= scale;
  placed.top *= scale;
  placed.width *= scale;
  placed.height *= scale;
  return placed;
}

GlyphBitmap FontLibrary::Rasterize(int face, std::uint32_t glyph, int size, bool bold, int outline64) {
  const Face& f = FaceAt(face);
  GlyphBitmap result;
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  if (f.color) {
    // Colour faces have fixed strikes: draw the strike and scale it to the size.
    result.color = true;
    // A colour glyph has no outline to stroke, so a request with an outline yields an empty
    // picture.
    if (outline64 == 0 && FT_Select_Size(f.ft, 0) == 0 && FT_Load_Glyph(f.ft, glyph, FT_LOAD_COLOR) == 0 &&
        f.ft->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA && f.ft->glyph->bitmap.width > 0) {
      const FT_GlyphSlot slot = f.ft->glyph;
      float strike = static_cast<float>(f.ft->size->metrics.y_ppem);
      // A strike of 100 pixels drawn at size 25 gives 0.25, so a bitmap 120 wide becomes 30 and a
      // left offset of 8 becomes 2.
      float scale = size / (strike > 0 ? strike : static_cast<float>(size));
      width = std::max(1, static_cast<int>(std::lround(slot->bitmap.width * scale)));
      height = std::max(1, static_cast<int>(std::lround(slot->bitmap.rows * scale)));
      rgba = Resize(FromBgra(slot->bitmap), static_cast<int>(slot->bitmap.width),
                    static_cast<int>(slot->bitmap.rows), width, height);
      result.left = slot->bitmap_left * scale;
      result.top = slot->bitmap_top * scale;
    }
  } else {
    FT_Face ft = bold && f.ftBold ? f.ftBold : f.ft;
    FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(size));
    // Embedded bitmaps are refused because thickening and stroking both need an outline.
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0 &&
        ft->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
      // The strength is one 24th of the size in 1/64 pixels: size 48 gives 128, or 2 pixels.
      if (bold && !f.ftBold) FT_Outline_Embolden(&ft->glyph->outline, size * 64 / 24);
      FT_Glyph image = nullptr;
      if (FT_Get_Glyph(ft->glyph, &image) == 0) {
        if (outline64 > 0) {
          FT_Stroker stroker = nullptr;
          FT_Stroker_New(Library(_freetype), &stroker);
          FT_Stroker_Set(stroker, outline64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
          // Keeps the outer border only, so the result is the whole glyph grown by the outline
          // width, not a hollow ring. The call replaces `image` and frees the old one.
          FT_Glyph_StrokeBorder(&image, stroker, false, true);
          FT_Stroker_Done(stroker);
        }
        // Success replaces `image` with a bitmap glyph, which is what makes the cast below valid.
        // On failure it is still the earlier glyph, and FT_Done_Glyph frees whichever is left.
        if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
          auto* bm = reinterpret_cast<FT_BitmapGlyph>(image);
          width = static_cast<int>(bm->bitmap.width);
          height = static_cast<int>(bm->bitmap.rows);
          rgba = FromGray(bm->bitmap);
          result.left = static_cast<float>(bm->left);
          result.top = static_cast<float>(bm->top);
        }
        FT_Done_Glyph(image);
      }
    }
  }
  // A glyph without pixels, such as a space, takes no room in the atlas and keeps the default
  // slot.
  if (width > 0 && height > 0) result.slot = _atlas->Add(width, height, rgba.data());
  result.width = static_cast<float>(width);
  result.height = static_cast<float>(height);
  return result;
}

}  // namespace engine
