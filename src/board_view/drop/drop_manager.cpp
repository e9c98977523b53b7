/*
 * Keeps the list of falling objects and steps it once per Update. Awake takes the start speed and
 * acceleration from the battle configuration for movers made afterwards. Update advances the
 * movers, runs the completion of those that arrive, and takes them off the list after the pass.
 */
#include "board_view/drop/drop_manager.h"

#include "battle/match3_controller.h"
#include "config/datas/battle_datas.h"
#include "engine/core/time.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Managers {

void DropManager::Awake() {
  PATCHABLE(Awake);
  auto controller = Controllers::Match3Controller::Instance();
  // Without a controller or its configuration the declared defaults stay: start speed 0,
  // acceleration 70.
  if (!controller || !controller->BattleConfig) return;
  _startSpeed = controller->BattleConfig->DropSpeedMin;
  _gravityG = controller->BattleConfig->DropAcceleratedSpeed;
}

void DropManager::Update() {
  PATCHABLE(Update);
  removedDropMovers.Clear();
  // By index: a completion may add a mover, which this same pass then advances.
  for (int i = 0; i < DropMovers.Count(); ++i) {
    // Holding a reference of its own keeps the mover usable while its completion changes the list.
    auto mover = DropMovers[i];
    if (!mover->Advance(engine::Time::DeltaTime())) continue;
    if (mover->OnComplete) mover->OnComplete();
    // Removal waits for the end of the loop, so a finished mover does not shift its successor
    // under the index and make it miss a step.
    removedDropMovers.Add(mover);
  }
  for (const auto& done : removedDropMovers) DropMovers.Remove(done);
}

void DropManager::Add2DropMovers(const engine::Ref<engine::Transform>& tsfm, Action onComplete,
                                 std::vector<glm::vec3> targetPoss) {
  PATCHABLE(Add2DropMovers, tsfm, onComplete, targetPoss);
  DropMovers.Add(engine::MakeRef<DropMover>(tsfm, _gravityG, _startSpeed, _maxSpeed, std::move(onComplete),
                                            std::move(targetPoss)));
}

void DropManager::ChangeDropMovers(const engine::Ref<engine::Transform>& tsfm, Action onComplete,
                                   std::vector<glm::vec3> targetPoss) {
  PATCHABLE(ChangeDropMovers, tsfm, onComplete, targetPoss);
  auto mover = FirstMoverOf(tsfm);
  if (!mover) {
    Add2DropMovers(tsfm, std::move(onComplete), std::move(targetPoss));
    return;
  }
  // CurSpeed becomes the new start speed: an object falling at 9 goes on at 9, not at _startSpeed.
  // The old completion is replaced without being run.
  mover->RefreshMover(_gravityG, mover->CurSpeed, _maxSpeed, std::move(onComplete), std::move(targetPoss));
}

void DropManager::RemoveFromDropMovers(const engine::Ref<engine::Transform>& tsfm) {
  PATCHABLE(RemoveFromDropMovers, tsfm);
  if (auto mover = FirstMoverOf(tsfm)) DropMovers.Remove(mover);
}

engine::Ref<DropMover> DropManager::FirstMoverOf(const engine::Ref<engine::Transform>& tsfm) const {
  for (const auto& mover : DropMovers)
    if (mover->Tsfm == tsfm) return mover;
  return nullptr;
}

}  // namespace Pelorin::Match3::Managers
