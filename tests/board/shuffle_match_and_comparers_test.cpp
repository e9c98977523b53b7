/*
 * Checks the search for ready-made threes in a shuffled colour grid and the comparers that order
 * cells, colour counts, swaps and items. Grids are indexed [x][y], and a three is reported by its
 * last cell. The comparer tests dwell on equal keys, where the answer is a fixed 1 or -1, or for
 * swap scores a draw from RandomTool. Seeds are therefore replayed to predict those answers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/board_comparers.h"
#include "board/detect_util.h"
#include "core/random_tool.h"
#include "engine/core/sort.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Utilities {
namespace {

using Datas::IntV2;

/// A grid of one column (`columns` false: one row) from top to bottom.
Tools::ShuffleColor::ColorGrid Line(const std::vector<std::int32_t>& values, bool column) {
  // A column is one inner vector with all the values; a row needs one single-value vector for each
  // x.
  if (column) return {values};
  Tools::ShuffleColor::ColorGrid grid;
  for (auto v : values) grid.push_back({v});
  return grid;
}

TEST(DetectShuffleMatch3, RecordsTheThirdCellOfEachThree) {
  const struct {
    std::vector<std::int32_t> column;
    std::vector<IntV2> want;
  } cases[] = {
      {{2, 2, 2, 3}, {{0, 2}}}, {{2, 2, 2, 2, 2, 2}, {{0, 2}, {0, 5}}},
      {{2, 23, 2}, {{0, 2}}},   {{2, 23, 3}, {}},
      {{0, 0, 0}, {}},          {{4, 3, 3}, {}},
  };
  for (const auto& c : cases) {
    std::vector<IntV2> points;
    DetectUtil::DetectShuffleMatch3(Line(c.column, true), 1, static_cast<int>(c.column.size()), points);
    EXPECT_EQ(points, c.want) << c.column.size();
    std::vector<IntV2> rowPoints, want;
    DetectUtil::DetectShuffleMatch3(Line(c.column, false), static_cast<int>(c.column.size()), 1, rowPoints);
    // Laying the column on its side swaps the coordinates, so (0, 5) becomes (5, 0).
    for (auto p : c.want) want.emplace_back(p.Y, p.X);
    EXPECT_EQ(rowPoints, want) << "rows read like columns";
  }
}

TEST(DetectShuffleMatch3, StopsAtTheGivenSizeAndListsColumnsFirst) {
  // Three in a column of which only two lie inside the given height.
  std::vector<IntV2> points{{9, 9}};
  // Width and height come from the arguments, not from the grid, so the third 5 is not looked at.
  DetectUtil::DetectShuffleMatch3(Line({5, 5, 5}, true), 1, 2, points);
  EXPECT_EQ(points, (std::vector<IntV2>{{9, 9}})) << "the list is kept, nothing beyond the size is read";

  // [x][y]: a corner (2,2) that ends a column three and a row three is listed twice.
  const Tools::ShuffleColor::ColorGrid grid = {{3, 4, 2}, {4, 3, 2}, {2, 2, 2}};
  // Found points are appended, so the earlier entry has to go first.
  points.clear();
  DetectUtil::DetectShuffleMatch3(grid, 3, 3, points);
  EXPECT_EQ(points, (std::vector<IntV2>{{2, 2}, {2, 2}}));

  bool ok = true;
  // Outside the grid the colour is -1 and ok turns false, so a caller can tell it from a stored
  // value.
  EXPECT_EQ(Tools::ShuffleColor(grid, 3, 3).GetColorData(-1, 0, ok), -1);
  EXPECT_FALSE(ok);
}

engine::Ref<Views::CellView> CellAt(int x, int y) {
  auto cell = engine::MakeRef<Views::CellView>();
  cell->X = x;
  cell->Y = y;
  return cell;
}

TEST(BoardComparers, OrdersAndAnswersOnEqualKeys) {
  // The twin is a separate object with the same coordinates as a, so its comparisons show the
  // answer for equal keys.
  const auto a = CellAt(1, 2), b = CellAt(1, 5), c = CellAt(0, 5), twin = CellAt(1, 2);
  EXPECT_EQ(Tools::CellXComparer().Compare(a, b), -1);
  EXPECT_EQ(Tools::CellXComparer().Compare(a, twin), 1);
  // Row 5 against row 2 decides, although c has the smaller x.
  EXPECT_EQ(Tools::CellYComparer().Compare(c, a), 1) << "Y first";
  EXPECT_EQ(Tools::CellXYComparer().Compare(a, b), 1) << "the lower cell of a column first";
  EXPECT_EQ(Tools::CellXYComparer().Compare(a, twin), -1);
  EXPECT_EQ(Tools::CellRobotDetectComparer().Compare(a, twin), 1);
  EXPECT_EQ(Tools::CellYComparerR().Compare(b, c), 1) << "same row: 1 whichever comes first";
  // Swapping the arguments does not flip the answer, which breaks the strict ordering std::sort
  // requires; a sort using this comparer must cope with that.
  EXPECT_EQ(Tools::CellYComparerR().Compare(c, b), 1);
  EXPECT_EQ(Tools::CellYComparerR().Compare(b, a), -1);
  EXPECT_EQ(Tools::ColorCountComparer().Compare({2, 3}, {3, 3}), -1);
  // The second number decides and the larger one goes first, so 1 against 3 answers 1.
  EXPECT_EQ(Tools::ColorCountComparer().Compare({2, 1}, {3, 3}), 1);
}

TEST(BoardComparers, EqualScoresDrawFromTheBattleGenerator) {
  auto combo = [](int score, Types::ComboType type) {
    auto c = engine::MakeRef<Datas::Combo>();
    c->Score = score;
    c->ComboType = type;
    return c;
  };
  // With equal scores the type decides, and Line5V goes before Line3H.
  EXPECT_EQ(
      Tools::ComboComparer().Compare(combo(0, Types::ComboType::Line3H), combo(0, Types::ComboType::Line5V)),
      1);
  EXPECT_EQ(
      Tools::ComboComparer().Compare(combo(0, Types::ComboType::Line3H), combo(0, Types::ComboType::Line3H)),
      1);

  Tools::RandomTool::SetSeed(1);
  const std::uint32_t before = Tools::RandomTool::GetSeed();
  EXPECT_EQ(Tools::ComboScoreComparer().Compare(combo(1, {}), combo(2, {})), -1);
  EXPECT_EQ(Tools::RandomTool::GetSeed(), before) << "different scores draw nothing";

  // Equal scores follow the generator: replaying the seed replays the answers.
  std::vector<int> answers;
  for (int i = 0; i < 6; ++i)
    answers.push_back(Tools::ComboScoreComparer().Compare(combo(4, {}), combo(4, {})));
  // The comparison of different scores drew nothing, so the six answers began at seed 1 and can be
  // replayed from there.
  Tools::RandomTool::SetSeed(1);
  for (int i = 0; i < 6; ++i) {
    const int expected = Tools::RandomTool::RangeInclusive(0, 1) == 0 ? -1 : 1;
    EXPECT_EQ(answers[i], expected) << i;
  }
  // The two 3s may land in either order, and repeated comparisons of them may disagree; the 1 must
  // still come first.
  std::vector<engine::Ref<Datas::Combo>> list{combo(3, {}), combo(3, {}), combo(1, {})};
  const Tools::ComboScoreComparer comparer;
  engine::Sort(list, [&](const auto& l, const auto& r) { return comparer.Compare(l, r); });
  EXPECT_EQ(list[0]->Score, 1);
}

}  // namespace
}  // namespace Pelorin::Match3::Utilities

namespace Pelorin::Match3::Tools {
namespace {

// An item's position comes from its scene object's transform, so each item needs an object, which
// the test destroys itself.
engine::Ref<Views::ItemView> ItemAt(float x, float y) {
  auto owner = engine::SceneObject::Create("item");
  owner->GetTransform()->SetPosition({x, y, 0.0f});
  auto item = engine::MakeRef<Views::ItemView>();
  item->transform = owner->GetTransform();
  return item;
}

TEST(BoardComparers, ItemsByScenePositionTopFirst) {
  const auto low = ItemAt(1, 0), high = ItemAt(1, 2), left = ItemAt(0, -5), twin = ItemAt(1, 0);
  EXPECT_EQ(ItemXYComparer().Compare(low, high), 1) << "scene y grows upward: the higher item first";
  // X decides before height: left is far below high but has the smaller x.
  EXPECT_EQ(ItemXYComparer().Compare(left, high), -1);
  EXPECT_EQ(ItemXYComparer().Compare(low, twin), -1);
  EXPECT_EQ(engine::MakeRef<Views::ItemView>()->Position(), glm::vec3(0.0f)) << "no scene object: zero";
  for (const auto& item : {low, high, left, twin}) item->transform->GetSceneObject()->DestroyNow();
}

}  // namespace
}  // namespace Pelorin::Match3::Tools
