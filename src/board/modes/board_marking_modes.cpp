/*
 * Runs four play modes as sets of signal handlers, joined in `Init` and left in `Release`.
 * Extra-move covers are topped up on request and rated in combos; the pop mode turns the end of
 * one drop into an explosion and a further drop; the green mode hangs a glow on items both while
 * they are queued and once they are on a cell. The red mode works in two steps, with `itemList`
 * carrying the items marked at a swap to the moment they explode. The base `Init` comes first
 * because it supplies the setting and presenters the handlers use.
 */
#include "board/modes/board_marking_modes.h"

#include "battle/level_presenter.h"
#include "battle/net_service.h"
#include "board_view/covers/special_cell_covers.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

using engine::Ref;
using Types::ColorType;
using Types::ItemType;
using Views::CellView;
using Views::ItemView;

// ---- ModeExtraMove

void ModeExtraMove::Init(const Ref<Datas::ModeData>& modeData) {
  PATCHABLE(Init, modeData);
  BaseModeElement::Init(modeData);
  // Readable only after the base `Init` has stored the setting. Without one the limit is 0, which
  // turns `CheckCellCover` into a no-op.
  _maxCoverCount = ModeData ? ModeData->max : 0;
  // The round tip and the regenerate signal share one handler. It counts what stands before it
  // lays anything, so a repeated call adds nothing to a full board.
  SignalBus::OnShowRoundTip.Add(this, &ModeExtraMove::CheckCellCover);
  SignalBus::OnModeExtraMove.Add(this, &ModeExtraMove::OnModeExtraMove);
  SignalBus::OnRegenerateModeExtraMove.Add(this, &ModeExtraMove::CheckCellCover);
}

void ModeExtraMove::Release() {
  PATCHABLE(Release);
  SignalBus::OnShowRoundTip.Remove(this, &ModeExtraMove::CheckCellCover);
  SignalBus::OnModeExtraMove.Remove(this, &ModeExtraMove::OnModeExtraMove);
  SignalBus::OnRegenerateModeExtraMove.Remove(this, &ModeExtraMove::CheckCellCover);
  BaseModeElement::Release();
}

void ModeExtraMove::CheckCellCover() {
  PATCHABLE(CheckCellCover);
  if (!GridPresenter || _maxCoverCount <= 0) return;
  // Only cells that exist: a hole has no tile to carry a cover. On a board without
  // holes this walks the same cells in the same order as the whole grid.
  std::vector<Ref<CellView>> candidates;
  int present = 0;
  for (const auto& cell : GridPresenter->ExistingCells) {
    if (!cell) continue;
    // Cells fall into three groups: free ones are candidates, extra-move covers count towards the
    // limit, and cells with any other cover are passed over.
    if (!cell->Cover) {
      candidates.push_back(cell);
    } else if (cell->Cover->CoverType == Types::CoverType::ExtraMove && ++present >= _maxCoverCount) {
      return;
    }
  }
  const auto loader = Services::BattleResourceLoader::Instance();
  // At least one cover is wanted here, because the scan returns once the limit is met. With a
  // limit of 3 and one cover standing, two cells are asked for.
  for (const auto& cell :
       Pelorin::Tools::LurvikTools::Instance()->GetSyncRandomItems(candidates, _maxCoverCount - present)) {
    const auto& transform = cell->transform;
    const auto object = loader->CreateCellCover(
        cell, Types::CoverType::ExtraMove, transform ? transform->Position() : glm::vec3(0.0f),
        transform ? transform->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f), transform);
    if (!object) continue;  // no cover template loaded: the cell stays free
    if (auto view = object->GetComponent<Views::ExtraMoveCoverView>()) view->Init(cell);
  }
}

int ModeExtraMove::OnModeExtraMove(Ref<Datas::Combo> combo) {
  PATCHABLE(OnModeExtraMove, combo);
  if (!combo || !combo->ComboCells) return 0;
  // Longer lines and other shapes rate 0 even when they touch a cover.
  if (combo->ComboType != Types::ComboType::Line3H && combo->ComboType != Types::ComboType::Line3V) return 0;
  // The first cover found settles the rating: a line with two covers is still worth 600, not
  // 1,200.
  for (const auto& cell : combo->ComboCells)
    if (cell && cell->Cover && cell->Cover->CoverType == Types::CoverType::ExtraMove) return EXTRA_MOVE_SCORE;
  return 0;
}

// ---- ModePop

namespace {

bool PopsAfterDrop(const Ref<ItemView>& item) {
  // Covered items and those flagged `IsOneTurn` stay on the board, whatever their type.
  if (!item || item->Cover || item->IsOneTurn) return false;
  switch (item->ItemType) {
    case ItemType::Bomb:
    case ItemType::HRocket:
    case ItemType::VRocket:
    case ItemType::Lightning: return true;
    default: return false;
  }
}

}  // namespace

void ModePop::Init(const Ref<Datas::ModeData>& modeData) {
  PATCHABLE(Init, modeData);
  BaseModeElement::Init(modeData);
  SignalBus::OnDropEnd.Add(this, &ModePop::OnDropEnd);
}

void ModePop::Release() {
  PATCHABLE(Release);
  SignalBus::OnDropEnd.Remove(this, &ModePop::OnDropEnd);
  BaseModeElement::Release();
}

