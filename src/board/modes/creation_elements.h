// The special elements that act while items are made: arrows that carry a direction,
// two-colour beans, and crystals (and the puffer, built the same way) whose score
// grows with each one made. They rewrite the item about to be created; every choice
// draws from the battle generator in the order both clients share.
#pragma once

#include <cstdint>
#include <vector>

#include "board/grid_records.h"
#include "board/modes/base_unusual_element.h"
#include "board_view/cell_view.h"
#include "engine/core/list.h"
#include "engine/core/script_marks.h"

namespace Pelorin::Match3::Tools {

class UnusualArrow : public BaseUnusualElement {
 public:
  std::int32_t _totalCount = 0;
  /// The first fill's start points still to be hit.
  ZIN_HIDDEN std::vector<Datas::IntV2> InitialPoints;

  void Init() override;
  void Release() override;
  /// Any item being made may become an arrow: at a start point during the first
  /// fill, by chance afterwards, while fewer than `max` stand.
  ZIN_HIDDEN void OnPreItemCreate(engine::Ref<Views::CellView> cell, Types::ItemType& itemType,
                                  Types::ColorType& colorType, Types::Direction& direction, int x, int y,
                                  bool isFirst);
};

class UnusualBean : public BaseUnusualElement {
 public:
  /// Beans the first fill placed on each route index and each place down a route.
  ZIN_HIDDEN std::vector<std::int32_t> createdOrdX;
  ZIN_HIDDEN std::vector<std::int32_t> createdOrdY;

  void Init() override;
  void Release() override;
  ZIN_HIDDEN void OnPreItemCreate(engine::Ref<Views::CellView> cell, Types::ItemType& itemType,
                                  Types::ColorType& colorType, Types::Direction& direction, int x, int y,
                                  bool isFirst);
  /// Lays the first fill on the board, shuffles it there by colour and queues it again.
  void OnStartCellsInited(engine::List<engine::Ref<Views::CellView>> startCells);
  /// True (and logged) when the first fill already put a bean on route `x` or at place `y`.
  bool ContainsOrd(std::int32_t x, std::int32_t y);
  void AddOrd(std::int32_t x, std::int32_t y, bool isFirst);
};

class UnusualCrystal : public BaseUnusualElement {
 public:
  /// An item of a colour and its place in the item presenter's list.
  struct ZIN_HIDDEN CrystalMatchItem {
    engine::Ref<Views::ItemView> ItemView;
    std::int32_t idx = 0;
  };

  std::int32_t _totalCount = 0;
  /// The score the next crystal gets.
  std::int32_t defaultScore = 5;

  void Init() override;
  void Release() override;
  ZIN_HIDDEN void OnPreItemCreate(engine::Ref<Views::CellView> cell, Types::ItemType& itemType,
                                  Types::ColorType& colorType, Types::Direction& direction, int x, int y,
                                  bool isFirst);
  void OnPreItemInited(engine::Ref<Views::ItemView> item);
  /// Plain items of the colour that stand or wait, not exploding.
  ZIN_HIDDEN virtual std::vector<CrystalMatchItem> FindAllItemColor(Types::ColorType colorType);
};

/// Built like the crystal, crystals included; no battle setting selects it.
class UnusualPuffer : public UnusualCrystal {};

}  // namespace Pelorin::Match3::Tools
