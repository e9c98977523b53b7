// The two flights a granted good's piece makes on its way to its counter, for every
// screen that flies goods: a coin darts out and homes in while it shrinks; any other
// good tilts, shakes, springs out and upright, then travels to the counter.
#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"

namespace Pelorin::Match3::Views::PrizeFlight {

/// A coin on `sequence`: out to `scatter` in 0.4 to 0.6 s, then to `target` in 0.8 to
/// 1.2 s while it shrinks to nothing, both eased in-out sine, as is the whole sequence.
void Coin(const engine::Ref<engine::Sequence>& sequence, const engine::Ref<engine::Transform>& piece,
          glm::vec3 scatter, glm::vec3 target);

/// Any other good: a 1 s tilt, a shake at 0.2 s, out to `scatter` and upright at 0.5 s,
/// then to `target` over 0.8 s from 0.8 s, shrinking on the way when `shrink`.
void Good(const engine::Ref<engine::Sequence>& sequence, const engine::Ref<engine::Transform>& piece,
          glm::vec3 scatter, glm::vec3 target, bool shrink);

}  // namespace Pelorin::Match3::Views::PrizeFlight
