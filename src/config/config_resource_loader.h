// The configuration service: the game's tables as typed rows, copied once from the
// scripts' configuration manager at start-up, and every lookup by id. The copy runs
// as one step of the start-up loading task, spread over nine frames so that no frame
// converts all tables. A table that cannot be read is logged with its name and left
// empty, and the step still ends, so start-up never waits on a broken table.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/datas/config_rows.h"
#include "config/datas/meta_config_rows.h"
#include "config/lua_config_reader.h"
#include "config/pop_window_config.h"
#include "config/res_handle.h"
#include "core/coroutine_helper.h"
#include "core/singleton.h"
#include "core/ui_expression_spine.h"
#include "engine/assets/asset_handle.h"
#include "engine/assets/assets.h"
#include "engine/assets/layout_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/list.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_ref.h"
#include "engine/text/font_library.h"
#include "engine/text/localization.h"

namespace OrlamEngine::Lua {
class LuaEnvManager;
}

namespace Pelorin::Match3::Services {

/// The kinds of image `LoadAssetAsync` loads.
enum class AssetType : std::int32_t {
  ConfigImage = 0,
  PapaImage = 1,
  LoadLogo = 2,
  StickerSprite = 3,
  CardImage = 4,
  RoleSprite = 5,
  RoleBackSprite = 6,
  HighLadderSprite = 7,
  SpriteFullPath = 8,
};

class ConfigResourceLoader : public Pelorin::Tools::Singleton<ConfigResourceLoader> {
 public:
  static engine::Ref<ConfigResourceLoader> Instance();

  // Null until the loading routine has read them; each is assigned once per run.
  ConfigList<Datas::AILevelConfig> AILevelConfigs;
  ConfigList<Datas::GiftConfig> GiftConfigs;
  engine::Ref<Datas::ConstantConfig> ConstConfig;
  ConfigList<Datas::AvataConfig> AvataConfigs;
  ConfigList<Datas::CardConfig> CardConfigs;
  ConfigList<Datas::ExpressionConfig> ExpressionConfigs;
  ConfigList<Datas::FlagConfig> FlagConfigs;
  ConfigList<Datas::HighLadderConfig> highLadderConfigs;
  ConfigList<Datas::InviteFriendsConfigData> InviteFriendsConfigs;
  ConfigList<Datas::ModeConfig> ModeConfigs;
  ConfigList<Datas::PapaLadderConfig> PapaLadderConfigs;
  ConfigList<Datas::PropConfig> PropConfigs;
  ConfigList<Datas::ShopConfig> ShopConfigs;
  /// The hero cards' regular one- and five-copy offers (table "common_sales").
  ConfigList<Datas::CommonGiftConfig> CommonGiftConfigs;
  ConfigList<Datas::SkinConfig> SkinConfigs;
  ConfigList<Datas::SpinConfig> SpinConfigs;
  ConfigList<Datas::StickersAwardConfig> StickersAwardConfigs;
  ConfigList<Datas::PopWindowConfig> PopWindowConfigs;
  ConfigList<Datas::StickerConfig> StickerConfigs;
  ConfigList<Datas::IdConfig> IdConfigs;
  ConfigList<Datas::IconSortConfig> IconSortConfigs;
  std::vector<std::string> FlagNameConfigs;
  std::vector<std::string> NameConfigs;
  /// Parallel: from `Inter_Cup[i]` cups on, `Inter_Level[i]` games between two interstitials.
  engine::List<std::int32_t> Inter_Cup;
  engine::List<std::int32_t> Inter_Level;
  /// Sticker ids by book (`belong`) and by page (`belong` and `page` as joined decimal
  /// digits); the two kinds of key can collide, and the first list stored wins.
  engine::Map<std::int32_t, engine::List<std::int32_t>> StickerPrizeDict =
      engine::Map<std::int32_t, engine::List<std::int32_t>>::New();

  /// The launch atlases (label "DE_Atlas") and grade sprites ("DE_Grades") by name.
  engine::Map<std::string, engine::Ref<engine::SpriteAtlas>> DefaultAtlas =
      engine::Map<std::string, engine::Ref<engine::SpriteAtlas>>::New();
  engine::Map<std::string, engine::Ref<engine::Sprite>> GradeSprites =
      engine::Map<std::string, engine::Ref<engine::Sprite>>::New();
  /// The full-screen loading overlay, the common tip and the text toast.
  engine::Ref<engine::LayoutAsset> LoadingPrefab;
  engine::Ref<engine::LayoutAsset> TipPrefab;
  engine::Ref<engine::LayoutAsset> TextTipPrefab;

