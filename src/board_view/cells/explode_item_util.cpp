#include "board_view/cells/explode_item_util.h"

#include <algorithm>
#include <vector>

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

namespace {
engine::Ref<Presenters::CellPresenter> Cells() {
  auto controller = Controllers::Match3Controller::Instance();
  auto level = controller ? controller->LevelPresenter : nullptr;
  return level ? level->CellPresenter : nullptr;
}
engine::Ref<Datas::BattleDatas> Config() {
  auto controller = Controllers::Match3Controller::Instance();
  return controller && controller->BattleConfig ? controller->BattleConfig
                                                : engine::MakeRef<Datas::BattleDatas>();
}
void Call(const ExplodeItemUtil::Action& action) {
  if (action) action();
}
}  // namespace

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
    if (!item || !item->CanExplode() || item->IsExploding) continue;
    if (item->ItemState == States::ItemState::Normal) item->PreExplode(showExplodeAnim);
    items.Add(item);
    if (!taken.Contains(cell)) taken.Add(cell);
  }
  const float interval = Config()->CheckSpecialInterval;
  co_await (interval > 0 ? engine::WaitSeconds(interval) : engine::NextFrame());
  co_await IECheckSpecial(items, taken, [onComplete, showExplodeAnim](CellList reached) {
    OnlyExplodeCells(reached, onComplete, showExplodeAnim);
  });
}

engine::Routine ExplodeItemUtil::IECheckSpecial(ItemList items, CellList explodeCells,
                                                std::function<void(CellList)> onComplete) {
  PATCHABLE_STATIC_ROUTINE(ExplodeItemUtil, IECheckSpecial, items, explodeCells, onComplete);
  auto cells = Cells();
  if (!cells) {
    if (onComplete) onComplete(explodeCells);
    co_return;
  }
  co_await cells->IECheckSpecial(std::move(items), std::move(explodeCells), std::move(onComplete));
}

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
    if (i + 1 == butterflies.size())
      callback = [kept, onComplete, showExplodeAnim] {
        RealExplodeAllCells(kept, onComplete, showExplodeAnim);
      };
    auto butterfly = butterflies[i];
    Pelorin::Tools::LurvikTools::Instance()->DOLateExec(
        interval * static_cast<float>(i), [butterfly, callback] {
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
  if (auto cells = Cells())
    cells->RealExplodeAllCells(preExplodeCells, std::move(onComplete), showExplodeAnim);
  else
    Call(onComplete);
}

}  // namespace Pelorin::Match3::Tools
