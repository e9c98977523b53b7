// The object side of the battle store: the five pools, the board's objects spawned
// from them, plain instances of heroes, perks and interface layouts, the lookups, and
// the release after a battle.
#include <fmt/format.h>

#include <exception>

#include "battle/battle_records.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/cover_views.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "config/resource_tools.h"
#include "core/pl_debug.h"
#include "core/random_tool.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/layout_file/packed_layout_asset.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Services {

namespace {

using engine::Ref;
using Pelorin::Tools::PLDebug;
using Pelorin::Tools::ResourceTools;
using Types::ColorType;
using Types::CoverType;
using Types::ItemType;

/// The item kinds with a layout per colour ("Item3", "ItemBomb3"); Skull and Diamond
/// have no Color1 or Color2 art.
constexpr struct {
  ItemType type;
  const char* prefix;
  // When false, GetItemKey gives an empty key for colours 1 and 2, and CreateItem then returns
  // null without logging an error.
  bool twoPlayerColors;
} kColourItems[] = {
    {ItemType::NormalColor, "Item", true},
    {ItemType::Bomb, "ItemBomb", true},
    {ItemType::HRocket, "ItemHRocket", true},
    {ItemType::VRocket, "ItemVRocket", true},
    {ItemType::Lightning, "ItemLightning", true},
    {ItemType::Arrow, "ItemArrow", true},
    {ItemType::Mushroom, "ItemMushroom", true},
    {ItemType::Butterfly, "ItemButterfly", true},
    {ItemType::MusicalNote, "ItemMusicalNote", true},
    {ItemType::Skull, "ItemSkull", false},
    {ItemType::Diamond, "ItemDiamond", false},
};

/// The item kinds with one layout whatever the colour.
constexpr struct {
  // GetItemKey searches this table before it looks at the colour, so these kinds get their key
  // even with a colour outside 1 to 6.
  ItemType type;
  const char* key;
} kSingleItems[] = {
    {ItemType::Crown, "ItemCrown"},     {ItemType::Treasure, "ItemTreasure"},
    {ItemType::Monster, "ItemMonster"}, {ItemType::Bean, "ItemBean"},
    {ItemType::Crystal, "ItemCrystal"}, {ItemType::Bomberman, "ItemBomberman"},
    {ItemType::Conch, "ItemConch"},     {ItemType::Cuttlefish, "ItemCuttlefish"},
    {ItemType::Puffer, "ItemPuffer"},   {ItemType::Bat, "ItemBat"},
};

// Covers on items and covers on cells share this table and CoverPrefabDict; only the pool they are
// spawned from differs. A type that is not listed gets an empty key.
constexpr struct {
  CoverType type;
  const char* key;
} kCoverKeys[] = {
    {CoverType::VineRocketH, "CoverVineRH"},
    {CoverType::VineRocketV, "CoverVineRV"},
    {CoverType::VineBomb, "CoverVineBB"},
    {CoverType::VineLightning, "CoverVineLN"},
    {CoverType::DoubleScore, "CoverCellDoubleScore"},
    {CoverType::Rainbow, "CoverCellRainbow"},
    {CoverType::Bullseye, "CoverCellBullseye"},
    {CoverType::ExtraMove, "CoverCellExtraMove"},
};

// FXName uses the numeric value of FXType as the index: 0 is "None", 1 is "FX_Bomb". The order
// must therefore follow the enum, and a name inserted in the middle without the same change there
// shifts all the names after it.
constexpr const char* kFXNames[] = {
    "None",
    "FX_Bomb",
    "FX_Collect_Blue",
    "FX_Collect_Explode_Blue",
    "FX_Collect_Explode_Red",
    "FX_Collect_Red",
    "FX_CommonLight_Blue",
    "FX_CommonLight_Red",
    "FX_CommonLight_Green",
    "FX_CommonLight_Yellow",
    "FX_CommonLight_Purple",
    "FX_CommonLight_Orange",
    "FX_ExtraStep_Blue",
    "FX_ExtraStep_Red",
    "FX_Extramove_Blue",
    "FX_Extramove_Red",
    "FX_Score_Blue",
    "FX_Score_Red",
    "FX_PreExplode",
    "FX_Explode",
    "FX_VRocket",
    "FX_HRocket",
    "FX_Lightning",
    "FX_LightningDot",
    "FX_LightningPath",
    "FX_Timeup_Blue",
    "FX_Timeup_Red",
    "FX_Monster",
    "FX_BigLight_Purple",
    "FX_Confetti",
    "FX_SkillFull_light",
    "FX_Explode_Color1",
    "FX_Explode_Color2",
    "FX_Explode_Color3",
    "FX_Explode_Color4",
    "FX_Explode_Color5",
    "FX_Explode_Color6",
    "FX_Masterful",
    "FX_Super",
    "FX_Skillful",
    "FX_Nice",
    "FX_RotatedBone",
    "FX_TimeCount",
    "FX_Lion_Head",
    "FX_MultiplierRed",
    "FX_MultiplierBlue",
    "FX_Tramcar",
    "FX_Mushroom_Match_Fly1",
    "FX_Mushroom_Match_Fly2",
    "FX_Mushroom_Match_Fly3",
    "FX_Mushroom_Match_Fly4",
    "FX_Mushroom_Match_Fly5",
    "FX_Mushroom_Match_Fly6",
    "FX_Mode424_Line_Blue",
    "FX_Mode424_Line_Red",
    "FX_Mode424_Line_Green",
    "FX_Mode424_Line_Yellow",
    "FX_Mode424_Line_Purple",
    "FX_Mode424_Line_Orange",
    "FX_Mode421_Green",
    "FX_Explode_MusicalNote1",
    "FX_Explode_MusicalNote2",
    "FX_Explode_MusicalNote3",
    "FX_Explode_MusicalNote4",
    "FX_Explode_MusicalNote5",
    "FX_Explode_MusicalNote6",
    "FX_Dye_Cuttlefish",
};

/// Alive: set, and the engine object not destroyed.
template <class T>
bool Alive(const Ref<T>& ref) {
  return static_cast<bool>(ref);
}

BattleResourceLoader::LayoutRef LiveEntry(const BattleResourceLoader::LayoutDict& dict,
                                          const std::string& name) {
  // Null covers three cases alike: the dictionary is not set, the name is not in it, or its layout
  // no longer exists. Callers can pass the result straight to Spawn, which answers null with null.
  BattleResourceLoader::LayoutRef entry;
  if (dict) dict.TryGetValue(name, entry);
  return Alive(entry) ? entry : nullptr;
}

// An object from a pool can come back with the scale its last use left on it. Null is accepted, so
// CreateFXWithName can pass on a failed spawn unchecked.
void ResetScale(const BattleResourceLoader::GoRef& object) {
  if (object) object->GetTransform()->SetLocalScale(glm::vec3(1.0f));
}

}  // namespace