  /// The selected language; the battle's localised atlas and voices follow it.
  std::string LocaleCode = "zh-CN";

  /// The routine host of the loading task (taken by the start-up load).
  engine::Ref<Pelorin::Tools::CoroutineHelper> _ieHelper;

  // ---- The launch screen's assets (config_resource_loader_launch.cpp); they stay for
  // the process's life, except `GameInitPrefab`, which the page release unloads.
  /// The assets of label "INIT_Fonts" and the atlases of "INIT_Atlas".
  engine::List<engine::Ref<engine::Object>> FontObjs = engine::List<engine::Ref<engine::Object>>::New();
  engine::List<engine::Ref<engine::SpriteAtlas>> CommonAtlas =
      engine::List<engine::Ref<engine::SpriteAtlas>>::New();
  /// The sprite at address "Empty": what an empty country code shows.
  engine::Ref<engine::Sprite> EmptySprite;
  /// The launch screen, the server-down notice, the recovery question, the update
  /// prompt, the notification panel and one notification entry.
  engine::Ref<engine::LayoutAsset> GameInitPrefab;
  engine::Ref<engine::LayoutAsset> ServerdownPrefab;
  engine::Ref<engine::LayoutAsset> RecoveryPrefab;
  engine::Ref<engine::LayoutAsset> UpgradePrefab;
  engine::Ref<engine::LayoutAsset> NotificationViewPrefab;
  engine::Ref<engine::LayoutAsset> NotificationItemPrefab;
  /// Error texts by code, for the scripts.
  engine::Map<std::int32_t, std::string> ErrorCodeConfigs = engine::Map<std::int32_t, std::string>::New();

  /// Takes the routine host (making a kept one when the game has none yet) and fills
  /// the country codes; before any load.
  void Init();
  /// The configuration load, once per process: the tables, the launch atlases, the
  /// grade sprites and the three overlay layouts, side by side. Every later call (one
  /// made while the first is still loading too) calls back at once.
  void LoadResource(std::function<void()> onComplete);

  // ---- The launch logo and the home background (config_resource_loader_launch.cpp).
  /// The logo of the selected language, once loaded.
  engine::Ref<engine::Sprite> LogoSprite;
  /// The home page's background, inactive until the page shows it.
  engine::Ref<engine::SceneObject> HomeBackGo;
  /// Loads "Logo_Localization/Logo-<language>.png" for the selected language.
  void LoadLogo(
      std::function<void(engine::Ref<engine::Sprite>, engine::Ref<engine::AssetHandle>)> onComplete);
  /// Told the layout just loaded, or none when it did not load.
  using LayoutLoaded = std::function<void(engine::Ref<engine::LayoutAsset>)>;
  /// The launch screen: the fonts, the common atlases, the empty sprite and then the
  /// launch layout, which `onComplete` is given.
  void LoadInitResource(LayoutLoaded onComplete);
  ZIN_HIDDEN engine::Routine IELoadInitResource(LayoutLoaded onComplete);
  /// One layout each ("Prefabs/ServerDownView", ...): stored in its field, handed to
  /// `onComplete` and its load let go; a layout that did not load is logged and given as none.
  void LoadServerDownResource(LayoutLoaded onComplete);
  void LoadRecoveryResource(LayoutLoaded onComplete);
  void LoadUpgradeResource(LayoutLoaded onComplete);
  void LoadNotificationResource(LayoutLoaded onComplete);
  void LoadNotificationItemResource(LayoutLoaded onComplete);
  /// The manual server picker of test builds ("TestManualServer").
  void LoadServerEditorPrefab(LayoutLoaded onComplete);
  ZIN_HIDDEN engine::Routine IELoadServerDownResource(LayoutLoaded onComplete);
  ZIN_HIDDEN engine::Routine IELoadRecoveryResource(LayoutLoaded onComplete);
  ZIN_HIDDEN engine::Routine IELoadUpgradeResource(LayoutLoaded onComplete);
  ZIN_HIDDEN engine::Routine IELoadNotificationResource(LayoutLoaded onComplete);
  ZIN_HIDDEN engine::Routine IELoadNotificationItemResource(LayoutLoaded onComplete);
  /// Replaces the home background with the layout "HomeBackPrefabs/<name>" under
  /// `parent`; `onComplete` always runs, with no object when the layout did not load.
  void LoadHomeBack(const std::string& homebackName, const engine::Ref<engine::Transform>& parent,
                    std::function<void(engine::Ref<engine::SceneObject>)> onComplete);
  ZIN_HIDDEN engine::Routine IELoadHomeBack(std::string homebackName, engine::Ref<engine::Transform> parent,
                                            std::function<void(engine::Ref<engine::SceneObject>)> onComplete);
  /// Loads the first run's tutorial presenter ("Prefabs/TutorialPresenter"), hands it to
  /// `onComplete` and lets the load go; the layout stays usable.
  void LoadTutorial(LayoutLoaded onComplete);
  ZIN_HIDDEN engine::Routine IELoadTutorial(LayoutLoaded onComplete);

