// The battle's factory and registry of board items: it deals a level's start colours
// into the driver's colour queues, makes every item (a pooled object from the battle
// loader, the view class of its type, bound and started), lets play modes and special
// elements change what is made through the hub's hooks, keeps the live items, turns
// one-turn stand-ins back, and re-deals colour grids (item_presenter_shuffle.cpp).
// Every random draw goes through the battle's seeded generator, so both clients make
// the same items in the same order.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "board/board_types.h"
#include "board/grid_records.h"
#include "engine/core/list.h"
#include "engine/core/script_marks.h"
#include "script_host/views/mono_base.h"

namespace engine {
class Transform;
}
namespace Pelorin::Match3::Datas {
struct BattleLevel;
}
namespace Pelorin::Match3::Tools {
class ShuffleColor;
}
namespace Pelorin::Match3::Views {
class CellView;
class ItemView;
}  // namespace Pelorin::Match3::Views

namespace Pelorin::Match3::Presenters {

class LevelPresenter;

class ItemPresenter : public Views::MonoBase {
 public:
  using ColorGrid = std::vector<std::vector<std::int32_t>>;  ///< [x][y] of colour values
  using CellList = engine::List<engine::Ref<Views::CellView>>;

  /// Deals give up after this many repeats and keep the last grid (a grid whose colours
  /// allow no move would otherwise be dealt for ever); both clients stop at the same one.
  static constexpr int kMaxShuffleDeals = 64;

  engine::List<engine::Ref<Views::ItemView>> Items = engine::List<engine::Ref<Views::ItemView>>::New();

  ItemPresenter();

  /// The battle driver's item presenter; null outside a battle.
  static engine::Ref<ItemPresenter> Current();

  void Init() override;
  /// Items still in play let go of the cells and items they point at: a blast's area
  /// holds the item's own cell and a bat merged on its own cell aims at itself, so
  /// without this a board left in mid-chain would keep itself alive.
  void OnDestroy() override;
  /// Deals the level's start colours into the driver's colour queues, column by column
  /// from the bottom row up. `cells` is not read.
  void CreateItems(const CellList& cells, const Datas::BattleLevel& battleLevel);
  /// A new view of the class that shows `itemType`, bound to `obj`.
  engine::Ref<Views::ItemView> AwakeItemView(const engine::Ref<engine::Transform>& obj,
                                             Types::ItemType itemType);
  /// An item on a cell, at once in place, with a vine when `coverType` names one; null
  /// when there is no art for the type and colour. An item already on the cell stays.
  engine::Ref<Views::ItemView> CreateItem(const engine::Ref<Views::CellView>& cell, Types::ItemType itemType,
                                          Types::ColorType colorType, Types::CoverType coverType,
                                          Types::Direction direction);
  engine::Ref<Views::ItemView> CreateColorItem(const engine::Ref<Views::CellView>& cell,
                                               Types::ColorType colorType);
  /// The refill item entering at `startCell` for `targetCell`, in the column's next colour.
  engine::Ref<Views::ItemView> CreateStartColorItem(const engine::Ref<Views::CellView>& targetCell,
                                                    const engine::Ref<Views::CellView>& startCell,
                                                    std::int32_t x, std::int32_t y, bool isFirst);
  /// An item 3 units above the start cell, preset with no target.
  engine::Ref<Views::ItemView> CreateStartColorItem(const engine::Ref<Views::CellView>& startCell,
                                                    Types::ItemType itemType, Types::ColorType colorType);
  engine::Ref<Views::ItemView> CreateStartVineItem(const engine::Ref<Views::CellView>& targetCell,
                                                   const engine::Ref<Views::CellView>& startCell,
                                                   Types::ItemType itemType, Types::ColorType colorType);
  engine::Ref<Views::ItemView> CreateStartTreasureItem(const engine::Ref<Views::CellView>& targetCell,
                                                       const engine::Ref<Views::CellView>& startCell);
  engine::Ref<Views::ItemView> CreateStartCrownItem(const engine::Ref<Views::CellView>& targetCell,
                                                    const engine::Ref<Views::CellView>& startCell);
  engine::Ref<Views::ItemView> CreateDiamondItem(Types::ColorType colorType, glm::vec3 position);
  /// Turns every one-turn item back into the item it replaced; true when there was one.
  bool RecoverOneTurn();
  /// A colour for `item` that completes no match, drawn from the battle's colours.
  Types::ColorType SetNextTurnColor(const engine::Ref<Views::ItemView>& item);
  void SetAllItemOrderToDefault();

