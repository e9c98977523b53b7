// ConfigResourceLoader: the launch screen, the single layouts of the launch (server
// down, recovery, upgrade, notifications, tutorial), the logo of the selected language
// and the home background.
#include <fmt/format.h>

#include "config/config_resource_loader.h"
#include "config/load_steps.h"
#include "config/resource_tools.h"
#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"
#include "engine/text/localization.h"
#include "engine/ui/layout_file/packed_layout_asset.h"

namespace Pelorin::Match3::Services {

namespace {

using ::Pelorin::Tools::PLDebug;
using ::Pelorin::Tools::ResourceTools;

// Loads what the launch shows and hands each result to a callback. The plain Load methods start a
// routine on the host; the routine waits for its load, and a callback that was given then runs
// whether or not the load worked, so the receiver must be ready for a null result. The single
// layouts go through LoadSingleLayout, which also stores the layout in a field of the loader when
// it is given one. An earlier result is not reused: a second call loads again. The host must be
// set up before the first call; the page load calls Init() for that when there is none.
constexpr const char* kLayoutExtension = ".lua";
// The one font the launch screen may make the text's fallback.
constexpr const char* kFallbackFontName = "NotoSansCJK-Black SDF";

/// "Prefabs/<name>" with the layout extension.
std::string PrefabAddress(const std::string& name) {
  // "TutorialPresenter" becomes "Prefabs/TutorialPresenter.lua".
  return fmt::format("Prefabs/{0}", name) + kLayoutExtension;
}

/// A load that failed is named; the routine goes on with what it got.
void WarnIfFailed(const engine::Ref<engine::AssetHandle>& handle) { WarnIfLoadFailed(handle, "ConfigRes"); }

/// The selected language's code, the chosen one before the tables are read.
std::string SelectedLanguage(const std::string& chosen) {
  // The locale the texts are using wins over the code passed in, so the logo matches the text on
  // screen. With no locale selected yet and no code chosen, the result is "en" and the logo's
  // address becomes "Logo_Localization/Logo-en.png".
  const auto* selected = engine::Localization::Shared()->SelectedLocale();
  if (selected) return selected->code;
  return chosen.empty() ? "en" : chosen;
}

}  // namespace

void ConfigResourceLoader::LoadLogo(SpriteLoaded onComplete) {
  PATCHABLE(LoadLogo, onComplete);
  Host()->StartExec(IELoadLogo(std::move(onComplete)));
}

engine::Routine ConfigResourceLoader::IELoadLogo(SpriteLoaded onComplete) {
  PATCHABLE_ROUTINE(IELoadLogo, onComplete);
  // The handle stays open: the logo is shown for as long as the launch lasts.
  auto handle = engine::Assets::LoadAsync<engine::Sprite>(
      fmt::format("Logo_Localization/Logo-{}.png", SelectedLanguage(LocaleCode)));
  // The condition captures its own copy of the handle, so it does not depend on a reference into
  // the routine while the wait is polled.
  co_await engine::WaitUntil([handle] { return handle->IsDone(); });
  // A failed load also overwrites the field, so a logo from an earlier call does not linger under
  // a new language.
  LogoSprite = handle->Succeeded() ? handle->ResultAs<engine::Sprite>() : nullptr;
  // The callback gets the handle as well as the sprite, and can tell from it whether a null sprite
  // means a failed load.
  if (onComplete) onComplete(LogoSprite, handle);
}

void ConfigResourceLoader::LoadHomeBack(const std::string& homebackName,
                                        const engine::Ref<engine::Transform>& parent,
                                        std::function<void(engine::Ref<engine::SceneObject>)> onComplete) {
  PATCHABLE(LoadHomeBack, homebackName, parent, onComplete);
  Host()->StartExec(IELoadHomeBack(homebackName, parent, std::move(onComplete)));
}

// The name and the parent are taken by value on purpose: a routine keeps only the reference of a
// reference parameter, and the caller's string may be gone by the time the wait ends.
engine::Routine ConfigResourceLoader::IELoadHomeBack(
    std::string homebackName, engine::Ref<engine::Transform> parent,
    std::function<void(engine::Ref<engine::SceneObject>)> onComplete) {
  PATCHABLE_ROUTINE(IELoadHomeBack, homebackName, parent, onComplete);
  // The old background goes before the new one is requested, so two are not held at once; if the
  // new load fails, none is left. IsAlive() covers an instance that was already destroyed
  // elsewhere, for instance along with its parent.
  if (HomeBackGo && HomeBackGo->IsAlive()) HomeBackGo->DestroyNow();
  HomeBackGo = nullptr;
  PLDebug::Log("homebackName:" + homebackName);
  engine::PackedLayoutAsset::RegisterLoader();
  auto handle = engine::Assets::LoadAsync<engine::LayoutAsset>("HomeBackPrefabs/" + homebackName + ".lua");
  co_await engine::WaitUntil([handle] { return handle->IsDone(); });
  // A background that did not load still calls back, with no object, so the page goes on.
  if (auto layout = handle->Succeeded() ? handle->ResultAs<engine::LayoutAsset>() : nullptr) {
    HomeBackGo = layout->Instantiate(parent);
    if (HomeBackGo) HomeBackGo->SetActive(false);  // the caller shows it
    // Only the instance is kept; the layout it was built from is let go, so showing the same
    // background again means a new load.
    engine::Assets::Unload(layout);
  } else {
    PLDebug::LogError("LoadHomeBack:" + homebackName + " failed to load");
  }
  // This has to follow Instantiate(), because the layout used there comes from this handle.
  if (handle->IsValid()) handle->ReleaseHandle();
  if (onComplete) onComplete(HomeBackGo);
}

void ConfigResourceLoader::LoadInitResource(LayoutLoaded onComplete) {
  PATCHABLE(LoadInitResource, onComplete);
  Host()->StartExec(IELoadInitResource(std::move(onComplete)));
}

// The four loads run strictly one after another: fonts, atlases, the empty sprite, then the first
// screen's layout. The layout comes last, so by the time the callback can show the screen the
// loads of its shared art have ended. A failed load only warns and does not stop the ones after
// it.
engine::Routine ConfigResourceLoader::IELoadInitResource(LayoutLoaded onComplete) {
  PATCHABLE_ROUTINE(IELoadInitResource, onComplete);
  using Datas::Defines;
  engine::PackedLayoutAsset::RegisterLoader();
  CheckCreateConfigDir();
  // The font, atlas and empty-sprite loads stay held for the process's life.
  auto fonts = ResourceTools::LoadResources<engine::Object>(Defines::NameVal::INIT_Fonts);
  co_await LoadDone(fonts);
  WarnIfFailed(fonts);
  for (const auto& font : fonts->ResultsAs<engine::Object>()) FontObjs.Add(font);
  // Must come after the loop above, since it searches FontObjs.
  UseFallbackFont();
  auto atlases = ResourceTools::LoadResources<engine::SpriteAtlas>(Defines::NameVal::INIT_Atlas);
  co_await LoadDone(atlases);
  WarnIfFailed(atlases);
  for (const auto& atlas : atlases->ResultsAs<engine::SpriteAtlas>()) CommonAtlas.Add(atlas);
  auto empty = ResourceTools::LoadResource<engine::Sprite>("Empty");
  co_await LoadDone(empty);
  WarnIfFailed(empty);
  EmptySprite = empty->ResultAs<engine::Sprite>();
  auto layout =
      ResourceTools::LoadResource<engine::LayoutAsset>(PrefabAddress(Defines::NameVal::GameInitPresenter));
  co_await LoadDone(layout);
  WarnIfFailed(layout);
  GameInitPrefab = layout->ResultAs<engine::LayoutAsset>();
  // The callback runs while the layout's load is still held. GameInitPrefab keeps the layout after
  // the release below, until ReleasePageAssets unloads it together with the page's assets.
  if (onComplete) onComplete(GameInitPrefab);
  layout->ReleaseHandle();
}

// Changes nothing: it looks for the named font among the loaded ones and logs a warning when it is
// there.
void ConfigResourceLoader::UseFallbackFont() {
  bool named = false;
  for (const auto& font : FontObjs) {
    // FontObjs holds plain objects, and only assets have a name to compare; the cast gives null
    // for anything else, which is then skipped.
    const auto* asset = dynamic_cast<const engine::Asset*>(font.Get());
    if (asset && asset->Name() == kFallbackFontName) named = true;
  }
  if (!named) return;  // the fallback faces stay as they are
  // Text is drawn with the device's faces in a fixed fallback order; a font shipped as
  // content is not one of them.
  PLDebug::LogWarning(
      fmt::format("ConfigRes: {0} is content, the text keeps the device's faces", kFallbackFontName));
}

// The shared body of the single-layout loads. The field pointer is written after the wait, so what
// it points to must outlive the routine; the callers pass members of this loader or null. The
// address is taken by value because the callers build it as a temporary.
engine::Routine ConfigResourceLoader::LoadSingleLayout(std::string address,
                                                       engine::Ref<engine::LayoutAsset>* field,
                                                       LayoutLoaded onComplete) {
  engine::PackedLayoutAsset::RegisterLoader();
  auto handle = ResourceTools::LoadResource<engine::LayoutAsset>(address);
  co_await LoadDone(handle);
  auto layout = handle->Succeeded() ? handle->ResultAs<engine::LayoutAsset>() : nullptr;
  if (!layout) PLDebug::LogError(fmt::format("ConfigRes: {0} failed to load: {1}", address, handle->Error()));
  // The field keeps the layout after its load is let go.
  if (field) *field = layout;
  // The field is set before this call, so a callback that reads the field sees the same layout as
  // its argument. After a failed load both are null, even if the field held a layout before.
  if (onComplete) onComplete(layout);
  // Released only after the callback has had the layout. When no field was given, the callback is
  // the last chance to keep a reference to it.
  if (handle->IsValid()) handle->ReleaseHandle();
}

// This method and the four pairs after it have the same shape and differ only in the layout's name
// and the field that keeps it. To add another, give it its own field, so that one load does not
// replace another's layout.
void ConfigResourceLoader::LoadServerDownResource(LayoutLoaded onComplete) {
  PATCHABLE(LoadServerDownResource, onComplete);
  Host()->StartExec(IELoadServerDownResource(std::move(onComplete)));
}

engine::Routine ConfigResourceLoader::IELoadServerDownResource(LayoutLoaded onComplete) {
  PATCHABLE_ROUTINE(IELoadServerDownResource, onComplete);
  co_await LoadSingleLayout(PrefabAddress(Datas::Defines::NameVal::ServerdownView), &ServerdownPrefab,
                            std::move(onComplete));
}

void ConfigResourceLoader::LoadRecoveryResource(LayoutLoaded onComplete) {
  PATCHABLE(LoadRecoveryResource, onComplete);
  Host()->StartExec(IELoadRecoveryResource(std::move(onComplete)));
}

engine::Routine ConfigResourceLoader::IELoadRecoveryResource(LayoutLoaded onComplete) {
  PATCHABLE_ROUTINE(IELoadRecoveryResource, onComplete);
  co_await LoadSingleLayout(PrefabAddress(Datas::Defines::NameVal::RecoveryView), &RecoveryPrefab,
                            std::move(onComplete));
}

void ConfigResourceLoader::LoadUpgradeResource(LayoutLoaded onComplete) {
  PATCHABLE(LoadUpgradeResource, onComplete);
  Host()->StartExec(IELoadUpgradeResource(std::move(onComplete)));
}

engine::Routine ConfigResourceLoader::IELoadUpgradeResource(LayoutLoaded onComplete) {
  PATCHABLE_ROUTINE(IELoadUpgradeResource, onComplete);
  co_await LoadSingleLayout(PrefabAddress(Datas::Defines::NameVal::UpgradeView), &UpgradePrefab,
                            std::move(onComplete));
}

void ConfigResourceLoader::LoadNotificationResource(LayoutLoaded onComplete) {
  PATCHABLE(LoadNotificationResource, onComplete);
  Host()->StartExec(IELoadNotificationResource(std::move(onComplete)));
}

engine::Routine ConfigResourceLoader::IELoadNotificationResource(LayoutLoaded onComplete) {
  PATCHABLE_ROUTINE(IELoadNotificationResource, onComplete);
  co_await LoadSingleLayout(PrefabAddress(Datas::Defines::NameVal::NotificationView), &NotificationViewPrefab,
                            std::move(onComplete));
}

void ConfigResourceLoader::LoadNotificationItemResource(LayoutLoaded onComplete) {
  PATCHABLE(LoadNotificationItemResource, onComplete);
  Host()->StartExec(IELoadNotificationItemResource(std::move(onComplete)));
}

engine::Routine ConfigResourceLoader::IELoadNotificationItemResource(LayoutLoaded onComplete) {
  PATCHABLE_ROUTINE(IELoadNotificationItemResource, onComplete);
  co_await LoadSingleLayout(PrefabAddress(Datas::Defines::NameVal::NotificationItem), &NotificationItemPrefab,
                            std::move(onComplete));
}

void ConfigResourceLoader::LoadServerEditorPrefab(LayoutLoaded onComplete) {
  PATCHABLE(LoadServerEditorPrefab, onComplete);
  Host()->StartExec(IELoadServerEditorPrefab(std::move(onComplete)));
}

engine::Routine ConfigResourceLoader::IELoadServerEditorPrefab(LayoutLoaded onComplete) {
  PATCHABLE_ROUTINE(IELoadServerEditorPrefab, onComplete);
  // The address is used as it stands, without the folder and extension that PrefabAddress adds.
  // The null field means the loader keeps no reference and only the callback receives the layout.
  co_await LoadSingleLayout("TestManualServer", nullptr, std::move(onComplete));
}

void ConfigResourceLoader::LoadTutorial(LayoutLoaded onComplete) {
  PATCHABLE(LoadTutorial, onComplete);
  Host()->StartExec(IELoadTutorial(std::move(onComplete)));
}

engine::Routine ConfigResourceLoader::IELoadTutorial(LayoutLoaded onComplete) {
  PATCHABLE_ROUTINE(IELoadTutorial, onComplete);
  // As with the server editor, no field keeps this layout; each call loads it anew for its own
  // callback.
  co_await LoadSingleLayout(PrefabAddress("TutorialPresenter"), nullptr, std::move(onComplete));
}

}  // namespace Pelorin::Match3::Services