  // ---- Images and layouts on demand (config_resource_loader_sprites.cpp).
  /// Told a sprite (possibly none) and the handle that holds it.
  using SpriteLoaded = std::function<void(engine::Ref<engine::Sprite>, engine::Ref<engine::AssetHandle>)>;
  /// The page's title sprites ("InforDes_<grade>"), the box animation and the sticker
  /// books; emptied by the page release.
  engine::Map<std::string, engine::Ref<engine::Sprite>> CardSelectSprites =
      engine::Map<std::string, engine::Ref<engine::Sprite>>::New();
  engine::Ref<engine::LayoutAsset> BoxSpine;
  engine::Map<std::string, engine::Ref<engine::LayoutAsset>> StickerBooksDict =
      engine::Map<std::string, engine::Ref<engine::LayoutAsset>>::New();
  /// Default images and team flags taken from the launch atlases, by name; a name
  /// asked for once stays cached, a missing sprite included.
  engine::Map<std::string, engine::Ref<engine::Sprite>> DefaultSprites =
      engine::Map<std::string, engine::Ref<engine::Sprite>>::New();

  /// Loads a sprite of `type` for `owner`: its handle lives until `owner` is gone, and
  /// `onComplete` hears the sprite only while `owner` still exists.
  void LoadAssetAsync(const engine::Ref<engine::SceneObject>& owner, AssetType type,
                      const std::string& assetName,
                      std::function<void(engine::Ref<engine::Sprite>)> onComplete);
  /// "ConfigImages/<name>.png", else "PageConfig/en/<name>.png"; an empty name never calls back.
  void GetConfigImage(const std::string& imgName, SpriteLoaded onComplete);
  ZIN_HIDDEN engine::Routine IEGetConfigImage(std::string imgName, SpriteLoaded onComplete);
  void GetStickerSprite(const std::string& stickerSprite, SpriteLoaded onComplete);
  void GetRoleSprite(const std::string& roleSprite, SpriteLoaded onComplete);
  void GetRoleBackSprite(const std::string& roleBack, SpriteLoaded onComplete);
  void GetHighLadderSprite(const std::string& imgName, SpriteLoaded onComplete);
  /// A card's image, else the locked card's; always calls back.
  void GetCardImage(const std::string& imgName, SpriteLoaded onComplete);
  /// "PapaLadderImages/<name>.png" ("PapaEmpty" for no name); calls back with or without a sprite.
  void GetPapaImage(const std::string& imgName, SpriteLoaded onComplete);
  ZIN_HIDDEN engine::Routine IEGetPapaImage(std::string imgName, SpriteLoaded onComplete);
  /// The sprite at a whole address; calls back only when one came.
  void GetSpriteAssetWithPath(const std::string& imgFullPath, SpriteLoaded onComplete);
  ZIN_HIDDEN engine::Routine IEGetSpriteAssetWithPath(std::string imgFullPath, SpriteLoaded onComplete);

