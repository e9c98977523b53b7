// The battle HUD's presenter, as far as the board's effects reach it: the world
// positions that score, energy and step flights fly to. Each position comes from the
// HUD object it names (a player panel's score text, energy bar or step slot) and is
// read once and kept, since the panels stay put for the whole battle; until the HUD
// names them, the positions fall back to the panels' places above and below the board.
#pragma once

#include <cstdint>
#include <map>

#include <glm/vec3.hpp>

#include "engine/core/list.h"
#include "engine/scene/transform.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Presenters {

class UIBattlePresenter : public Views::MonoBase {
 public:
  engine::Ref<engine::Transform> UserScoreText;
  engine::Ref<engine::Transform> OpScoreText;
  engine::Ref<engine::Transform> UserEnergyBar;
  engine::Ref<engine::Transform> OpEnergyBar;
  /// Step slots of each panel, slot 0 for one step left.
  engine::List<engine::Ref<engine::Transform>> UserStepSlots =
      engine::List<engine::Ref<engine::Transform>>::New();
  engine::List<engine::Ref<engine::Transform>> OpStepSlots =
      engine::List<engine::Ref<engine::Transform>>::New();

  glm::vec3 GetUserScoreWorldPos();
  glm::vec3 GetOpScoreWorldPos();
  glm::vec3 GetUserEnergyWorldPos();
  glm::vec3 GetOpEnergyWorldPos();
  glm::vec3 GetUserStepWorldPos(std::int32_t stepIndex);
  glm::vec3 GetOpStepWorldPos(std::int32_t stepIndex);

 private:
  struct Cached {
    bool known = false;
    glm::vec3 pos{0.0f};
  };
  static glm::vec3 Read(Cached& cache, const engine::Ref<engine::Transform>& anchor, glm::vec3 fallback);
  glm::vec3 StepPos(std::map<std::int32_t, Cached>& cache,
                    const engine::List<engine::Ref<engine::Transform>>& slots, std::int32_t stepIndex,
                    glm::vec3 firstFallback);

  Cached _userScore, _opScore, _userEnergy, _opEnergy;
  std::map<std::int32_t, Cached> _userSteps, _opSteps;
};

}  // namespace Pelorin::Match3::Presenters