std::string BattleResourceLoader::FXName(Types::FXType type) {
  // The conversion to an unsigned type lets one comparison catch values past either end of the
  // table; they give an empty name.
  const auto i = static_cast<std::size_t>(type);
  return i < std::size(kFXNames) ? kFXNames[i] : std::string();
}

// Off the leader, Color1 becomes 3 - 1 = 2, so NormalColor gives "Item2", and Color2 gives
// "Item1"; Color5 stays "Item5" for both players. An empty result means the kind is in neither
// table, the colour is out of range, or there is no art for it.
std::string BattleResourceLoader::GetItemKey(ItemType itemType, ColorType colorType, bool isLeader) {
  PATCHABLE_STATIC(BattleResourceLoader, GetItemKey, itemType, colorType, isLeader);
  for (const auto& single : kSingleItems)
    if (single.type == itemType) return single.key;
  int colour = static_cast<int>(colorType) - static_cast<int>(ColorType::Color1) + 1;  // 1..6
  if (colour < 1 || colour > 6) return {};
  // Each player sees their own pieces as Color1: the layouts of 1 and 2 change places off the leader.
  if (!isLeader && colour <= 2) colour = 3 - colour;
  for (const auto& kind : kColourItems)
    if (kind.type == itemType)
      return kind.twoPlayerColors || colour > 2 ? kind.prefix + std::to_string(colour) : "";
  return {};
}

std::string BattleResourceLoader::GetCoverKey(CoverType coverType) {
  PATCHABLE_STATIC(BattleResourceLoader, GetCoverKey, coverType);
  for (const auto& cover : kCoverKeys)
    if (cover.type == coverType) return cover.key;
  return {};
}

// Has to run before the first Create call that spawns, since Spawn returns null while its pool is
// not set. The earlier pools are destroyed first, so objects spawned from them must not be used
// after this.
void BattleResourceLoader::CreatePools() {
  PATCHABLE(CreatePools);
  engine::Pools::DestroyAll();
  _cellPool = engine::Pools::Create("CellPool");
  _itemPool = engine::Pools::Create("ItemPool");
  _coverPool = engine::Pools::Create("CoverPool");
  _fxPool = engine::Pools::Create("FXPool");
  _cellCoverPool = engine::Pools::Create("CellCoverPool");
}

