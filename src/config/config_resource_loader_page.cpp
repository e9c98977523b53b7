#include <fmt/format.h>

#include <exception>

#include "config/config_resource_loader.h"
#include "config/resource_tools.h"
#include "core/pl_debug.h"
#include "core/ui_expression_spine.h"
#include "engine/assets/assets.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"
#include "engine/text/localization.h"
#include "engine/text/localization_loader.h"
#include "engine/ui/layout_file/packed_layout_asset.h"
#include "platform/persistent_service.h"

namespace Pelorin::Match3::Services {

namespace {
// Home layouts live in their own folder of the content pack.
constexpr const char* kHomeLayoutFolder = "home/";
constexpr const char* kLayoutExtension = ".lua";
// The first-run tutorial's last level: from it on the player is past the tutorial.
constexpr std::int32_t kTutorialDoneLevel = 3;
// The language the player chose on the language screen.
constexpr const char* kLanguageKey = "PLLanguage";

/// The texts are read in the language the player chose, so the choice holds from one
/// start to the next; without one (or with one the tables lack) in the language they
/// start in. Returns the language in use.
std::string SelectChosenLanguage(engine::Localization& texts) {
  const std::string chosen = engine::Preferences::GetString(kLanguageKey, "");
  if (!chosen.empty() && texts.SelectLocale(chosen)) return chosen;
  const auto* shown = texts.SelectedLocale();
  return shown ? shown->code : std::string();
}
}  // namespace

bool ConfigResourceLoader::IsTutorial() {
  PATCHABLE(IsTutorial);
  return PersistentService::Instance()->LoadTutorialLevel() < kTutorialDoneLevel;
}

void ConfigResourceLoader::LoadPageResource(std::function<void()> onComplete) {
  PATCHABLE(LoadPageResource, onComplete);
  // The page's pictures are drawn from SVG on first use; its texts are read once.
  // The flag is what the home page and the battle's way back wait on.
  _isPageInit = true;
  auto texts = engine::Localization::Shared();
  if (!texts->IsReady() && engine::Assets::IsInitialised()) {
    engine::LoadLocalizationContent(*texts);
    if (texts->IsReady()) LocaleCode = SelectChosenLanguage(*texts);
  }
  if (onComplete) onComplete();
}

void ConfigResourceLoader::ReleasePageResource() {
  PATCHABLE(ReleasePageResource);
  _isPageInit = false;
  HomeUIPrefabDict.Clear();
  HomepageAudios.Clear();
  CardSelectSprites.Clear();
  StickerBooksDict.Clear();
  ReleaseResHandles();
  BoxSpine = nullptr;
}

namespace {
/// Drops a record's asset and lets its load go; the emptied record may stay listed.
void Empty(ResHandle& record) {
  if (record.Res) engine::Assets::Unload(record.Res);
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
  engine::Assets::Unload(obj);
}

engine::Ref<engine::LayoutAsset> ConfigResourceLoader::GetHomeUIPrefab(const std::string& prefabName) {
  PATCHABLE(GetHomeUIPrefab, prefabName);
  if (auto* cached = HomeUIPrefabDict.Find(prefabName); cached && *cached && (*cached)->IsAlive())
    return *cached;
  HomeUIPrefabDict.Remove(prefabName);
  const std::string address = kHomeLayoutFolder + prefabName + kLayoutExtension;
  try {
    engine::PackedLayoutAsset::RegisterLoader();
    auto handle = Pelorin::Tools::ResourceTools::LoadAsset<engine::LayoutAsset>(address);
    if (auto layout = handle ? handle->ResultAs<engine::LayoutAsset>() : nullptr) {
      HomeUIPrefabDict.Set(prefabName, layout);
      return layout;
    }
  } catch (const std::exception& e) {
    Pelorin::Tools::PLDebug::LogError(fmt::format("HomeUIPrefab:{} failed: {}", address, e.what()));
  }
  Pelorin::Tools::PLDebug::LogWarning("HomeUIPrefab:" + address + " is null");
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
    Pelorin::Tools::PLDebug::LogError(
        fmt::format("GetExpressionSpine: no expression {} ({})", expressionId, address));
    return nullptr;
  }
  auto instance = layout->Instantiate(transform);
  return instance ? instance->GetComponent<::Pelorin::Tools::UIExpressionSpine>() : nullptr;
}

}  // namespace Pelorin::Match3::Services
