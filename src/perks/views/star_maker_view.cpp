/*
 * Picks cells from dealt numbers and recolours their items as marks reach them. ExecutePerks
 * starts the coroutine, which asks FindTargetColorType for the new colour and PickCells for the
 * cells, then launches one mark per frame. Each mark's callback schedules its own item's change,
 * and the last one also schedules the end of the effect. Both clients must hold the same dealt
 * lists and consume them in step, since the picks depend on the entries read so far.
 */
#include "perks/views/star_maker_view.h"

#include "battle/level_presenter.h"
#include "battle/net_service.h"
#include "board/board_comparers.h"
#include "board_view/cell_view.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/sort.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"

namespace Pelorin::Match3::Views {

using Pelorin::Match3::Tools::SignalBus;
using Pelorin::Match3::Utilities::Match3Util;

namespace {
/// Seconds a mark shows its "Hide" before it goes and the item changes; the wait after
/// the last mark before the finish; the hint's stay before a cancel.
constexpr float kMarkHideSeconds = 0.28f;
constexpr float kFinishSeconds = 1.0f;
constexpr float kNoTargetSeconds = 1.0f;

}  // namespace

void StarMakerView::TakeTemplates() {
  TakeTemplate(_markFXTemplate, "Mark");
  TakeTemplate(_explodeFXTemplate, "Burst");
}

void StarMakerView::SetRandomIdxList(IntList list) {
  PATCHABLE(SetRandomIdxList, list);
  _randomCellIdxList = std::move(list);
}

void StarMakerView::SetRandomCountList(IntList list) {
  PATCHABLE(SetRandomCountList, list);
  _randomCellCountList = std::move(list);
}

// Hands on the serialized bounds unchanged; the defaults {5, 9} mean five to eight cells, as the
// upper bound is exclusive.
std::pair<std::int32_t, std::int32_t> StarMakerView::GetExplodeCellCountRange() {
  return {_minBlueCount, _maxBlueCount};
}

// Both clients get the same answer for one turn. On the leader's turn the leader compares true
// with true and the other client false with false, so both take Color1; on the other player's turn
// the two values differ on each side and both take Color2. A missing net service counts as not
// leading.
Types::ColorType StarMakerView::FindTargetColorType() {
  PATCHABLE(FindTargetColorType);
  const bool leads = _netService && _netService->IsLeader();
  const bool ownTurn = IsOwnTurn();
  return leads == ownTurn ? Types::ColorType::Color1 : Types::ColorType::Color2;
}

void StarMakerView::ExecutePerks() {
  PATCHABLE(ExecutePerks);
  if (IsScripted()) return BasePerksView::ExecutePerks();
  BasePerksView::ExecutePerks();
  Pelorin::Tools::PLDebug::Log("ExecuteStarMaker");
  BeginPerks("VS_perks_lightDot");
  engine::StartRoutine(*this, IEContinueStarMaker());
}

StarMakerView::CellList StarMakerView::PickCells(Types::ColorType target) {
  PATCHABLE(PickCells, target);
  // Taken before the board is looked at, so a use consumes one count entry even when nothing can
  // change.
  std::int32_t count = TakeDealt(_randomCellCountList);
  CellList candidates = CellList::New();
  if (_gridPresenter)
    for (const auto& cell : _gridPresenter->ExistingCells) {
      const auto& item = cell->MatchItem;
      if (item && item->ItemType == Types::ItemType::NormalColor && item->ColorType != target && !item->Cover)
        candidates.Add(cell);
    }
  CellList picked = CellList::New();
  // Besides capping the count, this keeps the modulo below from dividing by zero: with no
  // candidates the loop does not run.
  if (candidates.Count() < count) count = candidates.Count();
  for (std::int32_t i = 0; i < count; ++i) {
    // The dealt number is folded into the candidates still left: 17 with six candidates gives
    // index 5, and the next draw is taken modulo five. Removing the chosen cell keeps the picks
    // distinct.
    const std::int32_t at = TakeDealt(_randomCellIdxList) % candidates.Count();
    picked.Add(candidates[at]);
    candidates.RemoveAt(at);
  }
  const Tools::CellXYComparer comparer;
  // The marks fly in the comparer's order, not in the order drawn.
  engine::Sort(picked, [&comparer](const CellRef& a, const CellRef& b) { return comparer.Compare(a, b); });
  return picked;
}

engine::Routine StarMakerView::IEContinueStarMaker() {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("Perks_Gemmaker");
  _clickType = Types::PerksBtnClickType::NonClicked;
  const auto target = FindTargetColorType();
  const auto cells = PickCells(target);
  if (cells.Count() == 0) {
    ShowTip();
    co_await engine::WaitSeconds(kNoTargetSeconds);
    CancelPerks();
    co_return;
  }
  ConfirmEffect();
  co_await engine::WaitSeconds(_fxFlyDelay);
  // The callbacks run later and may outlive the view, so they hold it weakly and do nothing once
  // it is gone.
  engine::Weak<StarMakerView> weak(this);
  for (int i = 0; i < cells.Count(); ++i) {
    const bool isLast = i + 1 == cells.Count();
    // The item is fixed at launch, so the change goes to this item even if the cell holds another
    // by then.
    const auto item = cells[i]->MatchItem;
    FlyMark(_markFXTemplate, _explodeFXTemplate, cells[i], _fxFlyDuration, _fxFlyEase,
            [weak, item, target, isLast] {
              auto view = weak.Lock();
              if (!view) return;
              // The item changes once its mark has gone.
              view->_lurvikTools->DOLateExec(kMarkHideSeconds, [weak, item, target] {
                if (weak.Lock())
                  engine::RoutineScheduler::Main().Start(Match3Util::IEChangeItemColor(item, target));
              });
              // Both delays count from the same callback: the last item starts to change after
              // 0.28 s and the effect ends after 1.0 s, which leaves 0.72 s for the change to be
              // seen.
              if (isLast)
                view->_lurvikTools->DOLateExec(kFinishSeconds, [weak] {
                  if (auto v = weak.Lock()) v->EndEffect();
                });
            });
    co_await engine::NextFrame();
  }
}

void StarMakerView::OnDestroy() {
  // The lists are shared: the other view of the battle may still hold them.
  _randomCellIdxList = IntList();
  _randomCellCountList = IntList();
  EffectPerksView::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
