// A reader of a dealt colour grid (indexed [x][y], 0 for an empty position) that
// refuses positions outside the size it was given, whatever the arrays hold.
#pragma once

#include <cstdint>
#include <vector>

namespace Pelorin::Match3::Tools {

class ShuffleColor {
 public:
  using ColorGrid = std::vector<std::vector<std::int32_t>>;

  ShuffleColor(ColorGrid itemDatas, std::int32_t width, std::int32_t height);
  /// Replaces the grid; the size stays.
  void SetDatas(ColorGrid itemDatas);
  /// The value at [x][y]; -1 with `isSuccess` false outside the size.
  std::int32_t GetColorData(std::int32_t x, std::int32_t y, bool& isSuccess) const;

 private:
  ColorGrid _itemDatas;
  std::int32_t _width = 0;
  std::int32_t _height = 0;
};

}  // namespace Pelorin::Match3::Tools