// The single way into the pools. A missing pool, a missing layout and a pool that delivers nothing
// all end in null, so each Create method has one result to test.
BattleResourceLoader::GoRef BattleResourceLoader::Spawn(const Ref<engine::Pool>& pool,
                                                        const LayoutRef& layout, glm::vec3 pos, glm::quat rot,
                                                        const TransformRef& parent) {
  if (!pool || !layout) return nullptr;
  auto spawned = pool->Spawn(layout, pos, rot, parent);
  return spawned ? spawned->GetSceneObject() : nullptr;
}

// Prepares an item without showing it: always the "Item1" layout, with no regard to who leads,
// returned inactive. The caller has to activate it. The quaternion (1, 0, 0, 0) is no rotation, as
// glm takes w first.
BattleResourceLoader::TransformRef BattleResourceLoader::CreateInitItem(const TransformRef& parent) {
  PATCHABLE(CreateInitItem, parent);
  auto object =
      Spawn(_itemPool, LiveEntry(ItemPrefabDict, "Item1"), glm::vec3(0.0f), glm::quat(1, 0, 0, 0), parent);
  if (!object) return nullptr;
  auto transform = object->GetTransform();
  // A tween left from the object's last use would go on writing to the transform, so it is stopped
  // before the scale is set; in the other order it could overwrite the 1.
  engine::TweenEngine::Main().KillTarget(*transform);
  transform->SetLocalScale(glm::vec3(1.0f));
  object->SetActive(false);
  return transform;
}

BattleResourceLoader::GoRef BattleResourceLoader::CreateCell(glm::vec3 pos, glm::quat rot,
                                                             const TransformRef& parent) {
  PATCHABLE(CreateCell, pos, rot, parent);
  // CellPrefab is empty until the load step has set it, and the result is null until then. Unlike
  // items and covers, a cell keeps the scale it is spawned with.
  return Spawn(_cellPool, CellPrefab, pos, rot, parent);
}

BattleResourceLoader::GoRef BattleResourceLoader::CreateItem(ItemType itemType, ColorType colorType,
                                                             glm::vec3 pos, glm::quat rot,
                                                             const TransformRef& parent) {
  PATCHABLE(CreateItem, itemType, colorType, pos, rot, parent);
  const auto key = GetItemKey(itemType, colorType, NetService::Instance()->IsLeader());
  // An empty key is an accepted answer for a combination without art and passes silently. A key
  // that leads to no object is logged, because the layout should have been loaded by then.
  if (key.empty()) return nullptr;
  auto object = Spawn(_itemPool, LiveEntry(ItemPrefabDict, key), pos, rot, parent);
  if (!object) {
    PLDebug::LogError(fmt::format(
        "CreateItem: no item layout {} (the battle load has not run, or the pack lacks it)", key));
    return nullptr;
  }
  // The same cleaning as in CreateInitItem, in the same order: stop old tweens, then reset the
  // scale.
  engine::TweenEngine::Main().KillTarget(*object->GetTransform());
  ResetScale(object);
  return object;
}

BattleResourceLoader::GoRef BattleResourceLoader::CreateColorItem(ColorType colorType, ItemType itemType,
                                                                  glm::vec3 pos, glm::quat rot,
                                                                  const TransformRef& parent) {
  PATCHABLE(CreateColorItem, colorType, itemType, pos, rot, parent);
  return CreateItem(itemType, colorType, pos, rot, parent);
}

BattleResourceLoader::GoRef BattleResourceLoader::CreateRandomColorItem(ItemType itemType, glm::vec3 pos,
                                                                        glm::quat rot,
                                                                        const TransformRef& parent,
                                                                        ColorType& colorType) {
  PATCHABLE(CreateRandomColorItem, itemType, pos, rot, parent, colorType);
  // The number of colours sets the bounds of the draw: with 5 the call is Range(2, 7).
  const int colorNum = Datas::BattleInfo::ColorNum();
  // One draw either way: both clients advance the generator at the same call.
  colorType = static_cast<ColorType>(Pelorin::Match3::Tools::RandomTool::Range(2, colorNum + 2));
  // colorType is already written at this point, so the caller has the drawn colour even when no
  // item could be made. The draw must not be made to depend on the spawn, or the two clients'
  // generators would drift apart.
  return CreateItem(itemType, colorType, pos, rot, parent);
}

