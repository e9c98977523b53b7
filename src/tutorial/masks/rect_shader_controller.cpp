/*
 * Opens, moves and closes the rectangular hole by animating material values. It keeps two sets of
 * geometry: `_center`, `_width` and `_height` say where the hole is going, and their `_current`
 * twins what is drawn. RefreshMask starts a routine that waits a frame, turns the target's
 * rectangle into fractions of the layer, writes the starting picture and lets StartTweens close
 * the gap. Zero geometry stands for a closed hole, which is how the routine chooses between
 * growing in and sliding.
 */
#include "tutorial/masks/rect_shader_controller.h"

#include "engine/render/material.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/kill_tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace Pelorin::Match3::Controllers {

namespace {
constexpr float kFadeSeconds = 0.15f;
}  // namespace

RectShaderController::RectShaderController() {
  material = engine::Material::Create("UI/HoleRect");
  color = {0.02f, 0.02f, 0.08f, 0.75f};
}

void RectShaderController::OnDestroy() {
  engine::KillTween(_centerTweener);
  engine::KillTween(_widthTweener);
  engine::KillTween(_heightTweener);
  Graphic::OnDestroy();
}

void RectShaderController::OnTransformParentChanged() {
  // Moved under another parent, the layer has another size: redraw around the same target.
  if (auto target = _maskTarget.Lock(); target && Owner().ActiveInHierarchy()) RefreshMask(target);
}

glm::vec2 RectShaderController::LayerSize() const {
  auto rect = GetRectTransform();
  glm::vec2 size = rect ? rect->Size() : glm::vec2(0.0f);
  // A layer not laid out yet has no size; one unit keeps the fractions finite.
  return {size.x > 0.0f ? size.x : 1.0f, size.y > 0.0f ? size.y : 1.0f};
}

void RectShaderController::Write(glm::vec4 center, float width, float height, float round) {
  material->SetVector("_Center", center);
  material->SetFloat("_Width", width);
  material->SetFloat("_Height", height);
  material->SetFloat("_RoundRadius", round);
}

void RectShaderController::Init() {
  PATCHABLE(Init);
  _centerOffset = glm::vec2(0.0f);
  // The zero sizes make the next target open with the grow-in instead of a slide.
  _width = _currentWidth = _height = _currentHeight = 0.0f;
  _center.x = _center.y = _currentCenter.x = _currentCenter.y = 0.0f;
  Write(glm::vec4(0.0f), 0.0f, 0.0f, 0.0f);
}

void RectShaderController::SetTarget(engine::Ref<engine::RectTransform> target, glm::vec2 centerOffset) {
  PATCHABLE(SetTarget, target, centerOffset);
  _maskTarget = target;
  _centerOffset = centerOffset;
  if (target)
    RefreshMask(target);
  else
    Close();
}

void RectShaderController::SetTarget(engine::Ref<engine::RectTransform> target) {
  PATCHABLE(SetTarget, target);
  // `_centerOffset` is not reset here, so an offset given with an earlier target still applies.
  _maskTarget = target;
  if (target)
    RefreshMask(target);
  else
    Close();
}

void RectShaderController::SetClickTarget(engine::Ref<engine::RectTransform> clickTarget) {
  PATCHABLE(SetClickTarget, clickTarget);
  // SetTarget and Close leave this reference in place; passing null hands the touch area back to
  // `_maskTarget`.
  _clickTarget = clickTarget;
}

void RectShaderController::SetHandTarget(engine::Ref<engine::RectTransform> target) {
  PATCHABLE(SetHandTarget, target);
  // Nothing is redrawn here, but a later change of parent redraws the hole around this new target.
  // A live click target still takes precedence for touches.
  _maskTarget = target;
  if (!target) Close();
}

