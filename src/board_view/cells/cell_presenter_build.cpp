/*
 * Builds the board's cells from the level data and keeps, for each route, a count of the cells
 * waiting to be created. Creation lays the tiles out centred on the presenter's object, and a
 * second step links the finished cells into rows, columns and routes. Explosion signals then feed
 * the counts, which are stored by route, so nothing can be counted until the routes exist. The
 * signal handlers are added at set-up and removed on destruction under the same keys.
 */
#include <fmt/format.h>

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheet.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Presenters {

using Tools::SignalBus;
using Utilities::Match3Util;

namespace {
/// The sprite sheet the board's pictures share (the item and cover layouts name it too).
constexpr const char* kBoardSheet = "board";

/// A tile picture on the board's sprite sheet, with the items: the two tiles alternate over
/// the whole board, and on one texture they draw in one call instead of one a cell.
engine::Ref<engine::Sprite> OnBoardSheet(const engine::Ref<engine::Sprite>& tile) {
  // Only a tile that fills its whole texture at the default scale is moved to the shared sheet,
  // because the full image is what gets copied. A 64-wide sprite cut from a 256-wide texture is
  // returned as it is, and so is a null tile.
  const auto texture = tile ? tile->GetTexture() : nullptr;
  if (!texture || tile->TextureRect().width != static_cast<float>(texture->Width()) ||
      tile->TextureRect().height != static_cast<float>(texture->Height()) ||
      tile->PixelsPerUnit() != engine::Sprite::kPixelsPerUnit)
    return tile;
  auto shared = engine::SpriteSheet::Named(kBoardSheet)
                    .Add("tile:" + texture->Name(), texture->GetImage(), tile->Pivot(), tile->Border());
  // If the sheet gives nothing back, the tile keeps its own texture and is still drawn.
  return shared ? shared : tile;
}

using CellHandler = void (CellPresenter::*)(const CellPresenter::CellRef&);
using ItemHandler = void (CellPresenter::*)(const CellPresenter::ItemRef&);

// The handlers are lambdas, which cannot be compared, so this key is what finds them again for
// removal. The cast picks the item overload of `CreateCell`, which keeps this key apart from the
// one for cells.
engine::HandlerKey ItemKey(const CellPresenter* self) {
  return engine::HandlerKey::Member(self, static_cast<ItemHandler>(&CellPresenter::CreateCell));
}

engine::HandlerKey CellKey(const CellPresenter* self) {
  return engine::HandlerKey::Member(self, static_cast<CellHandler>(&CellPresenter::CreateCell));
}
}  // namespace

void CellPresenter::Init() {
  PATCHABLE(Init);
  auto controller = Controllers::Match3Controller::Instance();
  _match3Controller = controller;
  if (controller) {
    _battleConfig = controller->BattleConfig;
    _levelPresenter = controller->LevelPresenter;
    if (auto level = controller->LevelPresenter) {
      _gridPresenter = level->GridPresenter;
      _itemPresenter = level->ItemPresenter;
    }
  }
  _lurvikTools = Pelorin::Tools::LurvikTools::Instance();
  // A weak reference keeps the signal hub from holding the presenter alive. A signal raised after
  // it has gone does nothing.
  engine::Weak<CellPresenter> self(this);
  SignalBus::OnExplodeItem.Add(ItemKey(this), [self](engine::Ref<Views::ItemView> item) {
    if (auto presenter = self.Lock()) presenter->CreateCell(item);
  });
  SignalBus::OnExplodeCell.Add(CellKey(this), [self](engine::Ref<Views::CellView> cell) {
    if (auto presenter = self.Lock()) presenter->CreateCell(cell);
  });
  preCreateCells.clear();
}

void CellPresenter::OnDestroy() {
  // The keys are built from `this`, so they match the ones used in `Init`.
  SignalBus::OnExplodeItem.Remove(ItemKey(this));
  SignalBus::OnExplodeCell.Remove(CellKey(this));
  MonoBase::OnDestroy();
}

CellPresenter::CellArray CellPresenter::CreateCells() {
  PATCHABLE(CreateCells);
  return CreateCells(Services::BattleResourceLoader::Instance()->CurBattleLevel);
}

CellPresenter::CellArray CellPresenter::CreateCells(const Datas::BattleLevel& level) {
  PATCHABLE(CreateCells, level);
  const int width = level.Width;
  const int height = level.Height;
  // Gaps lie only between tiles, so 7 columns have 6 gaps. `MakeCell` reads both sizes to centre
  // the board, so they must be set before the first cell is made.
  SizeX = width * kTileSize + (width - 1) * kTileGap;
  SizeY = height * kTileSize + (height - 1) * kTileGap;
  const auto& tiles = level.Step0.TileLayer.TileElements;
  // `MakeCell` indexes the tiles and the first start point without checking, so a level short of
  // either stops here with an empty array, not null.
  if (tiles.size() < static_cast<std::size_t>(width * height) || level.Step0.StartArea.StartPoints.empty()) {
    Pelorin::Tools::PLDebug::LogError(
        fmt::format("Level {}x{} needs {} tiles and a start area", width, height, width * height));
    return CellArray::New();
  }
  auto cells = CellArray::New();
  std::size_t startPointer = 0;
  for (int x = 0; x < width; ++x) {
    cells.Add(CellList::New());
    // Columns are the outer loop, so the tile index rises by one from cell to cell. The start
    // pointer shared by these calls depends on that order.
    for (int y = 0; y < height; ++y) cells[x].Add(MakeCell(level, x, y, startPointer));
  }
  return cells;
}

CellPresenter::CellRef CellPresenter::MakeCell(const Datas::BattleLevel& level, int x, int y,
                                               std::size_t& startPointer) {
  // Tiles are stored column by column: with a height of 9, cell (2,3) is tile 21.
  const int index = x * level.Height + y;
  const float half = kTileSize / 2;
  // Offsets run from the top left, with y growing downwards. If a tile were 10 wide with a gap of
  // 2, three columns would make `SizeX` 34 and put the centres at -12, 0 and 12.
  const glm::vec3 local(-SizeX / 2 + half + x * (kTileSize + kTileGap),
                        SizeY / 2 - half - y * (kTileSize + kTileGap), 0.0f);
  auto loader = Services::BattleResourceLoader::Instance();
  auto object = loader->CreateCell(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), GetSceneObject()->GetTransform());
  object->GetTransform()->SetLocalPosition(local);
  object->GetTransform()->SetLocalScale(glm::vec3(1.0f));
  object->SetName(fmt::format("Cell_({0},{1})", x, y));

  auto cell = engine::MakeRef<Views::CellView>();
  cell->Awake(object->GetTransform());
  cell->X = x;
  cell->Y = y;
  // The start points are ascending, so one pointer walks them; it never passes the last.
  const auto& starts = level.Step0.StartArea.StartPoints;
  // With start points 0, 9 and 18, index 0 matches and moves the pointer to 9, so indices 1 to 8
  // do not match. At 18 the pointer stays where it is.
  cell->IsStartArea = index == starts[startPointer];
  if (cell->IsStartArea && startPointer + 1 < starts.size()) ++startPointer;
  cell->Init();

  if (cell->TileRenderer && loader->CellImages.Count() >= 2) {
    // Neighbours differ by one in x + y, which gives a chequerboard: (0,0) and (1,1) share a
    // picture, (0,1) has the other.
    cell->TileRenderer->SetSprite(OnBoardSheet(loader->CellImages[(x + y) % 2]));
    cell->TileRenderer->SetSize(glm::vec2(kTileSize));
  }
  const auto& tile = level.Step0.TileLayer.TileElements[static_cast<std::size_t>(index)];
  cell->CellType = static_cast<Types::CellType>(tile.TileBlock);
  cell->Direction = static_cast<Types::Direction>(tile.Direction);
  // Block 0 is a hole. Its cell is still made, without picture or active collider, so the array's
  // indices go on matching the board's coordinates.
  cell->Exists = tile.TileBlock != 0;
  if (cell->Collider) {
    cell->Collider->SetEnabled(cell->Exists);
    cell->Collider->size = glm::vec2(kTileSize);
  }
  if (!cell->Exists && cell->TileRenderer) cell->TileRenderer->SetSprite(nullptr);
  return cell;
}

