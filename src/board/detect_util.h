// The board's rules service. It keeps a detached copy of the board and evaluates
// rules on that copy, so that the real cells and items stay untouched while a rule
// runs; every result it hands out names the real board's cells. One set of state
// per process, main thread only: checks must not interleave or nest.
#pragma once

#include <string>

#include "board/board_types.h"
#include "board/cached_combo.h"
#include "board/grid_records.h"
#include "board/match_records.h"
#include "board/shuffle_color.h"
#include "board/swap_records.h"
#include "board_view/cell_view.h"
#include "board_view/grid_presenter.h"
#include "board_view/simple_grid.h"
#include "engine/core/list.h"

namespace Pelorin::Match3::Utilities {

class DetectUtil {
 public:
  DetectUtil() = delete;

  using Entries = engine::List<engine::Ref<Datas::CellColor>>;
  using Runs = engine::List<engine::Ref<Datas::MatchCellColor>>;
  using Combos = engine::List<engine::Ref<Datas::MatchCombo>>;

  /// Sets the service up for a battle on `battleGrid`, the battle driver's board, once
  /// its start items stand. The copy's layout is fixed from here on.
  static void Init(const engine::Ref<Presenters::GridPresenter>& battleGrid, bool useNewDetect);
  static void Release();

  /// Copies every real item's colour, type and cover onto the copy.
  static void InitFromGrid();
  /// The same, with every `Color12` item copied as `colorType` (`Color1` or `Color2` only).
  static void InitFromGridBean(Types::ColorType colorType);
  /// Settles the copy as if every real item had fallen straight down its column and the
  /// column had been refilled from the battle driver's pre-created colours.
  static void DropFromGrid();
  /// The copy the checks run on, for scripts that settle it and read it back.
  static const engine::Ref<Presenters::SimpleGrid>& GetCopyGrid() { return _grid; }

  /// Refreshes the copy and returns the matches on it; absent on any failure.
  static Combos CheckMatch();
  /// The matches on the copy as it stands; failures reach the caller.
  static Combos CheckMatchWithGrid();

  /// The colour a cell counts with: `None` for no cell, a hole, no item or an item of type `None`.
  static Types::ColorType GetCellColor(const engine::Ref<Views::CellView>& cell);
  static void ReleaseCheckMatch();

  /// Floods the colour of `baseCellColor` over its neighbours; absent when none joined.
  static Entries GetSameColorCell(const engine::Ref<Datas::CellColor>& baseCellColor, Entries cellColors);
  static engine::Ref<Datas::CellColor> GetCellColorFromList(const engine::Ref<Views::CellView>& cell);
  static void AddRight(const engine::Ref<Datas::CellColor>& cellColor, const Entries& group,
                       const engine::Ref<Datas::MatchCellColor>& run);
  static void AddDown(const engine::Ref<Datas::CellColor>& cellColor, const Entries& group,
                      const engine::Ref<Datas::MatchCellColor>& run);
  /// One group's runs: straight horizontals, straight verticals, then one crossing match.
  static void Add2MatchCombos(const Runs& horizontals, const Runs& verticals, Combos result);
  static void Add2MatchCombos(const engine::Ref<Datas::MatchCellColor>& run, Combos result,
                              bool isHorizontal);
  static void Add2MatchCombos(const Runs& intersected, Combos result);
  static bool IsIntersected(const engine::Ref<Datas::MatchCellColor>& a,
                            const engine::Ref<Datas::MatchCellColor>& b);
  /// Replaces the copy's cells in the results by the real board's cells, in place.
  static Combos Back2Grid(Combos result);

  using Swaps = engine::List<engine::Ref<Datas::Combo>>;
  using Pairs = engine::List<engine::Ref<Datas::Match2>>;

