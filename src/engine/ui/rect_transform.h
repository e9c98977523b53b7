// The transform of a UI element: a rectangle placed inside its parent's rectangle
// by anchors (fractions of the parent, 0..1), a pivot (a fraction of its own
// rectangle, also outside 0..1) and offsets. The anchored position is the pivot's
// offset from the anchor reference point and is read from the local position, so
// tweens and world moves keep it true. When a rectangle changes size, every child
// keeps its anchored position and stretched children resize with it. Units are
// canvas pixels, y up.
#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/rect.h"
#include "engine/core/script_marks.h"
#include "engine/scene/transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Top, Bottom };

  glm::vec2 AnchorMin() const noexcept { return _anchorMin; }
  glm::vec2 AnchorMax() const noexcept { return _anchorMax; }
  glm::vec2 Pivot() const noexcept { return _pivot; }
  glm::vec2 SizeDelta() const noexcept { return _sizeDelta; }
  glm::vec2 AnchoredPosition() const;
  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  /// Keeps the anchored position: the rectangle moves around the pivot's place.
  void SetPivot(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v);
  void SetAnchoredPosition(glm::vec2 v);

  /// Distances of the lower-left and upper-right corners from their anchors.
  glm::vec2 OffsetMin() const;
  glm::vec2 OffsetMax() const;
  void SetOffsetMin(glm::vec2 v);
  void SetOffsetMax(glm::vec2 v);

  /// The rectangle in its own local space (the pivot at the origin).
  Rect GetRect() const;
  glm::vec2 Size() const { return GetRect().Size(); }
  /// Sets the size along one axis, whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors to one edge of the parent, `inset` from it, with `size` along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  /// Lower left, upper left, upper right, lower right.
  ZIN_HIDDEN std::array<glm::vec3, 4> GetLocalCorners() const;
  ZIN_HIDDEN std::array<glm::vec3, 4> GetWorldCorners() const;
  /// Whether a world point, projected onto this rectangle's plane, lies inside it.
  bool ContainsWorldPoint(glm::vec3 world) const;
  glm::vec2 WorldToLocalPoint(glm::vec3 world) const;

  /// The parent's rectangle in the parent's local space; empty at the origin for a root.
  Rect ParentRect() const;

 private:
  struct Snapshot;
  static void Capture(const Ref<RectTransform>& rect, std::vector<Snapshot>& out);
  glm::vec2 AnchorReference(const Rect& parent) const;
  /// Runs `change` keeping the anchored position of this rectangle and of every
  /// rectangle below it, and tells the ones whose size changed.
  template <class F>
  void Reshape(F&& change);

  glm::vec2 _anchorMin{0.5f};
  glm::vec2 _anchorMax{0.5f};
  glm::vec2 _pivot{0.5f};
  glm::vec2 _sizeDelta{100.0f};
};

}  // namespace engine