  /// Grade frames of a card (`grade` a card grade, Legend 4; `star` its stars).
  engine::Ref<engine::Sprite> GetGradeImage(std::int32_t grade, std::int32_t star);
  engine::Ref<engine::Sprite> GetGradeSkinImage(std::int32_t grade, std::int32_t star);
  engine::Ref<engine::Sprite> GetGradeSkinIconImage(std::int32_t grade, std::int32_t star);
  engine::Ref<engine::Sprite> GetCardTitleImage(std::int32_t grade);
  /// A sprite of the launch atlas "SpriteAtlas"; none (not cached) before that atlas is loaded.
  engine::Ref<engine::Sprite> GetDefaultSprite(const std::string& targetName);
  engine::Ref<engine::Sprite> GetDefaultImage(const std::string& imgName);
  /// A team flag ("flag-3" is looked up as "flag3", no name as "flag1"); none, logged,
  /// when the launch atlases lack "TeamFlagsAtlas".
  engine::Ref<engine::Sprite> GetTeamIconImage(const std::string& spriteName);
  engine::Ref<engine::SpriteAtlas> GetSpriteAtlas(const std::string& atlasName);
  engine::Ref<engine::LayoutAsset> GetBoxSpine();
  /// A sticker book's layout, from the cache or loaded now; none (logged) when missing.
  engine::Ref<engine::LayoutAsset> GetStickerBook(const std::string& bookName);

  /// The table-copying step of the start-up task `taskId`; it reports the step done at its end.
  ZIN_HIDDEN engine::Routine LoadConfigFromLua(int taskId);

  /// The module "Game/Config/CustomData/" + `luaName` converted to T.
  template <class T>
  ZIN_HIDDEN static T LoadLuaCustomConfig(OrlamEngine::Lua::LuaEnvManager& luaEnv,
                                          const std::string& luaName);
  /// The manager's "GetConfigAsArray" of `luaName` converted to T.
  template <class T>
  ZIN_HIDDEN static T LoadLuaConfig(engine::LuaTable& luaConfigMgr, const std::string& luaName) {
    return luaConfigMgr.CallMethodFor<T>("GetConfigAsArray", luaName);
  }

  // Lookups: the first row that matches, in table order, or null.
  engine::Ref<Datas::CardConfig> GetCardConfig(std::int32_t cardId);
  /// Matches `skin_id`, not the row's `id`; 0 or less finds nothing.
  engine::Ref<Datas::SkinConfig> GetSkinConfig(std::int32_t Id);
  engine::Ref<Datas::IdConfig> GetIdConfig(std::int32_t Id);
  engine::Ref<Datas::CommonGiftConfig> GetCommonGiftConfig(std::int32_t id);
  engine::Ref<Datas::StickerConfig> GetStickerConfig(std::int32_t Id);
  engine::Ref<Datas::ExpressionConfig> GetExpressionConfig(std::int32_t ExpressionConfigId);
  engine::Ref<Datas::ModeConfig> GetModeConfig(std::int32_t id);
  engine::Ref<Datas::PapaLadderConfig> GetPapaLadderConfig(std::int32_t Id);
  /// The look of the running ladder event: its first theme while the player has not
  /// claimed the first ladder's last step, its second after; null without the event,
  /// the player's state, a step or the theme it needs.
  engine::Ref<Datas::PapaLadderConfig> ChiosePapaLadderCoifig();
  /// The season road's rows (logged on every read).
  ConfigList<Datas::HighLadderConfig> GetHighLadderConfigs();

  /// "index,goodsId,count|..." as wheel slots, in text order; a malformed part throws.
  engine::List<engine::Ref<Datas::SpinReward>> GetSpinRewards(const std::string& spinRewardStr);
  /// Refills `Inter_Cup` and `Inter_Level` from "cups,games;..."; an error is logged and
  /// what was appended before it stays.
  void ParseInterConfig(const std::string& interStr);
  /// The sticker ids stored under `pageName`, or none.
  engine::List<std::int32_t> GetBookPrize(std::int32_t pageName);

  /// The home page's clips by name; empty between a page release and the next page load.
  engine::Map<std::string, engine::Ref<engine::AudioClip>> HomepageAudios =
      engine::Map<std::string, engine::Ref<engine::AudioClip>>::New();
  engine::Ref<engine::AudioClip> GetPageAudio(std::string audioName);

