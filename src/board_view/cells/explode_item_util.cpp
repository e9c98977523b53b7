/*
 * Explodes cells without belonging to a presenter: items are pre-exploded, specials set each other
 * off wave by wave, and the full set of reached cells is then blown up. IEExplodeCells collects
 * the first items and IECheckSpecial calls itself once per wave, with Fire finding each special's
 * area and WaveWait setting the pause. When a wave fires nothing, OnlyExplodeCells filters the
 * result and lets butterflies go first. The last step is handed to the current level's
 * CellPresenter. The chain's state travels in parameters and in each item's RelatedCells, which a
 * wave writes and then reads after its wait.
 */
#include "board_view/cells/explode_item_util.h"

#include <algorithm>
#include <vector>

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/cover_views.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

namespace {
// Null when the controller, the level or its presenter is absent, so callers must check the
// result.
engine::Ref<Presenters::CellPresenter> Cells() {
  auto controller = Controllers::Match3Controller::Instance();
  auto level = controller ? controller->LevelPresenter : nullptr;
  return level ? level->CellPresenter : nullptr;
}
// Never null: without a controller or its config, a new BattleDatas with default values stands in,
// so the delays can be read without a check.
engine::Ref<Datas::BattleDatas> Config() {
  auto controller = Controllers::Match3Controller::Instance();
  return controller && controller->BattleConfig ? controller->BattleConfig
                                                : engine::MakeRef<Datas::BattleDatas>();
}
void Call(const ExplodeItemUtil::Action& action) {
  if (action) action();
}
}  // namespace

// Runs on the main scheduler because a static function has no object of its own to start the
// routine on.
void ExplodeItemUtil::ExplodeCells(const CellList& cells, Action onComplete, bool showExplodeAnim) {
  PATCHABLE_STATIC(ExplodeItemUtil, ExplodeCells, cells, onComplete, showExplodeAnim);
  engine::RoutineScheduler::Main().Start(IEExplodeCells(cells, std::move(onComplete), showExplodeAnim));
}

engine::Routine ExplodeItemUtil::IEExplodeCells(CellList cells, Action onComplete, bool showExplodeAnim) {
  PATCHABLE_STATIC_ROUTINE(ExplodeItemUtil, IEExplodeCells, cells, onComplete, showExplodeAnim);
  if (!cells || cells.IsEmpty()) {
    Call(onComplete);
    co_return;
  }
  auto items = ItemList::New();
  auto taken = CellList::New();
  for (const auto& cell : cells) {
    const auto& item = cell->MatchItem;
    // Unlike the presenter's routine of the same name, this one also leaves out items that are
    // already exploding.
    if (!item || !item->CanExplode() || item->IsExploding) continue;
    if (item->ItemState == States::ItemState::Normal) item->PreExplode(showExplodeAnim);
    items.Add(item);
    if (!taken.Contains(cell)) taken.Add(cell);
  }
  const float interval = Config()->CheckSpecialInterval;
  // An interval of 0 or less still gives up one frame before the chain is checked.
  co_await (interval > 0 ? engine::WaitSeconds(interval) : engine::NextFrame());
  co_await IECheckSpecial(items, taken, [onComplete, showExplodeAnim](CellList reached) {
    OnlyExplodeCells(reached, onComplete, showExplodeAnim);
  });
}

