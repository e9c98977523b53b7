/*
 * Places a round hole over the target by writing its centre and radius to the material. SetTarget
 * and RefreshMask start a routine that waits a frame, measures the target and writes both values.
 * Update separately moves the drawn radius towards `_radius`; a refresh sets the two equal, so the
 * hole takes its new size at once.
 */
#include "tutorial/masks/circle_shader_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/pl_debug.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace Pelorin::Match3::Controllers {

CircleShaderController::CircleShaderController() {
  material = engine::Material::Create("UI/HoleCircle");
  color = {0.02f, 0.02f, 0.08f, 0.75f};
}

void CircleShaderController::Update() {
  const float next =
      engine::SmoothDamp(_currentRadius, _radius, _shrinkVelocity, _shrinkTime, engine::Time::DeltaTime());
  // The material is left alone while the radius is at rest.
  if (std::abs(next - _currentRadius) <= std::numeric_limits<float>::epsilon()) return;
  _currentRadius = next;
  material->SetFloat("_Slider", _currentRadius);
}

void CircleShaderController::SetTarget(engine::Ref<engine::RectTransform> value) {
  PATCHABLE(SetTarget, value);
  target = value;
  RefreshMask();
}

void CircleShaderController::RefreshMask() {
  PATCHABLE(RefreshMask);
  // The routine reads `target` when it resumes, so a target replaced during the wait is the one
  // drawn.
  engine::StartRoutine(*this, IERefreshMask());
}

glm::vec2 CircleShaderController::ScaledSize(const engine::RectTransform& rect) const {
  const glm::vec3 scale = rect.LocalScale();
  return rect.Size() * glm::vec2(scale.x, scale.y) * _factor;
}

glm::vec2 CircleShaderController::GetCenter() {
  PATCHABLE(GetCenter);
  auto rect = target.Lock();
  if (!rect) return glm::vec2(0.0f);
  const glm::vec2 size = ScaledSize(*rect);
  const glm::vec3 local = rect->LocalPosition();
  const glm::vec2 pivot = rect->Pivot();
  // The local position is where the pivot sits in the parent, so the offset from pivot to centre
  // is added there. With pivot x 0, width 200, scale 1 and factor 0.8, the centre lies 80 units
  // right of the pivot.
  const glm::vec3 inParent{local.x + (0.5f - pivot.x) * size.x, local.y + (0.5f - pivot.y) * size.y, local.z};
  auto parent = rect->Parent();
  const glm::vec3 world = parent ? parent->TransformPoint(inParent) : inParent;
  const glm::vec3 mine = GetTransform()->InverseTransformPoint(world);
  return {mine.x, mine.y};
}

float CircleShaderController::GetRadius() {
  PATCHABLE(GetRadius);
  auto rect = target.Lock();
  const glm::vec2 size = rect ? ScaledSize(*rect) : glm::vec2(0.0f);
  // The longer scaled side is taken whole: a 200 by 100 target at factor 0.8 gives 160.
  _radius = _currentRadius = std::max(size.x, size.y);
  return _radius;
}

engine::Routine CircleShaderController::IERefreshMask() {
  engine::Ref<CircleShaderController> self(this);
  if (!self->target) {
    Pelorin::Tools::PLDebug::LogError(kNoTargetError);
    co_return;
  }
  if (auto rect = self->GetRectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  co_await engine::Wait::NextFrame();
  // The target is held weakly and may have been destroyed during the wait.
  if (!self->target) co_return;
  self->GetRadius();
  const glm::vec2 centre = self->GetCenter();
  self->_center = {centre.x, centre.y, 0.0f, 0.0f};
  self->material->SetVector("_Center", self->_center);
  self->material->SetFloat("_Slider", self->_currentRadius);
}

bool CircleShaderController::IsRaycastLocationValid(glm::vec3 world) const {
  if (SwallowTouchEvents) return true;
  auto rect = target.Lock();
  // True means that the layer takes the touch, so without a target it blocks the UI below
  // everywhere.
  return !rect || !rect->ContainsWorldPoint(world);
}

}  // namespace Pelorin::Match3::Controllers
