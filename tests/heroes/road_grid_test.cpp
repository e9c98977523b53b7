// The worm's road builder on a 7 x 7 grid: the order of the way points, the road the
// least-cost search lays through them (worked out by hand from the tile weights
// 10 x + y, a step costing 1 plus the entered tile's weight), and its failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frame_fixture.h"
#include "heroes/road_grid.h"

namespace Pelorin::Match3::Views {
namespace {

using Points = std::vector<std::pair<int, int>>;

class RoadGridTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    auto object = engine::SceneObject::Create("Road");
    road = object->AddComponent<CreateRoad>();
    auto tiles = engine::SceneObject::Create("Tiles", object->GetTransform());
    tiles->SetActive(false);
    manager = tiles->AddComponent<TileManager>();
    manager->gridX = manager->gridY = 7;
    road->_tileManager = manager;
    road->Init();
  }

  static CreateRoad::Points Of(const Points& points) {
    auto list = CreateRoad::Points::New();
    for (const auto& [x, y] : points) list.Add(Datas::IntV2(x, y));
    return list;
  }
  static Points Flat(const CreateRoad::Tiles& tiles) {
    Points points;
    for (const auto& tile : tiles) points.push_back({tile->X(), tile->Y()});
    return points;
  }
  Points Build(const Points& selected) {
    road->SelectWayPoints(Of(selected));
    road->CreatePath();
    for (int i = 0; i < 30 && road->CurState == PathState::Start; ++i) Steps(1);
    Points result;
    for (const auto& point : road->GetResultPoints()) result.push_back({point.X, point.Y});
    return result;
  }

  engine::Ref<CreateRoad> road;
  engine::Ref<TileManager> manager;
};

TEST_F(RoadGridTest, InitBuildsTheGridOnceWithTheTilesIndexedAndActive) {
  ASSERT_EQ(manager->tiles.Count(), 49);
  EXPECT_TRUE(manager->Owner().ActiveSelf());
  auto tile = manager->GetTile(4, 2);
  EXPECT_EQ(tile->X(), 4);
  EXPECT_EQ(tile->Y(), 2);
  EXPECT_EQ(tile->index, engine::PackPathIndex(4, 2));
  EXPECT_EQ(tile->diagonalMode, engine::DiagonalMode::None);
  // (x - 7/2) * 0.6, (y - 7/2) * 0.6: halves in integer division.
  EXPECT_NEAR(tile->GetWorldPosition().x, 0.6f, 1e-5f);
  EXPECT_NEAR(tile->GetWorldPosition().y, -0.6f, 1e-5f);
  EXPECT_FALSE(manager->GetTile(7, 0));
}

struct OrderCase {
  const char* name;
  Points selected;
  Points wayPoints;
};

class RoadOrderTest : public RoadGridTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RoadOrderTest, OrdersTheWayPointsByItsRules) {
  road->SelectWayPoints(Of(GetParam().selected));
  EXPECT_EQ(Flat(road->_wayPoints), GetParam().wayPoints);
}

const OrderCase kOrders[] = {
    {"None", {}, {{0, 3}, {6, 3}}},
    {"StartEndAndRepeatsDropped", {{0, 3}, {2, 5}, {6, 3}, {2, 5}}, {{0, 3}, {2, 5}, {6, 3}}},
    // Upper half (row 3 and up): column ascending, row descending; lower: row ascending.
    {"Halves",
     {{2, 1}, {1, 4}, {1, 6}, {2, 0}, {0, 2}, {3, 3}},
     {{0, 3}, {1, 6}, {1, 4}, {3, 3}, {0, 2}, {2, 0}, {2, 1}, {6, 3}}},
    // One corner tile asked for: the whole fixed loop, before (5, 3), which goes last,
    // and (4, 3) goes first.
    {"CornerLoop",
     {{5, 3}, {6, 5}, {3, 4}, {4, 3}},
     {{0, 3}, {4, 3}, {3, 4}, {5, 5}, {5, 6}, {6, 6}, {6, 4}, {5, 4}, {5, 3}, {6, 3}}},
    {"LowerCornerSwap", {{6, 0}, {5, 1}, {5, 0}}, {{0, 3}, {5, 0}, {6, 0}, {5, 1}, {6, 3}}},
    {"OffTheGridIgnored", {{9, 2}, {-1, 0}, {1, 1}}, {{0, 3}, {1, 1}, {6, 3}}},
};