  /// The pair scan of the copy as it stands: every swap that would make a match, on
  /// the copy's cells. A swap found again as a stronger shape is listed again.
  static Swaps DetectPossibleSwapsWithGrid();
  /// Records a swap unless the first record of the same two cells is at least as strong.
  static void Add2Combos(Swaps result, Types::ComboType comboType, const engine::Ref<Views::CellView>& mover,
                         const engine::Ref<Views::CellView>& slot, const engine::Ref<Datas::Match2>& pair,
                         const engine::List<engine::Ref<Views::CellView>>& extras);
  /// The slot stands with an item and the mover stands with an item of `colorType`.
  static bool CheckMovedCell(const engine::Ref<Views::CellView>& slot,
                             const engine::Ref<Views::CellView>& mover, Types::ColorType colorType);
  static void ReleaseDetectPossibleSwaps();

  /// Appends the third cell of every three equal colours in a column, then in a row,
  /// of a dealt colour grid [x][y]; the list is not emptied first.
  static void DetectShuffleMatch3(const Tools::ShuffleColor::ColorGrid& grid, std::int32_t width,
                                  std::int32_t height, std::vector<Datas::IntV2>& points);
  /// Equal colours other than `None`; a bean (`Color12`) is the same as `Color1` and `Color2`.
  static bool IsColorSame(std::int32_t c1, std::int32_t c2);

  using Items = engine::List<engine::Ref<Views::ItemView>>;
  using Cells = engine::List<engine::Ref<Views::CellView>>;

  /// The match check of a board with beans: each bean is read once as the mover's
  /// colour and once as the other's. Beans in a returned match keep the colour they
  /// matched as and leave `beans`; the rest are `Color12` again. `gridPresenter` is
  /// not read: the check runs on the board the service was set up with.
  static Combos CheckBeanMatch(Items beans, const engine::Ref<Presenters::GridPresenter>& gridPresenter,
                               bool isMyTurn, bool isLeader);
  static Combos FindAllBeanMatchCombos(const Combos& matchCombos);
  /// The first list's matches, in order (the second's cells already lie in them).
  static Combos ListMatchCombosUnion(const Combos& first, const Combos& second);
  static void FilterBeanMatchCellViews(Items beans, const Cells& cells, Types::ColorType colorType);
  static void VerifyAndFilterBeanMatch(Items beans, const Combos& matchCombos, Types::ColorType colorType);

  /// Every swap that would make a match, on the real board's cells; absent on failure
  /// (logged as a warning). A board with beans is scanned with both bean colours.
  static Swaps DetectPossibleSwaps();
  /// `first` (a new list when absent) with each swap of `second` it does not hold yet.
  static Swaps CombineResultCombos(Swaps first, const Swaps& second);
  /// Replaces the copy's cells in the swaps by the real board's cells, in place.
  static Swaps Back2Combos(const Swaps& combos);
  /// The first swap of the list between these two cells, in either direction.
  static engine::Ref<Datas::Combo> FindExistSwap(const engine::Ref<Views::CellView>& a,
                                                 const engine::Ref<Views::CellView>& b, const Swaps& combos);
  static bool IsSwapExist(const engine::Ref<Views::CellView>& a, const engine::Ref<Views::CellView>& b,
                          const Swaps& combos);
  /// The colour two colours match as, `None` for no match; a bean matches both its colours.
  static Types::ColorType CheckSameColor(Types::ColorType c1, Types::ColorType c2);
  static bool IsCellColorMatched(const engine::Ref<Views::CellView>& a,
                                 const engine::Ref<Views::CellView>& b);
  /// Whether two item types merge when swapped (puffers with anything, a bat with most, two plain specials).
  static bool IsMatchTypeMatched(Types::ItemType t1, Types::ItemType t2);
  static bool IsCellTypeMatched(const engine::Ref<Views::CellView>& a, const engine::Ref<Views::CellView>& b);
  /// The pattern scan of the copy as it stands: each swap once, with the strongest
  /// shape found for it, in order of first discovery. The list and its records belong
  /// to a pool and stay valid until that pool is taken again (the next scan but one).
  static Swaps DetectAllAvailableSwaps();
  /// Refreshes the copy and answers whether any swap exists; classifies nothing.
  static bool DetectAvailableSwaps();
  /// Records a swap in the pool's result, or lifts the shape of the swap already there.
  static void Add2Combos(const engine::Ref<Views::CellView>& mover, const engine::Ref<Views::CellView>& slot,
                         const engine::Ref<Datas::CachedCombo>& pool, Types::ComboType comboType,
                         const Cells& cells);
  /// Empties every pool and makes sure there are two.
  static void ResetCachedCombos();
  /// The next pool of the rotation, emptied.
  static engine::Ref<Datas::CachedCombo> GetCachedCombo();
  /// A pooled cell list holding the given cells in order.
  static Cells CreateNestedCells(const engine::Ref<Datas::CachedCombo>& pool,
                                 const engine::Ref<Views::CellView>& c0,
                                 const engine::Ref<Views::CellView>& c1);
  static Cells CreateNestedCells(const engine::Ref<Datas::CachedCombo>& pool,
                                 const engine::Ref<Views::CellView>& c0,
                                 const engine::Ref<Views::CellView>& c1,
                                 const engine::Ref<Views::CellView>& c2);
  static Cells CreateNestedCells(const engine::Ref<Datas::CachedCombo>& pool,
                                 const engine::Ref<Views::CellView>& c0,
                                 const engine::Ref<Views::CellView>& c1,
                                 const engine::Ref<Views::CellView>& c2,
                                 const engine::Ref<Views::CellView>& c3);
  static Cells CreateNestedCells(const engine::Ref<Datas::CachedCombo>& pool,
                                 const engine::Ref<Views::CellView>& c0,
                                 const engine::Ref<Views::CellView>& c1,
                                 const engine::Ref<Views::CellView>& c2,
                                 const engine::Ref<Views::CellView>& c3,
                                 const engine::Ref<Views::CellView>& c4);
  /// The same list, emptied and refilled with `cells` in order.
  static Cells RefreshNestedCells(Cells list, const std::vector<engine::Ref<Views::CellView>>& cells);
  /// Collects the cells joined to `cell` through neighbours of a matching colour.
  static void FindMatchedNeighbours(const engine::Ref<Views::CellView>& cell, Cells result);
  /// Debug lines of a swap list: each mover, slot and matched cells.
  static void LogCombos(const Swaps& combos);

