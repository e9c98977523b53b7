// The play modes that act on what already stands on the board when a board event
// comes: the third colour glows green, and the matched items of the side that is not
// moving are marked until they explode.
#pragma once

#include "board/modes/base_mode_element.h"
#include "board/swap_records.h"
#include "board_view/cell_view.h"
#include "engine/core/list.h"

namespace Pelorin::Match3::Tools {

class ModeGreenBest : public BaseModeElement {
 public:
  void Init(const engine::Ref<Datas::ModeData>& modeData) override;
  void Release() override;
  int OnGreenBest(engine::Ref<Datas::Combo> combo);
  /// Queued items of the third colour get their glow before they fall in.
  void OnPreItemDrop(engine::List<engine::Ref<Views::CellView>> startCells);
  /// The same for an item made directly on a cell.
  void OnItemSimpleCreate(engine::Ref<Views::CellView> cell);

 private:
  void AddGlow(const engine::Ref<Views::ItemView>& item);
};

class ModeRedDanger : public BaseModeElement {
 public:
  /// Marked items that have not exploded yet; an item in two matches is listed twice.
  engine::List<engine::Ref<Views::ItemView>> itemList = engine::List<engine::Ref<Views::ItemView>>::New();

  void Init(const engine::Ref<Datas::ModeData>& modeData) override;
  void Release() override;
  /// After a swap that matched: marks the matched items of the side that is not moving.
  void OnSwipeSuccess();
  void OnExplodeItem(engine::Ref<Views::ItemView> item);
  int OnModeRedDanger(engine::Ref<Datas::Combo> combo);
};

}  // namespace Pelorin::Match3::Tools
