// An item standing on a board cell: its kind, colour and state. The cell and the
// item link each other; the item holds its cell weakly so the pair never keeps
// itself alive.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>
#include "board/board_types.h"
#include "board/item_state.h"
#include "board_view/cover_views.h"

#include "engine/scene/component.h"

namespace Pelorin::Match3::Views {

class CellView;

class ItemView : public engine::Component {
 public:
  Types::ItemType ItemType = Types::ItemType::None;
  Types::ColorType ColorType = Types::ColorType::None;
  Types::Direction Direction = Types::Direction::None;
  States::ItemState ItemState = States::ItemState::None;
  std::int32_t Score = 0;
  engine::Weak<CellView> Cell;
  engine::Ref<ItemCoverView> Cover;

  /// World position of its scene object; zero without one.
  glm::vec3 Position() const;
};

}  // namespace Pelorin::Match3::Views
