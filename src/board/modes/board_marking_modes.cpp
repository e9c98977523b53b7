#include "board/modes/board_marking_modes.h"

#include "battle/level_presenter.h"
#include "battle/net_service.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

using engine::Ref;
using Types::ColorType;
using Types::ItemType;
using Views::CellView;
using Views::ItemView;

// ---- ModeGreenBest

void ModeGreenBest::Init(const Ref<Datas::ModeData>& modeData) {
  PATCHABLE(Init, modeData);
  BaseModeElement::Init(modeData);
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
  glow->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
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
  const ColorType opColor = leaderMoves ? ColorType::Color2 : ColorType::Color1;
  if (!LevelPresenter) return;
  for (const auto& match : LevelPresenter->SwapMatchCombos)
    for (const auto& cell : match->ComboCells)
      if (cell && cell->MatchItem && cell->MatchItem->ColorType == opColor) itemList.Add(cell->MatchItem);
}

void ModeRedDanger::OnExplodeItem(Ref<ItemView> item) {
  PATCHABLE(OnExplodeItem, item);
  if (!itemList.Contains(item)) return;
  SignalBus::OnModeRedDangerExplodeItem(item);
  itemList.Remove(item);
}

int ModeRedDanger::OnModeRedDanger(Ref<Datas::Combo> combo) {
  PATCHABLE(OnModeRedDanger, combo);
  return 0;
}

}  // namespace Pelorin::Match3::Tools
