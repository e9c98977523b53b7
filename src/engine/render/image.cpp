/*
 * Turns picture files into RGBA pixels and back through SDL_image, and edits those pixels in
 * memory. Loading reads a whole file and hands its bytes to the decoder, which looks up SVGs in
 * the raster cache before drawing them and copies the resulting surface row by row into a tightly
 * packed buffer. Saving goes the other way: the encoder wraps the pixels in a borrowed surface,
 * collects its output in a byte vector, and that vector goes to a temporary file that is renamed
 * over the target. An empty vector stands for a failed encode throughout.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <fmt/format.h>

#include "engine/assets/sha256.h"
#include "engine/core/errors.h"
#include "engine/render/raster_cache.h"

namespace engine {
namespace {

void EnsureCodecs() {
  // A function-local static runs its initialiser once, on the first call, so every decode and
  // encode can call this cheaply.
  static const bool ready = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)ready;
}

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<std::uint8_t>& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  // The stream holds only a pointer, so the vector must outlive it and stay in place until the
  // stream is closed.
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* ctx) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
    // Encoders only ask where they are; appending is all they do.
    auto* v = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END))
      return static_cast<Sint64>(v->size());
    return -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
    auto* v = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
    const auto* p = static_cast<const std::uint8_t*>(data);
    v->insert(v->end(), p, p + size * count);
    // SDL expects the number of objects written, not bytes; a smaller number would be taken as a
    // write error.
    return count;
  };
  // Frees the stream alone; the bytes stay with the caller who owns the vector.
  rw->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

bool WriteAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // Encode returns no bytes when it fails, so stopping here leaves a picture already at the path
  // untouched.
  if (bytes.empty()) return false;
  // The temporary file sits beside the target so that the rename stays within one directory.
  const std::string temp = path + ".part";
  {
    // The enclosing block closes the file before the rename; Windows can refuse to rename a file
    // that is still open.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

}  // namespace

Image::Image(int width, int height, Color32 fill) {
  if (width < 0 || height < 0) throw ArgumentError("an image cannot have a negative size");
  _width = width;
  _height = height;
  // Widening the first factor makes the whole product std::size_t, so large pictures do not
  // overflow int.
  _pixels.resize(static_cast<std::size_t>(width) * height * 4);
  if (fill != Color32{0, 0, 0, 0}) Fill(fill);  // resizing has cleared them already
}

namespace {

/// An SVG is known by its bytes and the size it is drawn at.
std::string RasterKey(std::span<const std::uint8_t> bytes, glm::ivec2 size) {
  return fmt::format("{}@{}x{}",
                     Sha256Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())),
                     size.x, size.y);
}

}  // namespace

std::optional<Image> Image::Decode(std::span<const std::uint8_t> bytes, glm::ivec2 size, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<Image> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (bytes.empty()) return fail("no bytes to decode");
  EnsureCodecs();
  // The stream reads the caller's bytes in place, so they must stay valid until it is closed.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return fail(SDL_GetError());
  SDL_Surface* loaded = nullptr;
  std::string rasterKey;
  if (IMG_isSVG(rw)) {
    // The key uses the size asked for, not the size drawn: (0, 0) and the same picture's own size
    // spelled out are separate entries.
    rasterKey = RasterKey(bytes, size);
    if (auto drawn = RasterCache::Find(rasterKey)) {
      SDL_RWclose(rw);
      return drawn;
    }
    loaded = IMG_LoadSizedSVG_RW(rw, size.x, size.y);
  } else {
    // The 0 tells SDL_image not to close the stream, so the single close below serves both
    // branches.
    loaded = IMG_Load_RW(rw, 0);
  }
  SDL_RWclose(rw);
  if (!loaded) return fail(std::string("not a picture: ") + IMG_GetError());
  // Vector pictures and most PNGs arrive in the wanted layout; only others are converted.
  SDL_Surface* rgba = loaded;
  // RGBA32 means the byte order R, G, B, A in memory on any endianness, which is the layout of
  // _pixels.
  if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return fail(SDL_GetError());
  }
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Surface rows may be padded to a pitch wider than w * 4, while _pixels has no gaps, so one copy
  // of the whole block would skew the picture.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image._pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  // The key is set only for SVGs, so raster pictures are not kept.
  if (!rasterKey.empty()) RasterCache::Keep(rasterKey, image);
  return image;
}

std::optional<Image> Image::Load(const std::string& path, glm::ivec2 size, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return std::nullopt;
  }
  // An empty file yields no bytes and fails in Decode with its own message.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Decode(bytes, size, error);
}

namespace {
// Shared by both encoders: `save` writes the surface to the stream and returns 0 on success. It
// must leave the stream open, because it is closed here.
template <class Save>
std::vector<std::uint8_t> Encode(const Image& image, Save save) {
  std::vector<std::uint8_t> out;
  if (image.IsEmpty()) return out;
  EnsureCodecs();
  // SDL only reads the pixels; the surface borrows them.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Bytes().data()), image.Width(),
                                         image.Height(), 32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return out;
  SDL_RWops* rw = VectorWriter(out);
  const bool ok = rw && save(surface, rw) == 0;
  if (rw) SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  // A failed encoder may have written part of a file; clearing it keeps empty as the one sign of
  // failure.
  if (!ok) out.clear();
  return out;
}
}  // namespace

std::vector<std::uint8_t> Image::EncodePng() const {
  return Encode(*this, [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); });
}

std::vector<std::uint8_t> Image::EncodeJpeg(int quality) const {
  quality = std::clamp(quality, 1, 100);
  return Encode(*this,
                [quality](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 0, quality); });
}

bool Image::SavePng(const std::string& path) const { return WriteAtomically(path, EncodePng()); }
bool Image::SaveJpeg(const std::string& path, int quality) const {
  return WriteAtomically(path, EncodeJpeg(quality));
}

Color32 Image::Pixel(int x, int y) const {
  if (x < 0 || x >= _width) ThrowIndexOutOfRange(x, _width);
  if (y < 0 || y >= _height) ThrowIndexOutOfRange(y, _height);
  // Four bytes a pixel, row after row: in a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) *
  // 4 = 92.
  const auto* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || x >= _width) ThrowIndexOutOfRange(x, _width);
  if (y < 0 || y >= _height) ThrowIndexOutOfRange(y, _height);
  auto* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

// Clips to the overlap of the two pictures. A source 10 wide placed at x = -3 on a picture 8 wide
// gives x0 = 0 and x1 = 7, so seven pixels a row are copied, starting at source column 3.
void Image::Blit(const Image& src, int x, int y) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(_width, x + src._width), y1 = std::min(_height, y + src._height);
  // A negative width would turn into a huge byte count below; an empty row range needs no test, as
  // the loop then does not run.
  if (x0 >= x1) return;
  for (int row = y0; row < y1; ++row)
    std::memcpy(&_pixels[(static_cast<std::size_t>(row) * _width + x0) * 4],
                &src._pixels[(static_cast<std::size_t>(row - y) * src._width + (x0 - x)) * 4],
                static_cast<std::size_t>(x1 - x0) * 4);
}

void Image::Fill(Color32 c) {
  for (std::size_t i = 0; i < _pixels.size(); i += 4) {
    _pixels[i] = c.r, _pixels[i + 1] = c.g, _pixels[i + 2] = c.b, _pixels[i + 3] = c.a;
  }
}

void Image::FlipVertically() {
  const std::size_t row = static_cast<std::size_t>(_width) * 4;
  std::vector<std::uint8_t> tmp(row);
  // Swaps rows from the outside in. With 5 rows, 0 and 4 then 1 and 3 trade places, and row 2
  // stays.
  for (int y = 0; y < _height / 2; ++y) {
    auto* a = &_pixels[y * row];
    auto* b = &_pixels[(_height - 1 - y) * row];
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
}

}  // namespace engine
