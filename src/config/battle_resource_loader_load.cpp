// The battle load: the twelve steps of `LoadResource`, the on-demand loads and the
// release of what the steps kept.
#include <fmt/format.h>

#include <algorithm>

#include "battle/battle_records.h"
#include "config/battle_resource_loader.h"
#include "config/config_resource_loader.h"
#include "config/load_steps.h"
#include "config/resource_tools.h"
#include "config/tuning_assets.h"
#include "core/pl_debug.h"
#include "engine/assets/asset.h"
#include "engine/routine/wait.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"
#include "engine/ui/layout_file/packed_layout_asset.h"

namespace Pelorin::Match3::Services {

namespace {

using engine::AssetHandle;
using engine::Ref;
using Pelorin::Tools::PLDebug;
using Pelorin::Tools::ResourceTools;

/// A failed load is named in the log (a warning: content still being made must not stop
/// a battle); the step goes on with what it got.
bool Check(const Ref<AssetHandle>& handle) {
  // A true result means the caller may read the handle's result. After a false one the key and
  // error are already in the log, so a step adds no message and simply leaves its member or
  // dictionary as it was.
  if (handle->Succeeded()) return true;
  PLDebug::LogWarning(fmt::format("BattleResLoading -> {} failed: {}", handle->Key(), handle->Error()));
  return false;
}

constexpr const char* kLayoutExtension = ".lua";
constexpr const char* kAtlasExtension = ".spriteatlas";

}  // namespace

// Only the exact codes "ja" and "ko" pass through; anything else, an empty code or "ja-JP"
// included, gives "en". The result becomes part of an atlas address and of a voice label, so a
// further language needs both of those in the content as well as a change here.
std::string BattleResourceLoader::BattleLanguage(const std::string& localeCode) {
  PATCHABLE_STATIC(BattleResourceLoader, BattleLanguage, localeCode);
  return localeCode == "ja" || localeCode == "ko" ? localeCode : "en";
}

// Each step has to reach this once on every path to its end, early exits included, because it is
// how the helper learns that the step is over. Without a helper it does nothing.
void BattleResourceLoader::FinishStep(int taskId) {
  if (_ieHelper) _ieHelper->FinishTaskStep(taskId);
}

void BattleResourceLoader::LoadResource(Action onComplete) {
  PATCHABLE(LoadResource, onComplete);
  // A second call on the same instance returns here, and its onComplete is not run. The flag is
  // set before the helper is looked up, so it also stays set when no helper is found.
  if (_IsCachedResource) return;
  _IsCachedResource = true;
  _ieHelper = Pelorin::Tools::CoroutineHelper::GetInstance();
  _loadIEDict.clear();
  if (!_ieHelper) {
    PLDebug::LogError("BattleResLoading -> no routine host: the battle cannot load");
    return;
  }
  // The loaders are registered before any step is queued, since the steps load layouts and the
  // camera shake data through them. The on-demand loads register the layout loader again
  // themselves, as they can run without this method having been called.
  engine::PackedLayoutAsset::RegisterLoader();
  Datas::TuningAssets::RegisterLoaders();
  // The asset system has no background priority to raise: loads complete on the next step.
  const int task = _ieHelper->CreateCoroutineTask([onComplete] {
    if (onComplete) onComplete();
  });
  // Each queued closure copies this reference, so the loader stays alive for as long as the helper
  // holds a step that has yet to run.
  Ref<BattleResourceLoader> self(this);
  using Step = engine::Routine (BattleResourceLoader::*)(int);
  // A step added here must take the task id and report through FinishStep. Some steps fill the
  // same dictionary: IELoadFX and IELoadBattleInfo both add to FXPrefabDict, IELoadAudios and
  // IELoadVoice both add to BattleAudioDict.
  constexpr Step kSteps[] = {
      &BattleResourceLoader::IELoadBattleAtlas, &BattleResourceLoader::IELoadLocalizationAtlas,
      &BattleResourceLoader::IELoadBT_Items,    &BattleResourceLoader::IELoadBT_Cells_TileImages_Levels,
      &BattleResourceLoader::IELoadFX,          &BattleResourceLoader::IELoadBattleInfo,
      &BattleResourceLoader::IELoadUI,          &BattleResourceLoader::IELoadCovers,
      &BattleResourceLoader::IELoadAudios,      &BattleResourceLoader::IELoadVoice,
      &BattleResourceLoader::IELoadRole_Card,   &BattleResourceLoader::IELoadPerks,
  };
  for (const auto step : kSteps)
    _ieHelper->AddTaskStep(task, [self, step](int id) { return ((*self).*step)(id); });
}

engine::Routine BattleResourceLoader::IELoadBattleAtlas(int taskId) {
  PATCHABLE_ROUTINE(IELoadBattleAtlas, taskId);
  // The table ties the loop index to a member: i = 0 loads
  // "BattleAtlas/Atlas-BattleUI_1.spriteatlas" into BattleAtlas_1, and i = 2 loads number 3 into
  // BattleAtlas_3.
  Ref<engine::SpriteAtlas>* atlases[] = {&BattleAtlas_1, &BattleAtlas_2, &BattleAtlas_3};
  for (int i = 0; i < 3; ++i) {
    auto handle = ResourceTools::LoadResource<engine::SpriteAtlas>(
        fmt::format("BattleAtlas/Atlas-BattleUI_{}{}", i + 1, kAtlasExtension));
    co_await LoadDone(handle);
    // A failed atlas leaves its member untouched and the loop goes on to the next one. The handle
    // is released either way; the member's own reference is what ReleaseResource later unloads.
    if (Check(handle)) *atlases[i] = handle->ResultAs<engine::SpriteAtlas>();
    handle->ReleaseHandle();
  }
  PLDebug::Log("BattleResLoading -> BattleAtlas Done");
  FinishStep(taskId);
}

engine::Routine BattleResourceLoader::IELoadLocalizationAtlas(int taskId) {
  PATCHABLE_ROUTINE(IELoadLocalizationAtlas, taskId);
  // The locale is narrowed first, so a player with the locale "fr" gets
  // "Battle_Atlas/en/Loc-Battle_Atlas.spriteatlas".
  const auto language = BattleLanguage(ConfigResourceLoader::Instance()->LocaleCode);
  auto handle = ResourceTools::LoadResource<engine::SpriteAtlas>(
      fmt::format("Battle_Atlas/{0}/Loc-Battle_Atlas{1}", language, kAtlasExtension));
  co_await LoadDone(handle);
  if (Check(handle)) LocBattleAtlas = handle->ResultAs<engine::SpriteAtlas>();
  handle->ReleaseHandle();
  PLDebug::Log("BattleResLoading -> LocalizationAtlas Done");
  FinishStep(taskId);
}

// Shared body of the steps that load every layout under one label into one dictionary. The label
// and the log text are taken by value because the routine suspends and must not depend on the
// caller's strings. It reports the step itself, so the steps that await it must not call
// FinishStep again.
engine::Routine BattleResourceLoader::IELoadLayoutsByLabel(int taskId, std::string label, LayoutDict target,
                                                           std::string doneLog) {
  auto handle = ResourceTools::LoadResources<engine::LayoutAsset>(label);
  co_await LoadDone(handle);
  const int count = Check(handle) ? AddByName(target, handle) : 0;
  handle->ReleaseHandle();
  // An empty text means no log line, which is how the interface and cover steps use it. The format
  // is known only at run time, hence fmt::runtime; its {0} receives the count, which is 0 after a
  // failed load.
  if (!doneLog.empty()) PLDebug::Log(fmt::format(fmt::runtime(doneLog), count));
  FinishStep(taskId);
}

engine::Routine BattleResourceLoader::IELoadBT_Items(int taskId) {
  PATCHABLE_ROUTINE(IELoadBT_Items, taskId);
  co_await IELoadLayoutsByLabel(taskId, "BT_Items", ItemPrefabDict,
                                "BattleResLoading -> MatchItemPrefabs Done {0}");
}

engine::Routine BattleResourceLoader::IELoadFX(int taskId) {
  PATCHABLE_ROUTINE(IELoadFX, taskId);
  co_await IELoadLayoutsByLabel(taskId, "BT_FX", FXPrefabDict,
                                "BattleResLoading -> FXEffectPrefabs Done {0}");
}

engine::Routine BattleResourceLoader::IELoadUI(int taskId) {
  PATCHABLE_ROUTINE(IELoadUI, taskId);
  co_await IELoadLayoutsByLabel(taskId, "BT_UI", UIPrefabDict, "");
}

engine::Routine BattleResourceLoader::IELoadCovers(int taskId) {
  PATCHABLE_ROUTINE(IELoadCovers, taskId);
  co_await IELoadLayoutsByLabel(taskId, "BT_Covers", CoverPrefabDict, "");
}

// Three loads run one after another inside a single step: cells, tile images, levels. A failure in
// one is logged and the next still runs, and the step is reported once, after the last.
engine::Routine BattleResourceLoader::IELoadBT_Cells_TileImages_Levels(int taskId) {
  PATCHABLE_ROUTINE(IELoadBT_Cells_TileImages_Levels, taskId);
  auto cells = ResourceTools::LoadResources<engine::LayoutAsset>("BT_Cells");
  co_await LoadDone(cells);
  if (Check(cells)) {
    // Only the first layout under the label is used. An empty result is an error of its own,
    // because the load itself succeeded and Check had nothing to log; CellPrefab is then left as
    // it was.
    const auto layouts = cells->ResultsAs<engine::LayoutAsset>();
    if (layouts.empty())
      PLDebug::LogError("BattleResLoading -> BT_Cells holds no cell layout");
    else
      CellPrefab = layouts.front();
  }
  cells->ReleaseHandle();

  auto tiles = ResourceTools::LoadResources<engine::Sprite>("BT_TileImages");
  co_await LoadDone(tiles);
  // The list is replaced whatever the outcome: a failed load gives an empty list, not the images
  // of an earlier load.
  CellImages = engine::List<Ref<engine::Sprite>>(Check(tiles) ? tiles->ResultsAs<engine::Sprite>()
                                                              : std::vector<Ref<engine::Sprite>>{});
  tiles->ReleaseHandle();

  auto levels = ResourceTools::LoadResources<engine::TextAsset>("BT_Levels");
  co_await LoadDone(levels);
  // Clearing comes before the result is checked, so a failed load leaves no levels and a repeated
  // one does not append to the old ones.
  BattleLevels.clear();
  if (Check(levels))
    for (const auto& text : levels->ResultsAs<engine::TextAsset>()) {
      // A new level for each text, so a parse that throws halfway leaves its partial values behind
      // in an object that is dropped. With three texts of which the second is broken, the list
      // ends up with two levels and the load carries on.
      Datas::BattleLevel level;
      try {
        engine::FromJson(text->Text(), level);
        BattleLevels.push_back(std::move(level));
      } catch (const std::exception& e) {
        PLDebug::LogError(
            fmt::format("BattleResLoading -> level {} is not a level: {}", text->Address(), e.what()));
      }
    }
  levels->ReleaseHandle();
  // The current level is the first one that parsed, in the order the label delivered them. If none
  // did, CurBattleLevel keeps its former value.
  if (!BattleLevels.empty()) CurBattleLevel = BattleLevels.front();
  PLDebug::Log(fmt::format("BattleResLoading -> BattleLevelConfig Done {0}", BattleLevels.size()));
  FinishStep(taskId);
}

engine::Routine BattleResourceLoader::IELoadBattleInfo(int taskId) {
  PATCHABLE_ROUTINE(IELoadBattleInfo, taskId);
  const auto& info = Datas::BattleInfo::InitInfo;
  // The modes are copied because the loop below suspends, and InitInfo could be replaced in the
  // meantime. A missing record counts as an empty list, and the step then ends at once but still
  // reports.
  const std::vector<std::int16_t> modes = info ? info->modeArray : std::vector<std::int16_t>{};
  if (modes.empty()) {
    FinishStep(taskId);
    co_return;
  }
  // A mode's layouts are loaded only if the battle lists that mode. They go into FXPrefabDict next
  // to the ordinary effects, so CreateFX and InstantiateFX find them by name in the same way.
  for (const auto& [mode, label] : {std::pair{Types::ModeType::LaserMatches, "MODE_424"},
                                    std::pair{Types::ModeType::GreenBest, "MODE_421"}}) {
    // modeArray holds plain 16-bit numbers, so the enum value is cast to that type for the
    // comparison.
    if (std::find(modes.begin(), modes.end(), static_cast<std::int16_t>(mode)) == modes.end()) continue;
    auto handle = ResourceTools::LoadResources<engine::LayoutAsset>(label);
    co_await LoadDone(handle);
    if (Check(handle)) AddByName(FXPrefabDict, handle);
    handle->ReleaseHandle();
  }
  PLDebug::Log("BattleResLoading -> ModeUIPrefabs Done");
  FinishStep(taskId);
}

engine::Routine BattleResourceLoader::IELoadAudios(int taskId) {
  PATCHABLE_ROUTINE(IELoadAudios, taskId);
  auto handle = ResourceTools::LoadResources<engine::AudioClip>("BT_Audios");
  co_await LoadDone(handle);
  const int count = Check(handle) ? AddByName(BattleAudioDict, handle) : 0;
  _keptHandles.push_back(handle);  // the clips stay loaded for the whole battle
  PLDebug::Log(fmt::format("BattleResLoading -> Audio Done {0}", count));
  FinishStep(taskId);
}

engine::Routine BattleResourceLoader::IELoadVoice(int taskId) {
  PATCHABLE_ROUTINE(IELoadVoice, taskId);
  const auto language = BattleLanguage(ConfigResourceLoader::Instance()->LocaleCode);
  // The voice label carries the language, for example "Voice-ja". The clips go into the dictionary
  // that also holds the sound effects, so GetAudio serves both by name alone.
  auto voices = ResourceTools::LoadResources<engine::AudioClip>("Voice-" + language);
  co_await LoadDone(voices);
  const int count = Check(voices) ? AddByName(BattleAudioDict, voices) : 0;
  _keptHandles.push_back(voices);
  PLDebug::Log(fmt::format("BattleResLoading -> Voice Done {0}", count));
  // The camera shake data has no step of its own and travels with the voices, so this step is
  // reported only after both loads are over. If the data fails to load, CameraShakeData is not
  // touched.
  auto shake = ResourceTools::LoadResource<Datas::CameraShakeData>(
      std::string(Datas::TuningAssets::CameraShakeAddress));
  co_await LoadDone(shake);
  if (Check(shake)) CameraShakeData = shake->ResultAs<Datas::CameraShakeData>();
  shake->ReleaseHandle();
  FinishStep(taskId);
}

// Works in three passes: collect the heroes, turn them into layout addresses while correcting bad
// skins, then load the layouts and request the card images. The order matters, because the image
// pass relies on the skin ids the address pass has corrected.
engine::Routine BattleResourceLoader::IELoadRole_Card(int taskId) {
  PATCHABLE_ROUTINE(IELoadRole_Card, taskId);
  struct Hero {
    std::int32_t card, skin;
  };
  std::vector<Hero> heroes;
  const auto& user = Datas::BattleInfo::UserInfo;
  const auto& op = Datas::BattleInfo::OpInfo;
  if (user) heroes.push_back({user->CardId, user->SkinId});
  // The opponent is added only when card or skin differs from the user's. Card 12 without a skin
  // on both sides gives one hero; the same card with skin 101203 on one side gives two.
  if (op && op->CardId > 0 && (!user || op->CardId != user->CardId || op->SkinId != user->SkinId))
    heroes.push_back({op->CardId, op->SkinId});

  auto configs = ConfigResourceLoader::Instance();
  std::vector<std::string> addresses;
  for (auto& hero : heroes) {
    // A hero without a skin uses the card's own layout. If the card has no config, no address is
    // added, and the image loop further down skips that hero too.
    if (hero.skin <= 0) {
      if (!configs->GetCardConfig(hero.card)) {
        PLDebug::LogWarning(fmt::format("Don't have CardConfig:{0}", hero.card));
        continue;
      }
      addresses.push_back(fmt::format("BattleRoles/Role_{}{}", hero.card, kLayoutExtension));
      continue;
    }
    // A skin id carries its card's number: for 101203, (101203 - 100000) / 100 is 12 in whole
    // numbers, so it fits card 12 only. The skin must also have a config; failing either test
    // leads to the fallback below.
    if ((hero.skin - 100000) / 100 == hero.card && configs->GetSkinConfig(hero.skin)) {
      addresses.push_back(
          fmt::format("BattleRolesSkin/Role_{}-{}{}", hero.card, hero.skin, kLayoutExtension));
      continue;
    }
    // A rejected skin falls back to the card's own look. The loop copies references, not records,
    // so setting SkinId to 0 changes the shared player records and code that reads them later sees
    // no skin.
    PLDebug::LogError("None Skin Config: " + std::to_string(hero.skin));
    for (const auto& player : {user, op})  // both records of that card, as the other client does
      if (player && player->CardId == hero.card) player->SkinId = 0;
    hero.skin = 0;  // so the card image below is the card's own, not the rejected skin's
    addresses.push_back(fmt::format("BattleRoles/Role_{}{}", hero.card, kLayoutExtension));
  }

  int loaded = 0;
  for (const auto& address : addresses) {
    auto handle = ResourceTools::LoadResource<engine::LayoutAsset>(address);
    co_await LoadDone(handle);
    // A load can succeed and still carry no result, so that is tested too before anything is filed
    // or counted. The key is the asset's name, which CreateRole looks up as "Role_12" or
    // "Role_12-101203".
    if (Check(handle) && handle->Result()) {
      ResourceTools::DistinctAdd(RolePrefabDict, engine::Asset::NameOf(address),
                                 handle->ResultAs<engine::LayoutAsset>());
      ++loaded;
    }
    handle->ReleaseHandle();
  }
  PLDebug::Log(fmt::format("BattleResLoading -> RolePrefabs Done {0}", loaded));

  // The list must exist before the loop, because LoadCardImage appends its owner objects to it.
  goList = engine::List<GoRef>::New();
  for (const auto& hero : heroes) {
    const auto skin = configs->GetSkinConfig(hero.skin);
    const auto card = configs->GetCardConfig(hero.card);
    // A skin's icon goes before the card's, and a skin whose icon is missing does not fall back to
    // the card's icon. A missing icon becomes an empty name, and the request is still made.
    const auto image = skin ? skin->skin_icon : card ? card->icon : std::nullopt;
    if (!skin && !card) continue;
    LoadCardImage(image.value_or(""));
  }
  FinishStep(taskId);
}

engine::Routine BattleResourceLoader::IELoadPerks(int taskId) {
  PATCHABLE_ROUTINE(IELoadPerks, taskId);
  std::vector<std::string> addresses;
  // Takes a perk only if its id is not 0, it is unlocked and its address is not in the list yet.
  // If both players have perk 5 unlocked, "BattlePerks/Perks_5.lua" is loaded once.
  auto take = [&](std::int32_t id, bool unlocked) {
    const auto address = fmt::format("BattlePerks/Perks_{}{}", id, kLayoutExtension);
    if (id != 0 && unlocked && std::find(addresses.begin(), addresses.end(), address) == addresses.end())
      addresses.push_back(address);
  };
  for (const auto& player : {Datas::BattleInfo::UserInfo, Datas::BattleInfo::OpInfo})
    if (player) {
      take(player->Perks1Id, player->IsPerks1Unlocked);
      take(player->Perks2Id, player->IsPerks2Unlocked);
    }
  // With no unlocked perk on either side there is nothing to wait for, but the step must still be
  // reported.
  if (addresses.empty()) {
    FinishStep(taskId);
    co_return;
  }
  for (const auto& address : addresses) {
    auto handle = ResourceTools::LoadResource<engine::LayoutAsset>(address);
    co_await LoadDone(handle);
    if (Check(handle))
      ResourceTools::DistinctAdd(PerksPrefabDict, engine::Asset::NameOf(address),
                                 handle->ResultAs<engine::LayoutAsset>());
    handle->ReleaseHandle();
  }
  PLDebug::Log(fmt::format("BattleResLoading -> PerksPrefabs Done {0}", addresses.size()));
  FinishStep(taskId);
}

void BattleResourceLoader::LoadCardImage(const std::string& imageName) {
  // The request's owner holds its handle (the content manager lets it go once the owner
  // is gone); the image may arrive after the task has completed.
  auto owner = engine::SceneObject::Create("imageTemp");
  // ReleaseResource destroys the objects in this list, which ends the image requests' hold on
  // their handles.
  goList.Add(owner);
  // The callback holds a weak reference, so a slow image does not keep a released loader alive; if
  // the loader is gone, the sprite is ignored.
  engine::Weak<BattleResourceLoader> self(this);
  ConfigResourceLoader::Instance()->LoadAssetAsync(
      owner, AssetType::CardImage, imageName, [self](Ref<engine::Sprite> sprite) {
        // Not even the locked card's image may have come: nothing to file then.
        if (auto loader = self.Lock(); loader && sprite)
          ResourceTools::DistinctAdd(loader->CardSpriteDict, sprite->Name(), sprite);
      });
}

// Without a helper the request is dropped and onComplete is not called.
void BattleResourceLoader::LoadPrefabResource(const std::string& resNameOrPathName, LayoutAction onComplete) {
  PATCHABLE(LoadPrefabResource, resNameOrPathName, onComplete);
  if (auto helper = Pelorin::Tools::CoroutineHelper::GetInstance())
    helper->StartExec(IELoadPrefabResource(resNameOrPathName, std::move(onComplete)));
}

engine::Routine BattleResourceLoader::IELoadPrefabResource(std::string resNameOrPathName,
                                                           LayoutAction onComplete) {
  PATCHABLE_ROUTINE(IELoadPrefabResource, resNameOrPathName, onComplete);
  engine::PackedLayoutAsset::RegisterLoader();
  // A path is first tried against the interface layouts by file name: "BattleUI/Pause.lua" gives
  // the segment "Pause.lua" and the key "Pause". The name is cut at its first dot. Without a
  // slash, or without a dot after the last one, this lookup is skipped.
  if (const auto slash = resNameOrPathName.rfind('/'); slash != std::string::npos) {
    const auto segment = resNameOrPathName.substr(slash + 1);
    if (const auto dot = segment.find('.'); !segment.empty() && dot != std::string::npos)
      if (LayoutRef entry; UIPrefabDict.TryGetValue(segment.substr(0, dot), entry)) {
        if (onComplete) onComplete(entry);
        co_return;
      }
  }
  // Earlier on-demand results are keyed by the string exactly as it was asked for, so two
  // spellings of one address are two entries.
  if (LayoutRef entry; _extraAsyncObjectDict.TryGetValue(resNameOrPathName, entry)) {
    if (onComplete) onComplete(entry);
    co_return;
  }
  auto handle = ResourceTools::LoadResource<engine::LayoutAsset>(resNameOrPathName);
  // Listed before the wait, so that Release can let go of the handle even while the load is still
  // running. A handle released below after a failure stays in the list, and Release tests IsValid
  // before touching it.
  _aohs.push_back(handle);
  co_await LoadDone(handle);
  if (!handle->Succeeded()) {
    handle->ReleaseHandle();
    PLDebug::LogWarning("Load Custom Resource Handler is Invalid -> " + resNameOrPathName);
    co_return;
  }
  auto layout = handle->ResultAs<engine::LayoutAsset>();
  // onComplete runs only for a load that succeeded, and before the layout is filed. A callback
  // that asks for the same name again therefore does not find it in the dictionary yet.
  if (onComplete) onComplete(layout);
  _extraAsyncObjectDict.Set(resNameOrPathName, layout);
}

void BattleResourceLoader::LoadRoleSkinEffectPrefab(std::int32_t skinId, LayoutAction onComplete) {
  PATCHABLE(LoadRoleSkinEffectPrefab, skinId, onComplete);
  if (auto helper = Pelorin::Tools::CoroutineHelper::GetInstance())
    helper->StartExec(IELoadRoleSkinEffectPrefab(skinId, std::move(onComplete)));
}

engine::Routine BattleResourceLoader::IELoadRoleSkinEffectPrefab(std::int32_t skinId,
                                                                 LayoutAction onComplete) {
  PATCHABLE_ROUTINE(IELoadRoleSkinEffectPrefab, skinId, onComplete);
  // Skin 0 means there is no effect to load; the routine ends without calling onComplete.
  if (skinId == 0) co_return;
  engine::PackedLayoutAsset::RegisterLoader();
  const auto address = fmt::format("RolesSkinEffect/skin_effect_Role_{}{}", skinId, kLayoutExtension);
  // A held layout is handed out as it is. The count is not raised, because no new load was made
  // that ReleaseResource would have to balance.
  if (auto held = RoleSkinEffectDict.Find(address)) {
    if (onComplete) onComplete((*held)->Obj);
    co_return;
  }
  auto handle = ResourceTools::LoadResource<engine::LayoutAsset>(address);
  _aohs.push_back(handle);
  co_await LoadDone(handle);
  auto layout = handle->ResultAs<engine::LayoutAsset>();
  // Looked up a second time because another request for the same skin may have finished during the
  // wait. In that case this load is added to the count, and ReleaseResource unloads the object
  // that many times.
  if (auto held = RoleSkinEffectDict.Find(address))
    (*held)->AddRef();
  else if (layout)
    RoleSkinEffectDict.Set(address, engine::MakeRef<Services::ObjectRef<engine::LayoutAsset>>(layout));
  // The callback also runs when no layout came, so it must be ready for null.
  if (onComplete) onComplete(layout);
}

void BattleResourceLoader::LoadLoadingPrefab(const std::string& loadingName, Action onComplete) {
  PATCHABLE(LoadLoadingPrefab, loadingName, onComplete);
  StartIE("LoadLoadingPrefab", IELoadLoadingPrefab(loadingName, std::move(onComplete)));
}

engine::Routine BattleResourceLoader::IELoadLoadingPrefab(std::string loadingName, Action onComplete) {
  PATCHABLE_ROUTINE(IELoadLoadingPrefab, loadingName, onComplete);
  engine::PackedLayoutAsset::RegisterLoader();
  auto handle = ResourceTools::LoadResource<engine::LayoutAsset>(loadingName);
  _aohs.push_back(handle);
  co_await LoadDone(handle);
  Check(handle);
  // The load's outcome is logged but does not end the routine: onComplete runs either way, and
  // whoever waits for it must look at LoadingPrefab itself.
  LoadingPrefab = handle->ResultAs<engine::LayoutAsset>();
  if (onComplete) onComplete();
  // Has to stay last: it removes this routine's own record and, if a handle was recorded, stops
  // the routine that is running this line.
  StopIE("LoadLoadingPrefab");
}

void BattleResourceLoader::StartIE(const std::string& s, engine::Routine ie) {
  // One routine per name: a new request stops the one before it. This happens even during a
  // release, when the new routine is then refused.
  StopIE(s);
  if (_isReleasing) return;
  auto helper = _ieHelper ? _ieHelper : Pelorin::Tools::CoroutineHelper::GetInstance();
  if (!helper) return;
  // Recorded before it starts: a routine that ends in its first step removes itself.
  _loadIEDict[s] = nullptr;
  auto handle = helper->StartExec(std::move(ie));
  if (auto it = _loadIEDict.find(s); it != _loadIEDict.end() && handle && !handle->HasEnded())
    it->second = handle;
}

void BattleResourceLoader::StopIE(const std::string& s) {
  PATCHABLE(StopIE, s);
  const auto it = _loadIEDict.find(s);
  if (it == _loadIEDict.end()) return;
  // The handle is copied out because erasing the entry ends the iterator. The entry is gone before
  // the routine is stopped, and a null handle marks a routine that ended before it could be
  // recorded.
  auto routine = it->second;
  _loadIEDict.erase(it);
  if (routine)
    if (auto helper = _ieHelper ? _ieHelper : Pelorin::Tools::CoroutineHelper::GetInstance())
      helper->StopExec(routine);
}

// Lets go of what the load steps and the skin effect loads stored. The pools, LoadingPrefab and
// the handles of the on-demand loads are left to Release.
void BattleResourceLoader::ReleaseResource() {
  PATCHABLE(ReleaseResource);
  for (auto dict :
       {ItemPrefabDict, FXPrefabDict, UIPrefabDict, RolePrefabDict, PerksPrefabDict, CoverPrefabDict})
    ResourceTools::UnloadAssets(dict);
  ResourceTools::UnloadAssets(BattleAudioDict);
  for (const auto& [address, held] : RoleSkinEffectDict) {
    // One unload for each counted load of the effect, to match the counting in
    // IELoadRoleSkinEffectPrefab.
    for (int i = 0; i < held->count; ++i) ResourceTools::UnloadAsset(held->Obj);
    held->Destroy();
  }
  RoleSkinEffectDict.Clear();
  CardSpriteDict.Clear();
  if (goList) {
    for (int i = goList.Count() - 1; i >= 0; --i)
      if (goList[i]) goList[i]->DestroyNow();
    goList.Clear();
  }
  ResourceTools::UnloadAssets(ElementSprites);
  if (CellImages) ResourceTools::UnloadAssets(CellImages.Items());
  for (const auto& atlas : {BattleAtlas_1, BattleAtlas_2, BattleAtlas_3, LocBattleAtlas})
    ResourceTools::UnloadAsset(atlas);
  CellPrefab = nullptr;
  CellImages = {};
  BattleLevels.clear();
  CurBattleLevel = {};
  BattleAtlas_1 = BattleAtlas_2 = BattleAtlas_3 = LocBattleAtlas = LoadingAtlas = nullptr;
  CameraShakeData = nullptr;
}

}  // namespace Pelorin::Match3::Services
