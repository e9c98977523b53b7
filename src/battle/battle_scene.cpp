#include "battle/battle_scene.h"

#include <fmt/format.h>

#include "battle/battle_offline_presenter.h"
#include "battle/fsm/script_states.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board_view/cover_presenter.h"
#include "board_view/effects/small_effect_views.h"
#include "config/battle_resource_loader.h"
#include "config/tuning_assets.h"
#include "core/camera_shaker.h"
#include "core/coroutine_helper.h"
#include "core/defines.h"
#include "core/game_layers.h"
#include "core/input_manager.h"
#include "core/pl_debug.h"
#include "core/random_tool.h"
#include "engine/ai/graph_description.h"
#include "engine/assets/asset.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "heroes/card_presenter.h"
#include "script_host/lua_binder_behaviour.h"

namespace Pelorin::Match3::Controllers {

namespace {
using engine::Ref;
using engine::SceneObject;

template <class T>
Ref<T> Child(const Ref<SceneObject>& parent, const std::string& name) {
  return SceneObject::Create(name, parent->GetTransform())->AddComponent<T>();
}

/// A 100-pixel white square, one unit across: the shadows are sized by their scale, the
/// masks by their sprite's rectangle (100 pixels a unit).
engine::Ref<engine::Sprite> OverlaySprite() {
  static const auto texture =
      engine::Texture::Create(engine::Image(100, 100, {255, 255, 255, 255}), "BattleOverlay");
  return engine::Sprite::Create(texture);
}

Ref<engine::SpriteRenderer> MakeShadow(SceneObject& parent, const std::string& name, int order,
                                       Ref<engine::Sprite> sprite) {
  auto shadow = SceneObject::Create(name, parent.GetTransform())->AddComponent<engine::SpriteRenderer>();
  shadow->SetSprite(std::move(sprite));
  shadow->SetSortingOrder(order);
  shadow->Owner().SetActive(false);  // until a skill, perk or flash shows it
  return shadow;
}

Ref<engine::SpriteMask> MakeMask(SceneObject& parent, const std::string& name, Ref<engine::Sprite> sprite) {
  auto mask = SceneObject::Create(name, parent.GetTransform())->AddComponent<engine::SpriteMask>();
  mask->SetSprite(std::move(sprite));
  mask->SetCustomRangeActive(true);
  mask->SetBackSortingOrder(BattleScene::kShowBackOrder);
  mask->SetFrontSortingOrder(BattleScene::kShowFrontOrder);
  return mask;
}

/// The battle's content is in: the pools are filled. False without a level to play.
bool PrepareContent() {
  auto loader = Services::BattleResourceLoader::Instance();
  if (loader->BattleLevels.empty()) {
    Pelorin::Tools::PLDebug::LogError("Match3: no battle level is loaded");
    return false;
  }
  loader->CreatePools();
  auto controller = Match3Controller::Instance();
  if (controller && controller->LevelPresenter)
    controller->LevelPresenter->SetShakeData(loader->CameraShakeData);
  // The HUD stands over the board's camera; the battle's scripts initialise it.
  if (controller && !controller->UIBattlePresenter)
    controller->UIBattlePresenter =
        Presenters::UIBattlePresenter::CreateHud(engine::SceneObject::FindObjectOfType<engine::Camera>());
  // The perk buttons sit in the HUD's bands.
  if (controller && controller->UIBattlePresenter && !controller->PerksPresenter)
    controller->PerksPresenter =
        controller->UIBattlePresenter->Owner().GetComponentInChildren<Presenters::PerksPresenter>();
  return true;
}

/// The board alone: the driver sets up and builds the level, no flow runs it.
void StartLevel() {
  auto controller = Match3Controller::Instance();
  if (!controller || !controller->LevelPresenter || !PrepareContent()) return;
  auto driver = controller->LevelPresenter;
  driver->Init();
  if (driver->FXPresenter) driver->FXPresenter->PreCreateFX();
  driver->CreateLevel();
  driver->InitMask();
  if (driver->ItemPresenter && driver->ItemPresenter->Items.Count() > 0) driver->InitElementMat();
  driver->CreatePreCreatedColors();
}

/// The battle's state graph from its shipped description; its scripts set the
/// driver up and build the level.
void StartFlow() {
  auto controller = Match3Controller::Instance();
  if (!controller || !PrepareContent()) return;
  auto handle = engine::Assets::Load<engine::TextAsset>(BattleScene::kGraphAddress);
  auto text = handle ? handle->ResultAs<engine::TextAsset>() : nullptr;
  if (!text) {
    Pelorin::Tools::PLDebug::LogError(
        fmt::format("Match3: the battle graph {} is missing", BattleScene::kGraphAddress));
    return;
  }
  std::string error;
  auto graph = engine::BuildBehaviourGraph(text->Text(), &FSM::CreateStateTask, &error);
  if (!graph) {
    Pelorin::Tools::PLDebug::LogError("Match3: the battle graph is malformed: " + error);
    return;
  }
  controller->FsmOwner = graph;
  graph->Start();
}
}  // namespace

engine::Ref<engine::Camera> BattleScene::MakeCameras() {
  const int show = Tools::GameLayers::HeroShow();
  auto cameraObject = SceneObject::Create("Main Camera");
  // The board's touches are read through the main camera, whatever other cameras the
  // kept scene holds.
  cameraObject->SetTag("MainCamera");
  auto camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(kCameraHalfHeight);
  camera->SetBackgroundColor(engine::Color{0.10f, 0.07f, 0.22f, 1.0f});
  camera->SetCullingMask(engine::Camera::kEverything & ~(1u << show));
  camera->GetSceneObject()->GetTransform()->SetPosition(glm::vec3(0, 0, -10));
  // Under the board camera, so that it shakes with it.
  auto showCamera =
      SceneObject::Create("HeroShowCamera", cameraObject->GetTransform())->AddComponent<engine::Camera>();
  showCamera->SetOrthographicSize(kCameraHalfHeight);
  showCamera->SetCullingMask(1u << show);
  showCamera->SetClearFlags(engine::CameraClearFlags::Nothing);
  showCamera->DrawAmongCanvases(kShowCanvasOrder);
  return camera;
}

void BattleScene::MakeOverlays(SceneObject& driverObject, Presenters::LevelPresenter& driver) {
  auto sprite = OverlaySprite();
  driver._blackShadow = MakeShadow(driverObject, "BlackShadow", kDarkShadowOrder, sprite);
  // As dark as its fades make it, for a plain show.
  driver._blackShadow->SetColor(engine::Color::Black().WithAlpha(Datas::Defines::ColorVal::DarkAlhpa08.a));
  driver._whiteShadow = MakeShadow(driverObject, "WhiteShadow", kWhiteFlashOrder, sprite);
  driver._whiteShadow->SetColor(engine::Color::White().WithAlpha(0.0f));
  driver._frontMask = MakeMask(driverObject, "FrontMask", sprite);
  driver._skillMask = MakeMask(driverObject, "SkillMask", sprite);
  // Only the show's portrait reads the masks, so they are drawn with it.
  for (const auto& mask : {driver._frontMask, driver._skillMask})
    mask->Owner().SetLayer(Tools::GameLayers::HeroShow());
  driver._skillMask->Owner().SetActive(false);
}

void BattleScene::Register() { engine::SceneManager::RegisterScene(kName, &BattleScene::Build); }

bool BattleScene::Build(engine::Scene&) {
  // The battle's loads run as routines of the kept routine host.
  if (!Pelorin::Tools::CoroutineHelper::GetInstance())
    SceneObject::Create("CoroutineHelper")->AddComponent<Pelorin::Tools::CoroutineHelper>();
  auto root = SceneObject::Create("Match3Controller");
  // Inactive while wired, so every component wakes with its references in place.
  root->SetActive(false);
  auto controller = root->AddComponent<Match3Controller>();
  controller->BattleConfig = Datas::TuningAssets::LoadBattleDatas();
  controller->FXConfig = Datas::TuningAssets::LoadFXDatas();
  controller->DebugConfig = Datas::TuningAssets::LoadDebugDatas();

  auto driverObject = SceneObject::Create("LevelPresenter", root->GetTransform());
  auto driver = driverObject->AddComponent<Presenters::LevelPresenter>();
  SceneObject::Create("GridPresenter", driverObject->GetTransform());
  driver->CellPresenter = Child<Presenters::CellPresenter>(driverObject, "CellPresenter");
  driver->ItemPresenter = Child<Presenters::ItemPresenter>(driverObject, "ItemPresenter");
  driver->CoverPresenter = Child<Presenters::CoverPresenter>(driverObject, "CoverPresenter");
  driver->DropManager = Child<Managers::DropManager>(driverObject, "DropManager");
  driver->FXPresenter = Child<Presenters::FXPresenter>(driverObject, "FXPresenter");
  // The effects the compiled presenter leaves to its script (score flights of skills,
  // the lengths of the note, mushroom and bat effects).
  driver->FXPresenter->Owner().AddComponent<OrlamEngine::Lua::LuaObjectBehaviour>()->SetLuaScriptPath(
      BattleScene::kFxScript);
  driver->_fingerView = Child<Views::FingerView>(driverObject, "FingerView");
  MakeOverlays(*driverObject, *driver);
  controller->LevelPresenter = driver;
  controller->CardPresenter = Child<Presenters::CardPresenter>(root, "CardPresenter");
  SceneObject::Create("InputManager", root->GetTransform())->AddComponent<InputManager>();
  SceneObject::Create("BattleOfflinePresenter", root->GetTransform())
      ->AddComponent<Presenters::BattleOfflinePresenter>();
  driver->_mainCamera = MakeCameras();
  controller->CameraShaker = driver->_mainCamera->Owner().AddComponent<Pelorin::Tools::CameraShaker>();
  driver->AdjustCamera();
  root->SetActive(true);
  return true;
}

namespace {
/// The scene's components wake on the step after the load: the battle's content is
/// asked for then, and the level is built once it is in.
engine::Routine IEStartBattle(void (*start)()) {
  co_await engine::NextFrame();
  auto loader = Services::BattleResourceLoader::Instance();
  if (loader->BattleLevels.empty())
    loader->LoadResource(start);  // loads once, on the following steps
  else
    start();
}
}  // namespace

bool BattleScene::Open(std::uint32_t seed) {
  PATCHABLE_STATIC(BattleScene, Open, seed);
  Tools::RandomTool::SetSeed(seed);
  if (!engine::SceneManager::LoadScene(kName)) return false;
  engine::RoutineScheduler::Main().Start(IEStartBattle(&StartLevel));
  return true;
}

bool BattleScene::StartBattle() {
  PATCHABLE_STATIC(BattleScene, StartBattle);
  if (!engine::SceneManager::LoadScene(kName)) return false;
  engine::RoutineScheduler::Main().Start(IEStartBattle(&StartFlow));
  return true;
}

}  // namespace Pelorin::Match3::Controllers
