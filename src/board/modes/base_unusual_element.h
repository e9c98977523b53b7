// The base of the battle's special element (a battle has at most one). The element
// lays its items or covers while the board is first filled and by chance afterwards;
// this base keeps its setting and the board presenters, counts what stands on the
// board and makes the element's random picks from the battle generator.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/level_presenter.h"
#include "board/board_types.h"
#include "board/grid_records.h"
#include "board/unusual_data.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "core/random_tool.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"

namespace Pelorin::Match3::Tools {

class BaseUnusualElement : public engine::Object {
 public:
  BaseUnusualElement() = default;
  ~BaseUnusualElement() override;

  Datas::UnusualData UnusualData;
  engine::Ref<Presenters::LevelPresenter> LevelPresenter;
  engine::Ref<Presenters::GridPresenter> GridPresenter;
  engine::Ref<Presenters::CellPresenter> CellPresenter;
  engine::Ref<Presenters::ItemPresenter> ItemPresenter;
  /// Set by the concrete element before it calls the base `Init`.
  Types::UnusualType UnusualType = Types::UnusualType::None;
  /// The kind of cell and cover the element lays and counts.
  Types::CellType CellType = Types::CellType::None;
  Types::CoverType CoverType = Types::CoverType::None;
  /// Bookkeeping of the first fill: items counted as they are made, and the row and
  /// column derived from the count, to recognise the cells chosen in advance.
  std::int32_t Row = 0;
  std::int32_t Col = 0;
  std::int32_t IdCounter = 0;
  /// True until the board's first fill has settled.
  bool InitialEnter = true;

  /// Takes the battle's element setting and the board presenters, restarts the
  /// bookkeeping and waits for the first fill to settle.
  virtual void Init();
  /// Empties the pre-start slot, stops waiting and restarts the bookkeeping.
  virtual void Release();
  /// Nothing: no element checks anything here.
  virtual void CheckCreate();
  /// Items of the type that stand and are not exploding.
  virtual std::int32_t FindItemCount(Types::ItemType itemType);
  /// Items whose cover is of the element's kind.
  virtual std::int32_t FindItemCoverCount();
  /// Cells of the board, holes included, whose floor is the element's.
  virtual std::int32_t FindCellCount();
  /// Cells whose cover is of the element's kind.
  virtual std::int32_t FindCellCoverCount();

  /// One entry drawn from the battle generator; the empty value, without a draw, for an empty list.
  template <class T>
  ZIN_HIDDEN static T GetRandomItem(const engine::List<T>& list) {
    if (!list || list.IsEmpty()) return T{};
    return list[RandomTool::Next(list.Count())];
  }
  /// Up to `count` different entries in the order drawn, one draw each; the list stays as it is.
  template <class T>
  ZIN_HIDDEN static engine::List<T> GetRandomItems(const engine::List<T>& list, std::int32_t count) {
    auto result = engine::List<T>::New();
    if (!list) return result;
    std::vector<T> remaining(list.begin(), list.end());
    const int n = std::min(count, static_cast<std::int32_t>(remaining.size()));
    for (int i = 0; i < n; ++i) {
      const int at = RandomTool::Next(static_cast<int>(remaining.size()));
      result.Add(remaining[static_cast<std::size_t>(at)]);
      remaining.erase(remaining.begin() + at);
    }
    return result;
  }

 protected:
  /// One chance roll: a draw of 0 to 9,999 that succeeds at or below `ratio`, so a
  /// ratio of 0 still succeeds once in 10,000.
  ZIN_HIDDEN bool Roll() const;
  /// While the first fill runs: `Row` and `Col` of the item being made, then the next count.
  ZIN_HIDDEN void CountInitialItem();
  /// The first fill's start points: every board position rolls once (X the row index,
  /// Y the column), at most `max` successes count, at least `min` points are kept;
  /// `reversed` turns the list round before the pick.
  ZIN_HIDDEN std::vector<Datas::IntV2> MakeStartPoints(bool reversed);
  /// How many items to add with `existing` on the board: one roll per missing item up
  /// to `max`, raised to reach `floor`.
  ZIN_HIDDEN std::int32_t RefillCount(std::int32_t existing, std::int32_t floor) const;
  /// Tops the element's cell covers up to `target` on free cells of the board. Only
  /// cells that exist take one: a hole has no tile. The scan stops, placing nothing,
  /// as soon as `target` covers are counted.
  ZIN_HIDDEN void PlaceCellCovers(std::int32_t target);
  /// A new cover of the element's kind on `cell`, its view started; none without a template.
  ZIN_HIDDEN engine::Ref<engine::SceneObject> CreateCellCover(const engine::Ref<Views::CellView>& cell);
  /// The board's width and height; 0 without a board.
  ZIN_HIDDEN std::int32_t Width() const;
  ZIN_HIDDEN std::int32_t Height() const;

 private:
  void OnDropNoneStateDone();
  void ResetBookkeeping();
};

}  // namespace Pelorin::Match3::Tools
