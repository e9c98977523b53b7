// Layout groups place their active children inside their padding: in a row, a
// column or a grid. A group is an element too: its sizes are what its children
// need, so groups nest. They rebuild when marked dirty or when the children that
// take part changed (one gone and another come in the same step too), at the end
// of the step, or at once through `LayoutRebuilder::ForceRebuildLayoutImmediate`.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class RectTransform;

/// Where content sits in the space left over: rows from the top, columns from the left.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public UiBehaviour, public ILayoutElement, public ILayoutController {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float MinSize(int axis) const override { return _min[axis]; }
  float PreferredSize(int axis) const override { return _preferred[axis]; }
  float FlexibleSize(int axis) const override { return _flexible[axis]; }

  /// Asks for a rebuild at the end of the step.
  void MarkDirty() { _dirty = true; }
  bool IsDirty() const noexcept { return _dirty; }

  void OnEnable() override { MarkDirty(); }
  void OnRectTransformDimensionsChange() override { MarkDirty(); }
  void LateUpdate() override;

 protected:
  /// The children that take part, in sibling order.
  std::vector<Ref<RectTransform>> LayoutChildren() const;
  void SetTotals(int axis, float min, float preferred, float flexible);
  /// Where content of `required` size (padding excluded) starts along `axis`.
  float StartOffset(int axis, float required) const;
  float AlignmentOnAxis(int axis) const;
  /// Places a child from the parent's left (axis 0) or top edge (axis 1); a
  /// negative size keeps the child's own.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);

 private:
  float _min[2] = {0, 0}, _preferred[2] = {0, 0}, _flexible[2] = {0, 0};
  bool _dirty = true;
  /// The children of the last rebuild, in order; a destroyed one tests false.
  std::vector<Weak<RectTransform>> _lastChildren;
};

/// A row (horizontal) or column (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  /// Set the children's sizes along each axis (else only place them).
  bool childControlWidth = true, childControlHeight = true;
  /// Give the children a flexible share of at least 1 along each axis.
  bool childForceExpandWidth = true, childForceExpandHeight = true;

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

 private:
  LayoutSizes ChildSizes(RectTransform& child, int axis) const;
  bool _vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

/// Children in cells of one size, filled row by row (or column by column).
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 cellSize{100.0f};
  glm::vec2 spacing{0.0f};
  Corner startCorner = Corner::UpperLeft;
  /// Fill along rows (horizontal) or columns first.
  bool startAxisHorizontal = true;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  /// With a fixed row count: when the children would need more columns than the rect
  /// holds, the columns stay as many as it holds and take more rows instead, and every
  /// cell (its child scaled alike) shrinks so that the grid keeps to the rect's height.
  /// (A fixed column count likewise, the axes swapped.)
  bool shrinkToFit = false;

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 private:
  /// Columns and rows for `count` children in the current width.
  glm::ivec2 CellCounts(int count) const;
  /// The cells for `count` children and the scale of each, after `shrinkToFit`.
  struct Fit {
    glm::ivec2 cells;
    float scale = 1.0f;
  };
  Fit FitCells(int count) const;
};

}  // namespace engine
