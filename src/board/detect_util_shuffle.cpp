// The three-in-a-row test of a dealt colour grid, run before the colours go onto
// the board.
#include "board/detect_util.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

namespace {
constexpr std::int32_t kNone = static_cast<std::int32_t>(Types::ColorType::None);
constexpr std::int32_t kColor1 = static_cast<std::int32_t>(Types::ColorType::Color1);
constexpr std::int32_t kColor2 = static_cast<std::int32_t>(Types::ColorType::Color2);
constexpr std::int32_t kColor12 = static_cast<std::int32_t>(Types::ColorType::Color12);

bool IsBeanHalf(std::int32_t c) { return c == kColor1 || c == kColor2; }
}  // namespace

bool DetectUtil::IsColorSame(std::int32_t c1, std::int32_t c2) {
  PATCHABLE_STATIC(DetectUtil, IsColorSame, c1, c2);
  if (c1 == kNone || c2 == kNone) return false;
  if (c1 == c2) return true;
  return (IsBeanHalf(c1) && c2 == kColor12) || (c1 == kColor12 && IsBeanHalf(c2));
}

void DetectUtil::DetectShuffleMatch3(const Tools::ShuffleColor::ColorGrid& grid, std::int32_t width,
                                     std::int32_t height, std::vector<Datas::IntV2>& points) {
  PATCHABLE_STATIC(DetectUtil, DetectShuffleMatch3, grid, width, height, points);
  const Tools::ShuffleColor reader(grid, width, height);
  // The first cell is read straight from the grid; the two after it through the reader,
  // where a read beyond the size gives -1, which matches nothing.
  auto walk = [&](int lines, int length, bool columns) {
    for (int line = 0; line < lines; ++line) {
      int i = 0;
      while (i < length) {
        const int x = columns ? line : i, y = columns ? i : line;
        const int dx = columns ? 0 : 1, dy = columns ? 1 : 0;
        bool ok = false;
        const std::int32_t c1 = grid[x][y];
        const std::int32_t c2 = reader.GetColorData(x + dx, y + dy, ok);
        if (ok && IsColorSame(c1, c2)) {
          const std::int32_t c3 = reader.GetColorData(x + 2 * dx, y + 2 * dy, ok);
          if (IsColorSame(c1, c3) && IsColorSame(c2, c3)) {
            points.emplace_back(x + 2 * dx, y + 2 * dy);
            i += 3;
            continue;
          }
        }
        i += 1;
      }
    }
  };
  walk(width, height, true);
  walk(height, width, false);
}

}  // namespace Pelorin::Match3::Utilities