BattleResourceLoader::GoRef BattleResourceLoader::CreateCover(const Ref<Views::ItemView>& item,
                                                              CoverType coverType, glm::vec3 pos,
                                                              glm::quat rot, const TransformRef& parent) {
  PATCHABLE(CreateCover, item, coverType, pos, rot, parent);
  auto object = Spawn(_coverPool, LiveEntry(CoverPrefabDict, GetCoverKey(coverType)), pos, rot, parent);
  if (!object) return nullptr;
  ResetScale(object);
  // The cover is set onto its parent's origin, which replaces the position given to the spawn; the
  // rotation is kept.
  object->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
  return object;
}

BattleResourceLoader::GoRef BattleResourceLoader::CreateCover(glm::vec3 pos, glm::quat rot,
                                                              const TransformRef& parent) {
  PATCHABLE(CreateCover, pos, rot, parent);
  return nullptr;
}

// Works like CreateCover but takes the object from _cellCoverPool, so it has to go back through
// RemoveCellCover. RemoveCover would not find it in its own pool and would only hide it.
BattleResourceLoader::GoRef BattleResourceLoader::CreateCellCover(const Ref<Views::CellView>& cell,
                                                                  CoverType coverType, glm::vec3 pos,
                                                                  glm::quat rot, const TransformRef& parent) {
  PATCHABLE(CreateCellCover, cell, coverType, pos, rot, parent);
  auto object = Spawn(_cellCoverPool, LiveEntry(CoverPrefabDict, GetCoverKey(coverType)), pos, rot, parent);
  if (!object) return nullptr;
  ResetScale(object);
  object->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
  return object;
}

BattleResourceLoader::GoRef BattleResourceLoader::CreateFX(Types::FXType fxType, glm::vec3 pos, glm::quat rot,
                                                           const TransformRef& parent) {
  PATCHABLE(CreateFX, fxType, pos, rot, parent);
  return CreateFXWithName(FXName(fxType), pos, rot, parent);
}

BattleResourceLoader::GoRef BattleResourceLoader::CreateFXWithName(const std::string& fxType, glm::vec3 pos,
                                                                   glm::quat rot,
                                                                   const TransformRef& parent) {
  PATCHABLE(CreateFXWithName, fxType, pos, rot, parent);
  // A name that was not loaded gives null without a log entry. That includes the effects of a mode
  // this battle does not list, as IELoadBattleInfo leaves them out.
  if (!FXPrefabDict.ContainsKey(fxType)) return nullptr;
  auto object = Spawn(_fxPool, LiveEntry(FXPrefabDict, fxType), pos, rot, parent);
  ResetScale(object);
  return object;
}

BattleResourceLoader::GoRef BattleResourceLoader::InstantiateFX(Types::FXType fxType, glm::vec3 pos,
                                                                glm::quat rot, const TransformRef& parent) {
  PATCHABLE(InstantiateFX, fxType, pos, rot, parent);
  return InstantiateFXWithName(FXName(fxType), pos, rot, parent);
}

// Makes a plain instance straight from the layout, so it needs no pool and works before
// CreatePools has run.
BattleResourceLoader::GoRef BattleResourceLoader::InstantiateFXWithName(const std::string& fxType,
                                                                        glm::vec3 pos, glm::quat rot,
                                                                        const TransformRef& parent) {
  PATCHABLE(InstantiateFXWithName, fxType, pos, rot, parent);
  const auto layout = LiveEntry(FXPrefabDict, fxType);
  if (!layout) return nullptr;
  auto object = layout->Instantiate(parent);
  if (!object) return nullptr;
  // Instantiate takes only the parent, so position and rotation are set afterwards, through the
  // setters that are not the local ones.
  object->GetTransform()->SetPosition(pos);
  object->GetTransform()->SetRotation(rot);
  ResetScale(object);
  return object;
}

BattleResourceLoader::GoRef BattleResourceLoader::CreateRole(std::int32_t cardId, std::int32_t skinId,
                                                             const TransformRef& parent) {
  PATCHABLE(CreateRole, cardId, skinId, parent);
  LayoutRef layout;
  // With card 12 and skin 101203 this looks for "Role_12-101203", and "Role_12" is the fallback if
  // that layout is absent. A skin id of 0 or less goes straight to the card's own layout.
  if (skinId > 0) layout = LiveEntry(RolePrefabDict, fmt::format("Role_{}-{}", cardId, skinId));
  if (!layout) layout = LiveEntry(RolePrefabDict, fmt::format("Role_{}", cardId));
  return layout ? layout->Instantiate(parent) : nullptr;
}

