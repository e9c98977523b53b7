/*
 * Keeps the identity, scale and figure of a hero that has no skill, so the battle can drive it
 * through the same interface as others. Init resets the display state and caches the battle's
 * presenters, SetParent places the figure, and FinishCard passes control back through the signal
 * hub.
 */
#include "tutorial/views/tutorial_role_view.h"

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "core/input_manager.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

std::int32_t TutorialRoleView::GetCardId() { return _cardId; }
void TutorialRoleView::SetCardId(std::int32_t value) { _cardId = value; }
glm::vec3 TutorialRoleView::GetScale() { return _scale; }
void TutorialRoleView::SetScale(glm::vec3 value) { _scale = value; }
engine::Ref<RoleSpine> TutorialRoleView::GetRole() { return _role; }
void TutorialRoleView::SetRole(engine::Ref<RoleSpine> value) { _role = std::move(value); }
bool TutorialRoleView::GetIsCancelAvailable() { return _isCancelAvailable; }
void TutorialRoleView::SetIsCancelAvailable(bool value) { _isCancelAvailable = value; }

void TutorialRoleView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  SetScale(glm::vec3(1.0f));
  // Acts on the figure held at this moment: a figure given through SetRole after Init is not
  // hidden by it.
  if (_role) _role->Owner().SetActive(false);
  SetIsCancelAvailable(false);
  _netService = Services::NetService::Instance();
  _inputManager = InputManager::Instance();
  _lurvikTools = Pelorin::Tools::LurvikTools::Instance();
  // Each presenter is reached through the one before it, so a missing controller or level
  // presenter leaves the rest null instead of failing. Users of these fields must check them.
  auto controller = Controllers::Match3Controller::Instance();
  _match3Controller = controller;
  _levelPresenter = controller ? controller->LevelPresenter : nullptr;
  _gridPresenter = _levelPresenter ? _levelPresenter->GridPresenter : nullptr;
  _cellPresenter = _levelPresenter ? _levelPresenter->CellPresenter : nullptr;
  _itemPresenter = _levelPresenter ? _levelPresenter->ItemPresenter : nullptr;
  _cardId = cardId;
  _skinId = skinId;
}

void TutorialRoleView::ExecuteCard() { PATCHABLE(ExecuteCard); }

void TutorialRoleView::SetParent(engine::Ref<engine::Transform> parent) {
  PATCHABLE(SetParent, parent);
  // Moves the figure's transform, not this component's own; without a figure nothing happens.
  if (_role) _role->GetTransform()->SetParent(parent);
}

void TutorialRoleView::CancelCard() { PATCHABLE(CancelCard); }

void TutorialRoleView::FinishCard() {
  PATCHABLE(FinishCard);
  // The signal may have no handler, and calling an empty one would fail.
  if (Tools::SignalBus::OnFinish) Tools::SignalBus::OnFinish();
}

}  // namespace Pelorin::Match3::Views
