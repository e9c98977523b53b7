// A hero view with no skill of its own, for a hero layout of the tutorial: the battle
// sets it up and places it like any hero, playing it changes nothing, and finishing it
// moves the battle on.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class TutorialRoleView : public engine::Component, public IRoleView {
 public:
  std::int32_t _cardId = 0;
  std::int32_t _skinId = 0;
  engine::Ref<RoleSpine> _role;
  glm::vec3 _scale{1.0f, 1.0f, 1.0f};

  // ---- Battle services, cached by Init.
  engine::Ref<Services::NetService> _netService;
  engine::Ref<InputManager> _inputManager;
  engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;
  engine::Weak<Controllers::Match3Controller> _match3Controller;
  engine::Ref<Presenters::LevelPresenter> _levelPresenter;
  engine::Ref<Presenters::GridPresenter> _gridPresenter;
  engine::Ref<Presenters::CellPresenter> _cellPresenter;
  engine::Ref<Presenters::ItemPresenter> _itemPresenter;

  std::int32_t GetCardId() override;
  void SetCardId(std::int32_t value) override;
  glm::vec3 GetScale() override;
  void SetScale(glm::vec3 value) override;
  engine::Ref<RoleSpine> GetRole() override;
  void SetRole(engine::Ref<RoleSpine> value) override;
  bool GetIsCancelAvailable() override;
  void SetIsCancelAvailable(bool value) override;
  /// Scale back to 1, the figure hidden, no cancelling; caches the battle's services.
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  /// Nothing: the tutorial hero has no skill.
  void ExecuteCard() override;
  void SetParent(engine::Ref<engine::Transform> parent) override;
  /// Nothing: there is no skill to cancel.
  void CancelCard() override;
  /// Raises the hub's finish, on which the battle takes its "Finish" path.
  void FinishCard();

 private:
  bool _isCancelAvailable = false;
};

}  // namespace Pelorin::Match3::Views
