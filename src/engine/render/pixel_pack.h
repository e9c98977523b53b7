// Pixels kept packed. Flat vector art packs about twelve times smaller at the fastest
// zstd level, and unpacking it costs far less than drawing or decoding it again.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/script_marks.h"
#include "engine/render/image.h"

namespace engine {

class ZIN_HIDDEN PackedPixels {
 public:
  /// The picture packed; empty when packing failed (out of memory).
  static PackedPixels Pack(const Image& image);

  /// The picture again; none when the bytes do not unpack to its size.
  std::optional<Image> Unpack() const;

  bool IsEmpty() const noexcept { return _bytes.empty(); }
  int Width() const noexcept { return _width; }
  int Height() const noexcept { return _height; }
  std::size_t ByteCount() const noexcept { return _bytes.size(); }

 private:
  int _width = 0;
  int _height = 0;
  std::vector<char> _bytes;
};

}  // namespace engine
