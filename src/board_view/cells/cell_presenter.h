// The presenter of the board's cell layer: it builds the cells from the level, links
// them into rows, columns and drop routes, counts how many new items each route
// owes, and refills the board in waves. Swaps and merges, explosions and special
// chains, and the board-wide animations work on the same data.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <utility>
#include <vector>
#include "engine/routine/routine.h"

#include "board/battle_level.h"
#include "board/route_records.h"
#include "board_view/cell_view.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "config/datas/battle_datas.h"
#include "core/lurvik_tools.h"
#include "engine/core/list.h"
#include "engine/tween/sequence.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Controllers {
class Match3Controller;
}
namespace OrlamEngine::Lua {
class LuaObjectBehaviour;
}

namespace Pelorin::Match3::Presenters {

class LevelPresenter;

class CellPresenter : public Views::MonoBase {
 public:
  using CellRef = engine::Ref<Views::CellView>;
  using CellList = engine::List<CellRef>;
  using ItemRef = engine::Ref<Views::ItemView>;
  /// Cells by [x][y], as `CreateCells` builds them.
  using CellArray = engine::List<CellList>;

  /// Items that start falling together.
  class ItemTier : public engine::Object {
   public:
    engine::List<ItemRef> Items = engine::List<ItemRef>::New();
  };

  /// How many new items one route still owes.
  struct ZIN_HIDDEN PreCreateCount {
    engine::Ref<Datas::CellRoute> Route;
    std::int32_t Count = 0;
  };

  engine::List<engine::Ref<Datas::CellRoute>> CellRoutes = engine::List<engine::Ref<Datas::CellRoute>>::New();
  engine::List<engine::Ref<Datas::CellRow>> CellRows = engine::List<engine::Ref<Datas::CellRow>>::New();
  engine::List<engine::Ref<Datas::CellColumn>> CellColumns =
      engine::List<engine::Ref<Datas::CellColumn>>::New();
  CellRef _movedCell0;
  CellRef _movedCell1;
  ItemRef _movedItem0;
  ItemRef _movedItem1;
  /// The board's size in scene units.
  float SizeX = 0;
  float SizeY = 0;
  /// Routes in the order they were first counted; a count falls back to 0 but its
  /// route stays listed.
  ZIN_HIDDEN std::vector<PreCreateCount> preCreateCells;
  engine::Weak<Controllers::Match3Controller> _match3Controller;
  engine::Ref<Datas::BattleDatas> _battleConfig;
  engine::Weak<Presenters::LevelPresenter> _levelPresenter;
  engine::Ref<Presenters::GridPresenter> _gridPresenter;
  engine::Ref<Presenters::ItemPresenter> _itemPresenter;
  engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;
  /// The route heads that got new items in the latest refill.
  CellList _tempStartCells = CellList::New();
  /// The drop waves of the latest refill.
  engine::List<engine::Ref<ItemTier>> _itemTiers = engine::List<engine::Ref<ItemTier>>::New();
  CellList _explodeCells = CellList::New();

  // ---- Life and board building (cell_presenter_build.cpp).
  void Init() override;
  void OnDestroy() override;
  /// Builds every cell of the current level under this presenter's object, centred on
  /// it, column 0 at the left and row 0 at the top.
  CellArray CreateCells();
  /// The same for a given level (the current one by default).
  CellArray CreateCells(const Datas::BattleLevel& level);
  /// Links the cells (the grid's existing cells) and builds rows, columns and routes.
  void SetNearbys(const CellList& cells);

  // ---- Pending counts.
  /// One more new item owed by the first route holding the cell.
  void Add2StartCellCounts(const CellRef& cell);
  /// Hub handler of an exploded item: its route owes one, unless a match made it.
  void CreateCell(const ItemRef& item);
  /// Hub handler of a cell emptied by other means.
  void CreateCell(const CellRef& cell);
  /// Every route owes as many items as it has cells: a full fill.
  void AddAllStartCellCounts();
  /// What route `route` still owes; 0 for a route never counted.
  std::int32_t GetPreCreateCount(const engine::Ref<Datas::CellRoute>& route) const;