  static constexpr std::int32_t CACHED_COMBOS_CAPACITY = 2;
  static constexpr std::int32_t COMBO_CAPACITY = 20;
  static constexpr std::int32_t MAX_COMBO_CELL_COUNT = 5;

  /// Whether a swap of the list makes a special item (a four or more).
  static bool CheckComboSpecial(const Swaps& combos);
  /// The two cells take each other's items; nothing else changes.
  static void ExchangeItem(const engine::Ref<Views::CellView>& a, const engine::Ref<Views::CellView>& b);

  static inline bool UseNewDetect = false;

 private:
  static inline engine::Ref<Presenters::GridPresenter> _battleGrid;
  static inline engine::Ref<Presenters::SimpleGrid> _grid;
  static inline engine::List<engine::Ref<Datas::CachedCombo>> _cachedCombos =
      engine::List<engine::Ref<Datas::CachedCombo>>::New();
  static inline std::int32_t _cachedCombosIndex = 0;
  static inline Entries _allCellColors = Entries::New();
  static inline Entries _waitForDetecting = Entries::New();
  static inline Entries _alreadyDetected = Entries::New();
  static inline Runs _horizontals = Runs::New();
  static inline Runs _verticals = Runs::New();
  static inline Runs _intersectedMatchCellColors = Runs::New();
  static inline Pairs _match2Verticals = Pairs::New();
  static inline Pairs _match2Horizontals = Pairs::New();
  static inline Pairs _match2AcrossVerticals = Pairs::New();
  static inline Pairs _match2AcrossHorizontals = Pairs::New();

  static Swaps SelectedScan();
  static void CollectPairs();
  static void SwapsAroundPair(const Swaps& result, const Pairs& pairs, int index, bool vertical);
  static void SwapsAcrossGaps(const Swaps& result, const Pairs& pairs, bool vertical);
  static void SpecialSwaps(const Swaps& result);

  static void CopyFromGrid(bool bean, Types::ColorType beanColor);
  static void Extend(const engine::Ref<Datas::CellColor>& cellColor, const Entries& group,
                     const engine::Ref<Datas::MatchCellColor>& run, Entries marks, int dx, int dy);
};

}  // namespace Pelorin::Match3::Utilities
