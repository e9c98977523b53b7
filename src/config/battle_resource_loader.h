// The asset store of a battle. Before the battle the scripts call `LoadResource`: twelve
// steps, joined into one task, load by label and address everything the battle needs
// (cells, tiles and levels; item, cover and effect layouts; the interface layouts and
// atlases; sounds and voices; both heroes and their perks) into dictionaries keyed by
// asset name, and the callback runs when the last step has ended. The store then makes
// the battle's five pools and spawns the board's objects from them, answers sprite and
// clip lookups, takes pooled objects back, and after the battle `Release` frees it and
// drops the instance, so the next battle starts from an empty one.
//
// A step whose label or address is missing logs what it could not load and ends all
// the same, so a broken pack shows an error instead of a load that never ends.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "board/battle_level.h"
#include "board/board_types.h"
#include "config/datas/camera_shake_data.h"
#include "core/coroutine_helper.h"
#include "core/singleton.h"
#include "engine/assets/asset_handle.h"
#include "engine/assets/layout_asset.h"
#include "engine/assets/pool.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/list.h"
#include "engine/core/script_marks.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/routine/routine.h"

namespace Pelorin::Match3::Views {
class CellView;
class CellCoverView;
class CoverView;
class ItemView;
}  // namespace Pelorin::Match3::Views

namespace Pelorin::Match3::Types {

/// The battle's effects; each member's name is its layout's asset name in `FXPrefabDict`.
enum class FXType : std::int32_t {
  None,
  FX_Bomb,
  FX_Collect_Blue,
  FX_Collect_Explode_Blue,
  FX_Collect_Explode_Red,
  FX_Collect_Red,
  FX_CommonLight_Blue,
  FX_CommonLight_Red,
  FX_CommonLight_Green,
  FX_CommonLight_Yellow,
  FX_CommonLight_Purple,
  FX_CommonLight_Orange,
  FX_ExtraStep_Blue,
  FX_ExtraStep_Red,
  FX_Extramove_Blue,
  FX_Extramove_Red,
  FX_Score_Blue,
  FX_Score_Red,
  FX_PreExplode,
  FX_Explode,
  FX_VRocket,
  FX_HRocket,
  FX_Lightning,
  FX_LightningDot,
  FX_LightningPath,
  FX_Timeup_Blue,
  FX_Timeup_Red,
  FX_Monster,
  FX_BigLight_Purple,
  FX_Confetti,
  FX_SkillFull_light,
  FX_Explode_Color1,
  FX_Explode_Color2,
  FX_Explode_Color3,
  FX_Explode_Color4,
  FX_Explode_Color5,
  FX_Explode_Color6,
  FX_Masterful,
  FX_Super,
  FX_Skillful,
  FX_Nice,
  FX_RotatedBone,
  FX_TimeCount,
  FX_Lion_Head,
  FX_MultiplierRed,
  FX_MultiplierBlue,
  FX_Tramcar,
  FX_Mushroom_Match_Fly1,
  FX_Mushroom_Match_Fly2,
  FX_Mushroom_Match_Fly3,
  FX_Mushroom_Match_Fly4,
  FX_Mushroom_Match_Fly5,
  FX_Mushroom_Match_Fly6,
  FX_Mode424_Line_Blue,
  FX_Mode424_Line_Red,
  FX_Mode424_Line_Green,
  FX_Mode424_Line_Yellow,
  FX_Mode424_Line_Purple,
  FX_Mode424_Line_Orange,
  FX_Mode421_Green,
  FX_Explode_MusicalNote1,
  FX_Explode_MusicalNote2,
  FX_Explode_MusicalNote3,
  FX_Explode_MusicalNote4,
  FX_Explode_MusicalNote5,
  FX_Explode_MusicalNote6,
  FX_Dye_Cuttlefish,
};

}  // namespace Pelorin::Match3::Types

namespace Pelorin::Match3::Services {

/// One held object and how often it was handed out.
template <class T>
class ObjectRef : public engine::Object {
 public:
  explicit ObjectRef(engine::Ref<T> obj) : Obj(std::move(obj)) {}
  engine::Ref<T> Obj;
  std::int32_t count = 1;
  std::int32_t GetCount() const { return count; }
  void AddRef() { ++count; }
  void Destroy() {
    count = 0;
    Obj = nullptr;
  }
};

class BattleResourceLoader : public Pelorin::Tools::Singleton<BattleResourceLoader> {
 public:
  static engine::Ref<BattleResourceLoader> Instance() { return Singleton::Instance(); }

  using LayoutRef = engine::Ref<engine::LayoutAsset>;
  using LayoutDict = engine::Map<std::string, LayoutRef>;
  using Action = std::function<void()>;
  using LayoutAction = std::function<void(LayoutRef)>;
  using GoRef = engine::Ref<engine::SceneObject>;
  using TransformRef = engine::Ref<engine::Transform>;

