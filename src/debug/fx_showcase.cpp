/*
 * Builds a small stand-alone scene in which single board effects can be played by name, without a
 * real battle. Opening it registers and loads the scene; the build step loads the effect layouts,
 * lays out a 7 by 7 grid, fills the shared battle records with two made-up players and wires up
 * the controllers the effects rely on. The grid and a weak link to the presenter stay in one
 * static record, through which later plays reach them. The first successful play also initializes
 * the presenter, so a play works only after the scene has been built.
 */
#include "debug/fx_showcase.h"

#include <functional>
#include <map>

#include "battle/battle_records.h"
#include "battle/battle_stored_data.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board_view/cell_view.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "config/datas/fx_datas.h"
#include "core/lurvik_tools.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_file/packed_layout_asset.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

namespace {

using engine::MakeRef;
using engine::Ref;
using engine::SceneObject;
using Types::ColorType;
using Types::ItemType;

constexpr const char* kScene = "FXShowcase";
constexpr int kSize = 7;
constexpr float kCell = 1.52f;  // world units: seven cells fill the 10.8-wide view

// What the showcase keeps between calls; the scene owns the objects.
struct Stage {
  // Weak, so that once the scene is gone the lock fails and `Play` answers false.
  engine::Weak<Presenters::FXPresenter> presenter;
  Ref<Presenters::GridPresenter> grid;
  // Whether `Play` has initialized the current presenter; each build resets it, because it makes a
  // new one.
  bool started = false;
};
Stage& TheStage() {
  static Stage stage;
  return stage;
}

// Column 3, row 3 is the middle, at (0, 0.6). Rows count downwards: cell (0, 0) lies at (-4.56,
// 5.16), the top left, and cell (6, 6) at (4.56, -3.96).
glm::vec3 CellPos(int x, int y) {
  return {(x - (kSize - 1) / 2.0f) * kCell, ((kSize - 1) / 2.0f - y) * kCell + 0.6f, 0.0f};
}

/// A square tile in a checker of two blues, drawn with the pack's glow art as a soft pad.
void Tile(const Ref<SceneObject>& cell, int x, int y) {
  // Static, so the sprite source is made once and shared by all 49 tiles.
  static const auto sprites = engine::PackedLayoutAsset::PackSprites();
  auto tile = SceneObject::Create("Tile", cell->GetTransform());
  auto sprite = tile->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(sprites({"art/fx/dot.svg", {150, 150}, {}, {}}));
  // Side by side cells differ by one in x + y, so their colours alternate.
  sprite->SetColor((x + y) % 2 ? engine::Color::Rgba8(58, 70, 150) : engine::Color::Rgba8(46, 56, 128));
  sprite->SetSortingOrder(0);
}

void StartRecords() {
  using Datas::BattleInfo;
  BattleInfo::UserInfo = MakeRef<Datas::PlayerData>();
  BattleInfo::UserInfo->UserId = "showcase";
  BattleInfo::UserInfo->MaxEnergy = 99;
  BattleInfo::OpInfo = MakeRef<Datas::PlayerData>();
  BattleInfo::OpInfo->UserId = "robot";
  BattleInfo::OpInfo->MaxEnergy = 99;
  BattleInfo::InitInfo = MakeRef<Datas::WInitBattleInfoResult>();
  BattleInfo::InitInfo->step = 5;
  BattleInfo::GenInfo = MakeRef<Datas::BattleGenInfo>();
  BattleInfo::GenInfo->IsFirst = true;
  // The side to move is named by user id and must equal one of the two ids above; the "score" show
  // switches it to "robot" and back.
  BattleInfo::GenInfo->SidePlayer = "showcase";
}

bool LoadEffects() {
  engine::PackedLayoutAsset::RegisterLoader();
  auto loader = Services::BattleResourceLoader::Instance();
  auto handle = engine::Assets::LoadByLabel<engine::LayoutAsset>("BT_FX");
  const auto names = handle->Names();
  // Names and results are matched by index, so the loop stops at the shorter list. A result that
  // is not a layout is passed over.
  for (std::size_t i = 0; i < handle->Results().size() && i < names.size(); ++i)
    if (auto layout = engine::RefCast<engine::LayoutAsset>(handle->Results()[i]))
      loader->FXPrefabDict.Set(names[i], layout);
  // Comes after the loop, so that the dictionary is already filled when the pools are made.
  loader->CreatePools();
  return loader->FXPrefabDict.Count() > 0;
}

bool Build(engine::Scene&) {
  // Tested first, so a failed load leaves no half-built scene objects behind.
  if (!LoadEffects()) {
    engine::Log(engine::LogLevel::Error, "fx showcase: no effects in the pack");
    return false;
  }
  auto cameraObject = SceneObject::Create("Main Camera");
  auto camera = cameraObject->AddComponent<engine::Camera>();
  // Taken as half the view's height, 9.6 gives 19.2 units, which on a 9:16 screen is 10.8 wide,
  // the width the cell size is based on.
  camera->SetOrthographicSize(9.6f);
  camera->SetBackgroundColor(engine::Color::Rgba8(24, 22, 64));

  auto& stage = TheStage();
  stage.grid = MakeRef<Presenters::GridPresenter>();
  stage.grid->Resize(kSize, kSize);
  auto board = SceneObject::Create("Board");
  for (int i = 0; i < stage.grid->TotalCells.Count(); ++i) {
    auto cell = stage.grid->TotalCells[i];
    auto cellObject = SceneObject::Create("Cell", board->GetTransform());
    cellObject->GetTransform()->SetPosition(CellPos(cell->X, cell->Y));
    // Gives the cell its scene transform, under which `PieceAt` later hangs its pieces.
    cell->Awake(cellObject->GetTransform());
    cell->Exists = true;
    Tile(cellObject, cell->X, cell->Y);
  }

  StartRecords();
  auto controllerObject = SceneObject::Create("Match3Controller");
  auto controller = controllerObject->AddComponent<Controllers::Match3Controller>();
  controller->FXConfig = MakeRef<Datas::FXDatas>();
  controller->UIBattlePresenter = controllerObject->AddComponent<Presenters::UIBattlePresenter>();
  auto level = controllerObject->AddComponent<Presenters::LevelPresenter>();
  // The level gets the same grid that the static record holds, so pieces placed by a show are on
  // the board the presenters see.
  level->GridPresenter = stage.grid;
  level->BattleStoredData = MakeRef<Datas::BattleStoredData>();
  controller->LevelPresenter = level;
  Pelorin::Tools::LurvikTools::Instance();
  auto presenter = SceneObject::Create("FXPresenter")->AddComponent<Presenters::FXPresenter>();
  level->FXPresenter = presenter;
  stage.presenter = presenter;
  stage.started = false;  // the presenter starts once the scene is awake and its controller found
  // The start-up screen stays over every scene; the board shows only without it.
  if (auto ui = SceneObject::Find("UIRoot")) ui->SetActive(false);
  return true;
}

// Makes a new piece on the given cell, which must lie inside the grid, and makes it that cell's
// current one.
Ref<ItemView> PieceAt(int x, int y, ItemType type, ColorType color) {
  auto cell = TheStage().grid->GetCell(x, y);
  auto item = MakeRef<ItemView>();
  // The item is made as a plain object, not added as a component, so its `Awake` is called by hand
  // with a fresh transform.
  item->Awake(SceneObject::Create("Item", cell->transform)->GetTransform());
  item->ItemType = type;
  item->ColorType = color;
  item->Score = 1;
  // Cell and piece point at each other, and both links are set before an effect gets the piece.
  item->Cell = cell;
  cell->MatchItem = item;
  return item;
}

using Show = std::function<void(Presenters::FXPresenter&)>;

const std::map<std::string, Show>& Shows() {
  static const std::map<std::string, Show> shows = {
      {"explode",
       [](Presenters::FXPresenter& p) {
         p.ShowExplode(PieceAt(3, 3, ItemType::Bomb, ColorType::Color4));
         // The four diagonal neighbours of the centre (3, 3), then the four cells two steps away
         // in a straight line.
         const int around[][2] = {{2, 2}, {4, 2}, {2, 4}, {4, 4}, {3, 1}, {1, 3}, {5, 3}, {3, 5}};
         const ColorType colours[] = {ColorType::Color1, ColorType::Color2, ColorType::Color3,
                                      ColorType::Color4, ColorType::Color5, ColorType::Color6,
                                      ColorType::Color1, ColorType::Color3};
         // The bound 8 is the length of both arrays, so a new cell needs a colour and a higher
         // bound.
         for (int i = 0; i < 8; ++i)
           p.ShowExplode(PieceAt(around[i][0], around[i][1], ItemType::NormalColor, colours[i]));
       }},
      {"rockets",
       [](Presenters::FXPresenter& p) {
         p.ShowExplode(PieceAt(2, 4, ItemType::HVRocket, ColorType::Color2));
       }},
      {"lightning",
       [](Presenters::FXPresenter& p) {
         auto targets = engine::List<Ref<CellView>>::New();
         for (auto [x, y] : {std::pair{0, 0}, {6, 1}, {1, 6}, {5, 5}, {6, 3}, {0, 4}})
           targets.Add(TheStage().grid->GetCell(x, y));
         // The piece is put on (3, 3) first, the same cell the bolts then start from.
         p.ShowExplode(PieceAt(3, 3, ItemType::Lightning, ColorType::Color3));
         p.ShowLightning(TheStage().grid->GetCell(3, 3), targets);
       }},
      {"score",
       [](Presenters::FXPresenter& p) {
         for (int x = 1; x < 6; ++x) p.ShowScore(PieceAt(x, 4, ItemType::NormalColor, ColorType::Color1));
         // The second row scores as the other player, so the show covers both sides.
         Datas::BattleInfo::GenInfo->SidePlayer = "robot";
         for (int x = 1; x < 6; ++x) p.ShowScore(PieceAt(x, 2, ItemType::NormalColor, ColorType::Color2));
         // The records are shared by all shows, so the side is put back for the next one.
         Datas::BattleInfo::GenInfo->SidePlayer = "showcase";
       }},
      {"timeup", [](Presenters::FXPresenter& p) { p.ShowTimeup(nullptr); }},
  };
  return shows;
}

}  // namespace

bool FXShowcase::Open() {
  // The name must be registered before the load, which finds the build step by it.
  engine::SceneManager::RegisterScene(kScene, &Build);
  return engine::SceneManager::LoadScene(kScene);
}

bool FXShowcase::Play(std::string what) {
  auto presenter = TheStage().presenter.Lock();
  auto show = Shows().find(what);
  // An unknown name or a scene that is not there ends the call before any set-up, so a failed play
  // leaves `started` as it was.
  if (!presenter || show == Shows().end()) return false;
  // Set-up waits for the first play and runs once per built scene; later plays go straight to the
  // effect.
  if (!TheStage().started) {
    TheStage().started = true;
    presenter->Init();
    presenter->PreCreateFX();
  }
  show->second(*presenter);
  return true;
}

}  // namespace Pelorin::Match3::Views
