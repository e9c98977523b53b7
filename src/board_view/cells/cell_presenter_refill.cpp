// The refill: new items for what the routes owe, falls into the empty cells in waves.
#include "battle/level_presenter.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/drop/drop_manager.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Presenters {

using Tools::SignalBus;
using Utilities::Match3Util;

void CellPresenter::OpenDropAndCreate(bool isFirst) {
  PATCHABLE(OpenDropAndCreate, isFirst);
  Create(isFirst);
}

void CellPresenter::Create(bool isFirst) {
  PATCHABLE(Create, isFirst);
  if (!_itemPresenter) return;  // the scene is closing
  _tempStartCells.Clear();
  _itemTiers.Clear();
  // Spawning: each route's owed items enter at its head, counted down to 0.
  for (std::size_t i = 0; i < preCreateCells.size(); ++i) {
    auto& entry = preCreateCells[i];
    while (entry.Count > 0) {
      const int remaining = --entry.Count;
      const auto head = entry.Route->Cells.IsEmpty() ? CellRef() : entry.Route->Cells[0];
      if (!head) {
        Pelorin::Tools::PLDebug::LogError("Initial Items with [CellView=null]");
        continue;
      }
      auto item =
          _itemPresenter->CreateStartColorItem(nullptr, head, static_cast<int>(i), remaining, isFirst);
      if (!item) continue;
      head->PrecreateItems.Add(item);
      if (!_tempStartCells.Contains(head)) _tempStartCells.Add(head);
    }
  }
  if (isFirst) SignalBus::OnStartCellsInited(_tempStartCells);
  if (!_tempStartCells.IsEmpty()) {
    SignalBus::OnPreItemDrop(_tempStartCells);
    SignalBus::OnStartCellsCreated(_tempStartCells);
  }
  for (const auto& head : _tempStartCells) AssignRoute(head);
  // An earlier refill may have made items for cells whose explosions still held them;
  // those items wait at their head, and their route owes nothing more, so only a walk
  // of every waiting head gives them the cells freed since.
  for (const auto& head : HeadsWithWaitingItems())
    if (!_tempStartCells.Contains(head)) AssignRoute(head);
  for (int k = 0; k < _itemTiers.Count(); ++k) ScheduleWave(_itemTiers[k], k);
}

namespace {
/// A cell the refill may give an item to.
bool TakesRefill(const CellPresenter::CellRef& cell) {
  return !cell->MatchItem && !cell->PresetItem && !cell->IsLocked();
}

bool HasWaitingItems(const CellPresenter::CellRef& head) {
  return head && head->PrecreateItems && !head->PrecreateItems.IsEmpty();
}
}  // namespace

CellPresenter::CellList CellPresenter::HeadsWithWaitingItems() const {
  auto heads = CellList::New();
  for (const auto& route : CellRoutes)
    if (!route->Cells.IsEmpty() && HasWaitingItems(route->Cells[0])) heads.Add(route->Cells[0]);
  return heads;
}

bool CellPresenter::IsRefillDue() const {
  if (!GetIsCheckingSpecial()) return false;
  auto level = _levelPresenter.Lock();
  if (level && level->DropManager && !level->DropManager->DropMovers.IsEmpty()) return false;
  if (_gridPresenter) {
    for (const auto& cell : _gridPresenter->ExistingCells)
      if (cell->IsMoving || cell->IsLocked() || cell->IsPausing) return false;
  }
  for (const auto& entry : preCreateCells)
    if (entry.Count > 0) return true;
  for (const auto& route : CellRoutes) {
    if (route->Cells.IsEmpty() || !HasWaitingItems(route->Cells[0])) continue;
    for (const auto& cell : route->Cells)
      if (TakesRefill(cell)) return true;
  }
  return false;
}