BattleResourceLoader::GoRef BattleResourceLoader::CreatePerks(std::int32_t perksId,
                                                              const TransformRef& parent) {
  PATCHABLE(CreatePerks, perksId, parent);
  // The name must match the one the perk step files: "BattlePerks/Perks_7.lua" is stored under its
  // asset name and looked up as "Perks_7".
  const auto layout = LiveEntry(PerksPrefabDict, fmt::format("Perks_{}", perksId));
  return layout ? layout->Instantiate(parent) : nullptr;
}

BattleResourceLoader::GoRef BattleResourceLoader::CreateUI(const std::string& uiPrefabName,
                                                           const TransformRef& parent) {
  PATCHABLE(CreateUI, uiPrefabName, parent);
  // The usual path: the layout came with the battle load or with an earlier call. Otherwise it is
  // loaded below within this call, with no routine to wait for, and the caller gets its object on
  // return.
  if (const auto layout = LiveEntry(UIPrefabDict, uiPrefabName)) return layout->Instantiate(parent);
  try {
    engine::PackedLayoutAsset::RegisterLoader();
    const auto address = "BattleUI/" + uiPrefabName + ".lua";
    auto handle = ResourceTools::LoadAsset<engine::LayoutAsset>(address);
    auto layout = handle->ResultAs<engine::LayoutAsset>();
    // Throwing sends a missing layout down the same path as a load that throws: one warning and
    // null. The handle's own error is preferred, and the address is named when that is empty.
    if (!layout)
      throw std::runtime_error(handle->Error().empty() ? "no layout at " + address : handle->Error());
    // Stored under the plain name, so the next call takes the short path and ReleaseResource
    // unloads it with the other interface layouts. A failure is not stored, and the next call
    // tries again.
    UIPrefabDict.Set(uiPrefabName, layout);
    return layout->Instantiate(parent);
  } catch (const std::exception& e) {
    PLDebug::LogWarning(fmt::format("BattleUIPrefab:{0} is null e->{1}", uiPrefabName, e.what()));
    return nullptr;
  }
}

Ref<engine::Sprite> BattleResourceLoader::GetCardSprite(const std::string& cardIconName) {
  PATCHABLE(GetCardSprite, cardIconName);
  // LoadCardImage files each sprite under the sprite's own name, and may do so after the load has
  // completed, so an early lookup can come before the image.
  return ResourceTools::GetFromDict(CardSpriteDict, cardIconName);
}

Ref<engine::Sprite> BattleResourceLoader::GetElementSprite(const std::string& spriteName) {
  PATCHABLE(GetElementSprite, spriteName);
  Ref<engine::Sprite> sprite;
  // A hit can be null: a name the atlas did not have was stored as such and is not searched again.
  // For that reason sprites should be asked for only after BattleAtlas_1 is loaded, as an answer
  // from before that is kept too.
  if (ElementSprites.TryGetValue(spriteName, sprite)) return sprite;
  if (BattleAtlas_1) sprite = BattleAtlas_1->GetSprite(spriteName);
  ElementSprites.Set(spriteName, sprite);  // a missing sprite stays missing
  return sprite;
}

Ref<engine::AudioClip> BattleResourceLoader::GetAudio(const std::string& audioName) {
  PATCHABLE(GetAudio, audioName);
  return ResourceTools::GetFromDict(BattleAudioDict, audioName);
}

void BattleResourceLoader::RemoveCell(const Ref<Views::CellView>& cellView) {
  PATCHABLE(RemoveCell, cellView);
  if (cellView && Alive(_cellPool) && cellView->transform) _cellPool->Despawn(cellView->transform);
}

void BattleResourceLoader::RemoveItem(const Ref<Views::ItemView>& itemView) {
  PATCHABLE(RemoveItem, itemView);
  if (!itemView) return;
  RemoveItem(itemView->transform);
  // The view forgets its transform, since the pool may hand the same object to another view; a
  // second removal through this view then finds nothing to return.
  itemView->transform = nullptr;
}

void BattleResourceLoader::RemoveItem(const TransformRef& tsfm) {
  PATCHABLE(RemoveItem, tsfm);
  // The IsSpawned test makes a repeated removal harmless: once the transform is back in the pool,
  // the call ends here.
  if (!Alive(_itemPool) || !Alive(tsfm) || !_itemPool->IsSpawned(tsfm)) return;
  // Tweens are stopped before the object goes back, so none keeps moving an idle object or the
  // next item made from it.
  engine::TweenEngine::Main().KillTarget(*tsfm);
  _itemPool->Despawn(tsfm);
}

