#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/grid_presenter.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Presenters {

using Tools::SignalBus;
using Utilities::Match3Util;

namespace {
using CellHandler = void (CellPresenter::*)(const CellPresenter::CellRef&);

engine::HandlerKey CellKey(const CellPresenter* self) {
  return engine::HandlerKey::Member(self, static_cast<CellHandler>(&CellPresenter::CreateCell));
}
}  // namespace

void CellPresenter::Init() {
  PATCHABLE(Init);
  auto controller = Controllers::Match3Controller::Instance();
  _match3Controller = controller;
  if (controller) {
    _battleConfig = controller->BattleConfig;
    _levelPresenter = controller->LevelPresenter;
    if (auto level = controller->LevelPresenter) {
      _gridPresenter = level->GridPresenter;
    }
  }
  _lurvikTools = Pelorin::Tools::LurvikTools::Instance();
  engine::Weak<CellPresenter> self(this);
  SignalBus::OnExplodeCell.Add(CellKey(this), [self](engine::Ref<Views::CellView> cell) {
    if (auto presenter = self.Lock()) presenter->CreateCell(cell);
  });
  preCreateCells.clear();
}

void CellPresenter::OnDestroy() {
  SignalBus::OnExplodeCell.Remove(CellKey(this));
  MonoBase::OnDestroy();
}

void CellPresenter::Add2StartCellCounts(const CellRef& cell) {
  PATCHABLE(Add2StartCellCounts, cell);
  auto route = Match3Util::FindRoute(CellRoutes, cell);
  if (!route) return;
  for (auto& entry : preCreateCells) {
    if (entry.Route == route) {
      ++entry.Count;
      return;
    }
  }
  preCreateCells.push_back({route, 1});
}

void CellPresenter::CreateCell(const CellRef& cell) {
  PATCHABLE(CreateCell, cell);
  if (cell) Add2StartCellCounts(cell);
}

void CellPresenter::AddAllStartCellCounts() {
  PATCHABLE(AddAllStartCellCounts);
  for (const auto& route : CellRoutes) {
    bool counted = false;
    for (auto& entry : preCreateCells) {
      if (entry.Route != route) continue;
      entry.Count = route->Cells.Count();
      counted = true;
      break;
    }
    if (!counted) preCreateCells.push_back({route, route->Cells.Count()});
  }
}

std::int32_t CellPresenter::GetPreCreateCount(const engine::Ref<Datas::CellRoute>& route) const {
  for (const auto& entry : preCreateCells)
    if (entry.Route == route) return entry.Count;
  return 0;
}

}  // namespace Pelorin::Match3::Presenters
