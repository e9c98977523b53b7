#include <fmt/format.h>

#include <exception>

#include "config/config_resource_loader.h"

#include "config/chosen_language.h"
#include "config/load_steps.h"
#include "config/resource_tools.h"
#include "core/pl_debug.h"
#include "core/ui_expression_spine.h"
#include "engine/assets/assets.h"
#include "engine/platform/preferences.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"
#include "engine/text/localization.h"
#include "engine/text/localization_loader.h"
#include "engine/ui/layout_file/packed_layout_asset.h"
#include "platform/persistent_service.h"

namespace Pelorin::Match3::Services {

namespace {
using engine::AssetHandle;
using engine::Ref;
using Pelorin::Tools::PLDebug;
using Pelorin::Tools::ResourceTools;

// The area that names the page loads' failures.
constexpr const char* kPageArea = "PageRes";
// Home layouts live in their own folder of the content pack.
constexpr const char* kHomeLayoutFolder = "home/";
constexpr const char* kLayoutExtension = ".lua";
constexpr const char* kAtlasExtension = ".spriteatlas";
// The first-run tutorial's last level: from it on the player is past the tutorial.
constexpr std::int32_t kTutorialDoneLevel = 3;
// The language the player chose on the language screen.
constexpr const char* kLanguageKey = "PLLanguage";

/// A failed load is named (a warning: the page shows without what is missing); the
/// step stores what it got and still ends, so the page load always completes.
void WarnIfFailed(const Ref<AssetHandle>& handle) { WarnIfLoadFailed(handle, kPageArea); }
}  // namespace

std::string SelectChosenLanguage(engine::Localization& texts) {
  const std::string chosen = engine::Preferences::GetString(kLanguageKey, "");
  if (!chosen.empty() && texts.SelectLocale(chosen)) return chosen;
  const auto* shown = texts.SelectedLocale();
  return shown ? shown->code : std::string();
}

bool ReadTextsInChosenLanguage() {
  auto texts = engine::Localization::Shared();
  if (texts->IsReady() || !engine::Assets::IsInitialised()) return false;
  engine::LoadLocalizationContent(*texts);
  if (!texts->IsReady()) return false;
  SelectChosenLanguage(*texts);
  return true;
}

bool ConfigResourceLoader::IsTutorial() {
  PATCHABLE(IsTutorial);
  return PersistentService::Instance()->LoadTutorialLevel() < kTutorialDoneLevel;
}

void ConfigResourceLoader::LoadPageResource(std::function<void()> onComplete) {
  PATCHABLE(LoadPageResource, onComplete);
  if (_isPageInit) {
    if (onComplete) onComplete();
    return;
  }
  // Asked for from now: the home page and the battle's way back wait on the flag.
  _isPageInit = true;
  // The texts are read once a run, in the player's language; when the launch screen
  // read them, the page takes the language in use from them while the player has
  // chosen none (the built-in default need not be the one the tables start in, and
  // the language screen lights and refuses the language it is told is in use).
  const bool readNow = ReadTextsInChosenLanguage();
  const bool chosen = !engine::Preferences::GetString(kLanguageKey, "").empty();
  if (auto texts = engine::Localization::Shared();
      texts->IsReady() && (readNow || LocaleCode.empty() || !chosen))
    LocaleCode = SelectChosenLanguage(*texts);
  if (!Host()) Init();  // the page may be the first load of a run that skipped start-up
  const auto host = Host();
  engine::PackedLayoutAsset::RegisterLoader();
  // The asset system has no background priority to raise: loads complete on the next step.
  StartLoadTask(
      *host, Ref<ConfigResourceLoader>(this),
      {&ConfigResourceLoader::LoadPageResAudios, &ConfigResourceLoader::LoadPageResLocalAtlas,
       &ConfigResourceLoader::LoadPageResCardSelectImages, &ConfigResourceLoader::LoadPageResBoxSpines,
       &ConfigResourceLoader::LoadPageResAtlas, &ConfigResourceLoader::LoadPageResPortraitAtlas},
      std::move(onComplete));
}

engine::Routine ConfigResourceLoader::LoadPageResAudios(int taskId) {
  PATCHABLE_ROUTINE(LoadPageResAudios, taskId);
  auto handle = ResourceTools::LoadResources<engine::AudioClip>("CFG_Audios");
  co_await LoadDone(handle);
  WarnIfFailed(handle);
  auto clips = handle->ResultsAs<engine::AudioClip>();
  PLDebug::Log(fmt::format("TD:PageRes:Audios --Load complete {0}", clips.size()));
  const auto names = handle->Names();
  for (std::size_t i = 0; i < clips.size() && i < names.size(); ++i) HomepageAudios.Set(names[i], clips[i]);
  clips.clear();
  // The clips stay held until the page release unloads them.
  FinishStep(taskId);
}

engine::Routine ConfigResourceLoader::LoadPageResLocalAtlas(int taskId) {
  PATCHABLE_ROUTINE(LoadPageResLocalAtlas, taskId);
  if (LocaleCode.empty()) LocaleCode = "en";
  // The page art is English only: the language does not enter the address.
  const std::string address = fmt::format("Page_Atlas-{0}", "en") + kAtlasExtension;
  if (LocPageAtlas) {
    ReleaseObject(LocPageAtlas);
    ForceGC();
  }
  auto handle = ResourceTools::LoadResource<engine::SpriteAtlas>(address);
  co_await LoadDone(handle);
  LocPageAtlas = TakeLoaded<engine::SpriteAtlas>(handle, kPageArea, "TD:PageRes:LocalAtlas --Load complete");
  FinishStep(taskId);
}

engine::Routine ConfigResourceLoader::LoadPageResCardSelectImages(int taskId) {
  PATCHABLE_ROUTINE(LoadPageResCardSelectImages, taskId);
  auto handle = ResourceTools::LoadResources<engine::Sprite>("CFG_CardSelectImages");
  co_await LoadDone(handle);
  WarnIfFailed(handle);
  PLDebug::Log("TD:PageRes:CardSelectImages --Load complete");
  auto sprites = handle->ResultsAs<engine::Sprite>();
  const auto names = handle->Names();
  for (std::size_t i = 0; i < sprites.size() && i < names.size(); ++i) {
    if (CardSelectSprites.ContainsKey(names[i])) {
      PLDebug::LogError("CardSelectSprites -> " + names[i]);  // the first of the name stays
      continue;
    }
    CardSelectSprites.Set(names[i], sprites[i]);
  }
  sprites.clear();
  handle->ReleaseHandle();
  FinishStep(taskId);
}

engine::Routine ConfigResourceLoader::LoadPageResBoxSpines(int taskId) {
  PATCHABLE_ROUTINE(LoadPageResBoxSpines, taskId);
  auto handle =
      ResourceTools::LoadResource<engine::LayoutAsset>(std::string("CFG_BoxSpines") + kLayoutExtension);
  co_await LoadDone(handle);
  BoxSpine = TakeLoaded<engine::LayoutAsset>(handle, kPageArea, "TD:PageRes:BoxSpines --Load complete");
  FinishStep(taskId);
}

engine::Routine ConfigResourceLoader::LoadPageResAtlas(int taskId) {
  PATCHABLE_ROUTINE(LoadPageResAtlas, taskId);
  auto handle = ResourceTools::LoadResources<engine::SpriteAtlas>("CFG_Atlas");
  co_await LoadDone(handle);
  WarnIfFailed(handle);
  PLDebug::Log("TD:PageRes:Atlas --Load complete");
  PageAtlases.Clear();
  for (const auto& atlas : handle->ResultsAs<engine::SpriteAtlas>()) PageAtlases.Add(atlas);
  handle->ReleaseHandle();
  FinishStep(taskId);
}

engine::Routine ConfigResourceLoader::LoadPageResPortraitAtlas(int taskId) {
  PATCHABLE_ROUTINE(LoadPageResPortraitAtlas, taskId);
  auto handle =
      ResourceTools::LoadResource<engine::SpriteAtlas>(std::string("Atlas-PortraitIcons2") + kAtlasExtension);
  co_await LoadDone(handle);
  PortraitAtlas =
      TakeLoaded<engine::SpriteAtlas>(handle, kPageArea, "TD:PageRes:PortraitAtlas --Load complete");
  FinishStep(taskId);
}

engine::Routine ConfigResourceLoader::LoadPageResStickerBooks(int taskId) {
  PATCHABLE_ROUTINE(LoadPageResStickerBooks, taskId);
  auto handle = ResourceTools::LoadResources<engine::LayoutAsset>("CFG_StickerBooks");
  co_await LoadDone(handle);
  WarnIfFailed(handle);
  PLDebug::Log(fmt::format("TD:PageRes:StickerBooksPrefabs --Load complete {0}", handle->Names().size()));
  AddByName(StickerBooksDict, handle);
  handle->ReleaseHandle();
  FinishStep(taskId);
}

engine::Routine ConfigResourceLoader::LoadPageResUI(int taskId) {
  PATCHABLE_ROUTINE(LoadPageResUI, taskId);
  auto handle = ResourceTools::LoadResources<engine::LayoutAsset>("CFG_UI");
  co_await LoadDone(handle);
  WarnIfFailed(handle);
  PLDebug::Log(fmt::format("TD:PageRes:UIPrefabs --Load complete {0}", handle->Names().size()));
  AddByName(HomeUIPrefabDict, handle);
  handle->ReleaseHandle();
  FinishStep(taskId);
}

void ConfigResourceLoader::ReleasePageResource() {
  PATCHABLE(ReleasePageResource);
  ReleasePageAssets();
  // What nothing refers to any more goes now: the compiled assets with their last
  // holder, the scripts' garbage in a full collection.
  ForceGC();
  _isPageReleasing = false;
}

void ConfigResourceLoader::UnloadMainPageResource() {
  PATCHABLE(UnloadMainPageResource);
  ReleasePageAssets();
  _isPageReleasing = false;
}

void ConfigResourceLoader::ReleasePageAssets() {
  _isPageInit = false;
  _isPageReleasing = true;
  for (const auto& handle : PageHandles) {
    try {
      if (handle && handle->IsValid()) handle->ReleaseHandle();
    } catch (const std::exception& e) {
      PLDebug::LogWarning(fmt::format("ConfigRes: a page handle did not release: {0}", e.what()));
    }
  }
  ResourceTools::UnloadAsset(GameInitPrefab);
  ResourceTools::UnloadAsset(LogoSprite);
  ResourceTools::UnloadAssets(CardSelectSprites);
  ResourceTools::UnloadAsset(BoxSpine);
  ResourceTools::UnloadAssets(HomepageAudios);
  ResourceTools::UnloadAssets(PageAtlases);
  ResourceTools::UnloadAsset(PortraitAtlas);
  ResourceTools::UnloadAssets(StickerBooksDict);
  ResourceTools::UnloadAssets(HomeUIPrefabDict);
  ResourceTools::UnloadAsset(HomeBackGo);
  ResourceTools::UnloadAsset(LocPageAtlas);
  ReleaseResHandles();
  PageHandles.Clear();
  ConfigSprites.Clear();
  LocPageSprites.Clear();
  BoxSpine = nullptr;
  PortraitAtlas = nullptr;
  LocPageAtlas = nullptr;
}

namespace {
/// Drops a record's asset and lets its load go; the emptied record may stay listed.
void Empty(ResHandle& record) {
  ResourceTools::UnloadAsset(record.Res);
  record.Res = nullptr;
  if (record.Handle && record.Handle->IsValid()) record.Handle->ReleaseHandle();
  record.Handle = nullptr;
  record.ResName.clear();
}
}  // namespace

void ConfigResourceLoader::ReleaseResHandles() {
  PATCHABLE(ReleaseResHandles);
  const auto count = ResHandles.Count();
  for (int i = 0; i < count; ++i)
    if (auto record = ResHandles[i]) Empty(*record);
  ResHandles.Clear();
}

void ConfigResourceLoader::ReleaseObject(engine::Ref<engine::Object> obj) {
  PATCHABLE(ReleaseObject, obj);
  if (!obj) return;
  for (const auto& record : ResHandles) {
    if (record && record->Res.Get() == obj.Get()) {
      Empty(*record);
      return;
    }
  }
  // Freed by the one rule: an instance is destroyed, an asset unloaded.
  ResourceTools::UnloadAsset(obj);
}

engine::Ref<engine::LayoutAsset> ConfigResourceLoader::GetHomeUIPrefab(const std::string& prefabName) {
  PATCHABLE(GetHomeUIPrefab, prefabName);
  if (auto* cached = HomeUIPrefabDict.Find(prefabName); cached && *cached && (*cached)->IsAlive())
    return *cached;
  HomeUIPrefabDict.Remove(prefabName);
  return LoadHomeUIPrefab(prefabName);
}

engine::Ref<engine::LayoutAsset> ConfigResourceLoader::LoadHomeUIPrefab(const std::string& prefabName) {
  PATCHABLE(LoadHomeUIPrefab, prefabName);
  const std::string address = kHomeLayoutFolder + prefabName + kLayoutExtension;
  try {
    engine::PackedLayoutAsset::RegisterLoader();
    // The load stays held for as long as the layout is cached.
    auto handle = ResourceTools::LoadAsset<engine::LayoutAsset>(address);
    if (auto layout = handle ? handle->ResultAs<engine::LayoutAsset>() : nullptr) {
      ResourceTools::DistinctAdd(HomeUIPrefabDict, prefabName, layout);
      return layout;
    }
  } catch (const std::exception& e) {
    PLDebug::LogError(fmt::format("HomeUIPrefab:{0} failed: {1}", address, e.what()));
  }
  PLDebug::LogWarning("HomeUIPrefab:" + address + " is null");
  return nullptr;
}

engine::Ref<::Pelorin::Tools::UIExpressionSpine> ConfigResourceLoader::GetExpressionSpine(
    std::int32_t expressionId, const engine::Ref<engine::Transform>& transform) {
  PATCHABLE(GetExpressionSpine, expressionId, transform);
  const std::string address = fmt::format("Expressions/Prefab_{}{}", expressionId, kLayoutExtension);
  engine::PackedLayoutAsset::RegisterLoader();
  auto handle = engine::Assets::Load<engine::LayoutAsset>(address);
  auto layout = handle->Succeeded() ? handle->ResultAs<engine::LayoutAsset>() : nullptr;
  handle->ReleaseHandle();
  if (!layout) {
    PLDebug::LogError(fmt::format("GetExpressionSpine: no expression {} ({})", expressionId, address));
    return nullptr;
  }
  auto instance = layout->Instantiate(transform);
  return instance ? instance->GetComponent<::Pelorin::Tools::UIExpressionSpine>() : nullptr;
}

}  // namespace Pelorin::Match3::Services
