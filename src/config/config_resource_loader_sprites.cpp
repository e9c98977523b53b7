// ConfigResourceLoader: images and layouts asked for while screens run. Image
// routines load by address and report (sprite, handle); the cached getters answer at
// once from the launch atlases and the page's maps.
#include <fmt/format.h>

#include <exception>

#include "config/config_resource_loader.h"
#include "config/content/content_manager.h"
#include "config/resource_tools.h"
#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/script/patch.h"
#include "engine/ui/layout_file/packed_layout_asset.h"

namespace Pelorin::Match3::Services {

namespace {

using engine::AssetHandle;
using engine::Ref;
using engine::Sprite;
using ::Pelorin::Tools::PLDebug;

// Grade 4 has one picture whatever its star count, so `Grade` maps it straight to frame 6 and
// skips the star arithmetic.
constexpr std::int32_t kLegendGrade = 4;
constexpr std::int32_t kLegendFrame = 6;

/// Loads the sprite at `address` and waits for the load's end.
engine::Routine WaitForSprite(std::string address, Ref<AssetHandle>& handle) {
  // `handle` is set before the first suspension and points into the awaiting routine's frame, so
  // it stays valid while that routine waits here. `address` is taken by value because callers pass
  // temporaries.
  handle = engine::Assets::LoadAsync<Sprite>(address);
  // The wait holds its own reference, so it does not depend on the caller's variable staying
  // unchanged.
  const Ref<AssetHandle> waited = handle;
  co_await engine::WaitUntil([waited] { return waited->IsDone(); });
}

// A missing handle and a failed load both come out as null, so callers have one value to test.
Ref<Sprite> SpriteOf(const Ref<AssetHandle>& handle) {
  return handle && handle->Succeeded() ? handle->ResultAs<Sprite>() : nullptr;
}

/// A cached layout that is still alive, or none (a dead entry is dropped).
Ref<engine::LayoutAsset> LiveEntry(engine::Map<std::string, Ref<engine::LayoutAsset>>& map,
                                   const std::string& name) {
  // Three things can rule an entry out: the name is not in the map, its reference is null, or the
  // layout it refers to has been destroyed. All three end in the removal below and a null answer.
  if (auto* cached = map.Find(name); cached && *cached && (*cached)->IsAlive()) return *cached;
  map.Remove(name);
  return nullptr;
}

}  // namespace

// The helper kept by `Init` is preferred. The fallback serves calls made before `Init` or after
// that helper was destroyed, and its result is not stored in `_ieHelper`.
Ref<Pelorin::Tools::CoroutineHelper> ConfigResourceLoader::Host() {
  if (_ieHelper && _ieHelper->IsAlive()) return _ieHelper;
  return Pelorin::Tools::CoroutineHelper::GetInstance();
}

// Picks a getter by `type` and wraps the caller's callback. The getter reports a sprite with its
// handle; the wrapper ties the handle to `owner` through `ContentManager` and passes on only the
// sprite, so the caller has no handle to release.
void ConfigResourceLoader::LoadAssetAsync(const Ref<engine::SceneObject>& owner, AssetType type,
                                          const std::string& assetName,
                                          std::function<void(Ref<Sprite>)> onComplete) {
  PATCHABLE(LoadAssetAsync, owner, type, assetName, onComplete);
  // The default handler is installed on the first call and only if none is set, so a handler
  // assigned earlier stays in force. It drops the result when the owner is gone, but it does pass
  // on a null sprite for a failed load.
  if (!handler) {
    handler = [](const Ref<engine::SceneObject>& target, Ref<Sprite> sprite,
                 const std::function<void(Ref<Sprite>)>& done) {
      if (target && target->IsAlive() && done) done(std::move(sprite));
    };
  }
  // The owner is held weakly so that a pending load does not keep a closed screen's object in
  // memory. The loader itself is held strongly, because the callback uses `handler` after this
  // call has returned.
  const engine::Weak<engine::SceneObject> weakOwner(owner);
  Ref<ConfigResourceLoader> self(this);
  SpriteLoaded arrived = [self, weakOwner, onComplete](Ref<Sprite> sprite, Ref<AssetHandle> handle) {
    const auto target = weakOwner.Lock();
    // Registered even for a gone owner: the next sweep then releases the handle.
    if (auto content = ContentManager::Instance()) content->AddHandleWeakRef(target, handle);
    self->handler(target, std::move(sprite), onComplete);
  };
  using Getter = void (ConfigResourceLoader::*)(const std::string&, SpriteLoaded);
  // Indexed by the numeric value of `AssetType`, so the order here must follow the enum and a new
  // type needs its entry at the same position. The null slot is the one `LoadLogo` has to fall on,
  // and it must never be called.
  static constexpr Getter kGetters[] = {
      &ConfigResourceLoader::GetConfigImage,
      &ConfigResourceLoader::GetPapaImage,
      nullptr,  // the logo of the selected language
      &ConfigResourceLoader::GetStickerSprite,
      &ConfigResourceLoader::GetCardImage,
      &ConfigResourceLoader::GetRoleSprite,
      &ConfigResourceLoader::GetRoleBackSprite,
      &ConfigResourceLoader::GetHighLadderSprite,
      &ConfigResourceLoader::GetSpriteAssetWithPath,
  };
  const auto index = static_cast<std::int32_t>(type);
  // With nine entries the valid indexes are 0 to 8; -1 or 9 is logged and the caller's callback is
  // not run.
  if (index < 0 || index >= static_cast<std::int32_t>(std::size(kGetters))) {
    engine::Log(engine::LogLevel::Error,
                fmt::format("LoadAssetAsync:load asset type '{0}' is error.", index));
    return;
  }
  // This has to come before the table call, since calling through the null slot would be undefined
  // behaviour.
  if (type == AssetType::LoadLogo) {
    return LoadLogo(std::move(arrived));  // the selected language's logo, not the asset name
  }
  (this->*kGetters[index])(assetName, std::move(arrived));
}

// The shared way in for config pictures: stickers, roles, role backs, ladder pictures and cards
// all pass through here and so get the same folder and the same English fallback.
void ConfigResourceLoader::GetConfigImage(const std::string& imgName, SpriteLoaded onComplete) {
  PATCHABLE(GetConfigImage, imgName, onComplete);
  // Covers an exception that leaves `StartExec`. The logged text means "there is an exception
  // here", followed by the image name.
  try {
    Host()->StartExec(IEGetConfigImage(imgName, std::move(onComplete)));
  } catch (const std::exception&) {
    engine::Log(engine::LogLevel::Error, "这里有异常：" + imgName);
  }
}

// The name and callback are taken by value because the routine resumes after the caller's
// references may have ended.
engine::Routine ConfigResourceLoader::IEGetConfigImage(std::string imgName, SpriteLoaded onComplete) {
  PATCHABLE_ROUTINE(IEGetConfigImage, imgName, onComplete);
  // An empty name ends the routine without running the callback, which is why `GetCardImage` tests
  // for it before coming here.
  if (imgName.empty()) co_return;
  Ref<AssetHandle> handle;
  // The name carries neither folder nor extension: "a1" is tried as ConfigImages/a1.png and then
  // as PageConfig/en/a1.png.
  co_await WaitForSprite(fmt::format("ConfigImages/{0}.png", imgName), handle);
  if (!SpriteOf(handle)) {
    // The page's art is only in English, whatever the selected language.
    const std::string fallback = fmt::format("PageConfig/{0}/{1}.png", "en", imgName);
    co_await WaitForSprite(fallback, handle);
    if (!SpriteOf(handle)) PLDebug::LogWarning("LoadAsset Failed->" + fallback);
  }
  // Runs after a double miss too, with a null sprite and the fallback's handle. Receivers must
  // test the sprite; `AddHandleWeakRef` ignores a failed handle.
  if (onComplete) onComplete(SpriteOf(handle), handle);
}

void ConfigResourceLoader::GetStickerSprite(const std::string& stickerSprite, SpriteLoaded onComplete) {
  PATCHABLE(GetStickerSprite, stickerSprite, onComplete);
  GetConfigImage(stickerSprite, std::move(onComplete));
}

void ConfigResourceLoader::GetRoleSprite(const std::string& roleSprite, SpriteLoaded onComplete) {
  PATCHABLE(GetRoleSprite, roleSprite, onComplete);
  GetConfigImage(roleSprite, std::move(onComplete));
}

void ConfigResourceLoader::GetRoleBackSprite(const std::string& roleBack, SpriteLoaded onComplete) {
  PATCHABLE(GetRoleBackSprite, roleBack, onComplete);
  GetConfigImage(roleBack, std::move(onComplete));
}

void ConfigResourceLoader::GetHighLadderSprite(const std::string& imgName, SpriteLoaded onComplete) {
  PATCHABLE(GetHighLadderSprite, imgName, onComplete);
  GetConfigImage(imgName, std::move(onComplete));
}

void ConfigResourceLoader::GetCardImage(const std::string& imgName, SpriteLoaded onComplete) {
  PATCHABLE(GetCardImage, imgName, onComplete);
  // A card always shows something: with no name or no image, the locked card.
  if (imgName.empty()) return GetDefaultCardSprite(std::move(onComplete));
  Ref<ConfigResourceLoader> self(this);
  // The requested picture is passed on unchanged if it loaded. Otherwise the caller hears nothing
  // of the miss and gets the answer of the default card's load, so its callback is run by one
  // branch or the other.
  GetConfigImage(imgName, [self, onComplete](Ref<Sprite> sprite, Ref<AssetHandle> handle) {
    if (sprite) {
      if (onComplete) onComplete(std::move(sprite), std::move(handle));
      return;
    }
    // The caller will receive the locked card's handle instead of this one, so this is the last
    // place where the missed load's handle can be released.
    if (handle) handle->ReleaseHandle();
    self->GetDefaultCardSprite(onComplete);
  });
}

void ConfigResourceLoader::GetDefaultCardSprite(SpriteLoaded onComplete) {
  PATCHABLE(GetDefaultCardSprite, onComplete);
  Host()->StartExec(IEGetDefaultCardSprite(std::move(onComplete)));
}

// The end of the card fallback: if the locked card does not load either, the callback gets a null
// sprite and no further picture is tried.
engine::Routine ConfigResourceLoader::IEGetDefaultCardSprite(SpriteLoaded onComplete) {
  PATCHABLE_ROUTINE(IEGetDefaultCardSprite, onComplete);
  Ref<AssetHandle> handle;
  co_await WaitForSprite("ConfigImages/100_lock.png", handle);
  if (onComplete) onComplete(SpriteOf(handle), handle);
}

void ConfigResourceLoader::GetPapaImage(const std::string& imgName, SpriteLoaded onComplete) {
  PATCHABLE(GetPapaImage, imgName, onComplete);
  Host()->StartExec(IEGetPapaImage(imgName, std::move(onComplete)));
}

engine::Routine ConfigResourceLoader::IEGetPapaImage(std::string imgName, SpriteLoaded onComplete) {
  PATCHABLE_ROUTINE(IEGetPapaImage, imgName, onComplete);
  // An empty name is a valid request here, unlike in `IEGetConfigImage`: it loads
  // PapaLadderImages/PapaEmpty.png.
  const std::string name = imgName.empty() ? "PapaEmpty" : imgName;
  Ref<AssetHandle> handle;
  co_await WaitForSprite(fmt::format("PapaLadderImages/{0}.png", name), handle);
  const auto sprite = SpriteOf(handle);
  // The callback runs on failure as well, with a null sprite, and the error is logged after it.
  // There is no second address to try.
  if (onComplete) onComplete(sprite, handle);
  if (!sprite) PLDebug::LogErrorFormat("[ConfigResourceLoader] GetPapaImage Name: {0}", {name});
}

void ConfigResourceLoader::GetSpriteAssetWithPath(const std::string& imgFullPath, SpriteLoaded onComplete) {
  PATCHABLE(GetSpriteAssetWithPath, imgFullPath, onComplete);
  Host()->StartExec(IEGetSpriteAssetWithPath(imgFullPath, std::move(onComplete)));
}

// The address is used exactly as given, with no folder or extension added.
engine::Routine ConfigResourceLoader::IEGetSpriteAssetWithPath(std::string imgFullPath,
                                                               SpriteLoaded onComplete) {
  PATCHABLE_ROUTINE(IEGetSpriteAssetWithPath, imgFullPath, onComplete);
  Ref<AssetHandle> handle;
  co_await WaitForSprite(imgFullPath, handle);
  // An address the catalogue lacks is a plain miss; a load that went wrong is logged.
  if (handle->Status() == engine::LoadStatus::Failed && engine::Assets::Exists(imgFullPath))
    PLDebug::LogWarning("LoadAsset Failed->" + imgFullPath);
  const auto sprite = SpriteOf(handle);
  // Unlike the other image routines, this one stays silent on a miss: the callback runs only with
  // a loaded sprite, so a caller must not wait for it to learn of a failure.
  if (sprite && onComplete) onComplete(sprite, handle);
}

Ref<Sprite> ConfigResourceLoader::Grade(const char* prefix, std::int32_t grade, std::int32_t star) {
  // Stars count up from the grade's own number: grade 2 with 3 stars gives 2 + 3 - 1 = 4, hence
  // "GradeBack_4". Star 0 and star 1 both give the grade itself, and neighbouring grades share
  // frames: grade 1 with 2 stars and grade 2 with 1 star are both frame 2.
  const std::int32_t frame = grade == kLegendGrade ? kLegendFrame : (star != 0 ? grade + star - 1 : grade);
  // Only a lookup, nothing is loaded: the map is filled by `LoadConfigResDefualtGrades`, and
  // before that, or for a frame it lacks, the answer is null.
  const auto* sprite = GradeSprites.Find(fmt::format("{}{}", prefix, frame));
  return sprite ? *sprite : nullptr;
}

// This getter and the two skin getters below share the frame arithmetic and differ only in the
// name prefix, so a change to the numbering in `Grade` reaches all three.
Ref<Sprite> ConfigResourceLoader::GetGradeImage(std::int32_t grade, std::int32_t star) {
  PATCHABLE(GetGradeImage, grade, star);
  return Grade("GradeBack_", grade, star);
}

Ref<Sprite> ConfigResourceLoader::GetGradeSkinImage(std::int32_t grade, std::int32_t star) {
  PATCHABLE(GetGradeSkinImage, grade, star);
  return Grade("Skin_", grade, star);
}

Ref<Sprite> ConfigResourceLoader::GetGradeSkinIconImage(std::int32_t grade, std::int32_t star) {
  PATCHABLE(GetGradeSkinIconImage, grade, star);
  return Grade("SkinIcon_", grade, star);
}

// The grade goes into the name as it is, without the star or grade 4 mapping of `Grade`: grade 4
// looks for "InforDes_4".
Ref<Sprite> ConfigResourceLoader::GetCardTitleImage(std::int32_t grade) {
  PATCHABLE(GetCardTitleImage, grade);
  const auto* sprite = CardSelectSprites.Find(fmt::format("InforDes_{}", grade));
  return sprite ? *sprite : nullptr;
}

Ref<Sprite> ConfigResourceLoader::FromDefaultAtlas(const char* atlasName, const std::string& name,
                                                   bool logMissingAtlas) {
  // The cache is keyed by sprite name alone and shared by both atlases, so a name must not mean
  // different pictures in "SpriteAtlas" and "TeamFlagsAtlas": the first one cached would answer
  // for both.
  if (const auto* cached = DefaultSprites.Find(name)) return *cached;
  const auto* atlas = DefaultAtlas.Find(atlasName);
  if (!atlas || !*atlas) {
    if (logMissingAtlas)
      PLDebug::LogError(fmt::format("ConfigResourceLoader: no {} for {}", atlasName, name));
    return nullptr;  // not cached: the atlas may still come
  }
  auto sprite = (*atlas)->GetSprite(name);
  // Whatever the atlas answers is kept, a null included, so a name it lacks is not looked up in it
  // again.
  DefaultSprites.Set(name, sprite);
  return sprite;
}

Ref<Sprite> ConfigResourceLoader::GetDefaultSprite(const std::string& targetName) {
  PATCHABLE(GetDefaultSprite, targetName);
  // A missing atlas is not logged here, while `GetTeamIconImage` asks for the log line.
  return FromDefaultAtlas("SpriteAtlas", targetName, false);
}

Ref<Sprite> ConfigResourceLoader::GetDefaultImage(const std::string& imgName) {
  PATCHABLE(GetDefaultImage, imgName);
  return GetDefaultSprite(imgName);
}

Ref<Sprite> ConfigResourceLoader::GetTeamIconImage(const std::string& spriteName) {
  PATCHABLE(GetTeamIconImage, spriteName);
  std::string name = spriteName;
  // An empty name is logged and replaced, so the lookup goes on with "flag1".
  if (name.empty()) {
    PLDebug::LogError("TeamIcon is Null -> " + spriteName);
    name = "flag1";
  }
  // Removes the hyphen after "flag": "flag-12" becomes "flag12". The search resumes at the same
  // position after each removal, so "flag--3" also ends as "flag3". A name that does not start
  // with "flag-" is left alone, even if it contains that text further on.
  if (name.starts_with("flag-"))
    for (auto at = name.find("flag-"); at != std::string::npos; at = name.find("flag-", at))
      name.erase(at + 4, 1);
  return FromDefaultAtlas("TeamFlagsAtlas", name, true);
}

// Null until `LoadConfigResDefaultAtlas` has stored the atlas under its own name.
engine::Ref<engine::SpriteAtlas> ConfigResourceLoader::GetSpriteAtlas(const std::string& atlasName) {
  PATCHABLE(GetSpriteAtlas, atlasName);
  const auto* atlas = DefaultAtlas.Find(atlasName);
  return atlas ? *atlas : nullptr;
}

engine::Ref<engine::LayoutAsset> ConfigResourceLoader::GetBoxSpine() {
  PATCHABLE(GetBoxSpine);
  return BoxSpine;
}

engine::Ref<engine::LayoutAsset> ConfigResourceLoader::GetStickerBook(const std::string& bookName) {
  PATCHABLE(GetStickerBook, bookName);
  // A destroyed layout is dropped from the map by `LiveEntry`, which matters because
  // `LoadStickerBook` stores its result only under a name that is not there yet.
  if (auto cached = LiveEntry(StickerBooksDict, bookName)) return cached;
  return LoadStickerBook(bookName);
}

engine::Ref<engine::LayoutAsset> ConfigResourceLoader::LoadStickerBook(const std::string& bookName) {
  PATCHABLE(LoadStickerBook, bookName);
  // Registered here as well as in `LoadResource`, so a book can be asked for before the start-up
  // load has run.
  engine::PackedLayoutAsset::RegisterLoader();
  const auto handle = engine::Assets::Load<engine::LayoutAsset>("StickerBooks/" + bookName + ".lua");
  auto layout = handle->Succeeded() ? handle->ResultAs<engine::LayoutAsset>() : nullptr;
  if (!layout) {
    engine::Log(engine::LogLevel::Error, "StickerBookPrefab:" + bookName + " is null");
    return nullptr;
  }
  // The key comes from the address that the load resolved, or from `bookName` if there is none.
  // `GetStickerBook` searches by `bookName`, so a later call finds the entry only when the two
  // texts agree.
  const std::string name =
      engine::Asset::NameOf(handle->Addresses().empty() ? bookName : handle->Addresses()[0]);
  if (!StickerBooksDict.ContainsKey(name)) StickerBooksDict.Set(name, layout);
  // The layout was taken out of the handle beforehand; from here on the map's and the caller's
  // references hold it.
  handle->ReleaseHandle();
  return layout;
}

// Cleans up after a failed load: it logs the reason, releases the handle and takes the record out
// of `ResHandles`. Either reference may be null and is then skipped, so it can be called however
// far the load got.
void ConfigResourceLoader::ForgetIntimeRes(const std::string& address, const std::string& reason,
                                           const Ref<AssetHandle>& handle, const Ref<ResHandle>& record) {
  PLDebug::LogWarningFormat("can't load res {0}, reason:{1}", {address, reason});
  if (handle && handle->IsValid()) handle->ReleaseHandle();
  if (record) ::Pelorin::Tools::ResourceTools::DistinctRemove(ResHandles, record);
}

}  // namespace Pelorin::Match3::Services
