// The bolt of a lightning path: every line renderer under the effect is one arc,
// drawn as a jagged line from the start point to the end point that flickers while
// it shows. The presenter grows the end point towards the target and fades the arcs.
// The jitter draws from its own sequence, never the battle's.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"

namespace Pelorin::Match3::Views {

class FXLightningView : public engine::Component {
 public:
  /// Kinks per world unit of bolt, and how far a kink strays (world units).
  float KinksPerUnit = 3.0f;
  float Jitter = 0.22f;
  /// Steps between two flickers.
  std::int32_t FlickerSteps = 3;

  void Awake() override;
  void Update() override;

  void SetStartPoint(glm::vec3 point);
  void SetEndPoint(glm::vec3 point);
  /// Every arc's colours take this alpha; their red, green and blue stay.
  void SetAlpha(float alpha);

 private:
  void Redraw();
  const std::vector<engine::Ref<engine::LineRenderer>>& Arcs();
  float Random01();

  ZIN_HIDDEN std::vector<engine::Ref<engine::LineRenderer>> _lightnings;
  glm::vec3 _start{0.0f}, _end{0.0f};
  std::int64_t _steps = 0;
  std::uint32_t _random = 0x2545f491u;
};

}  // namespace Pelorin::Match3::Views
