/*
 * Checks grid path search for its cost, its choice among equal paths, its statuses and its
 * diagonal rules. A grid has to be built before it can be searched, and cells are addressed by one
 * packed index. On random grids a slower, independent search supplies the cost to compare with.
 * Searches run either directly or as requests whose callbacks fire in a later step.
 */
#include "engine/ai/path_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace engine {
namespace {

std::vector<std::pair<int, int>> Cells(const PathResult& r) {
  std::vector<std::pair<int, int>> out;
  for (auto i : r.path) out.emplace_back(PathIndexX(i), PathIndexY(i));
  return out;
}

/// Plain Bellman-Ford over the same cost rule, as an independent check of optimality.
double ReferenceCost(const PathGrid& g, int sx, int sy, int tx, int ty, bool diagonal) {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> d(static_cast<std::size_t>(g.Width() * g.Height()), inf);
  d[sy * g.Width() + sx] = 0;
  // Sweeps the whole grid until a pass improves nothing. The 1e-9 margin below keeps rounding
  // differences from counting as improvements. Cells that cannot be reached stay infinite.
  for (bool changed = true; changed;) {
    changed = false;
    for (int y = 0; y < g.Height(); ++y)
      for (int x = 0; x < g.Width(); ++x) {
        if (d[y * g.Width() + x] == inf) continue;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0)) continue;
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= g.Width() || ny >= g.Height() || !g.Node(nx, ny).walkable) continue;
            // A step pays for the cell it enters, never for the one it leaves, so the start's
            // weight is free. A diagonal step into weight 3 at influence 0.5 costs 1.414 + 1.5 =
            // 2.914.
            const double step =
                (dx && dy ? std::sqrt(2.0) : 1.0) + g.Node(nx, ny).weighting * g.weightingInfluence;
            auto& to = d[ny * g.Width() + nx];
            if (d[y * g.Width() + x] + step < to - 1e-9) to = d[y * g.Width() + x] + step, changed = true;
          }
      }
  }
  return d[ty * g.Width() + tx];
}

TEST(PathGridTest, IndexPacksColumnLowAndRowHigh) {
  // The row is shifted up 16 bits: 2 * 65536 + 3. Column 65535 fills the low half completely and
  // must not spill into the row.
  EXPECT_EQ(PackPathIndex(3, 2), 0x00020003u);
  EXPECT_EQ(PathIndexX(PackPathIndex(65535, 7)), 65535);
  EXPECT_EQ(PathIndexY(PackPathIndex(65535, 7)), 7);
}

TEST(PathGridTest, EqualCostPathsAlwaysResolveTheSameWay) {
  auto g = MakeRef<PathGrid>();
  g->Build(4, 4);
  const auto first = g->FindPath(PackPathIndex(0, 0), PackPathIndex(3, 3), DiagonalMode::None);
  ASSERT_EQ(first.status, PathStatus::Found);
  // Three columns and three rows without diagonals make six steps of cost 1.
  EXPECT_DOUBLE_EQ(first.cost, 6.0);
  // Pinned: both clients must build the same road, so the tie rule may never drift.
  EXPECT_EQ(Cells(first),
            (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}}));
  for (int i = 0; i < 20; ++i) {
    // Searches with other ends and another mode run in between, so anything a search leaves behind
    // in the nodes would show up as a changed path.
    g->FindPath(PackPathIndex(i % 4, 0), PackPathIndex(3 - i % 4, 3), DiagonalMode::Diagonal);
    EXPECT_EQ(Cells(g->FindPath(PackPathIndex(0, 0), PackPathIndex(3, 3), DiagonalMode::None)), Cells(first));
  }
}

TEST(PathGridTest, FindsTheLeastCostAgainstAReferenceOnRandomGrids) {
  // The fixed seed gives the same grids on every run, so a failing round can be repeated.
  std::mt19937 rng(1234);
  for (int round = 0; round < 60; ++round) {
    auto g = MakeRef<PathGrid>();
    g->Build(7, 6);
    g->weightingInfluence = round % 3 == 0 ? 0.5f : 1.0f;
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 7; ++x) {
        // About one cell in four is blocked, and weights run from 0 to 4.
        g->Node(x, y).walkable = rng() % 4 != 0;
        g->Node(x, y).weighting = static_cast<float>(rng() % 5);
      }
    // Both ends are opened again, so a missing path is due to the cells between them.
    g->Node(0, 0).walkable = g->Node(6, 5).walkable = true;
    const bool diagonal = round % 2 == 1;
    const auto r = g->FindPath(PackPathIndex(0, 0), PackPathIndex(6, 5),
                               diagonal ? DiagonalMode::Diagonal : DiagonalMode::None);
    const double best = ReferenceCost(*g, 0, 0, 6, 5, diagonal);
    SCOPED_TRACE(round);
    // An infinite reference cost means that the target is cut off, and the search has to agree.
    // There is no path to inspect then.
    if (std::isinf(best)) {
      EXPECT_EQ(r.status, PathStatus::NotFound);
      continue;
    }
    ASSERT_EQ(r.status, PathStatus::Found);
    // Costs are compared, not cells, as several paths can share the least cost.
    EXPECT_NEAR(r.cost, best, 1e-6);
    EXPECT_EQ(r.path.front(), PackPathIndex(0, 0));
    EXPECT_EQ(r.path.back(), PackPathIndex(6, 5));
    for (std::size_t i = 1; i < r.path.size(); ++i) {
      EXPECT_TRUE(g->Node(r.path[i]).walkable);
      const int dx = std::abs(PathIndexX(r.path[i]) - PathIndexX(r.path[i - 1]));
      const int dy = std::abs(PathIndexY(r.path[i]) - PathIndexY(r.path[i - 1]));
      // Neighbours in the path differ by one cell: (1,1) passes in diagonal rounds, while the
      // others need a sum of exactly 1.
      EXPECT_TRUE(std::max(dx, dy) == 1 && (diagonal || dx + dy == 1));
    }
  }
}

