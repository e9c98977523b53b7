/*
 * Measures and places the children of rows, columns and grids, one axis per call.
 * `CalculateLayoutInput` stores a group's totals through `SetTotals`; `SetLayout` then hands out
 * the rectangle's real size and places each child with `SetChildAlongAxis`. Rows and columns read
 * the stored totals back while placing, so the measuring call for an axis has to come first.
 * `LateUpdate` starts a rebuild from this group when it is dirty or its children changed.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

std::vector<Ref<RectTransform>> LayoutGroup::LayoutChildren() const {
  std::vector<Ref<RectTransform>> out;
  for (const auto& child : GetTransform()->Children()) {
    auto rect = RefCast<RectTransform>(child);
    if (rect && TakesPartInLayout(child->Owner())) out.push_back(rect);
  }
  return out;
}

void LayoutGroup::LateUpdate() {
  auto children = LayoutChildren();
  bool same = children.size() == _lastChildren.size();
  // The size test comes first, so both lists have an entry at every index visited.
  for (std::size_t i = 0; same && i < children.size(); ++i)
    same = _lastChildren[i].Raw() == children[i].Get();
  if (!_dirty && same) return;
  _lastChildren.assign(children.begin(), children.end());
  auto rect = GetRectTransform();
  if (rect) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  // Lowered after the rebuild, so marks that the rebuild itself raises on this group do not start
  // another one.
  _dirty = false;
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
  _min[axis] = min;
  _preferred[axis] = std::max(min, preferred);
  _flexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
  float lead = axis == 0 ? padding.left : padding.top;
  float total = required + (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
  float available = GetRectTransform()->Size()[axis];
  // With width 200, padding 10 on both sides, 100 required and centring, the start is 10 + (200 -
  // 120) * 0.5 = 50. Content that is too large makes the difference negative, so centred content
  // spills evenly over both ends.
  return lead + (available - total) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  if (size < 0) size = child.Size()[axis];
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                      size);
}

// Rows and columns.

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutSizes s;
  if (control) {
    s = LayoutSizesOf(child.Owner(), axis);
  } else {
    // A child whose size is not controlled counts with its current size, which it can neither
    // shrink below nor grow from.
    s.min = s.preferred = child.Size()[axis];
  }
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
  float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  // True for a row on axis 1 and for a column on axis 0.
  bool across = _vertical != (axis == 1);  // the axis the children do not follow
  float min = pad, preferred = pad, flexible = 0;
  auto children = LayoutChildren();
  for (const auto& child : children) {
    LayoutSizes s = ChildSizes(*child, axis);
    if (across) {
      min = std::max(min, s.min + pad);
      preferred = std::max(preferred, s.preferred + pad);
      flexible = std::max(flexible, s.flexible);
    } else {
      min += s.min + spacing;
      preferred += s.preferred + spacing;
      flexible += s.flexible;
    }
  }
  if (!across && !children.empty()) {
    // The loop adds a gap per child, one too many. Children of 30 and 50 with spacing 5 and
    // padding 20 give 20 + 35 + 55 - 5 = 105.
    min -= spacing;
    preferred -= spacing;
  }
  SetTotals(axis, min, preferred, flexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  float size = GetRectTransform()->Size()[axis];
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool across = _vertical != (axis == 1);
  float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  auto children = LayoutChildren();
  if (across) {
    float inner = size - pad;
    for (const auto& child : children) {
      LayoutSizes s = ChildSizes(*child, axis);
      // A child fills the inner space only if it is flexible; otherwise it stops at its preferred
      // size. With 80 inside, min 20 and preferred 50, it gets 50, or 80 when flexible. The inner
      // max keeps the upper bound from falling below the lower one, which `std::clamp` requires.
      float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred);
      float start = StartOffset(axis, required);
      if (control)
        SetChildAlongAxis(*child, axis, start, required);
      else
        SetChildAlongAxis(*child, axis, start + (required - child->Size()[axis]) * AlignmentOnAxis(axis));
    }
    return;
  }
  float pos = axis == 0 ? padding.left : padding.top;
  float flexMultiplier = 0;
  float surplus = size - PreferredSize(axis);
  if (surplus > 0) {
    if (FlexibleSize(axis) == 0)
      pos = StartOffset(axis, PreferredSize(axis) - pad);
    else
      flexMultiplier = surplus / FlexibleSize(axis);
  }
  float lerp = 0;
  // Between the two totals all children shrink by the same fraction: min 100, preferred 200 and
  // size 150 give 0.5. Equal totals would divide by zero, and then each child's min equals its
  // preferred size anyway.
  if (MinSize(axis) != PreferredSize(axis))
    lerp = std::clamp((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)), 0.0f, 1.0f);
  for (const auto& child : children) {
    LayoutSizes s = ChildSizes(*child, axis);
    float childSize = s.min + (s.preferred - s.min) * lerp + s.flexible * flexMultiplier;
    if (control)
      SetChildAlongAxis(*child, axis, pos, childSize);
    else
      SetChildAlongAxis(*child, axis, pos + (childSize - child->Size()[axis]) * AlignmentOnAxis(axis));
    // Advances by the slot, not by the child's own size, so an uncontrolled child does not shift
    // the ones after it.
    pos += childSize + spacing;
  }
}

// Grids.

glm::ivec2 GridLayoutGroup::CellCounts(int count) const {
  count = std::max(count, 1);
  if (constraint == Constraint::FixedColumnCount) {
    int cols = std::max(constraintCount, 1);
    // Integer division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    return {cols, (count + cols - 1) / cols};
  }
  if (constraint == Constraint::FixedRowCount) {
    int rows = std::max(constraintCount, 1);
    return {(count + rows - 1) / rows, rows};
  }
  float width = GetRectTransform()->Size().x;
  // n cells have n - 1 gaps, so one gap is added to the width: (320 + 10) / (100 + 10) = 3
  // columns. The 0.001 keeps an exact fit from rounding down to one fewer.
  float fit = (width - padding.left - padding.right + spacing.x + 0.001f) / (cellSize.x + spacing.x);
  int cols = std::clamp(static_cast<int>(std::floor(fit)), 1, count);
  return {cols, (count + cols - 1) / cols};
}

GridLayoutGroup::Fit GridLayoutGroup::FitCells(int count) const {
  const glm::ivec2 cells = CellCounts(count);
  if (!shrinkToFit || constraint == Constraint::Flexible) return {cells, 1.0f};
  // The axis the children spill along (columns for a fixed row count), and the other.
  const int free = constraint == Constraint::FixedRowCount ? 0 : 1, fixed = 1 - free;
  const glm::vec2 room =
      GetRectTransform()->Size() - glm::vec2{padding.left + padding.right, padding.top + padding.bottom};
  const int most = std::max(1, static_cast<int>(std::floor((room[free] + spacing[free] + 0.001f) /
                                                           (cellSize[free] + spacing[free]))));
  if (cells[free] <= most) return {cells, 1.0f};
  glm::ivec2 grown;
  grown[free] = most;
  grown[fixed] = (count + most - 1) / most;
  const float lines = static_cast<float>(grown[fixed]);
  // Only cells shrink, gaps keep their size. Ten children in 2 fixed rows want 5 columns; if 3
  // fit, they take 4 rows, and a height of 210 with cells of 100 and spacing 10 gives (210 - 30) /
  // 400 = 0.45.
  const float scale = (room[fixed] - spacing[fixed] * (lines - 1)) / (cellSize[fixed] * lines);
  return {grown, std::clamp(scale, 0.0f, 1.0f)};
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  int count = static_cast<int>(LayoutChildren().size());
  float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  int minCells = 1, preferredCells = 1;
  if (axis == 0) {
    if (constraint == Constraint::FixedColumnCount) {
      minCells = preferredCells = std::max(constraintCount, 1);
    } else if (constraint == Constraint::FixedRowCount) {
      minCells = preferredCells = (count + std::max(constraintCount, 1) - 1) / std::max(constraintCount, 1);
    } else {
      // With no fixed count the grid prefers to be about square: 10 children ask for 4 columns,
      // while the minimum stays at one.
      preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
  } else {
    // In flexible mode the row count comes from the rectangle's current width, so the width must
    // be applied before this axis is measured.
    minCells = preferredCells = count == 0 ? 0 : CellCounts(count).y;
  }
  auto extent = [&](int cells) {
    return pad + (cellSize[axis] + spacing[axis]) * static_cast<float>(cells) -
           (cells > 0 ? spacing[axis] : 0.0f);
  };
  SetTotals(axis, extent(minCells), extent(preferredCells), 0);
}

void GridLayoutGroup::SetLayout(int axis) {
  auto children = LayoutChildren();
  int count = static_cast<int>(children.size());
  if (count == 0) return;
  const auto [cells, scale] = FitCells(count);
  const glm::vec2 cell = cellSize * scale;
  // A fixed count along one axis fixes the other to what the children need.
  int perLine = startAxisHorizontal ? cells.x : cells.y;
  // Relies on the order of `Corner`: odd values are on the right, values from 2 up are at the
  // bottom.
  int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
  // Counts the cells really used, so that alignment ignores empty lines. Four children filling
  // columns first, with 3 fixed columns, make 2 rows and use only 2 columns.
  int actualX = startAxisHorizontal ? std::min(cells.x, count) : (count + cells.y - 1) / cells.y;
  int actualY = startAxisHorizontal ? (count + cells.x - 1) / cells.x : std::min(cells.y, count);
  glm::vec2 required{cell.x * static_cast<float>(actualX) + spacing.x * static_cast<float>(actualX - 1),
                     cell.y * static_cast<float>(actualY) + spacing.y * static_cast<float>(actualY - 1)};
  float start = StartOffset(axis, required[axis]);
  for (int i = 0; i < count; ++i) {
    int x = startAxisHorizontal ? i % perLine : i / perLine;
    int y = startAxisHorizontal ? i / perLine : i % perLine;
    // Mirrors within the used columns: of 3, column 0 becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    const float at = start + (cell[axis] + spacing[axis]) * static_cast<float>(axis == 0 ? x : y);
    RectTransform& child = *children[i];
    if (!shrinkToFit) {
      SetChildAlongAxis(child, axis, at, cellSize[axis]);
      continue;
    }
    // The child keeps its own size, scaled: its scaled rect starts where the cell does.
    glm::vec3 localScale = child.LocalScale();
    // Written even when the scale is 1, which undoes an earlier shrink once the cells fit again.
    localScale[axis] = scale;
    child.SetLocalScale(localScale);
    const float pivotFromEdge = axis == 0 ? child.Pivot().x : 1.0f - child.Pivot().y;
    // Scaling happens about the pivot, which moves the near edge inwards by size * pivot * (1 -
    // scale). For size 100, pivot 0.5 and scale 0.45 that is 27.5, taken off here in advance.
    SetChildAlongAxis(child, axis, at - cellSize[axis] * pivotFromEdge * (1.0f - scale), cellSize[axis]);
  }
}

}  // namespace engine
