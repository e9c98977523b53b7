// ConfigResourceLoader: the logo of the selected language, the home background and the
// first run's tutorial presenter.
#include <fmt/format.h>

#include "config/config_resource_loader.h"
#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/script/patch.h"
#include "engine/text/localization.h"
#include "engine/ui/layout_file/packed_layout_asset.h"

namespace Pelorin::Match3::Services {

namespace {

using ::Pelorin::Tools::PLDebug;

/// The selected language's code, the chosen one before the tables are read.
std::string SelectedLanguage(const std::string& chosen) {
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
  // The handle stays open: the logo is shown for as long as the launch lasts.
  auto handle = engine::Assets::LoadAsync<engine::Sprite>(
      fmt::format("Logo_Localization/Logo-{}.png", SelectedLanguage(LocaleCode)));
  co_await engine::WaitUntil([handle] { return handle->IsDone(); });
  LogoSprite = handle->Succeeded() ? handle->ResultAs<engine::Sprite>() : nullptr;
  if (onComplete) onComplete(LogoSprite, handle);
}

void ConfigResourceLoader::LoadHomeBack(const std::string& homebackName,
                                        const engine::Ref<engine::Transform>& parent,
                                        std::function<void(engine::Ref<engine::SceneObject>)> onComplete) {
  PATCHABLE(LoadHomeBack, homebackName, parent, onComplete);
  Host()->StartExec(IELoadHomeBack(homebackName, parent, std::move(onComplete)));
}

engine::Routine ConfigResourceLoader::IELoadHomeBack(
    std::string homebackName, engine::Ref<engine::Transform> parent,
    std::function<void(engine::Ref<engine::SceneObject>)> onComplete) {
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
    engine::Assets::Unload(layout);
  } else {
    PLDebug::LogError("LoadHomeBack:" + homebackName + " failed to load");
  }
  if (handle->IsValid()) handle->ReleaseHandle();
  if (onComplete) onComplete(HomeBackGo);
}

void ConfigResourceLoader::LoadTutorial(LayoutLoaded onComplete) {
  PATCHABLE(LoadTutorial, onComplete);
  Host()->StartExec(IELoadTutorial(std::move(onComplete)));
}

engine::Routine ConfigResourceLoader::IELoadTutorial(LayoutLoaded onComplete) {
  engine::PackedLayoutAsset::RegisterLoader();
  const std::string address = fmt::format("Prefabs/{}.lua", "TutorialPresenter");
  auto handle = engine::Assets::LoadAsync<engine::LayoutAsset>(address);
  co_await engine::WaitUntil([handle] { return handle->IsDone(); });
  auto layout = handle->Succeeded() ? handle->ResultAs<engine::LayoutAsset>() : nullptr;
  if (!layout) PLDebug::LogError("LoadTutorial:" + address + " failed to load");
  if (onComplete) onComplete(layout);
  if (handle->IsValid()) handle->ReleaseHandle();
}

}  // namespace Pelorin::Match3::Services
