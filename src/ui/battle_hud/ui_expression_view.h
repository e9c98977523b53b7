// The expression button and the bubbles above the heroes; the panel's script draws
// and sends them.
#pragma once

#include <glm/vec3.hpp>

#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UIExpressionView : public MonoBase {
 public:
  void Init() override;
  /// Places the expression button by the own hero, at a world position.
  void SetExpressionBtnRtsfm(glm::vec3 pos);
};

}  // namespace Pelorin::Match3::Views
