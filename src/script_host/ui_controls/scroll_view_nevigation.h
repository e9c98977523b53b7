// Scrolls a scroll view so that a reference point of an item inside its content
// meets the same reference point of the viewport, at once or as a tween; the
// scripts call it to bring a list's row or a map's spot into view.
#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace OrlamEngine::UI {

class ScrollViewNevigation {
 public:
  enum class Corner : std::int32_t { Center = 1, Left = 2, Right = 3, Top = 4, Bottom = 5 };

  ScrollViewNevigation() = delete;

  static void NevigateTo(engine::Ref<engine::ScrollRect> scrollRect, engine::Ref<engine::RectTransform> item);
  static void NevigateTo(engine::Ref<engine::ScrollRect> scrollRect, engine::Ref<engine::RectTransform> item,
                         Corner corner);
  static void NevigateTo(engine::Ref<engine::ScrollRect> scrollRect, engine::Ref<engine::RectTransform> item,
                         float duration);
  static void NevigateTo(engine::Ref<engine::ScrollRect> scrollRect, engine::Ref<engine::RectTransform> item,
                         float duration, Corner corner);
  static void NevigateTo(engine::Ref<engine::ScrollRect> scrollRect, engine::Ref<engine::RectTransform> item,
                         float duration, engine::Ease ease);
  static void NevigateTo(engine::Ref<engine::ScrollRect> scrollRect, engine::Ref<engine::RectTransform> item,
                         float duration, engine::Ease ease, Corner corner);
  static void NevigateTo(engine::Ref<engine::ScrollRect> scrollRect, engine::Ref<engine::RectTransform> item,
                         float duration, engine::Ease ease, std::function<void()> onComplete,
                         glm::vec2 offset);
  /// The normalised offset is added on each axis; a duration of 0 moves at once and
  /// calls `onComplete` before returning.
  static void NevigateTo(engine::Ref<engine::ScrollRect> scrollRect, engine::Ref<engine::RectTransform> item,
                         float duration, engine::Ease ease, std::function<void()> onComplete,
                         glm::vec2 offset, Corner corner);

 private:
  /// The corner's point of `target` in world space (the rectangle must have a parent).
  static glm::vec3 ConvertLocalPosToWorldPos(const engine::RectTransform& target, Corner corner);
  /// How far the content may scroll on each axis, layout padding excluded.
  static glm::vec2 FreeSpace(const engine::RectTransform& content, const engine::RectTransform& viewport);
};

}  // namespace OrlamEngine::UI
