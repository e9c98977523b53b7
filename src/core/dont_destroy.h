// Keeps its scene object (a root) when the scene it was placed in is replaced.
#pragma once

#include "engine/scene/component.h"

namespace Pelorin::Tools {

class DontDestroy : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace Pelorin::Tools
