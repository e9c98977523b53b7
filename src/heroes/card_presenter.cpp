/*
 * Turns the hub's two card signals into calls on the heroes' skill views. Init subscribes and
 * OnDestroy removes the same two handlers, while CreateRoles fills the views that the isSelf flag
 * later picks between. Either view can be null, because its side brought no hero or the layout
 * held no skill view, so each path tests it before use.
 */
#include "heroes/card_presenter.h"

#include <fmt/format.h>

#include "battle/battle_records.h"
#include "config/battle_resource_loader.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Presenters {

using Tools::SignalBus;

void CardPresenter::Init() {
  PATCHABLE(Init);
  SignalBus::OnCardUsed.Add(this, &CardPresenter::ExecCard);
  SignalBus::OnCardCancel.Add(this, &CardPresenter::CancelCard);
}

void CardPresenter::OnDestroy() {
  PATCHABLE(OnDestroy);
  SignalBus::OnCardUsed.Remove(this, &CardPresenter::ExecCard);
  SignalBus::OnCardCancel.Remove(this, &CardPresenter::CancelCard);
}

engine::Ref<Views::BaseSkillView> CardPresenter::CreateRole(std::int32_t cardId, std::int32_t skinId) {
  auto object =
      Services::BattleResourceLoader::Instance()->CreateRole(cardId, skinId, Owner().GetTransform());
  auto view = object ? object->GetComponentInChildren<Views::BaseSkillView>(true) : nullptr;
  if (!view) {
    Pelorin::Tools::PLDebug::LogWarning(fmt::format("Role_{} has no skill view", cardId));
    return nullptr;
  }
  view->Init(cardId, skinId);
  return view;
}

void CardPresenter::CreateRoles() {
  PATCHABLE(CreateRoles);
  const auto& user = Datas::BattleInfo::UserInfo;
  const auto& op = Datas::BattleInfo::OpInfo;
  // Only the opponent's card id is tested: 0 leaves OpRole unset, while the own side asks for a
  // hero whatever its id.
  if (user) UserRole = CreateRole(user->CardId, user->SkinId);
  if (op && op->CardId > 0) OpRole = CreateRole(op->CardId, op->SkinId);
}

void CardPresenter::ExecCard(bool isSelf) {
  PATCHABLE(ExecCard, isSelf);
  // A side without a hero plays nothing: entering the skill state would wait for ever.
  auto role = SideOf(isSelf);
  if (!role)
    return Pelorin::Tools::PLDebug::LogWarning(fmt::format("No hero to play for {}", isSelf ? "user" : "op"));
  if (SignalBus::OnSkill) SignalBus::OnSkill();
  role->ExecuteCard();
}

void CardPresenter::CancelCard(bool isSelf) {
  PATCHABLE(CancelCard, isSelf);
  auto role = SideOf(isSelf);
  // Tested before the signal, so a side without a hero does not raise OnCancelSkill.
  if (!role) return;
  if (SignalBus::OnCancelSkill) SignalBus::OnCancelSkill();
  role->CancelCard();
}

void CardPresenter::EndBattle() {
  PATCHABLE(EndBattle);
  for (const auto& role : {UserRole, OpRole}) {
    if (!role || !role->GetIsSkillActivating()) continue;
    role->QuitCard();
    // This calls the view directly, not the CancelCard above, so OnCancelSkill is not raised from
    // here.
    role->CancelCard();
  }
}

}  // namespace Pelorin::Match3::Presenters
