/*
 * Builds a grid of tiles and lays one road over it, from a start tile through chosen way points to
 * an end tile. CreateRoad puts the way points in order and asks TileManager for one path between
 * each pair of neighbours, and each answer sets off the next request. The segments share the
 * tiles' walkable flags: a tile the road has used is closed, which keeps later segments off it.
 * The calls belong in this order: Init, SelectWayPoints, CreatePath, then GetResultPoints once
 * CurState is Success.
 */
#include "heroes/road_grid.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

#include "core/pl_debug.h"
#include "engine/core/sort.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

namespace {
/// World units between neighbouring tiles.
constexpr float kTilePitch = 0.6f;
/// Seconds before a clicked tile may raise its click again.
constexpr float kTileRearm = 0.2f;
/// Only tiles nearer than this count as "nearest".
constexpr float kNearestLimit = 1000.0f;
/// A tile's cost: a lower column, and in one column a lower row, is cheaper to enter.
float RoadWeight(int x, int y) { return static_cast<float>(10 * x + y); }
}  // namespace

// ---- Tile

glm::vec3 Tile::GetWorldPosition() { return Owner().GetTransform()->Position(); }

void Tile::toggleWalkable() {
  PATCHABLE(toggleWalkable);
  walkable = !walkable;
  UpdateTileColor();
}

