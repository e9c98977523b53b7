/*
 * Finds cheapest paths over a grid of weighted cells with an A* search. FindPath does the whole
 * search on the spot; RequestPath calls it and either answers at once or queues the answer for
 * Step, which runs before a later step. One queue serves all grids. Costs, neighbour order and
 * ties are fixed, so equal input gives an equal path.
 */
#include "engine/ai/path_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

#include "engine/app/application.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct Pending {
  Ref<PathGrid> grid;  // keeps the grid alive until its answer is delivered
  PathGrid::Callback done;
  PathResult result;
};

// Created on first use, so it exists whenever the first request arrives.
std::vector<Pending>& Queue() {
  static std::vector<Pending> queue;
  return queue;
}

constexpr double kDiagonal = 1.4142135623730951;  // sqrt(2), written out: the same bits everywhere

// Side neighbours first, then diagonals; this fixed order is part of the tie-breaking.
constexpr int kMoves[8][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

/// Octile distance: never more than the cheapest real path, with or without diagonals.
double Estimate(int x0, int y0, int x1, int y1) {
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int lo = std::min(dx, dy), hi = std::max(dx, dy);
  // For 5 across and 2 down this is 3 straight steps plus 2 diagonal ones, about 5.83.
  return (hi - lo) + lo * kDiagonal;
}

}  // namespace

void PathGrid::Build(int width, int height) {
  if (width < 0 || height < 0 || width > 0xFFFF || height > 0xFFFF)
    throw ArgumentError("PathGrid::Build: bad size");
  _width = width;
  _height = height;
  // Widened before multiplying, since the largest sides give a product beyond an int. All cells
  // are reset, so earlier walls and weightings are lost.
  _nodes.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), PathNode{});
}

bool PathGrid::Contains(PathIndex index) const noexcept {
  return PathIndexX(index) < _width && PathIndexY(index) < _height;
}

PathNode& PathGrid::Node(int x, int y) {
  if (x < 0 || x >= _width) ThrowIndexOutOfRange(x, _width);
  if (y < 0 || y >= _height) ThrowIndexOutOfRange(y, _height);
  // Cells are stored row by row; FindPath uses the same formula for its own arrays.
  return _nodes[static_cast<std::size_t>(y) * _width + x];
}

const PathNode& PathGrid::Node(int x, int y) const { return const_cast<PathGrid*>(this)->Node(x, y); }