namespace {
/// Follows `Next` from the head; a route never holds more cells than the board, so a
/// level whose directions loop ends its route instead of hanging.
engine::Ref<Datas::CellRoute> RouteFrom(const CellPresenter::CellRef& head, int cellCount) {
  auto route = engine::MakeRef<Datas::CellRoute>();
  route->Cells = CellPresenter::CellList::New();
  // If a head leads into a loop, as in A, B, C, B, the route repeats B and C until it is as long
  // as the board.
  for (auto cell = head; cell && route->Cells.Count() < cellCount; cell = cell->Next) route->Cells.Add(cell);
  return route;
}
}  // namespace

void CellPresenter::SetNearbys(const CellList& cells) {
  PATCHABLE(SetNearbys, cells);
  CellRows = engine::List<engine::Ref<Datas::CellRow>>::New();
  CellColumns = engine::List<engine::Ref<Datas::CellColumn>>::New();
  for (const auto& cell : cells) {
    cell->SetNeighbours();
    cell->SetArounds();
    cell->SetCross();
    cell->SetNext();
    cell->SetPrev();
    Match3Util::Add2CellRow(CellRows, cell);
    Match3Util::Add2CellColumn(CellColumns, cell);
  }
  // This pass waits until the whole list has its neighbours and its next and previous links.
  for (const auto& cell : cells) {
    cell->SetAboves();
    cell->SetBelows();
  }
  CellRoutes = engine::List<engine::Ref<Datas::CellRoute>>::New();
  // A cell with nothing before it heads a route. One with no next cell either makes a route of its
  // own.
  for (const auto& cell : cells)
    if (!cell->Prev) CellRoutes.Add(RouteFrom(cell, cells.Count()));
}