  // ---- Re-dealing colour grids (item_presenter_shuffle.cpp).
  /// The same colours in the same numbers dealt again, every 0 in place, steered away
  /// from threes and with at least one move where the colours allow one.
  ZIN_HIDDEN ColorGrid ShuffleDatas(const ColorGrid& itemDatas, std::int32_t maxColorCount,
                                    std::int32_t width, std::int32_t height);
  ZIN_HIDDEN Types::ColorType GetRandomColor(std::vector<Datas::ColorCount>& colorCounts);
  static bool IsColorMatch(std::int32_t color1, std::int32_t color2);
  /// The colour with most left that is not excluded; -1 when none has any left.
  ZIN_HIDDEN std::int32_t GetMostColor(std::vector<Datas::ColorCount>& colorCounts,
                                       const std::vector<std::int32_t>& excludeColors);
  /// Exchanges the colour of a cell in a three with a far cell's that fits both places;
  /// without such a cell the grid stays as it is.
  ZIN_HIDDEN void ExchangeColor(ColorGrid& colorDatas, Datas::IntV2 point2Moved,
                                Tools::ShuffleColor& shuffleColor, std::int32_t width, std::int32_t height);
  ZIN_HIDDEN static bool HasPreMatched(const ColorGrid& colorDatas, std::int32_t width, std::int32_t height,
                                       Tools::ShuffleColor& shuffleColor);
  ZIN_HIDDEN static std::vector<std::int32_t> Add2Exclude(std::int32_t oriColor, Datas::IntV2 point2Moved,
                                                          Tools::ShuffleColor& shuffleColor);
  ZIN_HIDDEN static void Add2ExcludeColors(std::vector<std::int32_t>& excludeColor, std::int32_t targetColor);
  /// Compares only the sums of the coordinates.
  static bool IsDistanceInside(Datas::IntV2 sourcePoint, Datas::IntV2 targetPoint, std::int32_t nDistance);

 protected:
  engine::Weak<LevelPresenter> _levelPresenter;
  std::vector<Datas::ColorCount> _colorCounts;
  std::vector<Datas::PosedColor> _persistColors;
  std::vector<Datas::IntV2> _points2Moved;
  float _offset = 2.0f;  ///< world units between a start cell and where items entering it are made

 private:
  engine::Ref<LevelPresenter> Driver() const;
  glm::vec3 SpawnPoint(const engine::Ref<Views::CellView>& startCell) const;
  engine::Ref<engine::Transform> SpawnObject(Types::ItemType itemType, Types::ColorType colorType,
                                             glm::vec3 position);
  /// The shared steps of the entering items: hook, object, view, preset, hook.
  engine::Ref<Views::ItemView> CreateEntering(const engine::Ref<Views::CellView>& targetCell,
                                              glm::vec3 position, Types::ItemType itemType,
                                              Types::ColorType colorType, std::int32_t x, std::int32_t y,
                                              bool isFirst);
  ColorGrid DealStartColors(const Datas::BattleLevel& level, std::int32_t colorCount) const;
  ColorGrid DealOnce(const ColorGrid& itemDatas, std::int32_t width, std::int32_t height);
  void CountColors(const ColorGrid& itemDatas);
  bool TakePersist(std::int32_t x, std::int32_t y);
  void SpendColor(std::int32_t color);
  static void SortCounts(std::vector<Datas::ColorCount>& colorCounts);
};

}  // namespace Pelorin::Match3::Presenters