PathResult PathGrid::FindPath(PathIndex start, PathIndex target, DiagonalMode mode) const {
  PathResult r;
  if (!IsReady()) return r.status = PathStatus::GridNotReady, r;
  if (!Contains(start) || !Contains(target)) return r.status = PathStatus::InvalidIndex, r;
  // Tested before walkability, so equal ends report this status even on a blocked cell. Further
  // down only the target must be walkable; the start is not checked.
  if (start == target) return r.status = PathStatus::SameStartAndEnd, r;
  r.status = PathStatus::NotFound;
  const int tx = PathIndexX(target), ty = PathIndexY(target);
  if (!Node(tx, ty).walkable) return r;
  if (mode == DiagonalMode::UseGrid) mode = diagonalMode;
  // A mode left open by the caller falls to the grid's setting, and if that is open too, to no
  // diagonals.
  if (mode == DiagonalMode::UseGrid) mode = DiagonalMode::None;

  const std::size_t count = _nodes.size();
  const auto cell = [&](int x, int y) { return static_cast<std::size_t>(y) * _width + x; };
  std::vector<double> best(count, std::numeric_limits<double>::infinity());
  // The value count, one past the last cell, means "no predecessor" and later ends the walk back
  // from the goal.
  std::vector<std::size_t> from(count, count);
  std::vector<int> depth(count, 0);
  std::vector<bool> closed(count, false);
  // (estimated total, estimate left, node): no two entries compare equal, so the order is fixed.
  std::set<std::tuple<double, double, std::size_t>> open;

  const int sx = PathIndexX(start), sy = PathIndexY(start);
  best[cell(sx, sy)] = 0;
  depth[cell(sx, sy)] = 1;
  open.emplace(Estimate(sx, sy, tx, ty), Estimate(sx, sy, tx, ty), cell(sx, sy));
  const std::size_t goal = cell(tx, ty);
  while (!open.empty()) {
    const auto [f, h, at] = *open.begin();
    open.erase(open.begin());
    // A cell reached again more cheaply is added a second time, not updated in place, so its older
    // entry turns up here and is skipped.
    if (closed[at]) continue;
    closed[at] = true;
    // Stopping when the goal is taken out, not when it is first seen, lets a cheaper route found
    // meanwhile replace the first.
    if (at == goal) break;
    const int x = static_cast<int>(at % _width), y = static_cast<int>(at / _width);
    // The limit counts cells including the start: 3 allows two steps. A negative limit means none.
    if (maxPathLength >= 0 && depth[at] >= maxPathLength) continue;
    // The cell being left decides on diagonals, its own setting overriding the one for the search.
    DiagonalMode leave = _nodes[at].diagonal == DiagonalMode::UseGrid ? mode : _nodes[at].diagonal;
    const int moves = leave == DiagonalMode::None ? 4 : 8;
    for (int m = 0; m < moves; ++m) {
      const int nx = x + kMoves[m][0], ny = y + kMoves[m][1];
      if (nx < 0 || ny < 0 || nx >= _width || ny >= _height) continue;
      const std::size_t next = cell(nx, ny);
      if (closed[next] || !_nodes[next].walkable) continue;
      const bool diagonal = m >= 4;
      // Going from (2, 2) to (3, 3) needs both (3, 2) and (2, 3) walkable. Both lie in the grid
      // because nx and ny were checked above.
      if (diagonal && leave == DiagonalMode::DiagonalNoCornerCutting &&
          (!_nodes[cell(nx, y)].walkable || !_nodes[cell(x, ny)].walkable))
        continue;
      // A negative weighting counts as none: a step never costs less than its length.
      const double extra = std::max(0.0, static_cast<double>(_nodes[next].weighting) * weightingInfluence);
      // A side step into a cell of weighting 4 with influence 0.5 adds 1 + 2 = 3.
      const double g = best[at] + (diagonal ? kDiagonal : 1.0) + extra;
      // On equal cost the earlier route stays, which keeps the result repeatable.
      if (!(g < best[next])) continue;
      best[next] = g;
      from[next] = at;
      depth[next] = depth[at] + 1;
      const double left = Estimate(nx, ny, tx, ty);
      open.emplace(g + left, left, next);
    }
  }
  if (!closed[goal]) return r;
  for (std::size_t at = goal; at != count; at = from[at])
    r.path.push_back(PackPathIndex(static_cast<int>(at % _width), static_cast<int>(at / _width)));
  std::reverse(r.path.begin(), r.path.end());
  r.cost = best[goal];
  r.status = PathStatus::Found;
  return r;
}

void PathGrid::RequestPath(PathIndex start, PathIndex target, DiagonalMode mode, Callback done) {
  // The search runs here in either case; the threading flag only decides when the answer is
  // delivered.
  PathResult result = FindPath(start, target, mode);
  if (!done) return;
  if (!threading) return done(result);
  static const bool installed = [] {  // answers come in the step after the request
    Application::AddSystem(Phase::BeforeStep, "path search answers", [] { PathGrid::Step(); });
    return true;
  }();
  (void)installed;
  Queue().push_back({Ref<PathGrid>(this), std::move(done), std::move(result)});
}

void PathGrid::Step() {
  // Taking the queue out first means a callback may request another path; that answer waits for
  // the next Step and does not disturb this loop.
  auto due = std::move(Queue());
  Queue().clear();
  for (auto& p : due) {
    // Caught one by one, so a callback that throws does not cost the others their answers.
    try {
      p.done(p.result);
    } catch (const std::exception& e) {
      LogException("path search answer", e);
    }
  }
}

int PathGrid::PendingCount() noexcept { return static_cast<int>(Queue().size()); }

}  // namespace engine
