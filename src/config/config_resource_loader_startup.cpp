// The configuration load of start-up: the tables beside the launch atlases, the grade
// sprites and the overlay layouts, as one join task.
#include "config/config_resource_loader.h"
#include "config/load_steps.h"
#include "config/resource_tools.h"
#include "core/pl_debug.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/layout_file/packed_layout_asset.h"

namespace Pelorin::Match3::Services {

namespace {

using engine::AssetHandle;
using engine::Ref;
using Pelorin::Tools::PLDebug;
using Pelorin::Tools::ResourceTools;

// The area that names the start-up loads' failures.
constexpr const char* kArea = "ConfigRes";

/// A failed load is named (a warning: content still being made must not stop start-up);
/// the step stores what it got and goes on.
void WarnIfFailed(const Ref<AssetHandle>& handle) { WarnIfLoadFailed(handle, kArea); }

}  // namespace

void ConfigResourceLoader::Init() {
  PATCHABLE(Init);
  _ieHelper = Pelorin::Tools::CoroutineHelper::GetInstance();
  if (!_ieHelper) {
    // The loads outlive every scene, so their host does too.
    auto host = engine::SceneObject::Create("CoroutineHelper");
    host->DontDestroyOnLoad();
    _ieHelper = host->AddComponent<Pelorin::Tools::CoroutineHelper>();
  }
  InitRandomCountryCodes();
}

void ConfigResourceLoader::FinishStep(int taskId) {
  if (const auto helper = _ieHelper ? _ieHelper : Pelorin::Tools::CoroutineHelper::GetInstance())
    helper->FinishTaskStep(taskId);
}

void ConfigResourceLoader::LoadResource(std::function<void()> onComplete) {
  PATCHABLE(LoadResource, onComplete);
  if (_isInit) {
    if (onComplete) onComplete();
    return;
  }
  if (!_ieHelper) Init();
  if (!_ieHelper) {
    PLDebug::LogError("ConfigRes: no routine host: the configuration cannot load");
    return;
  }
  _isInit = true;
  engine::PackedLayoutAsset::RegisterLoader();
  // The asset system has no background priority to raise: loads complete on the next step.
  StartLoadTask(
      *_ieHelper, Ref<ConfigResourceLoader>(this),
      {&ConfigResourceLoader::LoadConfigFromLua, &ConfigResourceLoader::LoadConfigResDefaultAtlas,
       &ConfigResourceLoader::LoadConfigResDefualtGrades, &ConfigResourceLoader::LoadConfigResLoadingView},
      std::move(onComplete));
}

engine::Routine ConfigResourceLoader::LoadConfigResDefaultAtlas(int taskId) {
  PATCHABLE_ROUTINE(LoadConfigResDefaultAtlas, taskId);
  auto handle = ResourceTools::LoadResources<engine::SpriteAtlas>("DE_Atlas");
  co_await LoadDone(handle);
  WarnIfFailed(handle);
  PLDebug::Log("TD:ConfigRes:DefaultAtlas --Load complete");
  for (const auto& atlas : handle->ResultsAs<engine::SpriteAtlas>())
    ResourceTools::DistinctAdd(DefaultAtlas, atlas->Name(), atlas);
  handle->ReleaseHandle();
  FinishStep(taskId);
}

engine::Routine ConfigResourceLoader::LoadConfigResDefualtGrades(int taskId) {
  PATCHABLE_ROUTINE(LoadConfigResDefualtGrades, taskId);
  auto handle = ResourceTools::LoadResources<engine::Sprite>("DE_Grades");
  co_await LoadDone(handle);
  WarnIfFailed(handle);
  PLDebug::Log("TD:ConfigRes:DefualtGrades --Load complete");
  AddByName(GradeSprites, handle);
  handle->ReleaseHandle();
  FinishStep(taskId);
}

engine::Routine ConfigResourceLoader::LoadConfigResLoadingView(int taskId) {
  PATCHABLE_ROUTINE(LoadConfigResLoadingView, taskId);
  const std::tuple<const char*, Ref<engine::LayoutAsset>*, const char*> views[] = {
      {"Prefabs/LoadingView.lua", &LoadingPrefab, "TD:ConfigRes:LoadingView --Load complete"},
      {"Prefabs/TipView.lua", &TipPrefab, "TD:ConfigRes:tipPrefabHandle --Load complete"},
      {"Prefabs/UITextTips.lua", &TextTipPrefab, "TD:ConfigRes:textTipPrefabHandle --Load complete"},
  };
  for (const auto& [address, target, line] : views) {
    auto handle = ResourceTools::LoadResource<engine::LayoutAsset>(address);
    co_await LoadDone(handle);
    *target = TakeLoaded<engine::LayoutAsset>(handle, kArea, line);
  }
  FinishStep(taskId);
}

}  // namespace Pelorin::Match3::Services
