// ConfigResourceLoader: scene changes (single and additive, each followed by a
// memory clean-up) and the interface language chosen at start-up.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "config/config_resource_loader.h"
#include "core/pl_debug.h"
#include "engine/platform/locale_info.h"
#include "engine/platform/preferences.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/script/patch.h"
#include "engine/text/localization.h"
#include "engine/text/localization_loader.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Services {

namespace {

using ::Pelorin::Tools::PLDebug;

// Changes scenes and settles the interface language at start-up. Scene work raises IsLoadingScene
// or IsUnloadingScene when it is asked for and lowers it when it ends: within the same call for a
// single-mode load, at the end of a routine for the additive loads and the unloads. _aaScenes
// lists the scenes that additive loads brought in, and UnloadAASceneAsync unloads only a scene
// listed there. InitLocale picks a language code, saves it, and either calls back itself or leaves
// that to OnSelectedLocaleChanged, so the two share _onLocalComplete and the saved preference.
constexpr const char* kLanguageKey = "PLLanguage";
/// The one system font the interface takes as a fallback for its default font.
constexpr const char* kFallbackFont = "msyhbd.ttc";

std::string Lower(std::string text) {
  // The character is taken as unsigned because std::tolower is undefined for negative values,
  // which bytes outside ASCII in a path can give.
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

bool ConfigResourceLoader::LoadScene(const std::string& targetSceneName,
                                     const std::string& originalSceneName) {
  PATCHABLE(LoadScene, targetSceneName, originalSceneName);
  PreSceneName = originalSceneName;
  IsLoadingScene = true;
  IsUnloadingScene = true;
  const bool loaded = engine::SceneManager::LoadScene(targetSceneName);
  // A failed load leaves the open scenes; it is said, not silent.
  if (!loaded) PLDebug::LogError("LoadScene:" + targetSceneName + " failed to load");
  _aaScenes.Remove(originalSceneName);
  // Both flags fall on a failed load too; an early return above would leave anyone who waits on
  // them stuck.
  IsLoadingScene = false;
  IsUnloadingScene = false;
  ForceGC();
  return loaded;
}

engine::Routine ConfigResourceLoader::LoadScene(std::string sceneName, std::int32_t loadSceneMode,
                                                std::function<void()> onComplete) {
  PATCHABLE_ROUTINE(LoadScene, sceneName, loadSceneMode, onComplete);
  // Always single mode, whatever the mode asked for.
  LoadScene(sceneName, std::string());
  // Runs after a failed load as well; the failure shows only in the log, as the result of the load
  // is not passed on.
  if (onComplete) onComplete();
  co_await engine::NextFrame();
}

void ConfigResourceLoader::LoadAASceneAsync(const std::string& targetSceneName,
                                            std::function<void()> onComplete) {
  PATCHABLE(LoadAASceneAsync, targetSceneName, onComplete);
  // Raised here and not in the routine, so the flag is already true when this call returns.
  IsLoadingScene = true;
  Host()->StartExec(IELoadAASceneAsync(targetSceneName, std::move(onComplete)));
}

engine::Routine ConfigResourceLoader::IELoadAASceneAsync(std::string targetSceneName,
                                                         std::function<void()> onComplete) {
  PATCHABLE_ROUTINE(IELoadAASceneAsync, targetSceneName, onComplete);
  const auto load = engine::SceneManager::LoadSceneAsync(targetSceneName, engine::LoadSceneMode::Additive);
  // A null load counts as done, so the wait ends and the failure branch below handles it.
  co_await engine::WaitUntil([load] { return !load || load->IsDone(); });
  if (load && load->Succeeded()) {
    _aaScenes.Set(targetSceneName, true);
  } else {
    // No entry for a scene that is not there, so no unload aims at it later.
    PLDebug::LogError("LoadAASceneAsync:" + targetSceneName + " failed to load");
  }
  // Lowered before the callback: if the callback starts another scene load, that load's flag must
  // not be cleared by this one.
  IsLoadingScene = false;
  if (onComplete) onComplete();
}

void ConfigResourceLoader::UnloadAASceneAsync(const std::string& targetSceneName) {
  PATCHABLE(UnloadAASceneAsync, targetSceneName);
  PreSceneName = targetSceneName;
  IsUnloadingScene = true;
  Host()->StartExec(IEUnloadAASceneAsync(targetSceneName));
}

// A scene without an entry is not unloaded, but the flag still falls and the clean-up still runs,
// so a wait on IsUnloadingScene ends either way.
engine::Routine ConfigResourceLoader::IEUnloadAASceneAsync(std::string targetSceneName) {
  PATCHABLE_ROUTINE(IEUnloadAASceneAsync, targetSceneName);
  // The entry stays: a later additive load replaces it, a single-mode load leaving it removes it.
  if (_aaScenes.ContainsKey(targetSceneName)) {
    engine::SceneManager::UnloadScene(targetSceneName);
    co_await engine::NextFrame();
  }
  IsUnloadingScene = false;
  ForceGC();
}

void ConfigResourceLoader::UnloadSceneAsync(const std::string& targetSceneName) {
  PATCHABLE(UnloadSceneAsync, targetSceneName);
  PreSceneName = targetSceneName;
  IsUnloadingScene = true;
  Host()->StartExec(IEUnloadSceneAsync(targetSceneName));
}

// Unlike the additive variant, this does not consult _aaScenes and asks for the unload whatever
// way the scene was opened.
engine::Routine ConfigResourceLoader::IEUnloadSceneAsync(std::string targetSceneName) {
  PATCHABLE_ROUTINE(IEUnloadSceneAsync, targetSceneName);
  engine::SceneManager::UnloadScene(targetSceneName);
  co_await engine::NextFrame();
  IsUnloadingScene = false;
  ForceGC();
}

void ConfigResourceLoader::UnloadScene(const std::string& sceneName, std::function<void()> onComplete) {
  PATCHABLE(UnloadScene, sceneName, onComplete);
  if (onComplete) onComplete();
}

// Does nothing when there is no script environment. The page release uses it too, after dropping
// its assets, so that garbage is collected once the references are gone.
void ConfigResourceLoader::ForceGC() {
  PATCHABLE(ForceGC);
  // Compiled objects go when their last holder does; what a switch leaves is the
  // scripts' garbage.
  if (auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance()) env->FullGC();
}

void ConfigResourceLoader::InitLocale(std::function<void()> onLocaleComplete) {
  PATCHABLE(InitLocale, onLocaleComplete);
  Host()->StartExec(IEInitLocale(std::move(onLocaleComplete)));
}

engine::Routine ConfigResourceLoader::IEInitLocale(std::function<void()> onLocaleComplete) {
  PATCHABLE_ROUTINE(IEInitLocale, onLocaleComplete);
  auto texts = engine::Localization::Shared();
  // The tables are read here when nobody has yet, so the wait always ends.
  if (!texts->IsReady()) engine::LoadLocalizationContent(*texts);
  co_await engine::WaitUntil([texts] { return texts->IsReady(); });
  // Listening starts before SelectLocale below, so a change announced during that call is not
  // missed.
  texts->SelectedLocaleChanged.Add(this, &ConfigResourceLoader::OnSelectedLocaleChanged);
  std::string code = engine::Preferences::GetString(kLanguageKey, "");
  if (code.empty()) {
    if (const auto* selected = texts->SelectedLocale())
      PLDebug::Log(fmt::format("Localization Init - selected {} system {}", selected->code,
                               engine::LocaleInfo::LanguageCode()));
    // Reached only when no language is saved. With the tables starting in "en" and offering
    // "zh-CN", the code becomes "zh-CN", is saved, and the change branch below runs.
    code = GetLanguageCode();
    if (code.empty()) code = "en";
  }
  LocaleCode = code;
  const auto& locales = texts->AvailableLocales();
  const auto found =
      std::ranges::find_if(locales, [&code](const engine::Locale& l) { return l.code == code; });
  const auto* selected = texts->SelectedLocale();
  // Must be saved before SelectLocale: OnSelectedLocaleChanged compares the new locale with this
  // preference and would log a failure on a first run if it were still empty.
  engine::Preferences::SetString(kLanguageKey, code);
  // A code the tables do not offer, or one already in use, needs no change and takes the path at
  // the end.
  if (found != locales.end() && (!selected || selected->code != code)) {
    PLDebug::Log("Localization Init - Changed Start");
    // Stored before the change is requested, because the handler takes the callback from this
    // member. From here on the handler is the one that calls it.
    _onLocalComplete = std::move(onLocaleComplete);
    texts->SelectLocale(code);
    co_return;
  }
  PLDebug::Log("Localization Init - No Changed");
  // No change is coming, so the handler is taken off; left on, it would answer a later, unrelated
  // language change.
  texts->SelectedLocaleChanged.Remove(this, &ConfigResourceLoader::OnSelectedLocaleChanged);
  if (onLocaleComplete) onLocaleComplete();
}

// A fixed code: the device's language is only logged by IEInitLocale and does not affect the
// choice.
std::string ConfigResourceLoader::GetLanguageCode() {
  PATCHABLE(GetLanguageCode);
  return "zh-CN";
}

void ConfigResourceLoader::OnSelectedLocaleChanged(const engine::Locale& locale) {
  PATCHABLE(OnSelectedLocaleChanged, locale);
  // Removed first, so the handler answers one change per InitLocale.
  engine::Localization::Shared()->SelectedLocaleChanged.Remove(
      this, &ConfigResourceLoader::OnSelectedLocaleChanged);
  const bool matches = engine::Preferences::GetString(kLanguageKey, "") == locale.code;
  // A mismatch is logged, but start-up still goes on: whoever waits is told either way.
  if (!matches) PLDebug::LogError("Localization Init - Changed Failure ");
  // The member is emptied before the call, so a callback that starts InitLocale again can store a
  // new one without it being wiped here.
  auto done = std::move(_onLocalComplete);
  _onLocalComplete = nullptr;
  if (done) done();
  if (matches) PLDebug::Log("Localization Init - Changed Success ");
}

void ConfigResourceLoader::SetFontFallback(const engine::Ref<engine::FontLibrary>& defaultFontAsset) {
  PATCHABLE(SetFontFallback, defaultFontAsset);
  const auto paths = engine::FontLibrary::SystemFontPaths();
  // Takes the first path that contains the name, ignoring case: "Fonts/MSYHBD.TTC" matches. Only
  // the path is lowered, so kFallbackFont itself must stay in lower case.
  const auto font = std::ranges::find_if(
      paths, [](const std::string& path) { return Lower(path).find(kFallbackFont) != std::string::npos; });
  if (font == paths.end()) {
    PLDebug::Log(fmt::format("SetFontFallback: no {} on this device, no fallback added", kFallbackFont));
    return;
  }
  PLDebug::Log(*font);
  if (defaultFontAsset) defaultFontAsset->Open({engine::FontFile{"fallback", {*font}, {}, {}}});
}

}  // namespace Pelorin::Match3::Services
