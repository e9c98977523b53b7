/*
 * Works out a rectangle's size and anchored position on demand from its anchors, pivot, size
 * delta, local position and parent. Since the size is not stored, a change to one rectangle
 * resizes the stretched ones below it at once. Shape setters therefore go through Reshape, which
 * records the subtree, applies the change, puts the anchored positions back and then notifies
 * behaviours whose rectangle changed size. The offset, inset and size setters first convert their
 * input to anchors and size delta.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat4x4.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

struct RectTransform::Snapshot {
  Ref<RectTransform> rect;
  glm::vec2 anchored;
  glm::vec2 size;
};

glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
  // The pivot picks a point between the anchors: with a parent from -100 to 100 and anchors 0.25
  // and 0.75, pivot 0 gives -50 and pivot 1 gives 50.
  return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Rect RectTransform::ParentRect() const {
  if (auto parent = RefCast<RectTransform>(Parent())) return parent->GetRect();
  return Rect{};
}

Rect RectTransform::GetRect() const {
  // With a parent 200 wide, anchors 0 and 1 and a size delta of -20, the width is 180. Without a
  // RectTransform parent, the size is the size delta itself.
  glm::vec2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
  return Rect::FromMinSize(-_pivot * size, size);
}

glm::vec2 RectTransform::AnchoredPosition() const {
  return glm::vec2(LocalPosition()) - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
  glm::vec3 p = LocalPosition();
  glm::vec2 xy = AnchorReference(ParentRect()) + v;
  if (xy.x != p.x || xy.y != p.y) SetLocalPosition({xy, p.z});
}

template <class F>
void RectTransform::Reshape(F&& change) {
  std::vector<Snapshot> saved;
  Capture(Ref<RectTransform>(this), saved);
  change();
  // All positions are restored before the first notification, so handlers see the whole subtree
  // settled.
  for (const auto& s : saved) s.rect->SetAnchoredPosition(s.anchored);
  for (const auto& s : saved) {
    if (s.rect->Size() == s.size) continue;
    if (auto owner = s.rect->GetSceneObject())
      for (const auto& ui : owner->GetComponents<UiBehaviour>()) ui->OnRectTransformDimensionsChange();
  }
}

void RectTransform::Capture(const Ref<RectTransform>& rect, std::vector<Snapshot>& out) {
  out.push_back({rect, rect->AnchoredPosition(), rect->Size()});
  // The descent stops at a plain Transform: a rectangle below one has an empty parent rectangle,
  // so this change cannot resize it.
  for (const auto& child : rect->Children())
    if (auto r = RefCast<RectTransform>(child)) Capture(r, out);
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
  Reshape([&] { _anchorMin = v; });
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
  Reshape([&] { _anchorMax = v; });
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  Reshape([&] {
    _anchorMin = min;
    _anchorMax = max;
  });
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
  if (v != _sizeDelta) Reshape([&] { _sizeDelta = v; });
}

void RectTransform::SetPivot(glm::vec2 v) {
  if (v != _pivot) Reshape([&] { _pivot = v; });
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
glm::vec2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + _sizeDelta * (glm::vec2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
  glm::vec2 change = v - OffsetMin();
  // The upper-right corner stays put: at pivot 0.5, size 100 and anchored position 0, moving the
  // minimum from -50 to -30 gives size 80 and position 10, so the maximum is still 50.
  glm::vec2 anchored = AnchoredPosition() + change * (glm::vec2(1.0f) - _pivot);
  Reshape([&] { _sizeDelta -= change; });
  SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
  glm::vec2 change = v - OffsetMax();
  glm::vec2 anchored = AnchoredPosition() + change * _pivot;
  Reshape([&] { _sizeDelta += change; });
  SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  glm::vec2 delta = _sizeDelta;
  // Solves GetRect's size formula for the delta: 150 wide in a 200 wide parent with anchors 0 and
  // 1 needs -50.
  delta[i] = size - ParentRect().Size()[i] * (_anchorMax[i] - _anchorMin[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int i = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
  bool fromEnd = edge == Edge::Right || edge == Edge::Top;
  float anchor = fromEnd ? 1.0f : 0.0f;
  glm::vec2 min = _anchorMin, max = _anchorMax, delta = _sizeDelta;
  min[i] = max[i] = anchor;
  delta[i] = size;
  Reshape([&] {
    _anchorMin = min;
    _anchorMax = max;
    _sizeDelta = delta;
  });
  glm::vec2 anchored = AnchoredPosition();
  // Both anchors now sit on the edge, so this is the pivot's distance from it: inset 10, size 40
  // and pivot 0.5 give -30 from the right edge, or 30 from the left.
  anchored[i] = fromEnd ? -inset - size * (1.0f - _pivot[i]) : inset + size * _pivot[i];
  SetAnchoredPosition(anchored);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  Rect r = GetRect();
  glm::vec2 lo = r.Min(), hi = r.Max();
  return {glm::vec3{lo.x, lo.y, 0}, glm::vec3{lo.x, hi.y, 0}, glm::vec3{hi.x, hi.y, 0},
          glm::vec3{hi.x, lo.y, 0}};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  for (auto& c : corners) c = TransformPoint(c);
  return corners;
}

glm::vec2 RectTransform::WorldToLocalPoint(glm::vec3 world) const {
  return glm::vec2(InverseTransformPoint(world));
}

bool RectTransform::ContainsWorldPoint(glm::vec3 world) const {
  return GetRect().Contains(WorldToLocalPoint(world));
}

}  // namespace engine
