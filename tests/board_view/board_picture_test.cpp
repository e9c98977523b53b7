// A whole board laid out through the presenters from the real templates and art, drawn
// offscreen. Set ZIN_BOARD_PICTURE to a file name to keep the picture.
#include <gtest/gtest.h>
#include "build_paths.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "battle/battle_scene.h"
#include "battle/net_service.h"
#include "battle_fixture.h"
#include "board/battle_level.h"
#include "board_view/border_builder.h"
#include "config/battle_resource_loader.h"
#include "config/config_fixture.h"
#include "core/match3_util.h"
#include "core/random_tool.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render_pass.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/ui/layout_file/packed_layout_asset.h"

namespace Pelorin::Match3::Testing {
namespace {

using Services::BattleResourceLoader;
using Types::ColorType;
using Types::ItemType;
using BorderBuilder = Presenters::BorderBuilder;

constexpr int kSize = 7;
// World units from one cell's centre to the next. Seven cells take 10.64 units, which just fits
// the 10.8 units the camera sees across.
constexpr float kCell = 1.52f;

/// The board's files of the content folder as the packer addresses them: below their
/// top folder, labelled as the folders' label files say.
std::vector<zintaro::testing::PackFile> BoardFiles() {
  namespace fs = std::filesystem;
  std::vector<zintaro::testing::PackFile> files;
  for (const char* top : {"layouts", "art"}) {
    // Addresses are taken relative to this folder, so "layouts/board/cells/Cell.lua" is packed as
    // "board/cells/Cell.lua", the name SetUp loads it by.
    const fs::path root = fs::path(zintaro::testing::ContentDir()) / top;
    for (const auto& e : fs::recursive_directory_iterator(root / "board")) {
      if (!e.is_regular_file() || e.path().filename() == "labels") continue;
      const auto address = fs::relative(e.path(), root).generic_string();
      std::vector<std::string> labels;
      const auto folder = e.path().parent_path().filename();
      if (folder == "items") labels = {"BT_Items"};
      if (folder == "cells") labels = {"BT_Cells"};
      // Comes after the folder checks and replaces their label, so a tile image is found by its
      // own label whatever folder it lies in.
      if (e.path().filename().string().starts_with("tile_")) labels = {"BT_TileImages"};
      files.push_back({address, e.path().extension() == ".lua" ? "layout" : "image", labels,
                       zintaro::testing::ContentFile(
                           fs::relative(e.path(), zintaro::testing::ContentDir()).generic_string())});
    }
  }
  return files;
}

// Feeds the battle loader from the packed content by hand, then offers the steps that make a
// board. A test calls them in order: DealColours, Level, BuildCells, the item presenter's
// CreateItems, and Fill; Replace comes after that.
class BoardPictureTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    zintaro::testing::OpenContent(_dir, BoardFiles());
    // Has to come before the first layout is loaded below.
    engine::PackedLayoutAsset::RegisterLoader();
    loader = BattleResourceLoader::Instance();
    auto layouts = engine::Assets::LoadByLabel<engine::LayoutAsset>("BT_Items");
    // The key is the layout's own name, not its address.
    for (const auto& layout : layouts->Results())
      loader->ItemPrefabDict[engine::RefCast<engine::LayoutAsset>(layout)->Name()] =
          engine::RefCast<engine::LayoutAsset>(layout);
    loader->CellPrefab =
        engine::Assets::Load<engine::LayoutAsset>("board/cells/Cell.lua")->ResultAs<engine::LayoutAsset>();
    // BuildCells picks from the first two of these, so the content must hold at least two tile
    // images.
    loader->CellImages = engine::List<engine::Ref<engine::Sprite>>(
        engine::Assets::LoadByLabel<engine::Sprite>("BT_TileImages")->ResultsAs<engine::Sprite>());
    // Last, once the item templates, the cell template and the tile images are all in the loader.
    loader->CreatePools();
  }
  void TearDown() override {
    engine::Pools::DestroyAll();
    BattleResourceLoader::ResetSingleton();
    zintaro::testing::CloseContent();
    BattleTest::TearDown();
  }
  engine::testing::TempDir _dir;

  // Puts the centre cell (3,3) at the world's origin. Rows count downwards while world y points
  // up, so y is turned round: cell (0,0) lies at (-4.56, 4.56) and cell (6,6) at (4.56, -4.56).
  static glm::vec3 CellPosition(int x, int y) {
    return {(x - (kSize - 1) / 2.0f) * kCell, ((kSize - 1) / 2.0f - y) * kCell, 0.0f};
  }

