// Small helpers over transforms, rectangles and engine objects: resetting a
// transform, placing a rectangle by an anchor or pivot preset, moving one edge, and
// telling a destroyed object from a live one; and questions about described types.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "engine/core/value_type.h"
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

/// Questions about types, over the binding's descriptions: `ValueType` for what a
/// field or an argument holds, `TypeInfo` for a described class. For compiled tools
/// (the scripts see no descriptors).
class ZIN_HIDDEN TypeExtension {
 public:
  TypeExtension() = delete;
  /// `to` accepts values of `from`: the same class or one of its bases.
  static bool CanCastableTo(const engine::TypeInfo& from, const engine::TypeInfo& to);
  /// A class of statics only: nothing to construct, no member of an instance.
  static bool IsStaticClass(const engine::TypeInfo& type);
  /// An object type: not text, a function, a list or an array.
  static bool IsClassType(const engine::ValueType& type);
  /// A value type that is neither an enumeration nor a primitive.
  static bool IsStructType(const engine::ValueType& type);
  static bool IsArrayOrListType(const engine::ValueType& type);
  /// The shared list, `List<T>`.
  static bool IsListType(const engine::ValueType& type);
  /// A copied array, `std::vector<T>`.
  static bool IsArrayType(const engine::ValueType& type);
  /// A flag, a number or a text.
  static bool IsPrimitiveType(const engine::ValueType& type);
  static bool IsEnumType(const engine::ValueType& type);
  /// A function or an event.
  static bool IsDelegateType(const engine::ValueType& type);
  static bool IsStructOrClassType(const engine::ValueType& type);
  /// An array's or a list's element type; none for anything else.
  static const engine::ValueType* GetElementTypeInArrayOrList(const engine::ValueType& type);
  /// The bases from just below `suspendType` (the root when none) down to `type`, root
  /// side first and `type` last; empty when `type` is `suspendType`.
  static std::vector<const engine::TypeInfo*> GetBaseTypes(const engine::TypeInfo& type,
                                                           const engine::TypeInfo* suspendType = nullptr);
  /// Every described class that `baseType` accepts, itself included.
  static std::vector<const engine::TypeInfo*> GetDerivedTypes(const engine::TypeInfo& baseType);
};

}  // namespace OrlamEngine::Extensions
