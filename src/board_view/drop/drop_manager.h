// Moves the board's falling items: every falling object gets a mover that carries it
// along its path with growing speed, all movers advance once a step in the order
// they were added, and each one's completion runs in the step its path is used up.
// The cell presenter's refill gives each falling item the cell it lands in; scripts
// re-target or stop a mover by its transform.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "board_view/drop/drop_mover.h"
#include "engine/core/list.h"
#include "engine/scene/component.h"

namespace Pelorin::Match3::Managers {

class DropManager : public engine::Component {
 public:
  using Action = DropMover::Action;

  /// Units a second; the tuning asset's start speed replaces it at creation.
  float _startSpeed = 0;
  float _maxSpeed = 10000;
  /// Units a second squared; the tuning asset's acceleration replaces it at creation.
  float _gravityG = 70;
  engine::List<engine::Ref<DropMover>> DropMovers = engine::List<engine::Ref<DropMover>>::New();
  engine::List<engine::Ref<DropMover>> removedDropMovers = engine::List<engine::Ref<DropMover>>::New();

  void Awake() override;
  void Update() override;

  /// A new mover for `tsfm`; a transform that has one already gets a second.
  void Add2DropMovers(const engine::Ref<engine::Transform>& tsfm, Action onComplete,
                      std::vector<glm::vec3> targetPoss);
  /// The transform's first mover starts again from where it is, keeping its speed;
  /// without one, a new mover.
  void ChangeDropMovers(const engine::Ref<engine::Transform>& tsfm, Action onComplete,
                        std::vector<glm::vec3> targetPoss);
  /// Drops the transform's first mover without its completion; the object stays put.
  void RemoveFromDropMovers(const engine::Ref<engine::Transform>& tsfm);

 private:
  engine::Ref<DropMover> FirstMoverOf(const engine::Ref<engine::Transform>& tsfm) const;
};

}  // namespace Pelorin::Match3::Managers
