/*
 * Builds the home scene in code and records on the shared HttpService how the last battle ended
 * and that it was the scene left. Register ties Build to the scene's name, so it has to run before
 * that scene is requested. Build reports failure by returning false, either for a missing layout
 * or for one that cannot be instantiated.
 */
#include "home/main_page_scene.h"

#include "config/config_resource_loader.h"
#include "core/coroutine_helper.h"
#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/main_page_controller.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Controllers {

void MainPageScene::Register() { engine::SceneManager::RegisterScene(kName, &MainPageScene::Build); }

void MainPageScene::BackFromBattle(bool isWin) {
  PATCHABLE_STATIC(MainPageScene, BackFromBattle, isWin);
  auto http = Services::HttpService::Instance();
  http->IsPreWin = isWin;
  http->LastScene = Datas::Defines::LastScene::Match3;
}

bool MainPageScene::Build(engine::Scene&) {
  // An existing helper is kept, so building the scene again does not add a second one.
  if (!Pelorin::Tools::CoroutineHelper::GetInstance())
    engine::SceneObject::Create("CoroutineHelper")->AddComponent<Pelorin::Tools::CoroutineHelper>();
  // Checked before the camera and the root are created, so a missing layout leaves neither behind.
  auto layout = Services::ConfigResourceLoader::Instance()->GetHomeUIPrefab("MainPage");
  if (!layout) {
    Pelorin::Tools::PLDebug::LogError("MainPage: the home layout is missing");
    return false;
  }
  auto camera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->SetBackgroundColor(engine::Color{0.11f, 0.10f, 0.29f, 1.0f});
  // Inactive while it is filled, so the controller wakes with the whole page under it.
  auto root = engine::SceneObject::Create("MainPage");
  root->SetActive(false);
  root->AddComponent<MainPageController>();
  if (!layout->Instantiate(root->GetTransform())) return false;
  root->SetActive(true);
  return true;
}

}  // namespace Pelorin::Match3::Controllers