void CellPresenter::AssignRoute(const CellRef& head) {
  auto route = Match3Util::FindRoute(CellRoutes, head);
  if (!route) return;
  int wave = 0;
  for (int i = route->Cells.Count() - 1; i >= 0; --i) {
    const auto& cell = route->Cells[i];
    if (!TakesRefill(cell)) continue;
    ItemRef item;
    if (auto source = cell->FindExistPrev()) {
      // The item keeps its own cell until it lands.
      item = source->MatchItem;
      source->MatchItem = nullptr;
    } else if (head->PrecreateItems && !head->PrecreateItems.IsEmpty()) {
      item = head->PrecreateItems[0];
      head->PrecreateItems.RemoveAt(0);
      item->isDrop = true;
    }
    if (item) {
      cell->PresetItem = item;
      item->MoveTarget = cell;
      Add2DropRoute(item, wave, _itemTiers);
    }
    ++wave;  // a cell left empty still takes its place in the order
  }
}

void CellPresenter::Add2DropRoute(const ItemRef& item, std::int32_t i,
                                  engine::List<engine::Ref<ItemTier>>& routes) {
  PATCHABLE(Add2DropRoute, item, i, routes);
  if (i < routes.Count()) {
    routes[i]->Items.Add(item);
    return;
  }
  auto tier = engine::MakeRef<ItemTier>();
  tier->Items.Add(item);
  routes.Add(tier);
}

void CellPresenter::ScheduleWave(const engine::Ref<ItemTier>& wave, int k) {
  const float interval = _battleConfig ? _battleConfig->DropIntervalTime : 0.1f;
  engine::Weak<CellPresenter> self(this);
  // The wave keeps its own item list: a later refill does not disturb it.
  auto items = wave->Items;
  _lurvikTools->DOLateExec(static_cast<float>(k) * interval, [self, items] {
    auto presenter = self.Lock();
    if (!presenter) return;
    for (const auto& item : items) presenter->StartFall(item);
  });
}

namespace {
// A landing piece squashes a little and springs back, so a fall ends with weight.
constexpr glm::vec3 kLandedSquash{1.14f, 0.86f, 1.0f};
constexpr float kSquashSeconds = 0.06f;
constexpr float kSpringSeconds = 0.16f;

void Squash(const engine::Ref<Views::ItemView>& item) {
  if (!item->SpriteImage || !item->transform) return;
  auto sprite = item->SpriteImage->GetSceneObject()->GetTransform();
  auto sequence = engine::tweens::MakeSequence();
  auto down = engine::tweens::Scale(sprite, kLandedSquash, kSquashSeconds);
  down->SetEase(engine::Ease::OutQuad);
  auto back = engine::tweens::Scale(sprite, glm::vec3(1.0f), kSpringSeconds);
  back->SetEase(engine::Ease::OutBack);
  sequence->Append(down).Append(back);
  sequence->SetLink(*item->transform->GetSceneObject());
}
}  // namespace

void CellPresenter::StartFall(const ItemRef& item) {
  auto level = _levelPresenter.Lock();
  auto target = item->MoveTarget.Lock();
  if (!level || !level->DropManager || !target || !item->transform) return;
  engine::Weak<Views::ItemView> weakItem(item);
  level->DropManager->Add2DropMovers(item->transform,
                                     [weakItem] {
                                       auto landed = weakItem.Lock();
                                       if (!landed) return;
                                       landed->FinishMoving();
                                       Squash(landed);
                                     },
                                     {target->Position()});
  item->PlayAnim("Create");
}

bool CellPresenter::IsDropping() {
  PATCHABLE(IsDropping);
  if (_gridPresenter) {
    for (const auto& cell : _gridPresenter->ExistingCells)
      if (!cell->MatchItem || cell->IsMoving || cell->IsLocked() || cell->IsPausing) return true;
  }
  for (const auto& entry : preCreateCells)
    if (entry.Count > 0) return true;
  auto level = _levelPresenter.Lock();
  return level && level->DropManager && !level->DropManager->DropMovers.IsEmpty();
}

}  // namespace Pelorin::Match3::Presenters