void RectShaderController::RefreshMask(engine::Ref<engine::RectTransform> target) {
  PATCHABLE(RefreshMask, target);
  if (auto rect = GetRectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  // Of several calls within one frame only the last may run. An earlier routine would already have
  // moved the target geometry, and the slide would then start from a hole that was never drawn.
  if (_refresh) engine::StopRoutine(_refresh);
  _refresh = engine::StartRoutine(*this, IERefreshMask(std::move(target)));
}

engine::Routine RectShaderController::IERefreshMask(engine::Ref<engine::RectTransform> target) {
  engine::Ref<RectShaderController> self(this);
  co_await engine::Wait::NextFrame();
  if (!target) co_return;
  // A slide starts from where the last target's tweens were headed, not from what is drawn.
  self->_currentCenter = {self->_center.x, self->_center.y, 0.0f, 0.0f};
  self->_currentWidth = self->_width;
  self->_currentHeight = self->_height;
  const glm::vec2 size = target->Size();
  const glm::vec3 scale = target->LocalScale();
  const glm::vec2 centre = self->GetCenter(self->GetTargetCenter(target));
  self->_center = {centre.x, centre.y, 0.0f, 0.0f};
  // A target 200 wide at scale 1 becomes 210 with the 1.05 enlargement, or 0.21 of a layer 1000
  // wide.
  self->_width = self->GetWidth(size.x * scale.x * self->SizeScale.x);
  self->_height = self->GetHeight(size.y * scale.y * self->SizeScale.y);
  // A closed hole grows in: on its final centre, too large.
  if (self->_currentWidth == 0.0f) self->_currentWidth = self->_width * self->SizeAnimMaxScale;
  // Width and height are tested separately. A final width of 0.21 starts at 0.315 with the default
  // 1.5.
  if (self->_currentHeight == 0.0f) self->_currentHeight = self->_height * self->SizeAnimMaxScale;
  // A centre of exactly (0, 0) counts as closed; without this the hole would slide in from the
  // lower left corner.
  if (self->_currentCenter.x == 0.0f && self->_currentCenter.y == 0.0f) self->_currentCenter = self->_center;
  self->Write(self->_currentCenter, self->_currentWidth, self->_currentHeight, self->GetRound(self->_round));
  // The layer may have been resized since the last redraw, so the ratio is written again.
  self->material->SetFloat("_AspectRatio", self->GetRatio());
  self->StartTweens();
}

void RectShaderController::StartTweens() {
  // The layer holds the tweens and the tweens hold these callbacks, so a strong reference here
  // would form a cycle.
  engine::Weak<RectShaderController> weak(engine::Ref<RectShaderController>(this));
  engine::KillTween(_centerTweener);
  // The start is copied because each step overwrites `_currentCenter`; measuring from the live
  // value would compound the movement. From 0.2 to 0.6, half way gives 0.4.
  const glm::vec4 from = _currentCenter;
  _centerTweener = engine::tweens::Value<float>(0.0f, 1.0f, ShrinkTime, [weak, from](float t) {
    if (auto self = weak.Lock()) {
      self->_currentCenter = from + (self->_center - from) * t;
      self->_currentCenter.z = self->_currentCenter.w = 0.0f;
      self->material->SetVector("_Center", self->_currentCenter);
    }
  });
  // Ends on the exact target centre, whatever rounding the last step left.
  _centerTweener->SetEase(centerEase).OnComplete([weak] {
    if (auto self = weak.Lock()) self->material->SetVector("_Center", self->_center);
  });
  engine::KillTween(_widthTweener);
  _widthTweener = engine::tweens::Value<float>(_currentWidth, _width, ShrinkTime, [weak](float w) {
    if (auto self = weak.Lock()) self->material->SetFloat("_Width", self->_currentWidth = w);
  });
  _widthTweener->SetEase(sizeEase);
  engine::KillTween(_heightTweener);
  _heightTweener = engine::tweens::Value<float>(_currentHeight, _height, ShrinkTime, [weak](float h) {
    if (auto self = weak.Lock()) self->material->SetFloat("_Height", self->_currentHeight = h);
  });
  _heightTweener->SetEase(sizeEase);
}

void RectShaderController::AlphaFade(float startAlpha, float endAlpha) {
  PATCHABLE(AlphaFade, startAlpha, endAlpha);
  // Set at once, so the layer does not show its old alpha until the first tween step.
  color.a = startAlpha;
  engine::Weak<RectShaderController> weak(engine::Ref<RectShaderController>(this));
  auto fade = engine::tweens::Value<float>(startAlpha, endAlpha, kFadeSeconds, [weak](float a) {
    if (auto self = weak.Lock()) self->color.a = a;
  });
  fade->SetEase(engine::Ease::OutQuad);
  // The fade is kept in no member; its target ties it to this layer.
  fade->SetTarget(*this);
}

void RectShaderController::Close() {
  PATCHABLE(Close);
  _centerOffset = glm::vec2(0.0f);
  // Clearing the destination as well as the drawn values is what separates this from ClearDraw:
  // the next target finds no old hole to slide from.
  _currentCenter.x = _currentCenter.y = _center.x = _center.y = 0.0f;
  _width = _currentWidth = _height = _currentHeight = 0.0f;
  ClearDraw();
}

void RectShaderController::ClearDraw() {
  PATCHABLE(ClearDraw);
  // The tweens must stop before the zeros are written, or their next step would draw the hole
  // again.
  engine::KillTween(_centerTweener);
  engine::KillTween(_widthTweener);
  engine::KillTween(_heightTweener);
  Write(glm::vec4(0.0f), 0.0f, 0.0f, 0.0f);
}

glm::vec2 RectShaderController::GetTargetCenter(engine::Ref<engine::RectTransform> target) const {
  PATCHABLE(GetTargetCenter, target);
  if (!target) return glm::vec2(0.0f);
  // The target's rectangle centre, scaled by SizeScale about its pivot, through the
  // target's own transform: right on any canvas size and camera, on both axes.
  const glm::vec2 size = target->Size();
  // With pivot (0, 0), a 200 by 100 target gives (105, 52.5). The target's own scale is left out
  // because TransformPoint applies it.
  const glm::vec2 fromPivot = (glm::vec2(0.5f) - target->Pivot()) * size * SizeScale;
  const glm::vec3 world = target->TransformPoint({fromPivot.x, fromPivot.y, 0.0f});
  const glm::vec3 local = GetTransform()->InverseTransformPoint(world);
  return {local.x, local.y};
}

glm::vec2 RectShaderController::GetCenter(glm::vec2 center) const {
  PATCHABLE(GetCenter, center);
  const glm::vec2 m = LayerSize();
  // Local space has its origin at the layer's pivot; the shader counts from its lower left.
  auto rect = GetRectTransform();
  // Without a rectangle, the pivot is taken to be in the middle of the layer.
  const glm::vec2 lowerLeft = rect ? rect->GetRect().Min() : -m * 0.5f;
  // On a 1000 by 500 layer with a centred pivot, the point (100, 50) becomes (0.6, 0.6). Unlike
  // the sizes, the centre's y is divided by the layer's height.
  return (center + _centerOffset - lowerLeft) / m;
}

float RectShaderController::GetWidth(float width) const {
  PATCHABLE(GetWidth, width);
  return width / LayerSize().x;
}

float RectShaderController::GetHeight(float height) const {
  PATCHABLE(GetHeight, height);
  // A height of 105 on a layer 1000 wide and 500 high gives 0.105, not 0.21.
  return height / LayerSize().x;
}

float RectShaderController::GetRound(float round) const {
  PATCHABLE(GetRound, round);
  return round / LayerSize().x;
}

float RectShaderController::GetRatio() const {
  PATCHABLE(GetRatio);
  const glm::vec2 m = LayerSize();
  // LayerSize replaces a zero side with 1, so this never divides by zero.
  return m.x / m.y;
}

bool RectShaderController::IsRaycastLocationValid(glm::vec3 world) const {
  if (SwallowTouchEvents) return true;
  auto reference = _clickTarget.Lock();
  // A click target that was never set or has been destroyed falls back to the mask target.
  if (!reference) reference = _maskTarget.Lock();
  if (!reference) return true;
  // The plain rectangle is tested, without `SizeScale`, so a touch on the hole's extra margin is
  // still caught.
  return !reference->ContainsWorldPoint(world);
}

}  // namespace Pelorin::Match3::Controllers