void BattleResourceLoader::RemoveCover(const Ref<Views::CoverView>& coverView) {
  PATCHABLE(RemoveCover, coverView);
  if (!Alive(_coverPool) || !Alive(coverView)) return;
  const auto transform = coverView->GetTransform();
  // A cover that did not come from this pool cannot be returned to it, so it is hidden instead.
  // RemoveCellCover leaves such an object as it is.
  if (_coverPool->IsSpawned(transform))
    _coverPool->Despawn(transform);
  else if (auto object = coverView->GetSceneObject())
    object->SetActive(false);
}

void BattleResourceLoader::RemoveCellCover(const Ref<Views::CellCoverView>& coverView) {
  PATCHABLE(RemoveCellCover, coverView);
  if (!Alive(_cellCoverPool) || !Alive(coverView)) return;
  const auto transform = coverView->GetTransform();
  if (_cellCoverPool->IsSpawned(transform)) _cellCoverPool->Despawn(transform);
}

void BattleResourceLoader::RemoveFX(const GoRef& fxGo) {
  PATCHABLE(RemoveFX, fxGo);
  if (!Alive(fxGo)) return;
  // A trail keeps its old points, and when the object is reused elsewhere they would be drawn from
  // the former place. The true argument includes inactive children.
  for (const auto& trail : fxGo->GetComponentsInChildren<engine::TrailRenderer>(true)) trail->Clear();
  if (_fxPool) _fxPool->Despawn(fxGo->GetTransform());
}

void BattleResourceLoader::Release() {
  PATCHABLE(Release);
  // While this is set, StartIE refuses new routines, so nothing that runs during the release can
  // start another load of the loading layout.
  _isReleasing = true;
  Ref<BattleResourceLoader> keep(this);  // the instance outlives its own reset below
  try {
    // The routines are stopped here directly and not through StopIE, which erases from the
    // dictionary and would break this loop. They go before the handles, so that none resumes on a
    // released one.
    for (const auto& [key, routine] : _loadIEDict)
      if (routine)
        if (auto helper = _ieHelper ? _ieHelper : Pelorin::Tools::CoroutineHelper::GetInstance())
          helper->StopExec(routine);
    _loadIEDict.clear();
    ResourceTools::UnloadAsset(LoadingPrefab);
    // Each handle leaves the list before it is released. The count taken at the start bounds the
    // loop even if a release adds handles, and the test for an empty list covers one that removes
    // them.
    const auto count = _aohs.size();
    for (std::size_t i = 0; i < count && !_aohs.empty(); ++i) {
      auto handle = _aohs.front();
      _aohs.erase(_aohs.begin());
      try {
        if (handle && handle->IsValid()) handle->ReleaseHandle();
      } catch (const std::exception&) {
        // one handle's failure does not stop the others
      }
    }
    LoadingPrefab = nullptr;
    if (_extraAsyncObjectDict.Count() > 0) ResourceTools::UnloadAssets(_extraAsyncObjectDict);
    // The pools have their own try, so an error there is logged and the resets below still run.
    try {
      engine::Pools::DestroyAll();
    } catch (const std::exception& e) {
      PLDebug::LogError(fmt::format("Pool Destroy Error -> {0}", e.what()));
    }
    // With the pools null, a late Create call returns null and a late Remove call for a cell, item
    // or cover does nothing.
    _cellPool = _itemPool = _coverPool = _fxPool = _cellCoverPool = nullptr;
    // Drops the shared instance, so the flags and dictionaries of this battle are not carried into
    // the next. From here on this object may be held by keep alone.
    ResetSingleton();
    // Compiled assets go with their last holder. The battle's scripts let go of its views
    // only in a collection: until then their garbage keeps the board's and the effects'
    // pictures, and the sheet pages they are on, in memory.
    if (auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance()) env->FullGC();
  } catch (const std::exception& e) {
    // An exception that gets this far skips the steps after the one that threw, but it does not
    // reach the caller.
    PLDebug::LogWarning(fmt::format("battle resource release failed error->{0}", e.what()));
  }
  // Reached after success and after a caught exception alike; writing to the member is valid here
  // because keep is still in scope.
  _isReleasing = false;
}

}  // namespace Pelorin::Match3::Services
