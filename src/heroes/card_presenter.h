// The battle scene's hero card presenter: it creates the two heroes' skill views from
// their layouts and plays or cancels a hero card when the hub says so. The skill
// views themselves do the rest.
#pragma once

#include "engine/scene/component.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Presenters {

class CardPresenter : public engine::Component {
 public:
  /// The own hero's skill view.
  engine::Ref<Views::BaseSkillView> UserRole;
  /// The opponent's hero's skill view; absent when the opponent brings no hero.
  engine::Ref<Views::BaseSkillView> OpRole;

  /// Listens for cards played and cancelled.
  void Init();
  void OnDestroy() override;
  /// Makes both heroes under this component and sets them up; the opponent's only
  /// when it has a hero.
  void CreateRoles();
  /// A card was played: the state machine enters the skill, then the side's hero acts.
  void ExecCard(bool isSelf);
  /// A card was cancelled: the state machine goes back, then the side's hero cancels.
  void CancelCard(bool isSelf);
  /// The battle ended: a skill still running is quit, then cancelled.
  void EndBattle();

 private:
  engine::Ref<Views::BaseSkillView> CreateRole(std::int32_t cardId, std::int32_t skinId);
  engine::Ref<Views::BaseSkillView> SideOf(bool isSelf) const { return isSelf ? UserRole : OpRole; }
};

}  // namespace Pelorin::Match3::Presenters
