// The covers that lie over a cell or over an item. The board rules read only the
// cover's type; the presentation adds its look and its explosion.
#pragma once

#include "board/board_types.h"
#include "engine/scene/component.h"

namespace Pelorin::Match3::Views {

/// A cover over a cell (double score, rainbow, bullseye, extra move).
class CellCoverView : public engine::Component {
 public:
  Types::CoverType CoverType = Types::CoverType::None;
};

/// A cover over an item (a vine over a special).
class ItemCoverView : public engine::Component {
 public:
  Types::CoverType CoverType = Types::CoverType::None;
};

}  // namespace Pelorin::Match3::Views
