#include "ui/battle_hud/ui_battle_presenter.h"

#include "engine/scene/transform.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Presenters {

namespace {

// World units on the 10.8 x 19.2 battle view: the own panel below the board, the
// opponent's above it.
constexpr glm::vec3 kUserScore{-3.2f, -7.4f, 0.0f};
constexpr glm::vec3 kOpScore{3.2f, 7.4f, 0.0f};
constexpr glm::vec3 kUserEnergy{-4.3f, -6.2f, 0.0f};
constexpr glm::vec3 kOpEnergy{4.3f, 6.2f, 0.0f};
constexpr glm::vec3 kUserFirstStep{0.6f, -7.6f, 0.0f};
constexpr glm::vec3 kOpFirstStep{-0.6f, 7.6f, 0.0f};
constexpr float kStepSpacing = 0.5f;

}  // namespace

glm::vec3 UIBattlePresenter::Read(Cached& cache, const engine::Ref<engine::Transform>& anchor,
                                  glm::vec3 fallback) {
  if (cache.known) return cache.pos;
  if (!anchor) return fallback;  // not kept: the HUD may name it later
  cache = {true, anchor->Position()};
  return cache.pos;
}

glm::vec3 UIBattlePresenter::StepPos(std::map<std::int32_t, Cached>& cache,
                                     const engine::List<engine::Ref<engine::Transform>>& slots,
                                     std::int32_t stepIndex, glm::vec3 firstFallback) {
  const bool inSlots = slots && stepIndex >= 0 && stepIndex < slots.Count();
  const glm::vec3 fallback = firstFallback + glm::vec3(kStepSpacing * static_cast<float>(stepIndex), 0, 0);
  return Read(cache[stepIndex], inSlots ? slots[stepIndex] : nullptr, fallback);
}

glm::vec3 UIBattlePresenter::GetUserScoreWorldPos() {
  PATCHABLE(GetUserScoreWorldPos);
  return Read(_userScore, UserScoreText, kUserScore);
}

glm::vec3 UIBattlePresenter::GetOpScoreWorldPos() {
  PATCHABLE(GetOpScoreWorldPos);
  return Read(_opScore, OpScoreText, kOpScore);
}

glm::vec3 UIBattlePresenter::GetUserEnergyWorldPos() {
  PATCHABLE(GetUserEnergyWorldPos);
  return Read(_userEnergy, UserEnergyBar, kUserEnergy);
}

glm::vec3 UIBattlePresenter::GetOpEnergyWorldPos() {
  PATCHABLE(GetOpEnergyWorldPos);
  return Read(_opEnergy, OpEnergyBar, kOpEnergy);
}

glm::vec3 UIBattlePresenter::GetUserStepWorldPos(std::int32_t stepIndex) {
  PATCHABLE(GetUserStepWorldPos, stepIndex);
  return StepPos(_userSteps, UserStepSlots, stepIndex, kUserFirstStep);
}

glm::vec3 UIBattlePresenter::GetOpStepWorldPos(std::int32_t stepIndex) {
  PATCHABLE(GetOpStepWorldPos, stepIndex);
  return StepPos(_opSteps, OpStepSlots, stepIndex, kOpFirstStep);
}

}  // namespace Pelorin::Match3::Presenters