  LayoutRef CellPrefab;
  LayoutDict ItemPrefabDict = LayoutDict::New();
  /// The battle effects and the layouts of play modes 424 and 421.
  LayoutDict FXPrefabDict = LayoutDict::New();
  LayoutDict UIPrefabDict = LayoutDict::New();
  /// "Role_{card}" or "Role_{card}-{skin}".
  LayoutDict RolePrefabDict = LayoutDict::New();
  /// "Perks_{perk}".
  LayoutDict PerksPrefabDict = LayoutDict::New();
  LayoutDict CoverPrefabDict = LayoutDict::New();
  engine::Map<std::string, engine::Ref<engine::AudioClip>> BattleAudioDict =
      engine::Map<std::string, engine::Ref<engine::AudioClip>>::New();
  engine::Map<std::string, engine::Ref<engine::Sprite>> CardSpriteDict =
      engine::Map<std::string, engine::Ref<engine::Sprite>>::New();
  /// Skin effect layouts by address, with a load count.
  ZIN_HIDDEN engine::Map<std::string, engine::Ref<Services::ObjectRef<engine::LayoutAsset>>>
      RoleSkinEffectDict =
          engine::Map<std::string, engine::Ref<Services::ObjectRef<engine::LayoutAsset>>>::New();
  /// The two tile images, chosen by cell parity.
  engine::List<engine::Ref<engine::Sprite>> CellImages;
  /// In the asset system's order: 0 the battle, 1 and 3 the tutorial boards.
  std::vector<Datas::BattleLevel> BattleLevels;
  Datas::BattleLevel CurBattleLevel;
  engine::Ref<engine::SpriteAtlas> BattleAtlas_1;
  engine::Ref<engine::SpriteAtlas> BattleAtlas_2;
  engine::Ref<engine::SpriteAtlas> BattleAtlas_3;
  engine::Ref<engine::SpriteAtlas> LocBattleAtlas;
  /// Filled by the scripts only.
  engine::Ref<engine::SpriteAtlas> LoadingAtlas;
  engine::Ref<Datas::CameraShakeData> CameraShakeData;
  /// Sprites of `BattleAtlas_1` by name, a missing one cached as null.
  engine::Map<std::string, engine::Ref<engine::Sprite>> ElementSprites =
      engine::Map<std::string, engine::Ref<engine::Sprite>>::New();
  LayoutRef LoadingPrefab;

  // ---- loading ---------------------------------------------------------------------
  /// Starts the battle load once per loader; `onComplete` runs when every step has ended.
  /// A loader that has loaded before does nothing and never calls back.
  void LoadResource(Action onComplete);
  /// Any layout by address (or a battle interface layout by its short name).
  void LoadPrefabResource(const std::string& resNameOrPathName, LayoutAction onComplete);
  ZIN_HIDDEN engine::Routine IELoadPrefabResource(std::string resNameOrPathName, LayoutAction onComplete);
  /// The effect layout of a hero skin; skin 0 loads nothing and never calls back.
  void LoadRoleSkinEffectPrefab(std::int32_t skinId, LayoutAction onComplete);
  ZIN_HIDDEN engine::Routine IELoadRoleSkinEffectPrefab(std::int32_t skinId, LayoutAction onComplete);
  /// The matchmaking loading screen; a second call stops the first.
  void LoadLoadingPrefab(const std::string& loadingName, Action onComplete);
  ZIN_HIDDEN engine::Routine IELoadLoadingPrefab(std::string loadingName, Action onComplete);
  /// Frees what the load steps kept.
  void ReleaseResource();
  /// "ja" and "ko" as they are, "en" for every other language.
  static std::string BattleLanguage(const std::string& localeCode);