namespace {
using CellRef = engine::Ref<Views::CellView>;
using ItemRef = engine::Ref<Views::ItemView>;
using CellList = ExplodeItemUtil::CellList;
using Types::ItemType;
using Utilities::Match3Util;

/// What one wave of the chain fired, and the kinds that set its wait.
struct Wave {
  std::vector<ItemRef> fired;
  bool bomb = false, rocket = false, lightning = false, monster = false, arrow = false, skull = false,
       mushroom = false, diamond = false, rainbow = false;
};

/// A's cells in order, then B's cells not yet listed; a new list.
CellList Union(const CellList& a, const CellList& b) {
  // The inputs stay unchanged and may be absent. Repeats are dropped even inside one list: {1, 2,
  // 2} with {2, 3} gives {1, 2, 3}. With an absent second list it serves as a copy.
  auto out = CellList::New();
  for (const auto* list : {&a, &b})
    if (*list)
      for (const auto& c : *list)
        if (!out.Contains(c)) out.Add(c);
  return out;
}

CellList Row(const CellRef& cell) { return Union(Match3Util::GetRowCells(cell), CellList()); }
CellList Column(const CellRef& cell) { return Union(Match3Util::GetColumnCells(cell), CellList()); }

/// The next lightning targets, shown as they are drawn.
CellList Strike(const CellRef& cell) {
  // The targets are fetched once and used for both the effect and the area. A second fetch could
  // give other cells, and what is shown would no longer match what explodes.
  auto targets = Match3Util::GetLightning();
  if (!SignalBus::OnExplodeLightning.IsEmpty()) SignalBus::OnExplodeLightning(cell, targets);
  return targets;
}

/// The item's area by its type; absent for an item that fires nothing.
CellList AreaOf(const ItemRef& item, const CellRef& cell, Wave& wave) {
  // Besides returning the area, each firing kind sets its flag in the wave for WaveWait and tells
  // its signal's handler, if there is one. A new kind needs a case here, or it falls to the
  // default and starts no wave.
  switch (item->ItemType) {
    case ItemType::Bomb: wave.bomb = true; return Match3Util::GetBombSquare(cell);
    case ItemType::HRocket: wave.rocket = true; return Row(cell);
    case ItemType::VRocket: wave.rocket = true; return Column(cell);
    case ItemType::HVRocket: wave.rocket = true; return Union(Column(cell), Row(cell));
    case ItemType::DoubleBomb: wave.bomb = true; return Match3Util::GetDoubleBombSquare(cell);
    case ItemType::HRocketBomb: wave.bomb = true; return Union(Match3Util::GetBombSquare(cell), Row(cell));
    case ItemType::VRocketBomb: wave.bomb = true; return Union(Match3Util::GetBombSquare(cell), Column(cell));
    case ItemType::Lightning: wave.lightning = true; return Strike(cell);
    case ItemType::HRocketLightning: wave.lightning = true; return Union(Strike(cell), Row(cell));
    case ItemType::VRocketLightning: wave.lightning = true; return Union(Strike(cell), Column(cell));
    case ItemType::BombLightning:
      wave.lightning = true;
      return Union(Strike(cell), Match3Util::GetBombSquare(cell));
    case ItemType::DoubleLightning: {
      wave.lightning = true;
      auto first = Match3Util::GetLightning();
      auto second = Match3Util::GetLightning();
      auto both = Union(first, CellList());
      // With {A, B} and then {B, C} the list becomes {A, B, B, C}. The repeat does not reach the
      // final cells, since IECheckSpecial merges areas through Union.
      for (const auto& c : second) both.Add(c);  // repeats kept
      if (!SignalBus::OnExplodeLightning.IsEmpty()) {
        SignalBus::OnExplodeLightning(cell, both);
        SignalBus::OnExplodeLightning(cell, second);
      }
      return both;
    }
    case ItemType::Monster: {
      wave.monster = true;
      auto targets = Match3Util::GetMonsterRandoms(cell);
      if (!SignalBus::OnMonster.IsEmpty()) SignalBus::OnMonster(cell, targets);
      return targets;
    }
    case ItemType::Arrow: {
      wave.arrow = true;
      auto cells = Match3Util::GetArrowCells(cell);
      if (!SignalBus::OnExplodeArrow.IsEmpty()) SignalBus::OnExplodeArrow(cell, cells);
      return cells;
    }
    case ItemType::Skull: {
      wave.skull = true;
      auto cells = Match3Util::GetSkullCells(cell);
      if (!SignalBus::OnPreExplodeSkull.IsEmpty()) SignalBus::OnPreExplodeSkull(cell, cells);
      return cells;
    }
    case ItemType::Mushroom: {
      wave.mushroom = true;
      auto cells = Match3Util::GetMushroomSameColor(cell);
      if (!SignalBus::OnExplodeMushroom.IsEmpty()) SignalBus::OnExplodeMushroom(cell, cells);
      return cells;
    }
    case ItemType::Diamond: {
      wave.diamond = true;
      auto cells = Match3Util::GetMushroomSameColor(cell);
      if (!SignalBus::OnExplodeDiamond.IsEmpty()) {
        auto items = engine::List<ItemRef>::New();
        // The handler gets only the items, so empty cells are left out of its list but stay in the
        // returned area.
        for (const auto& c : cells)
          if (c->MatchItem) items.Add(c->MatchItem);
        SignalBus::OnExplodeDiamond(cell, items);
      }
      return cells;
    }
    default: return CellList();
  }
}

/// Fires the item by its type, then adds the rainbow cross of a rainbow-covered cell.
void Fire(const ItemRef& item, const CellRef& cell, Wave& wave) {
  // An absent area means the kind fires nothing, and the item stays out of the wave unless the
  // rainbow below adds it.
  if (auto area = AreaOf(item, cell, wave)) {
    item->RelatedCells = area;
    wave.fired.push_back(item);
  }
  if (!cell->Cover || cell->Cover->CoverType != Types::CoverType::Rainbow) return;
  auto cross = Match3Util::GetRainbowCells(cell);
  // The item must appear in fired only once. An HRocket under a rainbow cover keeps its single
  // entry, with its row and the cross joined; a plain item under one is added here with the cross
  // alone.
  if (std::find(wave.fired.begin(), wave.fired.end(), item) != wave.fired.end()) {
    item->RelatedCells = Union(item->RelatedCells, cross);
  } else {
    item->RelatedCells = cross;
    wave.fired.push_back(item);
  }
  if (!SignalBus::OnExplodeRainbow.IsEmpty()) SignalBus::OnExplodeRainbow(cell, cross);
  wave.rainbow = true;
}

// Returns the longest delay among those that count, and at least CheckCommonDelay. Kinds in the
// same else-if chain do not compete: if the bomb delay were 0.3 and the rocket delay 0.5, a wave
// with both would wait 0.3, because the bomb is tested first.
float WaveWait(const Wave& wave) {
  const auto config = Config();
  float wait = config->CheckCommonDelay;
  auto raise = [&wait](float delay) { wait = std::max(wait, delay); };
  if (wave.arrow)
    raise(config->CheckArrowUnitDelay);
  else if (wave.skull)
    raise(config->CheckSpecialSkullDelay);
  if (wave.rainbow) raise(config->CheckRainbowDelay);
  if (wave.monster) raise(config->CheckSpecialMonsterDelay);
  // Only the first of these kinds counts.
  if (wave.mushroom)
    raise(config->CheckSpecialCupidHeartDelay);
  else if (wave.lightning)
    raise(config->CheckSpecialLightningDelay);
  else if (wave.bomb)
    raise(config->CheckSpecialBombDelay);
  else if (wave.rocket)
    raise(config->CheckSpecialRocketDelay);
  else if (wave.diamond)
    raise(config->CheckSpecialDiamondDelay);
  return wait;
}
}  // namespace

