/*
 * Keeps a colour grid together with a stated size and checks each read against that size.
 */
#include "board/shuffle_color.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

ShuffleColor::ShuffleColor(ColorGrid itemDatas, std::int32_t width, std::int32_t height)
    : _itemDatas(std::move(itemDatas)), _width(width), _height(height) {
  // The parameter has already been moved from, so the member is passed instead.
  PATCHABLE_CONSTRUCTOR(_itemDatas, width, height);
}

void ShuffleColor::SetDatas(ColorGrid itemDatas) {
  PATCHABLE(SetDatas, itemDatas);
  _itemDatas = std::move(itemDatas);
}

std::int32_t ShuffleColor::GetColorData(std::int32_t x, std::int32_t y, bool& isSuccess) const {
  PATCHABLE(GetColorData, x, y, isSuccess);
  // Tests the stated size, so the grid must hold at least that many entries.
  isSuccess = x >= 0 && y >= 0 && x < _width && y < _height;
  return isSuccess ? _itemDatas[x][y] : -1;
}

}  // namespace Pelorin::Match3::Tools
