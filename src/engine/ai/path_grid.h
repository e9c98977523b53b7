// A grid of path nodes and the least-cost search over it. A step costs its length (1,
// or the square root of 2 diagonally) plus the entered node's weighting times the
// grid's weighting influence. Among paths of equal cost the answer is fixed: the
// search orders its frontier by (cost estimate, cost so far, node index) and visits
// neighbours in one order, so every machine finds the same path every time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// A node's index: x (the column) in the low 16 bits, y (the row) in the high 16 bits.
using PathIndex = std::uint32_t;
constexpr PathIndex PackPathIndex(int x, int y) noexcept {
  return (static_cast<std::uint32_t>(y) << 16) | (static_cast<std::uint32_t>(x) & 0xFFFFu);
}
constexpr int PathIndexX(PathIndex i) noexcept { return static_cast<int>(i & 0xFFFFu); }
constexpr int PathIndexY(PathIndex i) noexcept { return static_cast<int>(i >> 16); }

enum class DiagonalMode { None, Diagonal, DiagonalNoCornerCutting, UseGrid };

enum class PathStatus { InvalidIndex, SameStartAndEnd, GridNotReady, NotFound, Found };

struct PathNode {
  bool walkable = true;
  float weighting = 0.0f;
  /// How to leave this node; `UseGrid` takes the request's setting.
  DiagonalMode diagonal = DiagonalMode::UseGrid;
};

struct PathResult {
  PathStatus status = PathStatus::NotFound;
  /// From the start to the target, both included; empty unless found.
  std::vector<PathIndex> path;
  /// The path's cost.
  double cost = 0.0;
};

class PathGrid : public Object {
 public:
  using Callback = std::function<void(const PathResult&)>;

  /// Makes a width x height grid of default nodes; the grid answers requests from then on.
  void Build(int width, int height);
  bool IsReady() const noexcept { return _width > 0 && _height > 0; }
  int Width() const noexcept { return _width; }
  int Height() const noexcept { return _height; }
  bool Contains(PathIndex index) const noexcept;

  /// Throws IndexOutOfRangeError outside the grid.
  PathNode& Node(int x, int y);
  const PathNode& Node(int x, int y) const;
  PathNode& Node(PathIndex index) { return Node(PathIndexX(index), PathIndexY(index)); }

  /// The grid's own diagonal setting, used by requests that ask for `UseGrid`.
  DiagonalMode diagonalMode = DiagonalMode::None;
  float weightingInfluence = 1.0f;
  /// Most nodes a path may hold, start and target included; -1 for no limit.
  int maxPathLength = -1;
  /// Off: the callback runs inside the request. On: on the main thread in a later step.
  bool threading = true;

  /// Searches from `start` to `target` and reports to `done` (see `threading`).
  /// The start node may be unwalkable; no other node of the path is.
  void RequestPath(PathIndex start, PathIndex target, DiagonalMode mode, Callback done);
  /// The same search, answered at once.
  PathResult FindPath(PathIndex start, PathIndex target, DiagonalMode mode = DiagonalMode::UseGrid) const;

  /// Delivers the answers of threaded requests made before this step, in request order.
  /// The frame loop runs it (installed with the first threaded request).
  static void Step();
  static int PendingCount() noexcept;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<PathNode> _nodes;
};

}  // namespace engine
