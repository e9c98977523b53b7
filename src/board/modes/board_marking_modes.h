// The play modes that act on what already stands on the board when a board event
// comes: extra-move covers are kept on the cells, the third colour glows green, the
// basic specials blow up after every drop, and the matched items of the side that is
// not moving are marked until they explode.
#pragma once

#include <cstdint>

#include "board/modes/base_mode_element.h"
#include "board/swap_records.h"
#include "board_view/cell_view.h"
#include "engine/core/list.h"

namespace Pelorin::Match3::Tools {

/// Keeps `ModeData.max` extra-move covers on the board, topped up at every round tip.
class ModeExtraMove : public BaseModeElement {
 public:
  /// The robot's rating of a line of three that touches an extra-move cover.
  static constexpr std::int32_t EXTRA_MOVE_SCORE = 600;
  std::int32_t _maxCoverCount = 0;

  void Init(const engine::Ref<Datas::ModeData>& modeData) override;
  void Release() override;
  /// Lays covers on free cells until the board shows `_maxCoverCount` of them.
  void CheckCellCover();
  int OnModeExtraMove(engine::Ref<Datas::Combo> combo);
};

/// After every drop, the bombs, rockets and lightnings on the board explode and the
/// board refills, until a drop leaves none.
class ModePop : public BaseModeElement {
 public:
  void Init(const engine::Ref<Datas::ModeData>& modeData) override;
  void Release() override;
  /// Sets `needDropping` only when it explodes something; it never clears it.
  void OnDropEnd(bool& needDropping);
};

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