  // ---- The per-version configuration cache (config_resource_loader_cache.cpp): texts
  // the scripts store by name, in a folder of the installed version.
  /// Deletes the folders of other versions and makes this version's one.
  void CheckCreateConfigDir();
  /// The text stored under `name` when its MD5 (32 lower-case hex digits) is `md5`, else "".
  std::string GetConfigFile(const std::string& name, const std::string& md5);
  /// The text stored under `name`, or "" when there is none.
  std::string GetConfigFile(const std::string& name);
  /// Stores `content` as the whole text under `name`. A name is one plain file name:
  /// one with a separator or ".." is refused (logged), so no text lands outside the folder.
  void SaveConfigFile(const std::string& name, const std::string& content);
  /// "<data folder>/plconfigs/<app version>", once `CheckCreateConfigDir` has run.
  std::string _baseConfigVersionDir;

  // ---- The home page's resources and scene changes (config_resource_loader_page.cpp).
  /// The scene the client is leaving or has just left; the home page starts its late
  /// set-up by itself unless it came from "MainLoading".
  std::string PreSceneName;
  /// Home layouts by name, loaded on first use and kept for the page's life.
  engine::Map<std::string, engine::Ref<engine::LayoutAsset>> HomeUIPrefabDict =
      engine::Map<std::string, engine::Ref<engine::LayoutAsset>>::New();
  /// The page's atlases (label "CFG_Atlas"), its localised atlas and the portrait icons.
  engine::List<engine::Ref<engine::SpriteAtlas>> PageAtlases =
      engine::List<engine::Ref<engine::SpriteAtlas>>::New();
  engine::Ref<engine::SpriteAtlas> LocPageAtlas;
  engine::Ref<engine::SpriteAtlas> PortraitAtlas;
  /// Sprites the scripts keep for the page; emptied by the page release.
  engine::Map<std::string, engine::Ref<engine::Sprite>> ConfigSprites =
      engine::Map<std::string, engine::Ref<engine::Sprite>>::New();
  engine::Map<std::string, engine::Ref<engine::Sprite>> LocPageSprites =
      engine::Map<std::string, engine::Ref<engine::Sprite>>::New();
  /// Loads the scripts hold for the page; the page release lets them go.
  engine::List<engine::Ref<engine::AssetHandle>> PageHandles =
      engine::List<engine::Ref<engine::AssetHandle>>::New();
  /// True while the first-run tutorial is unfinished (its stored level below 3).
  bool IsTutorial();
  /// Whether the home page's resources have been asked for in this page life.
  bool IsPageInit() const noexcept { return _isPageInit; }
  /// Asks once per page life for the home page's resources (marks them asked at once),
  /// then calls `onComplete`; a later call calls back at once. The texts are read on the
  /// first call, in the language the player chose before (`LocaleCode` says which).
  void LoadPageResource(std::function<void()> onComplete);
  /// Ends the page life: the page's handles go, its assets are unloaded and forgotten,
  /// and then everything unreferenced is collected; the next `LoadPageResource` loads again.
  void ReleasePageResource();
  /// The same, without the final collection.
  void UnloadMainPageResource();
  /// True only while a page release runs.
  bool IsPageReleasing() const noexcept { return _isPageReleasing; }
  /// The assets the page loaded by name, each with the load that holds it.
  engine::List<engine::Ref<ResHandle>> ResHandles = engine::List<engine::Ref<ResHandle>>::New();
  /// Unloads every recorded asset, lets its load go and empties the records.
  void ReleaseResHandles();
  /// Unloads `obj`; when a record holds it, also lets that record's load go.
  void ReleaseObject(engine::Ref<engine::Object> obj);
  /// The asset recorded under `objName` in `ResHandles`, else the one loaded now (blocking)
  /// from `objPathFormat` (its "{0}" the name; the name itself when empty) and recorded.
  /// Compiled callers only.
  template <class T>
  ZIN_HIDDEN engine::Ref<T> GetIntimeRes(const std::string& objName, const std::string& objPathFormat);
  /// The home layout `prefabName` ("QuitView", ...), from the cache or loaded now; null
  /// (with a warning) when it cannot be loaded.
  engine::Ref<engine::LayoutAsset> GetHomeUIPrefab(const std::string& prefabName);
  /// A new instance of expression `expressionId`'s figure under `transform` (it idles on
  /// "animation1"); none, after an error naming the id, when the expression has no layout.
  engine::Ref<::Pelorin::Tools::UIExpressionSpine> GetExpressionSpine(
      std::int32_t expressionId, const engine::Ref<engine::Transform>& transform);

