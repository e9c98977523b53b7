// Vector pictures drawn once a run. Rasterising an SVG is by far the slowest way to
// get a picture, and every return to the home page and every battle asks again for
// the same pictures at the same sizes, so each one drawn is kept, packed (flat vector
// art packs about twelve times smaller), and later asks unpack it instead of drawing it
// again. The packed pixels stay within a budget; the least recently asked for go first.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/script_marks.h"
#include "engine/render/image.h"

namespace engine {

class ZIN_HIDDEN RasterCache {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{16} << 20;

  /// The picture kept under `key`, unpacked; none when it was never kept or has gone.
  static std::optional<Image> Find(const std::string& key);
  /// Keeps `image` under `key`, dropping the least recently asked for pictures while the
  /// packed ones pass the budget; a picture larger than the whole budget is not kept.
  static void Keep(const std::string& key, const Image& image);

  /// Bytes of packed pixels the cache may hold (0 keeps nothing); lowering it drops at once.
  static void SetBudget(std::size_t bytes);
  static std::size_t PackedBytes();
  static std::size_t Count();
  static void Clear();
};

}  // namespace engine