  /// A 7 x 7 level falling down, the top row starting every column; `holes` by index.
  static Datas::BattleLevel Level(const std::vector<int>& holes) {
    Datas::BattleLevel level;
    level.Width = level.Height = kSize;
    // The index runs down each column in turn, x * 7 + y, which is how BuildCells reads it back: 6
    // is cell (0,6), the bottom left, and 42 is cell (6,0), the top right.
    for (int i = 0; i < kSize * kSize; ++i) {
      const bool hole = std::find(holes.begin(), holes.end(), i) != holes.end();
      level.Step0.TileLayer.TileElements.push_back({hole ? 0 : 1, static_cast<int>(Types::Direction::Down)});
      level.Step0.MatchLayer.MatchElements.push_back({0, hole ? 0 : 1});
    }
    return level;
  }

  /// The cells of the level from the cell template, one column list per x, framed.
  void BuildCells(const Datas::BattleLevel& level) {
    auto columns = Presenters::GridPresenter::CellColumns::New();
    for (int x = 0; x < kSize; ++x) {
      auto column = Presenters::GridPresenter::CellList::New();
      for (int y = 0; y < kSize; ++y) {
        const auto& tile = level.Step0.TileLayer.TileElements[static_cast<std::size_t>(x * kSize + y)];
        auto cell = engine::MakeRef<Views::CellView>();
        cell->Awake(loader->CreateCell(CellPosition(x, y), glm::quat(1, 0, 0, 0), nullptr)->GetTransform());
        cell->X = x;
        cell->Y = y;
        cell->CellType = static_cast<Types::CellType>(tile.TileBlock);
        // A hole still gets a cell object, so every column holds seven and a list index stays
        // equal to y; this flag is what tells the two apart.
        cell->Exists = tile.TileBlock != 0;
        cell->Direction = static_cast<Types::Direction>(tile.Direction);
        cell->IsStartArea = y == 0;
        cell->SetName(fmt::format("Cell_({0},{1})", x, y));
        // Neighbours differ by one in x + y, so the two images alternate like a chessboard. A hole
        // gets no sprite and leaves the background visible.
        cell->TileRenderer->SetSprite(cell->Exists ? loader->CellImages[(x + y) % 2] : nullptr);
        cell->Borders = engine::List<engine::Ref<engine::SpriteRenderer>>::New();
        // Fills index 0, so that Borders[n] is the child named "Border" followed by n, for 1 to 9.
        cell->Borders.Add(nullptr);
        for (int slot = 1; slot <= 9; ++slot)
          cell->Borders.Add(cell->transform->Find("Border" + std::to_string(slot))
                                ->GetSceneObject()
                                ->GetComponent<engine::SpriteRenderer>());
        // Runs once the cell's fields, tile sprite and border list have been set.
        cell->Init();
        column.Add(cell);
      }
      columns.Add(column);
    }
    grid = engine::MakeRef<Presenters::GridPresenter>();
    grid->CreateGrid(columns);
    grid->RebuildLinks();
    auto sprites = engine::PackedLayoutAsset::PackSprites();
    auto frame = BorderBuilder::Sprites::New();
    // The pieces are added in number order, so a piece's number is its index in the list.
    for (int i = 0; i < BorderBuilder::kPieceCount; ++i)
      frame.Add(sprites({fmt::format("board/frame_{0}.svg", i), {152, 152}, {}, {}}));
    // Comes last because the frame is built from the finished grid and its cells' border
    // renderers.
    engine::MakeRef<Presenters::BorderBuilder>(grid, frame)->Build();
  }

  /// Fills every cell from the dealt colour queues, the first items deepest.
  void Fill() {
    // Goes from the bottom row up, so the first colour handed out for a column lands in its lowest
    // existing cell. Holes are passed over without taking a colour.
    for (int x = 0; x < kSize; ++x)
      for (int y = kSize - 1; y >= 0; --y)
        if (auto cell = grid->GetCell(x, y); cell->Exists)
          items->CreateColorItem(cell, driver->GetPreCreatedColor(x));
  }

  void Replace(int x, int y, ItemType type, ColorType color) {
    auto cell = grid->GetCell(x, y);
    // The old item is removed and the cell's link to it cleared before the new one is made, so the
    // item count stays the same after a swap. A cell that is empty already is fine, but (x, y)
    // must lie on the grid.
    if (cell->MatchItem) cell->MatchItem->RemoveItem();
    cell->MatchItem = nullptr;
    // A failure here leaves this helper only; the test that called it carries on.
    ASSERT_TRUE(items->CreateItem(cell, type, color, Types::CoverType::None, Types::Direction::Up))
        << static_cast<int>(type) << " " << static_cast<int>(color);
  }

  engine::Ref<BattleResourceLoader> loader;
  engine::Ref<Presenters::GridPresenter> grid;
};