  // ---- Scenes and language (config_resource_loader_scenes.cpp).
  /// Loads `targetSceneName` in place of every open scene, remembering
  /// `originalSceneName` as the scene left, then cleans up memory; false (logged) when
  /// the target could not be loaded, the open scenes then staying.
  bool LoadScene(const std::string& targetSceneName, const std::string& originalSceneName);
  /// The same as a routine that then calls `onComplete`; the mode is ignored (always single).
  ZIN_HIDDEN engine::Routine LoadScene(std::string sceneName, std::int32_t loadSceneMode,
                                       std::function<void()> onComplete);
  /// Adds a scene beside the open ones; `onComplete` runs when the load has ended, and
  /// only a scene that loaded is remembered.
  void LoadAASceneAsync(const std::string& targetSceneName, std::function<void()> onComplete);
  void UnloadAASceneAsync(const std::string& targetSceneName);
  void UnloadSceneAsync(const std::string& targetSceneName);
  /// Unloads nothing; calls `onComplete`.
  void UnloadScene(const std::string& sceneName, std::function<void()> onComplete);
  /// The clean-up after a scene change: a full collection of the scripts' memory.
  void ForceGC();
  /// Whether `sceneName` was loaded beside the others and not yet left in a scene change.
  bool HasAdditiveScene(const std::string& sceneName) const { return _aaScenes.ContainsKey(sceneName); }
  bool IsLoadingScene = false;
  bool IsUnloadingScene = false;

  /// Chooses the interface language: the stored one ("PLLanguage"), else
  /// `GetLanguageCode()`; `onLocaleComplete` runs once it is in effect.
  void InitLocale(std::function<void()> onLocaleComplete);
  /// The language used when none is stored.
  std::string GetLanguageCode();
  void OnSelectedLocaleChanged(const engine::Locale& locale);
  /// Adds the system's "msyhbd.ttc" as a fallback face of `defaultFontAsset`; without
  /// that font nothing is added.
  void SetFontFallback(const engine::Ref<engine::FontLibrary>& defaultFontAsset);

  // ---- Players' pictures (config_resource_loader_images.cpp).
  /// The flag of a country code (upper-cased, cached per code); the empty flag for an
  /// empty code; none, with an error log, for a code without a flag.
  engine::Ref<engine::Sprite> GetCountryFlagSprite(const std::string& code);
  /// The flag of the logged-in player's country (`city`), "US" before a login or without one.
  engine::Ref<engine::Sprite> GetCountryFlagSprite();
  /// The player's own flag (`HttpService.FlagName`), "US" when it has none.
  engine::Ref<engine::Sprite> GetFlagSprite();
  /// A uniformly drawn entry of the country list (the general generator).
  std::string GetRandomCountryCode();
  engine::Ref<engine::Sprite> GetRandomCountryFlagSprite();
  engine::Ref<engine::Sprite> GetDefaultOtherIconImage();
  engine::Ref<engine::Sprite> GetDefaultUserIconImage();
  /// A built-in avatar picture by name.
  engine::Ref<engine::Sprite> GetUserLocalIconImage(const std::string& name);

