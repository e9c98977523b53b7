#include "board/modes/base_unusual_element.h"

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/item_presenter.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

BaseUnusualElement::~BaseUnusualElement() = default;

void BaseUnusualElement::ResetBookkeeping() {
  Row = 0;
  Col = 0;
  IdCounter = 0;
  InitialEnter = true;
}

void BaseUnusualElement::Init() {
  PATCHABLE(Init);
  UnusualData = Services::NetService::Instance()->UnusualData;
  const auto controller = Controllers::Match3Controller::Instance();
  LevelPresenter = controller ? controller->LevelPresenter : nullptr;
  if (LevelPresenter) {
    GridPresenter = LevelPresenter->GridPresenter;
    CellPresenter = LevelPresenter->CellPresenter;
    ItemPresenter = LevelPresenter->ItemPresenter;
  }
  ResetBookkeeping();
  SignalBus::OnDropNoneStateDone.Add(this, &BaseUnusualElement::OnDropNoneStateDone);
}

void BaseUnusualElement::Release() {
  PATCHABLE(Release);
  // The pre-start slot is the element's alone: whatever it holds goes.
  SignalBus::OnPreStart.Clear();
  SignalBus::OnDropNoneStateDone.Remove(this, &BaseUnusualElement::OnDropNoneStateDone);
  ResetBookkeeping();
}

void BaseUnusualElement::OnDropNoneStateDone() { InitialEnter = false; }

void BaseUnusualElement::CheckCreate() { PATCHABLE(CheckCreate); }

std::int32_t BaseUnusualElement::FindItemCount(Types::ItemType itemType) {
  PATCHABLE(FindItemCount, itemType);
  std::int32_t count = 0;
  for (const auto& item : ItemPresenter->Items)
    if (item && item->IsAlive() && !item->IsExploding && item->ItemType == itemType) ++count;
  return count;
}

std::int32_t BaseUnusualElement::FindItemCoverCount() {
  PATCHABLE(FindItemCoverCount);
  std::int32_t count = 0;
  for (const auto& item : ItemPresenter->Items)
    if (item && item->Cover && item->Cover->CoverType == CoverType) ++count;
  return count;
}

std::int32_t BaseUnusualElement::FindCellCount() {
  PATCHABLE(FindCellCount);
  std::int32_t count = 0;
  for (const auto& cell : GridPresenter->TotalCells)
    if (cell->CellType == CellType) ++count;
  return count;
}

std::int32_t BaseUnusualElement::FindCellCoverCount() {
  PATCHABLE(FindCellCoverCount);
  std::int32_t count = 0;
  for (const auto& cell : GridPresenter->TotalCells)
    if (cell->Cover && cell->Cover->CoverType == CoverType) ++count;
  return count;
}

}  // namespace Pelorin::Match3::Tools
