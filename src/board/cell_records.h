// Small records about cells that the scripts and the battle driver pass around: a
// cell with the item it should hold, a drop-start cell with the cells it serves,
// and a skull marker on the board.
#pragma once

#include "board/board_types.h"
#include "board_view/cell_view.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Datas {

/// A cell with an item type and a colour; the board code itself never builds one.
class SpecialCell : public engine::Object {
 public:
  engine::Ref<Views::CellView> Cell;
  Types::ItemType ItemType = Types::ItemType::None;
  Types::ColorType ColorType = Types::ColorType::None;
};

/// A drop-start cell and the cells its new items are meant for.
class StartCellCount : public engine::Object {
 public:
  engine::Ref<Views::CellView> StartCell;
  engine::List<engine::Ref<Views::CellView>> TargetCells = engine::List<engine::Ref<Views::CellView>>::New();
};

/// A skull marker standing on the board, and whether a hero skill put it there.
class SkullGo : public engine::Object {
 public:
  engine::Ref<engine::SceneObject> Go;
  bool IsCreatedBySkill = false;
};

}  // namespace Pelorin::Match3::Datas