TEST_F(BoardPictureTest, EveryTemplateBuildsAndHoldsItsViewsParts) {
  const ColorType colors[] = {ColorType::Color1, ColorType::Color3, ColorType::Color6};
  for (int t = 1; t <= static_cast<int>(ItemType::BatBean); ++t) {
    for (ColorType color : colors) {
      const auto type = static_cast<ItemType>(t);
      // An empty key means there is no template for this pair of kind and colour, so there is
      // nothing to build.
      if (BattleResourceLoader::GetItemKey(type, color, true).empty()) continue;
      auto object = loader->CreateItem(type, color, {}, glm::quat(1, 0, 0, 0), nullptr);
      ASSERT_TRUE(object) << BattleResourceLoader::GetItemKey(type, color, true);
      auto view = items->AwakeItemView(object->GetTransform(), type);
      EXPECT_TRUE(view->SpriteImage) << object->Name() << " has no sprite for its view";
    }
  }
}

TEST_F(BoardPictureTest, AFullBoardIsDrawnWithItsFrame) {
  std::string why;
  // A machine that cannot open an offscreen display skips the test and gives the reason, rather
  // than failing.
  if (!engine::Display::Open({.mode = engine::DisplayMode::Offscreen}, &why)) GTEST_SKIP() << why;
  auto camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->GetTransform()->SetPosition({0, 0, -10});
  // Half the height of the view: 19.2 units over 1920 pixels make the 100 pixels a unit that the
  // sampling below relies on.
  camera->SetOrthographicSize(9.6f);
  camera->SetBackgroundColor(engine::Color::FromHex("#1d1b4b"));

  DealColours(6);
  // A fixed seed deals the same colours on each run, so the picture can be compared from run to
  // run.
  Tools::RandomTool::SetSeed(2024);
  const auto level = Level({0, 6, 42, 48});  // the four corners
  BuildCells(level);
  items->CreateItems(grid->ExistingCells, level);
  Fill();
  const ItemType specials[] = {ItemType::HRocket, ItemType::VRocket, ItemType::Bomb, ItemType::Lightning};
  // Places them in row 3 at x = 1 to 4, which puts the bomb on the centre cell (3,3).
  for (int i = 0; i < 4; ++i) Replace(1 + i, 3, specials[i], static_cast<ColorType>(2 + i));
  Replace(5, 3, ItemType::Bean, ColorType::Color12);
  Replace(3, 5, ItemType::Crown, ColorType::Color4);
  Replace(1, 1, ItemType::Arrow, ColorType::Color2);
  // 49 cells less the 4 corners makes 45; the seven replacements do not change it.
  EXPECT_EQ(items->Items.Count(), kSize * kSize - 4);

  engine::RenderPass::Render(engine::Display::GetBatcher());
  auto picture = engine::Display::Capture();
  ASSERT_TRUE(picture);
  if (const char* file = std::getenv("ZIN_BOARD_PICTURE")) picture->SavePng(file);
  // Screen pixels of a world point (1080 x 1920, 100 pixels a unit, y down).
  auto at = [&](glm::vec3 p) {
    // The centre cell falls on pixel (540, 960), and the corner cell (0,0) on about (84, 504).
    return picture->Pixel(static_cast<int>(540 + p.x * 100), static_cast<int>(960 - p.y * 100));
  };
  // Taken at pixel (540, 60), well above the board, whose top edge is at about y = 5.32 units.
  const auto background = at({0, 9, 0});
  EXPECT_NE(at(CellPosition(3, 3)), background) << "an item";
  EXPECT_EQ(at(CellPosition(0, 0)), background) << "a hole shows what is behind the board";
  engine::Display::Close();
}

