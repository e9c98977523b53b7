/*
 * Moves a scroll rect's normalised position until an item's reference point lines up with the
 * viewport's, as far as the scroll range allows. The shorter overloads fill in defaults and pass
 * on to the longest one, which does the work. It measures the world-space gap between the two
 * points, turns it into the scroll view's axes and divides it by the free space to get a share of
 * the scroll range. The result is written at once or handed to a tween.
 */
#include "script_host/ui_controls/scroll_view_nevigation.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/layout_group.h"

namespace OrlamEngine::UI {
namespace {

using Corner = ScrollViewNevigation::Corner;
using engine::Ease;
using engine::RectTransform;
using engine::Ref;
using engine::ScrollRect;

// An axis without free space gives 0, so its position gets no shift instead of an infinity or NaN.
// The exact test is enough because FreeSpace raises negative values to exactly 0.
float Ratio(float value, float divisor) { return divisor == 0 ? 0.0f : value / divisor; }

}  // namespace

// A duration of 0 takes the immediate branch, so the linear ease passed here has no effect.
void ScrollViewNevigation::NevigateTo(Ref<ScrollRect> scrollRect, Ref<RectTransform> item) {
  PATCHABLE_STATIC(ScrollViewNevigation, NevigateTo, scrollRect, item);
  NevigateTo(std::move(scrollRect), std::move(item), 0, Ease::Linear, nullptr, {0, 0}, Corner::Center);
}

void ScrollViewNevigation::NevigateTo(Ref<ScrollRect> scrollRect, Ref<RectTransform> item, Corner corner) {
  PATCHABLE_STATIC(ScrollViewNevigation, NevigateTo, scrollRect, item, corner);
  NevigateTo(std::move(scrollRect), std::move(item), 0, Ease::Linear, nullptr, {0, 0}, corner);
}

void ScrollViewNevigation::NevigateTo(Ref<ScrollRect> scrollRect, Ref<RectTransform> item, float duration) {
  PATCHABLE_STATIC(ScrollViewNevigation, NevigateTo, scrollRect, item, duration);
  NevigateTo(std::move(scrollRect), std::move(item), duration, Ease::Linear, nullptr, {0, 0}, Corner::Center);
}

void ScrollViewNevigation::NevigateTo(Ref<ScrollRect> scrollRect, Ref<RectTransform> item, float duration,
                                      Corner corner) {
  PATCHABLE_STATIC(ScrollViewNevigation, NevigateTo, scrollRect, item, duration, corner);
  NevigateTo(std::move(scrollRect), std::move(item), duration, Ease::Linear, nullptr, {0, 0}, corner);
}

void ScrollViewNevigation::NevigateTo(Ref<ScrollRect> scrollRect, Ref<RectTransform> item, float duration,
                                      Ease ease) {
  PATCHABLE_STATIC(ScrollViewNevigation, NevigateTo, scrollRect, item, duration, ease);
  NevigateTo(std::move(scrollRect), std::move(item), duration, ease, nullptr, {0, 0}, Corner::Center);
}

void ScrollViewNevigation::NevigateTo(Ref<ScrollRect> scrollRect, Ref<RectTransform> item, float duration,
                                      Ease ease, Corner corner) {
  PATCHABLE_STATIC(ScrollViewNevigation, NevigateTo, scrollRect, item, duration, ease, corner);
  NevigateTo(std::move(scrollRect), std::move(item), duration, ease, nullptr, {0, 0}, corner);
}

void ScrollViewNevigation::NevigateTo(Ref<ScrollRect> scrollRect, Ref<RectTransform> item, float duration,
                                      Ease ease, std::function<void()> onComplete, glm::vec2 offset) {
  PATCHABLE_STATIC(ScrollViewNevigation, NevigateTo, scrollRect, item, duration, ease, onComplete, offset);
  NevigateTo(std::move(scrollRect), std::move(item), duration, ease, std::move(onComplete), offset,
             Corner::Center);
}

void ScrollViewNevigation::NevigateTo(Ref<ScrollRect> scrollRect, Ref<RectTransform> item, float duration,
                                      Ease ease, std::function<void()> onComplete, glm::vec2 offset,
                                      Corner corner) {
  PATCHABLE_STATIC(ScrollViewNevigation, NevigateTo, scrollRect, item, duration, ease, onComplete, offset,
                   corner);
  auto own = engine::RefCast<RectTransform>(scrollRect->Owner().GetTransform());
  // Without a separate viewport the scroll view's own rectangle is the window.
  auto viewport = scrollRect->viewport ? scrollRect->viewport : own;
  // Viewport minus item, in this order: an item further along an axis gives a negative gap, which
  // the subtraction from the current position turns into a higher one.
  const glm::vec3 world =
      ConvertLocalPosToWorldPos(*viewport, corner) - ConvertLocalPosToWorldPos(*item, corner);
  // Into the scroll view's axes: its rotation and scale undone, no translation.
  const glm::vec3 local = (glm::inverse(own->Rotation()) * world) / own->LossyScale();
  const glm::vec2 free = FreeSpace(*scrollRect->content, *viewport);
  const glm::vec2 delta{Ratio(local.x, free.x), Ratio(local.y, free.y)};
  glm::vec2 target = scrollRect->NormalizedPosition() - delta;
  // The clamp comes after the offset, so neither can carry the view past its ends: 0.95 with an
  // offset of 0.1 stops at 1. An item close to an end may therefore stay short of the reference
  // point.
  target = glm::clamp(offset + target, glm::vec2(0.0f), glm::vec2(1.0f));
  if (duration > 0) {
    // The tween's callbacks hold a weak reference, so they do not keep the scroll rect alive; once
    // it is gone the getter yields 0 and the setter does nothing.
    engine::Weak<ScrollRect> weak(scrollRect);
    auto tween = engine::tweens::To<glm::vec2>(
        [weak] {
          auto s = weak.Lock();
          return s ? s->NormalizedPosition() : glm::vec2(0.0f);
        },
        [weak](glm::vec2 v) {
          if (auto s = weak.Lock()) s->SetNormalizedPosition(v);
        },
        target, duration);
    tween->SetEase(ease);
    tween->SetLink(scrollRect->Owner());
    if (onComplete) tween->OnComplete(std::move(onComplete));
    return;
  }
  scrollRect->SetNormalizedPosition(target);
  // Called after the position is set, so the callback already sees the view at its target.
  if (onComplete) onComplete();
}

glm::vec3 ScrollViewNevigation::ConvertLocalPosToWorldPos(const RectTransform& target, Corner corner) {
  const glm::vec2 size = target.Size();
  const glm::vec2 pivot = target.Pivot();
  // Distance from the pivot to the middle: with a width of 100, a pivot of 0 gives 50, 0.5 gives 0
  // and 1 gives -50.
  const float centreX = (0.5f - pivot.x) * size.x;
  const float centreY = (0.5f - pivot.y) * size.y;
  glm::vec2 offset{0.0f};
  switch (corner) {
    case Corner::Center: offset = {centreX, centreY}; break;
    case Corner::Left: offset = {0.0f, centreY}; break;
    case Corner::Right: offset = {size.x, centreY}; break;
    case Corner::Top: offset = {centreX, 0.0f}; break;
    case Corner::Bottom: offset = {centreX, size.y}; break;
  }
  const glm::vec3 local = target.LocalPosition() + glm::vec3(offset, 0.0f);
  auto parent = target.Parent();
  // The local position is expressed in the parent's space, so it is the parent's transform that
  // takes it to world space.
  return parent ? parent->TransformPoint(local) : local;
}

// Content 1000 high in a viewport 400 high, with paddings of 20 and 30, leaves 550. A vertical
// group's padding counts only for y and a horizontal group's only for x.
glm::vec2 ScrollViewNevigation::FreeSpace(const RectTransform& content, const RectTransform& viewport) {
  glm::vec2 free = content.Size() - viewport.Size();
  if (auto vertical = content.Owner().GetComponent<engine::VerticalLayoutGroup>())
    free.y -= vertical->padding.top + vertical->padding.bottom;
  if (auto horizontal = content.Owner().GetComponent<engine::HorizontalLayoutGroup>())
    free.x -= horizontal->padding.left + horizontal->padding.right;
  // Content smaller than the viewport would give a negative range and reverse the scroll
  // direction; 0 makes Ratio leave that axis alone.
  return glm::max(free, glm::vec2(0.0f));
}

}  // namespace OrlamEngine::UI
