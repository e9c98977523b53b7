/*
 * Checks where layout groups place and size their children, with the arithmetic written out as
 * exact numbers. Box makes the container, Child adds a child with preferred and flexible sizes,
 * and a rebuild then runs, either forced through LayoutRebuilder or by the group's LateUpdate.
 * Results are read with Size and with Inset, which measures from the container's top-left corner,
 * so expected positions read in layout order: rightwards and downwards.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class LayoutGroupTest : public UiTest {
 protected:
  Ref<RectTransform> Box(glm::vec2 size) { return Make("Box", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, size}); }
  // Sizes are given through a LayoutElement, not on the rect itself. With the default `flexW` of
  // -1 a child asks for no share of spare width.
  Ref<RectTransform> Child(const Ref<RectTransform>& parent, float preferredW, float preferredH,
                           float flexW = -1) {
    auto c = Make("C", parent);
    auto e = c->Owner().AddComponent<LayoutElement>();
    e->preferredWidth = preferredW;
    e->preferredHeight = preferredH;
    e->flexibleWidth = flexW;
    return c;
  }
  /// Left and top edges of `r` inside its parent (from the parent's left and top).
  static glm::vec2 Inset(const Ref<RectTransform>& r) {
    // The parent must itself be a RectTransform.
    auto parent = RefCast<RectTransform>(r->Parent());
    glm::vec2 parentTopLeft{parent->GetRect().x, parent->GetRect().YMax()};
    // Corner 1 is the top left one, relative to the child's own pivot; adding the local position
    // brings it into the parent's space. The child's scale is not taken into account.
    glm::vec2 topLeft = glm::vec2(r->GetLocalCorners()[1]) + glm::vec2(r->LocalPosition());
    // Y grows upwards in rect space, so the vertical difference is taken the other way round to
    // give a positive distance downwards.
    return {topLeft.x - parentTopLeft.x, parentTopLeft.y - topLeft.y};
  }
};

TEST_F(LayoutGroupTest, RowSharesTheSurplusByFlexibleWeight) {
  auto row = Box({500, 80});
  auto group = row->Owner().AddComponent<HorizontalLayoutGroup>();
  // The first two values are horizontal and the last two vertical: the height left for children is
  // 80 - 5 - 5 = 70, which they fill although they prefer 30.
  group->padding = {10, 10, 5, 5};
  group->spacing = 20;
  group->childForceExpandWidth = false;
  auto a = Child(row, 100, 30);
  auto b = Child(row, 60, 30, 1);
  auto c = Child(row, 40, 30, 3);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
  // 500 - 20 padding - 40 spacing - 200 preferred = 240 surplus: b + 60, c + 180.
  ExpectNear(a->Size(), {100, 70});
  ExpectNear(b->Size(), {120, 70});
  ExpectNear(c->Size(), {220, 70});
  // Left edges follow from the widths: 10, then 10 + 100 + 20 = 130, then 130 + 120 + 20 = 270.
  // The last child ends at 490, leaving the 10 of padding.
  ExpectNear(Inset(a), {10, 5});
  ExpectNear(Inset(b), {130, 5});
  ExpectNear(Inset(c), {270, 5});
  // Axis 0 is the width: 200 preferred + 40 spacing + 20 padding, without the surplus.
  EXPECT_FLOAT_EQ(group->PreferredSize(0), 260);
}

TEST_F(LayoutGroupTest, ColumnAlignsChildrenThatItDoesNotSize) {
  auto column = Box({300, 400});
  auto group = column->Owner().AddComponent<VerticalLayoutGroup>();
  // With control and expansion off, the children keep the sizes they were made with and are only
  // positioned.
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  group->childAlignment = TextAnchor::MiddleCenter;
  group->spacing = 10;
  auto a = Make("A", column, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}});
  auto b = Make("B", column, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 90}});
  auto hidden = Make("Hidden", column, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 500}});
  // An inactive child takes no part: its 500 of height would otherwise overflow the column and
  // shift the others.
  hidden->Owner().SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
  // 150 tall in all, centred in 400: starts 125 from the top.
  ExpectNear(Inset(a), {100, 125});
  // Horizontally each child is centred by its own width, (300 - 200) / 2 = 50; vertically this one
  // follows at 125 + 50 + 10 = 185.
  ExpectNear(Inset(b), {50, 185});
  ExpectNear(a->Size(), {100, 50});
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCorner) {
  auto box = Box({400, 400});
  auto grid = box->Owner().AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 20};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  std::vector<Ref<RectTransform>> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Make("Cell", box));
  LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
  ExpectNear(Inset(cells[0]), {0, 0});
  // The third column starts after two cells and two gaps, 2 * (100 + 10) = 220. The fourth cell
  // opens the second row at 50 + 20 = 70.
  ExpectNear(Inset(cells[2]), {220, 0});
  ExpectNear(Inset(cells[3]), {0, 70});
  ExpectNear(cells[4]->Size(), {100, 50});
  // Axis 1 is the height: five cells in three columns make two rows, 2 * 50 + 20 = 120.
  EXPECT_FLOAT_EQ(grid->PreferredSize(1), 120);

  // Only the filling order is mirrored. The block of three columns stays at the left of the box,
  // so the first cell lands in its third column at 220, not against the box's right edge at 300.
  grid->startCorner = GridLayoutGroup::Corner::UpperRight;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
  ExpectNear(Inset(cells[0]), {220, 0});
}

// A shrinking grid of two rows in a rect two cells wide: up to four children it lays
// them out as any grid; a fifth takes a third row of smaller cells instead of a third
// column, the whole staying inside the rect, and fewer children bring the full size back.
TEST_F(LayoutGroupTest, AShrinkingGridTakesMoreRowsOfSmallerCellsRatherThanLeaveItsRect) {
  // Exactly two cells and one gap each way: 100 + 10 + 100 wide and 50 + 20 + 50 tall.
  auto box = Box({210, 120});
  auto grid = box->Owner().AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 20};
  grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
  grid->constraintCount = 2;
  // Cells fill downwards first, so the second cell is below the first and the third would open a
  // new column.
  grid->startAxisHorizontal = false;
  grid->shrinkToFit = true;
  std::vector<Ref<RectTransform>> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Make("Cell", box));
  // Inactive cells are not counted, so the grid starts out with four and needs no shrinking.
  cells[4]->Owner().SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
  ExpectNear(Inset(cells[1]), {0, 70});
  ExpectNear(Inset(cells[3]), {110, 70});
  EXPECT_FLOAT_EQ(cells[3]->LocalScale().x, 1);

  cells[4]->Owner().SetActive(true);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
  // Three rows of 50 s tall with two gaps of 20 fill the 120: s = 80 / 150.
  const float s = 80.0f / 150.0f;
  // Shrinking is done through the scale; the rect keeps the full cell size, so sizes alone would
  // not show it.
  for (const auto& cell : cells) {
    EXPECT_FLOAT_EQ(cell->LocalScale().x, s);
    EXPECT_FLOAT_EQ(cell->LocalScale().y, s);
    ExpectNear(cell->Size(), {100, 50});
  }
  // Scaled about a centred pivot, a child's drawn rect starts where its cell does.
  const auto drawnInset = [&](const Ref<RectTransform>& cell) {
    // Inset ignores scale, so the edge is moved in by half of what the cell loses: 50 * (1 - s),
    // about 23.3, across and 25 * (1 - s), about 11.7, down.
    return Inset(cell) + glm::vec2{100, 50} * 0.5f * (1 - s);
  };
  ExpectNear(drawnInset(cells[0]), {0, 0});
  // Gaps are not scaled. The third row starts at 2 * (26.67 + 20), about 93.3, and its 26.67 of
  // height ends at 120.
  ExpectNear(drawnInset(cells[2]), {0, 2 * (50 * s + 20)});
  ExpectNear(drawnInset(cells[3]), {100 * s + 10, 0});
  EXPECT_LE(drawnInset(cells[4]).x + 100 * s, 210.0f);

  // The scale has to be set back to 1 when the cells fit again, not merely left alone.
  cells[4]->Owner().SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
  EXPECT_FLOAT_EQ(cells[0]->LocalScale().x, 1);
  ExpectNear(Inset(cells[3]), {110, 70});
}

TEST_F(LayoutGroupTest, FitterSizesToNestedContentInOneRebuild) {
  auto list = Box({300, 10});
  auto column = list->Owner().AddComponent<VerticalLayoutGroup>();
  column->padding = {0, 0, 8, 8};
  column->spacing = 4;
  column->childForceExpandHeight = false;
  auto fitter = list->Owner().AddComponent<ContentSizeFitter>();
  // The list starts 10 tall, and the fitter replaces that with the height its column group
  // prefers.
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Child(list, 10, 40);
  // The row has no LayoutElement; its preferred height comes from its own group, which takes the
  // taller child plus padding: 5 + 60 + 5 = 70. This has to be known before the list can be sized,
  // all within a single rebuild.
  auto row = Make("Row", list);
  auto rowGroup = row->Owner().AddComponent<HorizontalLayoutGroup>();
  rowGroup->padding = {0, 0, 5, 5};
  Child(row, 50, 60);
  Child(row, 50, 20);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  // 8 + 40 + 4 + (5 + 60 + 5) + 8.
  EXPECT_FLOAT_EQ(list->Size().y, 130);
  ExpectNear(row->Size(), {300, 70});
}

TEST_F(LayoutGroupTest, AChildGoneAndAnotherComeInOneStepAreLaidOutAtTheStepsEnd) {
  // A list that keeps its length: the oldest row goes as a new one comes.
  auto column = Box({300, 400});
  auto group = column->Owner().AddComponent<VerticalLayoutGroup>();
  group->childForceExpandHeight = false;
  auto a = Child(column, 10, 50);
  auto b = Child(column, 10, 50);
  auto c = Child(column, 10, 50);
  // Nothing forces a rebuild in this test; the group has to notice by itself that its children
  // changed.
  group->LateUpdate();
  ExpectNear(Inset(c), {0, 100});
  a->Owner().DestroyNow();
  // There are three children before and after the swap, so a group that compared only the number
  // of children would miss the change.
  auto d = Child(column, 10, 50);
  group->LateUpdate();
  ExpectNear(Inset(b), {0, 0});
  // The remaining children move up by one row of 50, and the new one takes the place at 100 that c
  // had.
  ExpectNear(Inset(c), {0, 50});
  ExpectNear(Inset(d), {0, 100});
}

}  // namespace
}  // namespace engine::testing