TEST(PathGridTest, StatusesWallsAndTheUnwalkableStart) {
  auto g = MakeRef<PathGrid>();
  EXPECT_EQ(g->FindPath(0, 1).status, PathStatus::GridNotReady);
  g->Build(3, 3);
  // Column 3 is the first one outside a grid three cells wide.
  EXPECT_EQ(g->FindPath(PackPathIndex(0, 0), PackPathIndex(3, 0)).status, PathStatus::InvalidIndex);
  EXPECT_EQ(g->FindPath(PackPathIndex(1, 1), PackPathIndex(1, 1)).status, PathStatus::SameStartAndEnd);

  g->Node(0, 0).walkable = false;  // the start itself may be unwalkable
  EXPECT_EQ(g->FindPath(PackPathIndex(0, 0), PackPathIndex(2, 0)).status, PathStatus::Found);
  for (int y = 0; y < 3; ++y) g->Node(1, y).walkable = false;
  EXPECT_EQ(g->FindPath(PackPathIndex(0, 0), PackPathIndex(2, 0)).status, PathStatus::NotFound);
  // The wall now has a gap at the bottom, but the target itself is blocked. Unlike the start, a
  // target must be walkable.
  g->Node(1, 2).walkable = true;
  g->Node(2, 0).walkable = false;
  EXPECT_EQ(g->FindPath(PackPathIndex(0, 2), PackPathIndex(2, 0)).status, PathStatus::NotFound);
}

TEST(PathGridTest, DiagonalSettingsPerNodeAndCornerCutting) {
  auto g = MakeRef<PathGrid>();
  g->Build(2, 2);
  // The blocked cell touches the diagonal from (0,0) to (1,1). Plain diagonal mode passes it in
  // two cells; without corner cutting the path goes round through (0,1) and has three.
  g->Node(1, 0).walkable = false;
  const auto from = PackPathIndex(0, 0), to = PackPathIndex(1, 1);
  EXPECT_EQ(g->FindPath(from, to, DiagonalMode::Diagonal).path.size(), 2u);
  EXPECT_EQ(g->FindPath(from, to, DiagonalMode::DiagonalNoCornerCutting).path.size(), 3u);
  g->Node(0, 0).diagonal = DiagonalMode::None;  // the node's own setting wins over the request
  EXPECT_EQ(g->FindPath(from, to, DiagonalMode::Diagonal).path.size(), 3u);
  // When both the node and the request say UseGrid, the grid's own mode decides.
  g->Node(0, 0).diagonal = DiagonalMode::UseGrid;
  g->diagonalMode = DiagonalMode::Diagonal;
  EXPECT_EQ(g->FindPath(from, to, DiagonalMode::UseGrid).path.size(), 2u);
  // Without diagonals the shortest path has three cells, which is over this limit, so the search
  // reports no path instead of a shortened one.
  g->maxPathLength = 2;
  g->diagonalMode = DiagonalMode::None;
  EXPECT_EQ(g->FindPath(from, to).status, PathStatus::NotFound);
}

TEST(PathGridTest, ThreadedAnswersComeOnALaterStepInRequestOrder) {
  auto g = MakeRef<PathGrid>();
  g->Build(5, 5);
  std::vector<int> order;
  g->RequestPath(PackPathIndex(0, 0), PackPathIndex(4, 4), DiagonalMode::None,
                 [&](const PathResult& r) { order.push_back(static_cast<int>(r.path.size())); });
  // The bad index is not reported at once. Its answer waits for its turn behind the first request.
  g->RequestPath(PackPathIndex(0, 0), PackPathIndex(9, 9), DiagonalMode::None, [&](const PathResult& r) {
    order.push_back(r.status == PathStatus::InvalidIndex ? -1 : 0);
  });
  EXPECT_TRUE(order.empty());
  // Waiting requests are counted for the class, not per grid, so a request left over from
  // elsewhere would change this number.
  EXPECT_EQ(PathGrid::PendingCount(), 2);
  PathGrid::Step();
  // Eight straight steps plus the start cell give 9; the -1 marks the invalid request.
  EXPECT_EQ(order, (std::vector<int>{9, -1}));

  // With threading off the callback runs inside RequestPath, so its result is there without a
  // Step.
  g->threading = false;
  g->RequestPath(PackPathIndex(0, 0), PackPathIndex(1, 0), DiagonalMode::None,
                 [&](const PathResult& r) { order.push_back(static_cast<int>(r.path.size())); });
  EXPECT_EQ(order.back(), 2);
}

}  // namespace
}  // namespace engine
