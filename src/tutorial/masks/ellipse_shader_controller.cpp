/*
 * Draws an elliptic hole over the target in one step, without animation. SetTarget and RefreshMask
 * start a routine that waits a frame, calls the InitCorners hook, measures the target and writes
 * centre, size and shape to the material. Close only zeroes the drawn size, so a later RefreshMask
 * can open the hole again on the same target.
 */
#include "tutorial/masks/ellipse_shader_controller.h"

#include "core/pl_debug.h"
#include "engine/render/material.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "tutorial/masks/circle_shader_controller.h"

namespace Pelorin::Match3::Controllers {

EllipseShaderController::EllipseShaderController() {
  material = engine::Material::Create("UI/HoleEllipse");
  color = {0.02f, 0.02f, 0.08f, 0.75f};
}

void EllipseShaderController::SetTarget(engine::Ref<engine::RectTransform> value) {
  PATCHABLE(SetTarget, value);
  target = value;
  RefreshMask();
}

void EllipseShaderController::RefreshMask() {
  PATCHABLE(RefreshMask);
  engine::StartRoutine(*this, IERefreshMask());
}

glm::vec2 EllipseShaderController::GetCenter() {
  PATCHABLE(GetCenter);
  auto rect = target.Lock();
  if (!rect) return glm::vec2(0.0f);
  const glm::vec3 scale = rect->LocalScale();
  const glm::vec2 size = rect->Size() * glm::vec2(scale.x, scale.y);
  const glm::vec3 local = rect->LocalPosition();
  const glm::vec2 pivot = rect->Pivot();
  // The full size is used here, without `_factor`: with pivot x 0 and width 200 at scale 1, the
  // centre lies 100 units right of the pivot.
  const glm::vec3 inParent{local.x + (0.5f - pivot.x) * size.x, local.y + (0.5f - pivot.y) * size.y, local.z};
  auto parent = rect->Parent();
  const glm::vec3 world = parent ? parent->TransformPoint(inParent) : inParent;
  const glm::vec3 mine = GetTransform()->InverseTransformPoint(world);
  return {mine.x, mine.y};
}

void EllipseShaderController::InitCorners() { PATCHABLE(InitCorners); }

void EllipseShaderController::Close() {
  PATCHABLE(Close);
  material->SetFloat("_Width", 0.0f);
  material->SetFloat("_Height", 0.0f);
}

engine::Routine EllipseShaderController::IERefreshMask() {
  engine::Ref<EllipseShaderController> self(this);
  if (!self->target) {
    Pelorin::Tools::PLDebug::LogError(CircleShaderController::kNoTargetError);
    co_return;
  }
  if (auto rect = self->GetRectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  co_await engine::Wait::NextFrame();
  // Locked once after the wait, so the target stays valid for the rest of the redraw.
  auto rect = self->target.Lock();
  if (!rect) co_return;
  // Runs before the size is read, so a resize of the target made by an override counts in this
  // redraw.
  self->InitCorners();
  const glm::vec3 scale = rect->LocalScale();
  const glm::vec2 size = rect->Size() * glm::vec2(scale.x, scale.y);
  const glm::vec2 centre = self->GetCenter();
  self->_center = {centre.x, centre.y, 0.0f, 0.0f};
  self->material->SetVector("_Center", self->_center);
  // A 200 by 100 target at scale 1 and factor 0.6 gives a hole of 120 by 60.
  self->material->SetFloat("_Width", size.x * self->_factor);
  self->material->SetFloat("_Height", size.y * self->_factor);
  self->material->SetFloat("_Ellipse", self->_ellipse);
}

bool EllipseShaderController::IsRaycastLocationValid(glm::vec3 world) const {
  auto rect = target.Lock();
  // The test uses the target's whole rectangle, so a touch on its dimmed corners outside the
  // ellipse also passes through. With no target, the layer takes the touch.
  return !rect || !rect->ContainsWorldPoint(world);
}

}  // namespace Pelorin::Match3::Controllers