// Handles one wave, then calls itself with the items that wave caught; explodeCells grows along
// the way. If a rocket's row holds a bomb, the first wave fires the rocket, the second the bomb,
// and the third, with only plain items left, fires nothing and reports all reached cells.
engine::Routine ExplodeItemUtil::IECheckSpecial(ItemList items, CellList explodeCells,
                                                std::function<void(CellList)> onComplete) {
  PATCHABLE_STATIC_ROUTINE(ExplodeItemUtil, IECheckSpecial, items, explodeCells, onComplete);
  Wave wave;
  if (items)
    for (const auto& item : items) {
      auto cell = item->Cell.Lock();
      // An item may have lost its cell since it was marked; without one there is no place to fire
      // from.
      if (!item->CanExplode() || item->IsExplodeCover() || !cell) continue;
      Fire(item, cell, wave);
    }
  // The pause comes before the caught items are marked, which gives this wave's effects time to
  // play. A call with no specials also waits, for CheckCommonDelay.
  co_await engine::WaitSeconds(WaveWait(wave));

  // Every chain ends with a wave that fires nothing.
  if (wave.fired.empty()) {
    if (onComplete) onComplete(explodeCells);
    co_return;
  }
  auto marked = ItemList::New();
  for (const auto& special : wave.fired) {
    if (!special->RelatedCells) continue;
    // Makes a new list instead of adding to the one passed in, so the caller's list is not
    // changed.
    explodeCells = Union(explodeCells, special->RelatedCells);
    for (const auto& cell : special->RelatedCells) {
      const auto& caught = cell->MatchItem;
      // Only items still in Normal state go on to the next wave. This stops two specials in each
      // other's area from setting each other off without end, and it relies on PreExplode taking
      // the item out of Normal. Cells skipped here stay in explodeCells and are filtered later.
      if (!caught || !caught->CanExplode() || caught->ItemState != States::ItemState::Normal) continue;
      caught->PreExplode(true);
      marked.Add(caught);
    }
  }
  co_await IECheckSpecial(marked, explodeCells, std::move(onComplete));
}