  // ---- Refill (cell_presenter_refill.cpp).
  /// Spawns the items the routes owe and lets everything above empty cells fall.
  void OpenDropAndCreate(bool isFirst);
  void Create(bool isFirst);
  /// Puts the item into wave i, making the wave when it is the next one.
  void Add2DropRoute(const ItemRef& item, std::int32_t i, engine::List<engine::Ref<ItemTier>>& routes);
  /// The board is still settling: an empty, moving, locked or pausing cell, a route
  /// that owes items, or a fall under way.
  bool IsDropping();
  /// The board has come to rest short of full and a refill would mend it: no fall,
  /// chain or held cell is under way, yet a route owes items, or a head holds items
  /// that a free cell of its route can take. A refill that ran before a blast had
  /// counted its cells, or while they were still held, leaves the board so.
  bool IsRefillDue() const;

  /// Scene units of a tile and of the gap between two tiles.
  static constexpr float kTileSize = 1.44f;
  static constexpr float kTileGap = 0.08f;

  // ---- Explosions and special chains (cell_presenter_explode.cpp, cell_presenter_chain.cpp).
  using ItemList = engine::List<ItemRef>;
  using CellsAction = std::function<void(CellList)>;
  using Action = std::function<void()>;

  /// Pre-explodes the cells' items, lets the specials among them chain, then explodes
  /// every cell reached; `onComplete` runs once, after the last cell.
  void ExplodeCells(const CellList& cells, Action onComplete, bool showExplodeAnim);
  void ExplodeCells(Action onComplete, const CellList& cells);
  void ExplodeCell(const CellRef& cell, Action onComplete);
  /// `ExplodeCell` for a cell with an item; otherwise completes at once.
  void StrikeCell(const CellRef& cellView, Action onComplete);
  engine::Routine IEExplodeCells(CellList cells, Action onComplete, bool showExplodeAnim);
  /// The pre-explosion and the chain only: `onComplete` gets the widened cells (null
  /// when nothing could be pre-exploded) and the caller explodes them when it chooses.
  void PreExplodeCells(const CellList& cells, CellsAction onComplete);
  void PreExplodeCells(CellsAction onComplete, const CellList& cells);
  engine::Routine IEPreExlopdeCells(CellList cells, CellsAction onComplete);
  /// Explodes the cells at once, without pre-explosion or chain (butterflies go first).
  void OnlyExplodeCells(const CellList& cells, Action onComplete, bool showExplodeAnim);
  /// The final stage: every cell with its cover and its item; the locks are released.
  void RealExplodeAllCells(const CellList& preExplodeCells, Action onComplete, bool showExplodeAnim);
  /// The chain of specials, one pass a call: each special gets its blast cells, the
  /// pass waits for its longest effect, and what the blasts caught goes to the next pass.
  engine::Routine IECheckSpecial(ItemList items, CellList explodeCells, CellsAction onComplete);
  /// True while no chain runs (heroes wait for it before exploding cells of their own).
  bool GetIsCheckingSpecial() const { return _checkSpecialRecalls.IsEmpty(); }
  /// Shows a bat's flight; its duration in seconds.
  float ShowExplodeBatLightning(const CellRef& specialCell, const CellList& calCells);
  /// Drops, in place, the cells whose item is a bat or has no colour; empty cells stay.
  void RemoveCannotExplodeCell(CellList& cells);

  // ---- Swaps and merges (cell_presenter_swap.cpp).
  CellRef GetMovedCell0() const { return _movedCell0; }
  CellRef GetMovedCell1() const { return _movedCell1; }
  /// Records the swap and moves the battle on.
  void SetSwapCells(const CellRef& cell0, const CellRef& cell1);
  void ResetMovedCells();
  /// Moves the recorded swap, or the dragged special onto the other for a merge.
  void SwapCells(Action onUnavailable, Action onSwapComplete, Action onMergeSpecial);
  /// Moves the recorded swap back, then moves the battle on.
  void RecoverSwapCells();
  /// A swap move with no lock test and no merge.
  void OnlySwapCells(const CellRef& cell0, const CellRef& cell1, Action onSwapFinished);
  void OnlyRecoverSwapCells(Action onComplete);
  /// One item's move to `destPos` (world), with its sound.
  engine::Ref<engine::Sequence> MoveMatchItem(const ItemRef& matchItem, glm::vec3 destPos);
  bool CanMergeTwoItems(const CellRef& cell0, const CellRef& cell1);
  bool CanMerge(const CellRef& cell);
  bool CanMergeVampireBat(const ItemRef& item0, const ItemRef& item1);
  void MergeItems(Action onStart, Action onComplete);
  /// Gives the two items their merged kinds and explodes both cells.
  void ExplodeMergeItem(const ItemRef& item0, const ItemRef& item1, Action onComplete);
  /// Where a match's special goes among `cells` (not empty).
  CellRef GetTargetCell(const CellList& cells);
  bool IsSpecial(Types::ItemType itemType);
  bool IsNeedPreLock(Types::ItemType itemType);

