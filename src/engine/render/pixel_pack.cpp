#include "engine/render/pixel_pack.h"

#include <zstd.h>
#include <zstd_errors.h>

#include <memory>
#include <span>

namespace engine {
namespace {

// The fastest zstd level: flat colours pack almost as well as at higher levels, and
// packing stays a small share of what drawing the picture took.
constexpr int kPackLevel = 1;

}  // namespace

/// Packing often happens while a scene loads, when memory peaks, so it first tries a
/// buffer a quarter of the pixels' size (flat art needs far less) and reuses one packing
/// context per thread.
PackedPixels PackedPixels::Pack(const Image& image) {
  thread_local std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(),
                                                                               &ZSTD_freeCCtx);
  PackedPixels packed;
  if (!context) return packed;
  const auto pixels = image.Bytes();
  for (const std::size_t room : {pixels.size() / 4 + 64, ZSTD_compressBound(pixels.size())}) {
    packed._bytes.resize(room);
    const std::size_t size = ZSTD_compressCCtx(context.get(), packed._bytes.data(), room, pixels.data(),
                                               pixels.size(), kPackLevel);
    if (!ZSTD_isError(size)) {
      packed._bytes.resize(size);
      packed._bytes.shrink_to_fit();
      packed._width = image.Width();
      packed._height = image.Height();
      return packed;
    }
    if (ZSTD_getErrorCode(size) != ZSTD_error_dstSize_tooSmall) break;
  }
  return PackedPixels();
}

std::optional<Image> PackedPixels::Unpack() const {
  thread_local std::unique_ptr<ZSTD_DCtx, std::size_t (*)(ZSTD_DCtx*)> context(ZSTD_createDCtx(),
                                                                               &ZSTD_freeDCtx);
  if (!context || _bytes.empty()) return std::nullopt;
  Image image(_width, _height);
  auto pixels = image.MutableBytes();
  const std::size_t got =
      ZSTD_decompressDCtx(context.get(), pixels.data(), pixels.size(), _bytes.data(), _bytes.size());
  if (ZSTD_isError(got) || got != pixels.size()) return std::nullopt;
  return image;
}

}  // namespace engine