// Drops cells whose item is gone or cannot explode by now; the chain collects whole areas,
// including empty cells. Unlike the presenter's version, it asks only for an OnExplodeButterfly
// handler.
void ExplodeItemUtil::OnlyExplodeCells(const CellList& cells, Action onComplete, bool showExplodeAnim) {
  PATCHABLE_STATIC(ExplodeItemUtil, OnlyExplodeCells, cells, onComplete, showExplodeAnim);
  auto kept = CellList::New();
  std::vector<engine::Ref<Views::ItemView>> butterflies;
  if (cells) {
    for (const auto& cell : cells) {
      const auto& item = cell->MatchItem;
      if (!item || !item->CanExplode()) continue;
      kept.Add(cell);
      if (item->ItemType == Types::ItemType::Butterfly &&
          std::find(butterflies.begin(), butterflies.end(), item) == butterflies.end())
        butterflies.push_back(item);
    }
  }
  // A butterfly waits for its handler's callback; with no handler set none would come
  // and the cells would never explode, so they go straight on.
  if (butterflies.empty() || SignalBus::OnExplodeButterfly.IsEmpty()) {
    RealExplodeAllCells(kept, std::move(onComplete), showExplodeAnim);
    return;
  }
  const float interval = Config()->ButterflyExplodeInterval;
  for (std::size_t i = 0; i < butterflies.size(); ++i) {
    std::function<void()> callback = [] {};
    // Only the last butterfly's callback explodes the kept cells; the earlier ones do nothing. A
    // handler that does not call back for the last one therefore leaves all of them waiting.
    if (i + 1 == butterflies.size())
      callback = [kept, onComplete, showExplodeAnim] {
        RealExplodeAllCells(kept, onComplete, showExplodeAnim);
      };
    auto butterfly = butterflies[i];
    Pelorin::Tools::LurvikTools::Instance()->DOLateExec(
        interval * static_cast<float>(i), [butterfly, callback] {
          // The handler is checked again because it may have been removed during the delay;
          // calling the callback directly keeps the explosion from being lost.
          if (SignalBus::OnExplodeButterfly.IsEmpty())
            callback();
          else
            SignalBus::OnExplodeButterfly(butterfly, callback);
        });
  }
}

void ExplodeItemUtil::RealExplodeAllCells(const CellList& preExplodeCells, Action onComplete,
                                          bool showExplodeAnim) {
  PATCHABLE_STATIC(ExplodeItemUtil, RealExplodeAllCells, preExplodeCells, onComplete, showExplodeAnim);
  // With no level running there are no cells to explode, but onComplete is still called so that
  // the caller can go on.
  if (auto cells = Cells())
    cells->RealExplodeAllCells(preExplodeCells, std::move(onComplete), showExplodeAnim);
  else
    Call(onComplete);
}

}  // namespace Pelorin::Match3::Tools
