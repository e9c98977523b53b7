// The worm's road: a grid of tiles that mirrors the battle board and a builder that
// lays one continuous road of side steps across it, from tile (0, 3) on the left edge
// through a set of way points to tile (6, 3) on the right edge, never entering a tile
// twice. The builder fixes the way points' order and the tiles' weights; the grid's
// least-cost search only answers one segment at a time. Nothing here draws a random
// number, so both clients build the same road from the same board.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "board/grid_records.h"
#include "engine/ai/path_grid.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/render/color.h"
#include "engine/render/world_text.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Views {

/// The road builder's progress.
enum class PathState : std::int32_t { None = 0, Start = 1, Success = 2, Failed = 3, End = 4 };

/// One grid position; the search reads it as a path node.
class Tile : public engine::Component {
 public:
  bool touchingPathFlag = false;  ///< not used by the game
  /// The tile's labels, for whoever edits a grid; the game leaves them as the layout has them.
  ZIN_SERIALIZED engine::Ref<engine::WorldText> Text;
  ZIN_SERIALIZED engine::Ref<engine::WorldText> PointText;
  /// Raised with the tile and the mouse button (0 primary, 1 secondary) when it is clicked.
  ZIN_HIDDEN engine::Event<void(engine::Ref<Tile>, std::int32_t)> onTileSelected;
  ZIN_HIDDEN engine::Event<void(engine::Ref<Tile>)> onTileHover;
  /// Extra cost of entering the tile.
  float weighting = 0.0f;
  bool walkable = true;
  /// Re-arms the click event 0.2 s after it fired.
  bool canSend = true;
  float lastTime = 0.0f;  ///< seconds of game time
  engine::PathIndex index = 0;
  ZIN_HIDDEN engine::DiagonalMode diagonalMode = engine::DiagonalMode::UseGrid;

  bool GetIsWalkable() const { return walkable; }
  void SetIsWalkable(bool value) { walkable = value; }
  float GetWeighting() const { return weighting; }
  void SetWeighting(float value) { weighting = value; }
  glm::vec3 GetWorldPosition();
  std::int32_t X() const { return engine::PathIndexX(index); }
  std::int32_t Y() const { return engine::PathIndexY(index); }

  /// Editing aids: flips walkability and shows it on the tile's sprite.
  void toggleWalkable();
  /// Red when unwalkable, else white blended towards yellow by the weighting (0 to 1).
  void UpdateTileColor();
  /// True when `path` (indices) runs over this tile.
  ZIN_HIDDEN bool isTouchingPath(const std::vector<engine::PathIndex>& path) const;
  void SetIndexDisplay();
  void SetPointIndexText(std::int32_t pointIndex);
  /// Re-arms `canSend` once 0.2 s have passed since it was last armed.
  void Update() override;
  /// A press on the tile with button 0 or 1 disarms it and raises `onTileSelected`.
  void Press(std::int32_t mouseButton);
  void Hover();
};

/// The tile grid over the board and the search that runs on it.
class TileManager : public engine::Component {
 public:
  using Tiles = engine::List<engine::Ref<Tile>>;

  ZIN_SERIALIZED std::int32_t gridX = 16;  ///< columns
  ZIN_SERIALIZED std::int32_t gridY = 16;  ///< rows
  /// The tile layout: an object with a `Tile` component (a bare tile without one).
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> tileTemplate;
  /// The search's settings, which the layout may change. Threaded searches answer in
  /// the frame after the request, unthreaded ones inside it.
  ZIN_SERIALIZED bool threading = true;
  ZIN_SERIALIZED float weightingInfluence = 1.0f;
  ZIN_SERIALIZED std::int32_t maxPathLength = -1;
  /// Column-major: the tile (x, y) is entry x * gridY + y; empty before Init.
  Tiles tiles = Tiles::New();
  /// The answer of the last search, kept for inspection; the road reads its own copy.
  ZIN_HIDDEN engine::PathResult currentPath;

  /// Creates the tiles 0.6 units apart around the manager and builds the search grid.
  void Init();
  bool IsBuilt() const { return tiles.Count() == gridX * gridY && gridX > 0 && gridY > 0; }
  /// The tile at (x, y); none off the grid.
  engine::Ref<Tile> GetTile(std::int32_t x, std::int32_t y) const;
  /// One least-cost search between two tiles with the tiles' present walkability and weights.
  ZIN_HIDDEN void RequestPath(engine::PathIndex start, engine::PathIndex target,
                              std::function<void(const engine::PathResult&)> done);
  void onTileSelected(engine::Ref<Tile> tile, std::int32_t mouseButton);
  void onTileHover(engine::Ref<Tile> tile);

 private:
  void CopyTilesToGrid();
  engine::Routine DeliverNextFrame(engine::PathResult result,
                                   std::function<void(const engine::PathResult&)> done);
  engine::Ref<engine::PathGrid> _grid;
};

/// Lays the road through the way points; the caller polls `CurState`.
class CreateRoad : public engine::Component {
 public:
  using Tiles = engine::List<engine::Ref<Tile>>;
  using Points = engine::List<Datas::IntV2>;

  /// Column ascending; in one column, row descending. Never answers "equal".
  struct ZIN_HIDDEN UpperComparer {
    int operator()(const engine::Ref<Tile>& a, const engine::Ref<Tile>& b) const;
  };
  /// Column ascending; in one column, row ascending. Never answers "equal".
  struct ZIN_HIDDEN LowerComparer {
    int operator()(const engine::Ref<Tile>& a, const engine::Ref<Tile>& b) const;
  };

  ZIN_SERIALIZED engine::Ref<TileManager> _tileManager;
  /// The way points of the current road, in visiting order.
  Tiles _wayPoints = Tiles::New();
  /// Tiles the road has taken: every path tile but each segment's last.
  Tiles _pathPoints = Tiles::New();
  /// The road, tile by tile.
  Tiles _resultPoints = Tiles::New();
  PathState CurState = PathState::None;

  /// Finds the tile manager under this object when the layout left it unset.
  void Awake() override;
  /// Builds the grid once, before the first road.
  void Init();
  /// Resets the grid's weights and walkability and orders the way points.
  void SelectWayPoints(Points selectedPoints);
  /// Starts the road; it is complete when `CurState` is `Success` or `Failed`.
  void CreatePath();
  /// Requests the search for the segment from way point `wayPointIndex` to the next.
  void GeneratePath(std::int32_t wayPointIndex);
  /// The road's tiles in order while `CurState` is `Success`; empty otherwise.
  Points GetResultPoints();
  /// Moves the tile of `oldOnes` nearest to `original` (within 1000 units) to `newOnes`.
  void FindNearest(Tiles oldOnes, Tiles newOnes, engine::Ref<Tile> original);
  /// Kept for the layout tools; the road shows no colours.
  void ChangeTileColor(engine::Ref<Tile> tile, engine::Color color);
  template <class T>
  ZIN_HIDDEN static engine::List<T> Swap(engine::List<T> list, std::int32_t index1, std::int32_t index2) {
    std::swap(list[index1], list[index2]);
    return list;
  }

  /// The road enters at (0, kRoadRow) and leaves at (kEndColumn, kRoadRow).
  static constexpr std::int32_t kRoadRow = 3;
  static constexpr std::int32_t kEndColumn = 6;

 private:
  engine::Ref<Tile> TileAt(const Datas::IntV2& at) const;
  void OnSegment(std::int32_t wayPointIndex, const engine::PathResult& result);
  void OrderUpperPoints(Tiles upper) const;
  void OrderLowerPoints(Tiles lower) const;
};

}  // namespace Pelorin::Match3::Views