  // ---- pools and objects -----------------------------------------------------------
  /// Destroys every pool, then makes the battle's five.
  void CreatePools();
  /// A plain item, deactivated at once: it warms nothing until it is removed.
  TransformRef CreateInitItem(const TransformRef& parent);
  GoRef CreateCell(glm::vec3 pos, glm::quat rot, const TransformRef& parent);
  /// Null when the type and colour have no layout key.
  GoRef CreateItem(Types::ItemType itemType, Types::ColorType colorType, glm::vec3 pos, glm::quat rot,
                   const TransformRef& parent);
  GoRef CreateColorItem(Types::ColorType colorType, Types::ItemType itemType, glm::vec3 pos, glm::quat rot,
                        const TransformRef& parent);
  /// Draws the colour from the battle generator (one draw, made item or not).
  GoRef CreateRandomColorItem(Types::ItemType itemType, glm::vec3 pos, glm::quat rot,
                              const TransformRef& parent, Types::ColorType& colorType);
  GoRef CreateCover(const engine::Ref<Views::ItemView>& item, Types::CoverType coverType, glm::vec3 pos,
                    glm::quat rot, const TransformRef& parent);
  GoRef CreateCover(glm::vec3 pos, glm::quat rot, const TransformRef& parent);
  GoRef CreateCellCover(const engine::Ref<Views::CellView>& cell, Types::CoverType coverType, glm::vec3 pos,
                        glm::quat rot, const TransformRef& parent);
  /// The member name of an effect kind, which names its layout; empty for no member.
  static std::string FXName(Types::FXType type);
  GoRef CreateFX(Types::FXType fxType, glm::vec3 pos, glm::quat rot, const TransformRef& parent);
  GoRef CreateFXWithName(const std::string& fxType, glm::vec3 pos, glm::quat rot, const TransformRef& parent);
  GoRef InstantiateFX(Types::FXType fxType, glm::vec3 pos, glm::quat rot, const TransformRef& parent);
  GoRef InstantiateFXWithName(const std::string& fxType, glm::vec3 pos, glm::quat rot,
                              const TransformRef& parent);
  GoRef CreateRole(std::int32_t cardId, std::int32_t skinId, const TransformRef& parent);
  GoRef CreatePerks(std::int32_t perksId, const TransformRef& parent);
  GoRef CreateUI(const std::string& uiPrefabName, const TransformRef& parent);
  engine::Ref<engine::Sprite> GetCardSprite(const std::string& cardIconName);
  engine::Ref<engine::Sprite> GetElementSprite(const std::string& spriteName);
  engine::Ref<engine::AudioClip> GetAudio(const std::string& audioName);
  void RemoveCell(const engine::Ref<Views::CellView>& cellView);
  void RemoveItem(const engine::Ref<Views::ItemView>& itemView);
  void RemoveItem(const TransformRef& tsfm);
  void RemoveCover(const engine::Ref<Views::CoverView>& coverView);
  void RemoveCellCover(const engine::Ref<Views::CellCoverView>& coverView);
  void RemoveFX(const GoRef& fxGo);
  /// Frees the loader after a battle and drops the instance.
  void Release();

  /// The item layout key of a type and colour ("Item1", "ItemBomb3", "ItemCrown"); empty
  /// when there is none. Off the leader, Color1 and Color2 exchange their keys.
  static std::string GetItemKey(Types::ItemType itemType, Types::ColorType colorType, bool isLeader);
  /// The cover layout key of a cover type; empty for none.
  static std::string GetCoverKey(Types::CoverType coverType);

 private:
  // The twelve steps of the battle load, in the order they are added.
  engine::Routine IELoadBattleAtlas(int taskId);
  engine::Routine IELoadLocalizationAtlas(int taskId);
  engine::Routine IELoadBT_Items(int taskId);
  engine::Routine IELoadBT_Cells_TileImages_Levels(int taskId);
  engine::Routine IELoadFX(int taskId);
  engine::Routine IELoadBattleInfo(int taskId);
  engine::Routine IELoadUI(int taskId);
  engine::Routine IELoadCovers(int taskId);
  engine::Routine IELoadAudios(int taskId);
  engine::Routine IELoadVoice(int taskId);
  engine::Routine IELoadRole_Card(int taskId);
  engine::Routine IELoadPerks(int taskId);
  engine::Routine IELoadLayoutsByLabel(int taskId, std::string label, LayoutDict target, std::string doneLog);
  void FinishStep(int taskId);
  void StartIE(const std::string& s, engine::Routine ie);
  void StopIE(const std::string& s);
  GoRef Spawn(const engine::Ref<engine::Pool>& pool, const LayoutRef& layout, glm::vec3 pos, glm::quat rot,
              const TransformRef& parent);
  void LoadCardImage(const std::string& imageName);

  engine::Ref<engine::Pool> _cellPool, _itemPool, _coverPool, _fxPool, _cellCoverPool;
  bool _isReleasing = false;
  std::vector<engine::Ref<engine::AssetHandle>> _aohs;
  /// The card image requests' owners; null until the hero step has run.
  engine::List<GoRef> goList;
  std::map<std::string, engine::RoutineHandle> _loadIEDict;
  LayoutDict _extraAsyncObjectDict = LayoutDict::New();
  engine::Ref<Pelorin::Tools::CoroutineHelper> _ieHelper;
  bool _IsCachedResource = false;
  std::vector<engine::Ref<engine::AssetHandle>> _keptHandles;  // the audio and voice loads, never released
};

}  // namespace Pelorin::Match3::Services
