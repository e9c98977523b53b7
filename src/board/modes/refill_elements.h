// The special elements that change what a refill drops in: crowns in place of
// yellow items, vine-wrapped specials, and treasure chests that fly off the board,
// open and pay out when they reach the last row (the conch opens the same way).
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "board/grid_records.h"
#include "board/modes/base_unusual_element.h"
#include "board/swap_records.h"
#include "board_view/cell_view.h"
#include "engine/core/list.h"
#include "engine/core/script_marks.h"

namespace Pelorin::Match3::Tools {

using StartCells = engine::List<engine::Ref<Views::CellView>>;

class UnusualCrown : public BaseUnusualElement {
 public:
  /// A queued yellow item, its start cell and its place in the queue.
  struct ZIN_HIDDEN CrownMatchItem {
    engine::Ref<Views::ItemView> ItemView;
    engine::Ref<Views::CellView> CellView;
    std::int32_t Index = 0;
  };

  std::int32_t _totalCount = 0;

  void Init() override;
  void Release() override;
  /// Turns some queued yellow items into crowns, keeping at least `min` on the board.
  void OnPreLastItemCreated(StartCells startCells);
};

class UnusualVine : public BaseUnusualElement {
 public:
  /// A queued item chosen to become a vine-wrapped special.
  struct ZIN_HIDDEN PreMatchItem {
    engine::Ref<Views::ItemView> ItemView;
    engine::Ref<Views::CellView> CellView;
    Types::ItemType ItemType = Types::ItemType::None;
    Types::CoverType CoverType = Types::CoverType::None;
    std::int32_t Index = 0;
  };

  std::int32_t _totalCount = 0;
  ZIN_HIDDEN std::vector<Datas::IntV2> InitialPoints;

  void Init() override;
  void Release() override;
  /// Items wrapped in any vine, exploding ones included.
  std::int32_t FindItemCoverCount() override;
  ZIN_HIDDEN void OnPreItemCreate(engine::Ref<Views::CellView> cell, Types::ItemType& itemType,
                                  Types::ColorType& colorType, Types::Direction& direction, int x, int y,
                                  bool isFirst);
  /// Until the board first settles, every new basic special gets its vine.
  void OnPreItemInited(engine::Ref<Views::ItemView> item);
  void OnPreItemDrop(StartCells startCells);

 private:
  void Wrap(const engine::Ref<Views::ItemView>& item, Types::CoverType coverType);
};

/// Opens an item that reached the last row: it jumps off the board to `target`,
/// opens, pays five energy to the mover and leaves for a refill.
class LastRowOpener : public BaseUnusualElement {
 public:
  /// The middle of two x values.
  static float GetMidX(float a, float b);

 protected:
  ZIN_HIDDEN void Open(const engine::Ref<Views::ItemView>& item, glm::vec3 target);
};

class UnusualTreasure : public LastRowOpener {
 public:
  static constexpr int kBonusPerChest = 213;
  engine::Ref<Views::ItemView> _treasure0;
  engine::Ref<Views::ItemView> _treasure1;

  void Init() override;
  void Release() override;
  /// Drops chests in with the refill until `max` stand.
  void OnPreLastItemCreated(StartCells startCells);
  void CreateTreasure(const engine::Ref<Views::CellView>& startCell);
  ZIN_HIDDEN void OnDropEnd(bool& needDropping);
  void OnTurnChange();
  void OnRoundChange();
  void OpenTreasure(const engine::Ref<Views::ItemView>& treasure, glm::vec3 target);
  /// The robot's rating: 213 for each chest whose cells below the combo would clear.
  int OnUnusualTreasure(engine::Ref<Datas::Combo> combo);

 private:
  bool IsSolo() const;
  void Rejoin();
};

class UnusualConch : public LastRowOpener {
 public:
  engine::List<engine::Ref<Views::ItemView>> _conchList;

  void Init() override;
  void Release() override;
  ZIN_HIDDEN void OnDropEnd(bool& needDropping);
  void OpenConch(const engine::Ref<Views::ItemView>& conch, glm::vec3 target);
};

}  // namespace Pelorin::Match3::Tools