// Blocked tiles turn red, open ones shade from white to yellow by weight. The weight is clamped,
// so from 1 upwards the tile is fully yellow. Code that sets walkable or weighting directly has to
// call this itself to change the picture.
void Tile::UpdateTileColor() {
  PATCHABLE(UpdateTileColor);
  auto sprite = Owner().GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  const auto yellow = engine::Color{1.0f, 1.0f, 0.0f, 1.0f};
  sprite->SetColor(
      walkable ? engine::Color::Lerp(engine::Color::White(), yellow, std::clamp(weighting, 0.0f, 1.0f))
               : engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
}

bool Tile::isTouchingPath(const std::vector<engine::PathIndex>& path) const {
  return std::find(path.begin(), path.end(), index) != path.end();
}

void Tile::SetIndexDisplay() { PATCHABLE(SetIndexDisplay); }

void Tile::SetPointIndexText(std::int32_t pointIndex) { PATCHABLE(SetPointIndexText, pointIndex); }

void Tile::Update() {
  const auto now = static_cast<float>(engine::Time::TimeSinceStart());
  // The beat runs on its own and is not restarted by a press: after a press 0.15 s into a beat,
  // the tile is ready again about 0.05 s later.
  if (now - lastTime <= kTileRearm) return;
  canSend = true;
  lastTime = now;
}

void Tile::Press(std::int32_t mouseButton) {
  PATCHABLE(Press, mouseButton);
  if (!canSend || (mouseButton != 0 && mouseButton != 1)) return;
  // Disarmed before the event is raised, so a handler that presses the same tile again has no
  // effect.
  canSend = false;
  onTileSelected(engine::Ref<Tile>(this), mouseButton);
}

void Tile::Hover() {
  PATCHABLE(Hover);
  onTileHover(engine::Ref<Tile>(this));
}

// ---- TileManager

void TileManager::Init() {
  PATCHABLE(Init);
  tiles.Clear();
  auto root = Owner().GetTransform();
  for (int x = 0; x < gridX; ++x) {
    for (int y = 0; y < gridY; ++y) {
      auto object =
          tileTemplate ? engine::SceneObject::Instantiate(tileTemplate) : engine::SceneObject::Create("Tile");
      // The integer halves centre the grid on the origin: with a gridX of 7, column 0 lies at
      // -1.8, column 3 at 0 and column 6 at 1.8.
      object->GetTransform()->SetPosition(glm::vec3(static_cast<float>(x - gridX / 2) * kTilePitch,
                                                    static_cast<float>(y - gridY / 2) * kTilePitch, 0.0f));
      auto tile = object->GetComponent<Tile>();
      if (!tile) tile = object->AddComponent<Tile>();
      tile->index = engine::PackPathIndex(x, y);
      object->GetTransform()->SetParent(root, true);
      // Tiles are stored column by column; GetTile computes its index from this order, so the two
      // loops must not trade places.
      tiles.Add(tile);
    }
  }
  _grid = engine::MakeRef<engine::PathGrid>();
  _grid->Build(gridX, gridY);
}

engine::Ref<Tile> TileManager::GetTile(std::int32_t x, std::int32_t y) const {
  // The range check has to come before the index: with a gridY of 7, (1, -1) would otherwise give
  // 6, which is the tile (0, 6).
  if (x < 0 || y < 0 || x >= gridX || y >= gridY || !IsBuilt()) return nullptr;
  return tiles[x * gridY + y];
}

// Runs before each search, so changes made to the tiles between two segments take effect. The grid
// must exist by then.
void TileManager::CopyTilesToGrid() {
  _grid->weightingInfluence = weightingInfluence;
  _grid->maxPathLength = maxPathLength;
  for (const auto& tile : tiles) {
    auto& node = _grid->Node(tile->index);
    node.walkable = tile->walkable;
    node.weighting = tile->weighting;
    node.diagonal = tile->diagonalMode;
  }
}

void TileManager::RequestPath(engine::PathIndex start, engine::PathIndex target,
                              std::function<void(const engine::PathResult&)> done) {
  if (!_grid) {
    engine::PathResult notReady;
    notReady.status = engine::PathStatus::GridNotReady;
    return done(notReady);
  }
  // The tiles change only between requests, so the search sees one fixed grid.
  CopyTilesToGrid();
  // The search itself runs here in either mode; threading only delays the answer. Without it, done
  // is called before RequestPath returns.
  auto result = _grid->FindPath(start, target, engine::DiagonalMode::None);
  currentPath = result;
  if (!threading) return done(result);
  // A threaded search answers on the main thread in a later frame; the answer belongs
  // to this grid and goes with it.
  engine::StartRoutine(*this, DeliverNextFrame(std::move(result), std::move(done)));
}

engine::Routine TileManager::DeliverNextFrame(engine::PathResult result,
                                              std::function<void(const engine::PathResult&)> done) {
  co_await engine::NextFrame();
  done(result);
}

void TileManager::onTileSelected(engine::Ref<Tile> tile, std::int32_t mouseButton) {
  PATCHABLE(onTileSelected, tile, mouseButton);
}

void TileManager::onTileHover(engine::Ref<Tile> tile) { PATCHABLE(onTileHover, tile); }

// ---- CreateRoad: ordering the way points

int CreateRoad::UpperComparer::operator()(const engine::Ref<Tile>& a, const engine::Ref<Tile>& b) const {
  // Left to right, and from the top down within a column: (2, 6), (2, 5), (3, 4).
  return a->X() > b->X() || (a->X() == b->X() && a->Y() < b->Y()) ? 1 : -1;
}

// Left to right, and from the bottom up within a column: (2, 0), (2, 1), (3, 0).
int CreateRoad::LowerComparer::operator()(const engine::Ref<Tile>& a, const engine::Ref<Tile>& b) const {
  return a->X() > b->X() || (a->X() == b->X() && a->Y() > b->Y()) ? 1 : -1;
}

void CreateRoad::Awake() {
  PATCHABLE(Awake);
  if (!_tileManager) _tileManager = Owner().GetComponentInChildren<TileManager>(true);
}

void CreateRoad::Init() {
  PATCHABLE(Init);
  // A layout may add this component before the grid below it exists: look again.
  if (!_tileManager) _tileManager = Owner().GetComponentInChildren<TileManager>(true);
  if (!_tileManager) return Pelorin::Tools::PLDebug::LogWarning("The road has no tile grid");
  _tileManager->Init();
  _tileManager->Owner().SetActive(true);
  for (const auto& tile : _tileManager->tiles) tile->diagonalMode = engine::DiagonalMode::None;
}

engine::Ref<Tile> CreateRoad::TileAt(const Datas::IntV2& at) const {
  return _tileManager ? _tileManager->GetTile(at.X, at.Y) : nullptr;
}

// Reorders the caller's list. For example (2, 5), (4, 3), (5, 3), (6, 5) becomes (4, 3), (2, 5),
// the five loop tiles, (5, 3).
void CreateRoad::OrderUpperPoints(Tiles upper) const {
  engine::Sort(upper.Items(), UpperComparer{});
  // The top-right corner is always walked as one fixed loop, whichever of it was asked for.
  static constexpr std::array<std::array<int, 2>, 6> kCorner{
      {{6, 4}, {6, 5}, {6, 6}, {5, 4}, {5, 5}, {5, 6}}};
  // (6, 5) is left out as a way point even when it was asked for; the direct way from (6, 6) to
  // (6, 4) runs over it.
  static constexpr std::array<std::array<int, 2>, 5> kLoop{{{5, 5}, {5, 6}, {6, 6}, {6, 4}, {5, 4}}};
  const bool touchesCorner = std::any_of(
      kCorner.begin(), kCorner.end(), [&](const auto& at) { return upper.Contains(TileAt({at[0], at[1]})); });
  if (touchesCorner) {
    for (const auto& at : kCorner) upper.Remove(TileAt({at[0], at[1]}));
    for (const auto& at : kLoop)
      if (auto tile = TileAt({at[0], at[1]})) upper.Add(tile);
  }
  // Moved only after the loop has been appended, so that (5, 3) still comes behind it.
  if (auto last = TileAt({5, 3}); last && upper.Remove(last)) upper.Add(last);
  if (auto first = TileAt({4, 3}); first && upper.Remove(first)) upper.Insert(0, first);
}

void CreateRoad::OrderLowerPoints(Tiles lower) const {
  engine::Sort(lower.Items(), LowerComparer{});
  // Sorting puts (5, 1) ahead of (6, 0); when both are present they trade places and the tiles
  // between them stay where they are.
  const int a = lower.IndexOf(TileAt({6, 0})), b = lower.IndexOf(TileAt({5, 1}));
  if (a >= 0 && b >= 0) Swap(lower, a, b);
}

// Also reopens every tile, undoing the blocks an earlier road left behind, so call it before each
// CreatePath.
void CreateRoad::SelectWayPoints(Points selectedPoints) {
  PATCHABLE(SelectWayPoints, selectedPoints);
  _wayPoints.Clear();
  if (!_tileManager || !_tileManager->IsBuilt()) return;
  auto start = TileAt({0, kRoadRow}), end = TileAt({kEndColumn, kRoadRow});
  for (const auto& tile : _tileManager->tiles) {
    tile->weighting = RoadWeight(tile->X(), tile->Y());
    tile->walkable = true;
  }
  // Start and end sit in the list only while points are gathered, so that Contains rejects them
  // along with duplicates. They are taken out again below and added at the two ends of the road.
  auto candidates = Tiles{start, end};
  if (selectedPoints)
    for (const auto& point : selectedPoints) {
      auto tile = TileAt(point);
      if (tile && !candidates.Contains(tile)) candidates.Add(tile);  // a point off the grid has no tile
    }
  candidates.RemoveAt(0);
  candidates.RemoveAt(0);
  // The middle row counts as upper: with a gridY of 7 the half is 3, so rows 3 to 6 are upper and
  // rows 0 to 2 lower.
  const int halfHeight = _tileManager->gridY / 2;
  auto upper = Tiles::New(), lower = Tiles::New();
  for (const auto& tile : candidates) (tile->Y() >= halfHeight ? upper : lower).Add(tile);
  OrderUpperPoints(upper);
  OrderLowerPoints(lower);
  _wayPoints.Add(start);
  for (const auto& tile : upper) _wayPoints.Add(tile);
  for (const auto& tile : lower) _wayPoints.Add(tile);
  _wayPoints.Add(end);
  for (int i = 0; i < _wayPoints.Count(); ++i) _wayPoints[i]->SetPointIndexText(i);
}

// ---- CreateRoad: building the road

void CreateRoad::CreatePath() {
  PATCHABLE(CreatePath);
  _pathPoints.Clear();
  _resultPoints.Clear();
  if (_wayPoints.Count() < 2) {
    // No grid or no way points: there is no road to build, and the caller must hear so.
    CurState = PathState::Failed;
    return;
  }
  // The end stays closed until the last segment, or an earlier one could run across it and finish
  // the road too soon.
  _wayPoints[_wayPoints.Count() - 1]->walkable = false;
  // Set before the first request, because unthreaded answers arrive inside GeneratePath and may
  // already have set the final state.
  CurState = PathState::Start;
  GeneratePath(0);
}

// Asks for the path from way point k to the next one. Of A, B, C, D, if the segment from A to B
// ran over C, the call for k = 1 removes C and heads straight for D. The end itself is never
// removed.
void CreateRoad::GeneratePath(std::int32_t wayPointIndex) {
  PATCHABLE(GeneratePath, wayPointIndex);
  const int k = wayPointIndex;
  if (k >= _wayPoints.Count() - 1) return;
  // A way point an earlier segment ran over already belongs to the road.
  while (k + 1 < _wayPoints.Count() - 1 && _pathPoints.Contains(_wayPoints[k + 1]))
    _wayPoints.RemoveAt(k + 1);
  auto from = _wayPoints[k], target = _wayPoints[k + 1];
  if (k + 1 == _wayPoints.Count() - 1) target->walkable = true;
  // A threaded answer comes a frame later, when the road may no longer exist; the weak reference
  // then drops it.
  engine::Weak<CreateRoad> self(this);
  _tileManager->RequestPath(from->index, target->index, [self, k](const engine::PathResult& result) {
    if (auto road = self.Lock()) road->OnSegment(k, result);
  });
}

// Takes in one segment and requests the next. Unthreaded, these calls nest, so the whole road is
// done when CreatePath returns; threaded, CurState stays at Start until later frames.
void CreateRoad::OnSegment(std::int32_t wayPointIndex, const engine::PathResult& result) {
  if (result.status == engine::PathStatus::InvalidIndex || result.status == engine::PathStatus::NotFound) {
    CurState = PathState::Failed;
    _resultPoints.Clear();
    return;
  }
  if (result.status != engine::PathStatus::Found) return;
  const auto end = TileAt({kEndColumn, kRoadRow});
  for (std::size_t i = 0; i < result.path.size(); ++i) {
    auto tile = TileAt({engine::PathIndexX(result.path[i]), engine::PathIndexY(result.path[i])});
    // The last tile of a segment stays open and out of _pathPoints, because the next segment
    // starts from it.
    if (i + 1 < result.path.size()) {
      _pathPoints.Add(tile);
      tile->walkable = false;
    }
    _resultPoints.Add(tile);
    // As the end is open to the last segment only, Success means that all way points still listed
    // have been joined.
    if (tile == end) CurState = PathState::Success;
  }
  if (wayPointIndex + 1 < _wayPoints.Count()) GeneratePath(wayPointIndex + 1);
}

CreateRoad::Points CreateRoad::GetResultPoints() {
  PATCHABLE(GetResultPoints);
  auto points = Points::New();
  // An empty list can mean a failed road or one still being searched; CurState tells which.
  if (CurState != PathState::Success) return points;
  for (const auto& tile : _resultPoints) points.Add(Datas::IntV2(tile->X(), tile->Y()));
  return points;
}

// Moves the tile closest to the original from oldOnes to the back of newOnes, changing both lists.
// On a tie the earlier tile wins, and if none lies within the limit both lists stay as they are.
void CreateRoad::FindNearest(Tiles oldOnes, Tiles newOnes, engine::Ref<Tile> original) {
  PATCHABLE(FindNearest, oldOnes, newOnes, original);
  if (!oldOnes || oldOnes.IsEmpty() || !original || !newOnes) return;
  int nearest = -1;
  float best = kNearestLimit;
  for (int i = 0; i < oldOnes.Count(); ++i) {
    const float distance = glm::distance(oldOnes[i]->GetWorldPosition(), original->GetWorldPosition());
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  if (nearest < 0) return;
  newOnes.Add(oldOnes[nearest]);
  oldOnes.RemoveAt(nearest);
}

void CreateRoad::ChangeTileColor(engine::Ref<Tile> tile, engine::Color color) {
  PATCHABLE(ChangeTileColor, tile, color);
}

}  // namespace Pelorin::Match3::Views