void ModePop::OnDropEnd(bool& needDropping) {
  PATCHABLE(OnDropEnd, needDropping);
  if (!GridPresenter || !CellPresenter) return;
  auto cells = engine::List<Ref<CellView>>::New();
  // The whole board is searched before anything explodes, so the choice rests on the board as the
  // drop left it.
  for (const auto& cell : GridPresenter->ExistingCells)
    if (cell && PopsAfterDrop(cell->MatchItem)) cells.Add(cell);
  // This is where the chain of drops ends. The flag keeps the value it came with, so a drop
  // requested by another listener still happens.
  if (cells.IsEmpty()) return;
  needDropping = true;
  // The callback holds the presenter weakly: a pending explosion does not keep it alive, and if it
  // is gone by then no new drop is opened.
  engine::Weak<Presenters::CellPresenter> presenter = CellPresenter;
  CellPresenter->ExplodeCells(
      cells,
      [presenter] {
        if (auto cellPresenter = presenter.Lock()) cellPresenter->OpenDropAndCreate(false);
      },
      true);
}

// ---- ModeGreenBest

void ModeGreenBest::Init(const Ref<Datas::ModeData>& modeData) {
  PATCHABLE(Init, modeData);
  BaseModeElement::Init(modeData);
  // This slot is taken with `Assign` and emptied with `Clear` on release, as the mode's own. The
  // two signals below are joined with `Add` and must be left with `Remove`, so that other
  // listeners stay.
  SignalBus::OnModeGreenBest.Assign(this, &ModeGreenBest::OnGreenBest);
  SignalBus::OnPreItemDrop.Add(this, &ModeGreenBest::OnPreItemDrop);
  SignalBus::OnItemSimpleCreate.Add(this, &ModeGreenBest::OnItemSimpleCreate);
}

void ModeGreenBest::Release() {
  PATCHABLE(Release);
  SignalBus::OnPreItemDrop.Remove(this, &ModeGreenBest::OnPreItemDrop);
  SignalBus::OnItemSimpleCreate.Remove(this, &ModeGreenBest::OnItemSimpleCreate);
  SignalBus::OnModeGreenBest.Clear();
  BaseModeElement::Release();
}

int ModeGreenBest::OnGreenBest(Ref<Datas::Combo> combo) {
  PATCHABLE(OnGreenBest, combo);
  return 0;
}

void ModeGreenBest::AddGlow(const Ref<ItemView>& item) {
  // The glow does not look at the item's type: a queued bomb of the colour glows too.
  if (!item || item->Cover || item->ColorType != ColorType::Color3 || item->FXParticleLight) return;
  auto glow = Services::BattleResourceLoader::Instance()->InstantiateFX(
      Types::FXType::FX_Mode421_Green, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), item->transform);
  if (!glow) return;
  // The effect was requested at position zero; resetting its local position centres it on the item
  // whose transform was passed in.
  glow->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
  // Storing the effect is also the guard against a second one: an item that passes through both
  // handlers is skipped the next time.
  item->FXParticleLight = glow;
}

void ModeGreenBest::OnPreItemDrop(engine::List<Ref<CellView>> startCells) {
  PATCHABLE(OnPreItemDrop, startCells);
  for (const auto& cell : startCells) {
    if (!cell || !cell->PrecreateItems) continue;
    for (const auto& item : cell->PrecreateItems) AddGlow(item);
  }
}

void ModeGreenBest::OnItemSimpleCreate(Ref<CellView> cell) {
  PATCHABLE(OnItemSimpleCreate, cell);
  // The cell may be empty; `AddGlow` ignores a null item.
  if (cell) AddGlow(cell->MatchItem);
}

// ---- ModeRedDanger

void ModeRedDanger::Init(const Ref<Datas::ModeData>& modeData) {
  PATCHABLE(Init, modeData);
  BaseModeElement::Init(modeData);
  SignalBus::OnSwipeSuccess.Add(this, &ModeRedDanger::OnSwipeSuccess);
  SignalBus::OnExplodeItem.Add(this, &ModeRedDanger::OnExplodeItem);
  SignalBus::OnModeRedDanger.Add(this, &ModeRedDanger::OnModeRedDanger);
}

void ModeRedDanger::Release() {
  PATCHABLE(Release);
  SignalBus::OnSwipeSuccess.Remove(this, &ModeRedDanger::OnSwipeSuccess);
  SignalBus::OnExplodeItem.Remove(this, &ModeRedDanger::OnExplodeItem);
  SignalBus::OnModeRedDanger.Remove(this, &ModeRedDanger::OnModeRedDanger);
  BaseModeElement::Release();
}

void ModeRedDanger::OnSwipeSuccess() {
  PATCHABLE(OnSwipeSuccess);
  const auto session = Services::NetService::Instance();
  // The leader owns Color1: the side that is not moving owns the marking colour.
  const bool leaderMoves = session->IsSelfTurn() == session->IsLeader();
  // Both players reach the same colour. On the leader's device in its own turn the test is true ==
  // true, on the other device at that moment false == false, so both take Color2.
  const ColorType opColor = leaderMoves ? ColorType::Color2 : ColorType::Color1;
  if (!LevelPresenter) return;
  for (const auto& match : LevelPresenter->SwapMatchCombos)
    for (const auto& cell : match->ComboCells)
      if (cell && cell->MatchItem && cell->MatchItem->ColorType == opColor) itemList.Add(cell->MatchItem);
}

void ModeRedDanger::OnExplodeItem(Ref<ItemView> item) {
  PATCHABLE(OnExplodeItem, item);
  if (!itemList.Contains(item)) return;
  // The signal goes out while the item is still listed, so a listener that looks at `itemList`
  // finds it there.
  SignalBus::OnModeRedDangerExplodeItem(item);
  itemList.Remove(item);
}

int ModeRedDanger::OnModeRedDanger(Ref<Datas::Combo> combo) {
  PATCHABLE(OnModeRedDanger, combo);
  return 0;
}

}  // namespace Pelorin::Match3::Tools