 private:
  void BuildStickerPrizeDict();
  /// Loads one layout at `address` into `field` (when given), calls back and lets the load go.
  engine::Routine LoadSingleLayout(std::string address, engine::Ref<engine::LayoutAsset>* field,
                                   LayoutLoaded onComplete);
  engine::Routine IELoadServerEditorPrefab(LayoutLoaded onComplete);
  /// Makes the first asset named "NotoSansCJK-Black SDF" the text's only fallback font.
  void UseFallbackFont();
  // The page load's steps; each ends its step of task `taskId`.
  engine::Routine LoadPageResAudios(int taskId);
  engine::Routine LoadPageResLocalAtlas(int taskId);
  engine::Routine LoadPageResCardSelectImages(int taskId);
  engine::Routine LoadPageResBoxSpines(int taskId);
  engine::Routine LoadPageResAtlas(int taskId);
  engine::Routine LoadPageResPortraitAtlas(int taskId);
  engine::Routine LoadPageResStickerBooks(int taskId);
  engine::Routine LoadPageResUI(int taskId);
  /// The page release's stages bar the final collection.
  void ReleasePageAssets();
  /// Fills `_countryCodes` with the countries a made-up opponent may come from.
  void InitRandomCountryCodes();
  /// Loads a sticker book's layout at "StickerBooks/<bookName>" and keeps it by its own name.
  engine::Ref<engine::LayoutAsset> LoadStickerBook(const std::string& bookName);
  engine::Ref<engine::LayoutAsset> LoadHomeUIPrefab(const std::string& prefabName);
  std::string ConfigFilePath(const std::string& name) const;
  engine::Routine LoadConfigResDefaultAtlas(int taskId);
  engine::Routine LoadConfigResDefualtGrades(int taskId);
  engine::Routine LoadConfigResLoadingView(int taskId);
  void FinishStep(int taskId);
  /// The routine host of on-demand loads, which may come before the start-up load.
  engine::Ref<Pelorin::Tools::CoroutineHelper> Host();
  engine::Routine IEGetDefaultCardSprite(SpriteLoaded onComplete);
  engine::Routine IELoadLogo(SpriteLoaded onComplete);
  engine::Routine IELoadAASceneAsync(std::string targetSceneName, std::function<void()> onComplete);
  engine::Routine IEUnloadAASceneAsync(std::string targetSceneName);
  engine::Routine IEUnloadSceneAsync(std::string targetSceneName);
  engine::Routine IEInitLocale(std::function<void()> onLocaleComplete);
  /// The scenes loaded beside the others, by name (the value only marks presence).
  engine::Map<std::string, bool> _aaScenes = engine::Map<std::string, bool>::New();
  /// The start-up's callback while a language change is pending.
  std::function<void()> _onLocalComplete;
  void GetDefaultCardSprite(SpriteLoaded onComplete);
  engine::Ref<engine::Sprite> Grade(const char* prefix, std::int32_t grade, std::int32_t star);
  engine::Ref<engine::Sprite> FromDefaultAtlas(const char* atlasName, const std::string& name,
                                               bool logMissingAtlas);
  /// What `LoadAssetAsync` does once a sprite arrived (the default: call back while the owner lives).
  std::function<void(const engine::Ref<engine::SceneObject>&, engine::Ref<engine::Sprite>,
                     const std::function<void(engine::Ref<engine::Sprite>)>&)>
      handler;
  bool _isInit = false;
  bool _isPageInit = false;
  bool _isPageReleasing = false;
  std::vector<std::string> _countryCodes;
  // Pictures by address, a missing one kept as null so it is reported once.
  std::map<std::string, engine::Ref<engine::Sprite>> _pictureCache;
  engine::Ref<engine::Sprite> Picture(const std::string& address);
  /// Logs a failed load by name and undoes what it left: the handle and the record.
  void ForgetIntimeRes(const std::string& address, const std::string& reason,
                       const engine::Ref<engine::AssetHandle>& handle, const engine::Ref<ResHandle>& record);
};

template <class T>
engine::Ref<T> ConfigResourceLoader::GetIntimeRes(const std::string& objName,
                                                  const std::string& objPathFormat) {
  for (const auto& record : ResHandles) {
    if (!record || record->ResName != objName) continue;
    if (record->Res && record->Res->IsAlive()) return engine::RefCast<T>(record->Res);
    break;  // the first record of the name decides; a dead one is loaded again
  }
  std::string address = objName;
  engine::Ref<engine::AssetHandle> handle;
  engine::Ref<ResHandle> record;
  try {
    if (!objPathFormat.empty()) address = fmt::format(fmt::runtime(objPathFormat), objName);
    handle = engine::Assets::Load<T>(address);
    auto asset = handle->Succeeded() ? handle->template ResultAs<T>() : nullptr;
    if (!asset) return nullptr;  // the handle stays open and nothing is recorded
    record = engine::MakeRef<ResHandle>();
    record->ResName = objName;
    record->Handle = handle;
    record->Res = asset;
    ResHandles.Add(record);
    return asset;
  } catch (const std::exception& e) {
    ForgetIntimeRes(address, e.what(), handle, record);
    return nullptr;
  }
}

}  // namespace Pelorin::Match3::Services
