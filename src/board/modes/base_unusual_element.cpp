/*
 * Prepares a special element for a battle, counts its pieces and makes its random placements.
 * `Init` copies the setting and presenters and rewinds the first-fill count, which runs until the
 * drop-settled signal clears `InitialEnter`. The placing methods turn chance rolls into a number
 * and then draw that many different entries. Rolls and picks share one generator, so a draw added,
 * dropped or moved changes the outcome of those after it. A concrete element must run this `Init`
 * before it reads the board's size.
 */
#include "board/modes/base_unusual_element.h"

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/item_presenter.h"
#include "config/battle_resource_loader.h"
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

void BaseUnusualElement::OnDropNoneStateDone() {
  PATCHABLE(OnDropNoneStateDone);
  // From here on `CountInitialItem` returns at once, so `Row` and `Col` stay at the last position
  // of the first fill.
  InitialEnter = false;
}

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

std::int32_t BaseUnusualElement::Width() const { return GridPresenter ? GridPresenter->Width : 0; }
std::int32_t BaseUnusualElement::Height() const { return GridPresenter ? GridPresenter->Height : 0; }

bool BaseUnusualElement::Roll() const { return RandomTool::Range(0, 10000) <= UnusualData.ratio; }

void BaseUnusualElement::CountInitialItem() {
  // A zero width or height would make the steps below divide by zero, so nothing is counted
  // without a board.
  if (!InitialEnter || Width() <= 0 || Height() <= 0) return;
  // The column counts by the board's height, not its width: on a board that is not
  // square the two run apart, and only the points where they meet are reached.
  Row = IdCounter % Width();
  // On an 8 by 8 board the eleventh item has count 10: `Row` is 10 % 8 = 2 and `Col` is 10 / 8 =
  // 1.
  Col = IdCounter / Height();
  ++IdCounter;
}

std::vector<Datas::IntV2> BaseUnusualElement::MakeStartPoints(bool reversed) {
  auto points = engine::List<Datas::IntV2>::New();
  std::int32_t successes = 0;
  for (std::int32_t c = 0; c < Width(); ++c) {
    for (std::int32_t r = 0; r < Height(); ++r) {
      points.Add(Datas::IntV2(r, c));
      // The roll stands before the limit test, so a cell still uses up a draw once `max` is
      // reached and the number of rolls depends on the board's size alone.
      if (Roll() && successes < UnusualData.max) ++successes;
    }
  }
  // The same draws then pick from the other end: index 0 gives the last cell instead of the first.
  if (reversed) std::reverse(points.begin(), points.end());
  const auto picked = GetRandomItems(points, std::max(successes, UnusualData.min));
  return std::vector<Datas::IntV2>(picked.begin(), picked.end());
}

std::int32_t BaseUnusualElement::RefillCount(std::int32_t existing, std::int32_t floor) const {
  std::int32_t count = 0;
  for (std::int32_t i = existing; i < UnusualData.max; ++i)
    if (Roll()) ++count;
  // With 2 on the board, `max` 5 and `floor` 3, three rolls are made; if none succeeds, 2 + 0 is
  // below 3 and the result is 1.
  return existing + count < floor ? floor - existing : count;
}

engine::Ref<engine::SceneObject> BaseUnusualElement::CreateCellCover(
    const engine::Ref<Views::CellView>& cell) {
  const auto& transform = cell->transform;
  const auto object = Services::BattleResourceLoader::Instance()->CreateCellCover(
      cell, CoverType, transform ? transform->Position() : glm::vec3(0.0f),
      transform ? transform->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f), transform);
  if (!object) return nullptr;
  if (auto view = object->GetComponent<Views::CellCoverView>()) view->Init(cell);
  return object;
}

void BaseUnusualElement::PlaceCellCovers(std::int32_t target) {
  if (!GridPresenter || target <= 0) return;
  auto candidates = engine::List<engine::Ref<Views::CellView>>::New();
  std::int32_t placed = 0;
  for (const auto& cell : GridPresenter->ExistingCells) {
    if (!cell) continue;
    if (!cell->Cover) {
      // A cell with another kind of cover is neither offered here nor counted below.
      candidates.Add(cell);
    } else if (cell->Cover->CoverType == CoverType && ++placed >= target) {
      return;
    }
  }
  // The early return above leaves at least one cover to lay: target 3 with 1 standing draws 2, or
  // fewer when free cells run short.
  for (const auto& cell : GetRandomItems(candidates, target - placed)) CreateCellCover(cell);
}

}  // namespace Pelorin::Match3::Tools
