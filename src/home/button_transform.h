// A keyed button of the home page's activity row: which activity it opens and where
// it stands. The home presenter keeps a list of them for its scripts.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/scene/transform.h"

namespace Pelorin::Match3::Views {

class ButtonTransform : public engine::Object {
 public:
  std::int32_t key = 0;
  engine::Ref<engine::Transform> button;
};

}  // namespace Pelorin::Match3::Views