// The battle's overlays over a real board: the items share the material whose "_Sat"
// greys them all at once, and the dark shadow dims every item but one brought forward.
TEST_F(BoardPictureTest, TheShadowDimsTheItemsUnderOneBroughtForwardAndTheirMaterialGreysThem) {
  std::string why;
  if (!engine::Display::Open({.mode = engine::DisplayMode::Offscreen}, &why)) GTEST_SKIP() << why;
  auto camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->GetTransform()->SetPosition({0, 0, -10});
  camera->SetOrthographicSize(9.6f);
  DealColours(6);
  Tools::RandomTool::SetSeed(2024);
  const auto level = Level({});
  BuildCells(level);
  items->CreateItems(grid->ExistingCells, level);
  Fill();
  // Makes the dark shadow that the next line sizes, so it must come first.
  Controllers::BattleScene::MakeOverlays(*driver->GetSceneObject(), *driver);
  driver->_blackShadow->GetTransform()->SetLocalScale({10.8f, 19.2f, 1.0f});  // the whole screen
  driver->InitElementMat();
  ASSERT_TRUE(driver->_elementMat);
  EXPECT_EQ(driver->_elementMat->Shader(), "Sprites/Saturation");
  // Compares the material itself, not its settings: items with copies of their own would not
  // follow one change of saturation.
  for (const auto& item : items->Items)
    EXPECT_EQ(item->SpriteImage->SharedMaterial(), driver->_elementMat)
        << item->transform->GetSceneObject()->Name();

  // Renders anew on each call, so a picture shows the state at the moment of the call.
  auto draw = [] {
    engine::RenderPass::Render(engine::Display::GetBatcher());
    return engine::Display::Capture();
  };
  auto centre = [](const std::optional<engine::Image>& picture, int x, int y) {
    const auto p = CellPosition(x, y);
    return picture->Pixel(static_cast<int>(540 + p.x * 100), static_cast<int>(960 - p.y * 100));
  };
  // The sum of the channels stands for brightness, and the gap between the highest and the lowest
  // for colour. A pixel of (200, 80, 40) has light 320 and spread 160; a pure grey has spread 0.
  auto light = [](engine::Color32 c) { return c.r + c.g + c.b; };
  auto spread = [](engine::Color32 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };

  const auto lit = draw();
  ASSERT_TRUE(lit);
  const auto item = centre(lit, 3, 3), forward = centre(lit, 2, 2);
  // Makes sure the sampled pixel is clearly coloured to begin with, or the grey check further down
  // would prove nothing.
  ASSERT_GT(spread(item), 40) << "a coloured piece";

  driver->FadeShowMask(0.0f, nullptr);
  // Gives the shadow time to come up before the picture is taken.
  Steps(2);
  grid->GetCell(2, 2)->MatchItem->SetOrderFront();
  const auto dimmed = draw();
  // For a pixel with light 320 the dimmed one must stay below 106.
  EXPECT_LT(light(centre(dimmed, 3, 3)), light(item) / 3) << "an item under the shadow";
  EXPECT_EQ(centre(dimmed, 2, 2), forward) << "an item brought forward stays as it was";

  // The shadow has to go first, so that the saturation alone changes the pixels compared next.
  driver->HideMask();
  driver->SetElementsMat(0.0f);
  EXPECT_LT(spread(centre(draw(), 3, 3)), 6) << "no saturation: grey";
  driver->SetElementsMat(0.5f);
  // Exact equality with the first picture also shows that the shadow has left no trace.
  EXPECT_EQ(centre(draw(), 3, 3), item) << "half: the picture as drawn";
  engine::Display::Close();
}

TEST_F(BoardPictureTest, ItemsChangeTheirKindOrColourOnTheirCell) {
  using Utilities::Match3Util;
  DealColours(6);
  const auto level = Level({});
  BuildCells(level);
  items->CreateItems(grid->ExistingCells, level);
  Fill();
  const auto cell = grid->GetCell(3, 3);
  // Held by the test, so that the old item can still be asked about after it has been replaced.
  const auto old = cell->MatchItem;
  const auto colour = old->ColorType;
  Match3Util::ChangeItemType(old, ItemType::NormalColor);
  EXPECT_EQ(cell->MatchItem, old) << "the kind it has already: nothing happens";
  Match3Util::ChangeItemType(old, ItemType::Bomb);
  ASSERT_NE(cell->MatchItem, old);
  EXPECT_EQ(cell->MatchItem->ItemType, ItemType::Bomb);
  EXPECT_EQ(cell->MatchItem->ColorType, colour);
  // The item's link back to its cell is weak and must be empty once another item stands there.
  EXPECT_FALSE(old->Cell.Lock()) << "the old item has left the board";

  // The animated form keeps the item in place until its "Disappear" has played.
  const auto bomb = cell->MatchItem;
  // No seed is set here, so the colour is not known beforehand; this picks one that is sure to
  // differ from it.
  const auto other = colour == ColorType::Color1 ? ColorType::Color2 : ColorType::Color1;
  engine::RoutineScheduler::Main().Start(Match3Util::IEChangeItemColor(bomb, other));
  Seconds(0.5);
  EXPECT_EQ(cell->MatchItem, bomb);
  // Now 0.7 s in, so the exchange must fall between 0.5 and 0.7 s after the start.
  Seconds(0.2);
  ASSERT_NE(cell->MatchItem, bomb);
  EXPECT_EQ(cell->MatchItem->ItemType, ItemType::Bomb);
  EXPECT_EQ(cell->MatchItem->ColorType, other);

  // An item that leaves its cell during the pause is replaced by nothing.
  const auto gone = grid->GetCell(2, 2);
  const auto leaving = gone->MatchItem;
  engine::RoutineScheduler::Main().Start(Match3Util::IEChangeItemType(leaving, ItemType::HRocket));
  // Still inside the pause, so the routine wakes to find that its item has left the cell.
  Seconds(0.3);
  leaving->RemoveItem();
  gone->MatchItem = nullptr;
  // Brings the total to 1.3 s, long enough for a late replacement to show itself if one were made.
  Seconds(1.0);
  EXPECT_FALSE(gone->MatchItem);
}

}  // namespace
}  // namespace Pelorin::Match3::Testing