  // ---- Board-wide animations (cell_presenter_board_anims.cpp). The item type is not
  // read: the new items are always plain.
  /// The spiral sweep from the centre, with the closing sounds.
  void ChangeAllCellToItem(Types::ItemType itemType, Types::ColorType colorType);
  engine::Routine IEChangeAllCellCircle(Types::ItemType itemType, Types::ColorType colorType);
  /// Ring by ring from the top-left corner.
  engine::Routine IEChangeAllCellToItem(Types::ItemType itemType, Types::ColorType colorType);
  /// Appends the cells whose larger coordinate is `rowIndex`: its column down, then its row.
  void GetRowColumnCells(CellList& cells, std::int32_t rowIndex);
  void CompressCells();
  void CompressCellsReverse();
  engine::Routine IECompressCells(bool isOrdered);

  /// The completions of the chains still running, each once.
  engine::List<engine::Ref<engine::Object>> _checkSpecialRecalls =
      engine::List<engine::Ref<engine::Object>>::New();

 private:
  /// Fills the route's empty cells from above or from the head's waiting items.
  void AssignRoute(const CellRef& head);
  /// The heads of the routes, in route order, whose waiting lists are not empty.
  CellList HeadsWithWaitingItems() const;
  /// Starts wave k after k drop intervals.
  void ScheduleWave(const engine::Ref<ItemTier>& wave, int k);
  void StartFall(const ItemRef& item);
  CellRef MakeCell(const Datas::BattleLevel& level, int x, int y, std::size_t& startPointer);

  /// Both items move to the other cell; the cells exchange them when the second lands.
  void ExchangeMoved(const CellRef& cell0, const CellRef& cell1, Action onExchanged);

  /// A display-only plain item at `position` under `parent`.
  ItemRef ShowColorItem(Types::ColorType colorType, glm::vec3 position,
                        const engine::Ref<engine::Transform>& parent);
  /// Gives an item's object back to the pool after `seconds`.
  void ReturnLater(const ItemRef& item, float seconds);

  class ChainRecall;
  /// One pass of a chain whose completion is `recall`, shared by all its passes.
  engine::Routine IECheckSpecialPass(ItemList items, CellList explodeCells, engine::Ref<ChainRecall> recall);
  struct PassState;
  /// Gives `item` its blast cells by its kind and raises the effects; the pass's wait and flags follow.
  void FireSpecial(const ItemRef& item, const CellRef& cell, PassState& pass);
  /// The blast of one family of specials; none when `item` is not of that family.
  std::optional<CellList> LineOrBombBlast(Types::ItemType type, const CellRef& cell, PassState& pass);
  std::optional<CellList> LightningBlast(Types::ItemType type, const CellRef& cell, PassState& pass);
  /// Monster, arrow and skull: their effect is told the blast cells.
  std::optional<CellList> SignalledBlast(Types::ItemType type, const CellRef& cell, PassState& pass);
  /// Mushroom, note, diamond, cuttlefish and puffer: their effect lengthens the pass's wait.
  std::optional<CellList> TimedBlast(const ItemRef& item, const CellRef& cell, PassState& pass);
  /// The bats blast around the cell of the item that set them off; their flight sets the wait.
  std::optional<CellList> BatBlast(const ItemRef& item, const CellRef& cell, PassState& pass);
  /// `cells` without those that cannot explode.
  CellList Explodable(CellList cells);
  void AddRainbow(const ItemRef& item, const CellRef& cell, PassState& pass);
  void AddCheckSpecials(PassState& pass);
  float PassWait(const PassState& pass) const;
  /// The effects presenter's script, which tells how long the note, mushroom and bat
  /// effects last; none without one.
  using EffectScriptRef = engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour>;
  EffectScriptRef FXScript() const;
  CellList RowOf(const CellRef& cell) const;
  CellList ColumnOf(const CellRef& cell) const;
};

}  // namespace Pelorin::Match3::Presenters