INSTANTIATE_TEST_SUITE_P(Road, RoadOrderTest, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoadGridTest, WithNoWayPointsTheRoadRunsStraightAlongTheMiddleRow) {
  EXPECT_EQ(Build({}), (Points{{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}));
  EXPECT_EQ(road->CurState, PathState::Success);
}

TEST_F(RoadGridTest, TheRoadClimbsInTheCheaperColumnAndStandsTwiceOnAJunction) {
  // To (3, 6): up column 0 first (its tiles cost least), then along row 6; from there
  // down column 3 to row 3 and along it. (3, 6) ends one segment and starts the next.
  EXPECT_EQ(Build({{3, 6}}), (Points{{0, 3},
                                     {0, 4},
                                     {0, 5},
                                     {0, 6},
                                     {1, 6},
                                     {2, 6},
                                     {3, 6},
                                     {3, 6},
                                     {3, 5},
                                     {3, 4},
                                     {3, 3},
                                     {4, 3},
                                     {5, 3},
                                     {6, 3}}));
}

TEST_F(RoadGridTest, AWayPointAnEarlierSegmentRanOverIsDroppedWithoutFailing) {
  // Lower points go row ascending: (0, 0) first, and its segment runs over (0, 2).
  EXPECT_EQ(Build({{0, 2}, {0, 0}}), (Points{{0, 3},
                                             {0, 2},
                                             {0, 1},
                                             {0, 0},
                                             {0, 0},
                                             {1, 0},
                                             {1, 1},
                                             {1, 2},
                                             {1, 3},
                                             {2, 3},
                                             {3, 3},
                                             {4, 3},
                                             {5, 3},
                                             {6, 3}}));
  EXPECT_EQ(Flat(road->_wayPoints), (Points{{0, 3}, {0, 0}, {6, 3}}));
}

TEST_F(RoadGridTest, ThreadedSearchesAnswerInALaterFrameUnthreadedOnesAtOnce) {
  road->SelectWayPoints(Of({{2, 5}}));
  road->CreatePath();
  EXPECT_EQ(road->CurState, PathState::Start);
  EXPECT_TRUE(road->GetResultPoints().IsEmpty()) << "no road before it is complete";
  manager->threading = false;
  road->SelectWayPoints(Of({{2, 5}}));
  road->CreatePath();
  EXPECT_EQ(road->CurState, PathState::Success);
}

TEST_F(RoadGridTest, AWalledInTileFailsTheRoadWithAnEmptyResult) {
  manager->threading = false;
  road->SelectWayPoints(Of({}));
  for (auto [x, y] : Points{{0, 2}, {0, 4}, {1, 3}}) manager->GetTile(x, y)->walkable = false;
  road->CreatePath();
  EXPECT_EQ(road->CurState, PathState::Failed);
  EXPECT_TRUE(road->GetResultPoints().IsEmpty());
  // The next road starts from a clean grid.
  EXPECT_EQ(Build({}).size(), 7u);
}

TEST_F(RoadGridTest, FindNearestMovesTheClosestTile) {
  auto from = CreateRoad::Tiles{manager->GetTile(6, 6), manager->GetTile(2, 2), manager->GetTile(3, 3)};
  auto to = CreateRoad::Tiles::New();
  road->FindNearest(from, to, manager->GetTile(2, 3));
  EXPECT_EQ(Flat(to), (Points{{2, 2}}));
  EXPECT_EQ(from.Count(), 2);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
