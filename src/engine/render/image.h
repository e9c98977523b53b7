// A picture in memory: 8-bit RGBA pixels, rows top to bottom. Decoded from the
// bytes of a PNG, JPEG or SVG file (an SVG is rasterised at the size asked for),
// and encoded back to PNG or JPEG for screenshots and saved pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/script_marks.h"
#include "engine/render/color.h"

namespace engine {

class Image {
 public:
  Image() = default;
  /// A picture of `width` x `height` filled with `fill`.
  ZIN_HIDDEN Image(int width, int height, Color32 fill = {0, 0, 0, 0});

  /// Decodes PNG, JPEG or SVG bytes. `size` is the pixel size an SVG is drawn at
  /// ((0, 0) keeps its own size; one zero keeps its aspect); raster formats ignore it.
  /// Empty, with the reason in `error`, when the bytes are not a picture.
  ZIN_HIDDEN static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, glm::ivec2 size = {0, 0},
                                                std::string* error = nullptr);
  ZIN_HIDDEN static std::optional<Image> Load(const std::string& path, glm::ivec2 size = {0, 0},
                                              std::string* error = nullptr);

  /// Encoded file bytes; empty on failure. JPEG drops alpha; quality is 1..100.
  std::vector<std::uint8_t> EncodePng() const;
  std::vector<std::uint8_t> EncodeJpeg(int quality = 90) const;
  /// Writes atomically (a temporary file renamed over the target); false on failure.
  bool SavePng(const std::string& path) const;
  bool SaveJpeg(const std::string& path, int quality = 90) const;

  int Width() const noexcept { return _width; }
  int Height() const noexcept { return _height; }
  glm::ivec2 Size() const noexcept { return {_width, _height}; }
  bool IsEmpty() const noexcept { return _width == 0 || _height == 0; }

  /// Throws IndexOutOfRangeError outside the picture.
  ZIN_HIDDEN Color32 Pixel(int x, int y) const;
  ZIN_HIDDEN void SetPixel(int x, int y, Color32 c);
  /// Copies `src` with its top left corner at (x, y), clipped to this picture.
  void Blit(const Image& src, int x, int y);
  ZIN_HIDDEN void Fill(Color32 c);
  /// Rows in reverse order (GL reads pictures bottom up).
  void FlipVertically();

  ZIN_HIDDEN std::span<const std::uint8_t> Bytes() const noexcept { return _pixels; }
  ZIN_HIDDEN std::span<std::uint8_t> MutableBytes() noexcept { return _pixels; }

 private:
  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _pixels;  // width * height * 4
};

}  // namespace engine