// Counts one cell to create on the cell's route. Three calls for cells of the same route leave one
// entry with a count of 3, and a cell that is on no route is not counted.
void CellPresenter::Add2StartCellCounts(const CellRef& cell) {
  PATCHABLE(Add2StartCellCounts, cell);
  auto route = Match3Util::FindRoute(CellRoutes, cell);
  if (!route) return;
  for (auto& entry : preCreateCells) {
    if (entry.Route == route) {
      ++entry.Count;
      return;
    }
  }
  preCreateCells.push_back({route, 1});
}

void CellPresenter::CreateCell(const ItemRef& item) {
  PATCHABLE(CreateCell, item);
  if (!item || item->IsSpecialCreated) return;
  if (auto cell = item->Cell.Lock()) Add2StartCellCounts(cell);
}

void CellPresenter::CreateCell(const CellRef& cell) {
  PATCHABLE(CreateCell, cell);
  if (cell) Add2StartCellCounts(cell);
}

void CellPresenter::AddAllStartCellCounts() {
  PATCHABLE(AddAllStartCellCounts);
  for (const auto& route : CellRoutes) {
    bool counted = false;
    for (auto& entry : preCreateCells) {
      if (entry.Route != route) continue;
      // The count is set, not added to: an entry of 4 on a route of 9 cells becomes 9.
      entry.Count = route->Cells.Count();
      counted = true;
      break;
    }
    if (!counted) preCreateCells.push_back({route, route->Cells.Count()});
  }
}

std::int32_t CellPresenter::GetPreCreateCount(const engine::Ref<Datas::CellRoute>& route) const {
  for (const auto& entry : preCreateCells)
    if (entry.Route == route) return entry.Count;
  return 0;
}

}  // namespace Pelorin::Match3::Presenters
