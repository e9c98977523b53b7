// A battle board for the cell presenter's tests: a text picture turned into cells
// with scene objects 1.52 units apart, real items on them, the cell presenter and
// the drop manager, and plain item and cell templates in the content so refills spawn.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "board_view/battle_fixture.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/drop/drop_manager.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "config/config_fixture.h"
#include "core/coroutine_helper.h"
#include "engine/assets/pool.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Testing {

class CellBoardTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    auto config = controller->BattleConfig;
    config->CheckSpecialInterval = 0;
    LoadTemplates();
    auto driverObject = driver->GetSceneObject();
    cells = engine::SceneObject::Create("CellPresenter", driverObject->GetTransform())
                ->AddComponent<Presenters::CellPresenter>();
    drops = engine::SceneObject::Create("DropManager", driverObject->GetTransform())
                ->AddComponent<Managers::DropManager>();
    driver->CellPresenter = cells;
    driver->DropManager = drops;
  }
  void TearDown() override {
    Services::BattleResourceLoader::ResetSingleton();
    engine::Pools::DestroyAll();
    zintaro::testing::CloseContent();
    BattleTest::TearDown();
  }

  /// Builds the board from rows of letters ('S' marks a start cell's letter in upper
  /// case: 'A' is an 'a' item on a start cell); every cell falls down.
  void Board(const std::vector<std::string>& rows) {
    std::vector<std::string> plain = rows;
    for (auto& row : plain)
      for (auto& c : row)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    grid = MakeBoard(plain);
    driver->GridPresenter = grid;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
      for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
        auto cell = grid->GetCell(x, y);
        auto object = engine::SceneObject::Create("Cell", driver->GetSceneObject()->GetTransform());
        object->GetTransform()->SetPosition(glm::vec3(x * 1.52f, -y * 1.52f, 0));
        cell->Awake(object->GetTransform());
        cell->IsStartArea = y == 0;
        cell->Init();
        if (auto old = cell->MatchItem) {
          cell->MatchItem = nullptr;
          PlaceItem(cell, old->ItemType, old->ColorType);
        }
      }
    }
    cells->Init();
    cells->SetNearbys(grid->ExistingCells);
    driver->PreCreatedColors.Clear();
    driver->CreatePreCreatedColors();
  }

  engine::Ref<Views::CellView> At(int x, int y) const { return grid->GetCell(x, y); }

  engine::Ref<Views::ItemView> Put(int x, int y, Types::ItemType type,
                                   Types::ColorType color = Types::ColorType::Color3) {
    auto cell = At(x, y);
    if (cell->MatchItem) cell->MatchItem->ItemType = type, cell->MatchItem->ColorType = color;
    return cell->MatchItem ? cell->MatchItem : PlaceItem(cell, type, color);
  }

  engine::Ref<Presenters::GridPresenter> grid;
  engine::Ref<Presenters::CellPresenter> cells;
  engine::Ref<Managers::DropManager> drops;

  /// More item layouts for a test whose board makes other kinds than plain items.
  virtual void AddTemplates(std::vector<zintaro::testing::PackFile>& files) {}
  /// The hero items that skills put on the board (the specials are always there).
  static void AddSkillItemTemplates(std::vector<zintaro::testing::PackFile>& files) {
    for (const char* kind : {"ItemMushroom", "ItemSkull"})
      for (int c = 1; c <= 6; ++c)
        files.push_back({"BattleItems/" + std::string(kind) + std::to_string(c) + ".lua",
                         "layout",
                         {"BT_Items"},
                         R"(return { name = "Item", children = { { name = "ItemSprite", sprite = {} } } })"});
    files.push_back({"BattleItems/ItemBomberman.lua",
                     "layout",
                     {"BT_Items"},
                     R"(return { name = "Item", children = { { name = "ItemSprite", sprite = {},
                         children = { { name = "Weapon", sprite = {} } } } } })"});
  }

 private:
  void LoadTemplates() {
    // Plain items with their sprite child, and the cell template, as the battle's
    // content names them; the battle loader reads them by label.
    std::vector<zintaro::testing::PackFile> files;
    for (int c = 1; c <= 6; ++c)
      files.push_back({"BattleItems/Item" + std::to_string(c) + ".lua",
                       "layout",
                       {"BT_Items"},
                       R"(return { name = "Item", children = { { name = "ItemSprite", sprite = {} } } })"});
    // The specials and the element items, each a root with its sprite child.
    const char* kItem = R"(return { name = "Item", children = { { name = "ItemSprite", sprite = {} } } })";
    for (const char* kind : {"ItemBomb", "ItemHRocket", "ItemVRocket", "ItemLightning"})
      for (int c = 1; c <= 6; ++c)
        files.push_back(
            {std::string("BattleItems/") + kind + std::to_string(c) + ".lua", "layout", {"BT_Items"}, kItem});
    for (const char* kind : {"ItemCrown", "ItemTreasure", "ItemMonster"})
      files.push_back({std::string("BattleItems/") + kind + ".lua", "layout", {"BT_Items"}, kItem});
    for (const char* vine : {"CoverVineRH", "CoverVineRV", "CoverVineBB", "CoverVineLN"})
      files.push_back({std::string("BattleCovers/") + vine + ".lua",
                       "layout",
                       {"BT_Covers"},
                       R"(return { name = "Vine", components = { { type = "VineCoverView" } },
                          children = { { name = "Sprite", sprite = {} } } })"});
    files.push_back({"BattleCovers/CoverCellBullseye.lua",
                     "layout",
                     {"BT_Covers"},
                     R"(return { name = "Cover", components = { { type = "BullseyeCoverView" } },
                        children = { { name = "Root", children = { { name = "Lower", sprite = {} },
                          { name = "ScoreCircle", children = { { name = "Text" } } } } } } })"});
    AddTemplates(files);
    files.push_back(
        {"Effects/FX_Mode421_Green.lua", "layout", {"BT_FX"}, R"(return { name = "FX_Mode421_Green" })"});
    files.push_back({"BattleCells/Cell.lua",
                     "layout",
                     {"BT_Cells"},
                     R"(return { name = "Cell", children = { { name = "Tile", sprite = {} } } })"});
    // Cell covers: the extra move, the rainbow, and the double score with its sprites authored
    // at the orders 150 and 151 around which that template is drawn.
    files.push_back({"BattleCovers/CoverCellExtraMove.lua",
                     "layout",
                     {"BT_Covers"},
                     R"(return { name = "Cover", components = { { type = "ExtraMoveCoverView" } },
                        children = { { name = "Root", children = { { name = "Sprite", sprite = {} } } } } })"});
    files.push_back({"BattleCovers/CoverCellRainbow.lua",
                     "layout",
                     {"BT_Covers"},
                     R"(return { name = "Cover", components = { { type = "RainbowCoverView" } },
                        children = { { name = "Root", children = { { name = "Sprite", sprite = {} } } } } })"});
    files.push_back({"BattleCovers/CoverCellDoubleScore.lua",
                     "layout",
                     {"BT_Covers"},
                     R"(return { name = "Cover", components = { { type = "DoubleScoreCoverView" } },
                        children = { { name = "Root", children = { { name = "Sprite", sprite = { order = 151 } },
                                                                  { name = "Rim", sprite = { order = 150 } } } } } })"});
    zintaro::testing::OpenContent(_content, files);
    engine::SceneObject::Create("CoroutineHelper")->AddComponent<Pelorin::Tools::CoroutineHelper>();
    auto loader = Services::BattleResourceLoader::Instance();
    loader->LoadResource(nullptr);
    Steps(20);
    loader->CreatePools();
  }
  engine::testing::TempDir _content;
};

}  // namespace Pelorin::Match3::Testing
