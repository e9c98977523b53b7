// Small helpers over transforms, rectangles and engine objects: resetting a
// transform, placing a rectangle by an anchor or pivot preset, moving one edge, and
// telling a destroyed object from a live one.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Tools {

enum class AnchorPresets : std::int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottonCenter = 7,
  BottomRight = 8,
  BottomStretch = 9,
  VertStretchLeft = 10,
  VertStretchRight = 11,
  VertStretchCenter = 12,
  HorStretchTop = 13,
  HorStretchMiddle = 14,
  HorStretchBottom = 15,
  StretchAll = 16,
};

enum class PivotPresets : std::int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

class ExtensionMethods {
 public:
  ExtensionMethods() = delete;
  static glm::vec3 GetV3(const glm::vec3& v);
  /// World position zero, local rotation identity, local scale one.
  static void ResetTransformation(const engine::Ref<engine::Transform>& trans);
  /// Anchored position zero, anchors and pivot centred, rotation identity, scale one.
  static void ResetRectTransformation(const engine::Ref<engine::RectTransform>& rtrans);
  /// A reference that is set but whose object has been destroyed.
  static bool IsDestroyed(const engine::Ref<engine::SceneObject>& go);
};

class RectTransformExtensions {
 public:
  RectTransformExtensions() = delete;
  /// Anchored position to the offsets, then the preset's anchors (none for BottomStretch and unknown values).
  static void SetAnchor(const engine::Ref<engine::RectTransform>& source, AnchorPresets allign,
                        float offsetX = 0, float offsetY = 0);
  static void SetPivot(const engine::Ref<engine::RectTransform>& source, PivotPresets preset);
  static void SetLeft(const engine::Ref<engine::RectTransform>& rt, float left);
  static void SetRight(const engine::Ref<engine::RectTransform>& rt, float right);
  static void SetTop(const engine::Ref<engine::RectTransform>& rt, float top);
  static void SetBottom(const engine::Ref<engine::RectTransform>& rt, float bottom);
};

/// Orders transforms by world height, lowest first; a missing or destroyed one equals anything.
class TsfmYComparer {
 public:
  static int Compare(const engine::Ref<engine::Transform>& left, const engine::Ref<engine::Transform>& right);
};

}  // namespace Pelorin::Tools

namespace OrlamEngine::Extensions {

class UObjectExtension {
 public:
  UObjectExtension() = delete;
  /// No reference, or a destroyed engine object.
  static bool IsNull(const engine::Ref<engine::Object>& obj);
  static bool IsValid(const engine::Ref<engine::Object>& obj);
};

}  // namespace OrlamEngine::Extensions
