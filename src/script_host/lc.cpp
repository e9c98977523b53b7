/*
 * Connects script functions to pointer gestures on scene objects, and starts asset and scene loads
 * for scripts. Both halves are driven by tables: a key selects a callback field of the object's
 * `EventTriggerListener`, and a file extension selects the kind of load. The two load calls share
 * `StartLoad`, which refuses an id equal to the last one accepted. `LoadAsync` then leaves a
 * routine waiting to call the script back, while `LoadSync` waits on the asset handle itself. The
 * script gets the handle and gives it to `Release` when done.
 */
#include "script_host/lc.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "core/coroutine_helper.h"
#include "engine/assets/assets.h"
#include "engine/assets/layout_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/script/patch.h"
#include "script_host/views/event_trigger_listener.h"

namespace OrlamEngine::Lua {

namespace {

using UI::EventTriggerListener;

// Pairs a script key with a pointer to the listener's callback field, so adding and removing find
// the same field through one lookup.
struct GestureKey {
  std::string_view key;
  UI::VoidDelegate EventTriggerListener::* callback;
};
// "onclick" is written in lower case by every script; there are no keys for enter and selection.
constexpr std::array<GestureKey, 9> kGestureKeys{{
    {"onclick", &EventTriggerListener::onClick},
    {"onDown", &EventTriggerListener::onDown},
    {"onUp", &EventTriggerListener::onUp},
    {"onPress", &EventTriggerListener::onPress},
    {"onDoubleClick", &EventTriggerListener::onDoubleClick},
    {"onExit", &EventTriggerListener::onExit},
    {"OnDragBegin", &EventTriggerListener::OnDragBegin},
    {"OnDragFuc", &EventTriggerListener::OnDragFuc},
    {"OnDragEnd", &EventTriggerListener::OnDragEnd},
}};

// A table of its own, because these callbacks have another delegate type: they also receive the
// pointer event data.
struct PointKey {
  std::string_view key;
  UI::PointerEventDataDelegate EventTriggerListener::* callback;
};
constexpr std::array<PointKey, 3> kPointKeys{{
    {"onBeginDragOPM", &EventTriggerListener::onBeginDragOPM},
    {"onDragOPM", &EventTriggerListener::onDragOPM},
    {"onEndDragOPM", &EventTriggerListener::onEndDragOPM},
}};

// An exact, case-sensitive search: "onclick" is found, "onClick" is not. The result points into
// the table itself, or is null for an unknown key.
template <class Table>
auto FindKey(const Table& table, std::string_view key) -> decltype(&table[0]) {
  auto it = std::ranges::find(table, key, &Table::value_type::key);
  return it == table.end() ? nullptr : &*it;
}

// `General` stands for an extension that the table does not list; it loads without a requested
// type.
enum class LoadKind { General, Atlas, Picture, Audio, Template, Scene };
struct ExtensionKind {
  std::string_view extension;
  LoadKind kind;
};
// Layouts are the object templates (addressed with their ".lua"); scenes are loaded by their stem.
constexpr std::array<ExtensionKind, 10> kExtensions{{
    {".spriteatlas", LoadKind::Atlas},
    {".bmp", LoadKind::Picture},
    {".png", LoadKind::Picture},
    {".jpg", LoadKind::Picture},
    {".exr", LoadKind::Picture},
    {".mp3", LoadKind::Audio},
    {".wav", LoadKind::Audio},
    {".ogg", LoadKind::Audio},
    {".lua", LoadKind::Template},
    {".scene", LoadKind::Scene},
}};

// The extension runs from the last dot, dot included, so "UI/Icon.PNG" gives ".png". The table's
// entries must therefore be lower case and start with the dot.
std::string LowerExtension(const std::string& path) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos)
    throw std::invalid_argument("LC: the asset path '" + path + "' has no extension");
  std::string ext = path.substr(dot);
  // The character goes in as `unsigned char` because `std::tolower` is undefined for negative
  // values, which bytes of non-ASCII text can be.
  std::ranges::transform(ext, ext.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

LoadKind KindOf(const std::string& path) {
  const std::string ext = LowerExtension(path);
  auto it = std::ranges::find(kExtensions, std::string_view(ext), &ExtensionKind::extension);
  return it == kExtensions.end() ? LoadKind::General : it->kind;
}

// For "Scenes/Home.scene" the name starts at 7 and the dot is at 11, so four characters, "Home",
// are taken. The path must contain a dot; `KindOf` has already thrown for one without.
std::string SceneName(const std::string& path) {
  auto start = path.find_last_of('/');
  start = start == std::string::npos ? 0 : start + 1;
  return path.substr(start, path.rfind('.') - start);
}

// Asset handles and scene loads are asked through their own types; an object of another type
// counts as finished, so a wait on it ends at once.
bool IsFinished(const engine::Ref<engine::Object>& handle) {
  if (auto asset = engine::RefCast<engine::AssetHandle>(handle)) return asset->IsDone();
  if (auto scene = engine::RefCast<engine::SceneLoad>(handle)) return scene->IsDone();
  return true;
}

// The parameters are taken by value so that the suspended routine owns them; references could
// dangle once `LoadAsync` has returned.
engine::Routine NotifyWhenDone(engine::Ref<engine::Object> handle, engine::Ref<engine::LuaFunction> action) {
  co_await engine::WaitUntil([handle] { return IsFinished(handle); });
  // Checked after the wait, since the script function may have become invalid while the load ran.
  if (action && action->IsValid()) action->Call(handle);
}

}  // namespace

void LC::AddUIEvent(const engine::Ref<engine::LuaTable>& luaClass, const std::string& key,
                    const engine::Ref<engine::SceneObject>& go,
                    const engine::Ref<engine::LuaFunction>& callBack) {
  PATCHABLE_STATIC(LC, AddUIEvent, luaClass, key, go, callBack);
  const auto* entry = FindKey(kGestureKeys, key);
  if (!entry || !go) return;
  auto& callback = EventTriggerListener::Get(go).Get()->*(entry->callback);
  callback.Clear();  // one registration per key and object
  // `luaClass` is captured so that it can be passed first, which lets a script method receive its
  // own table. With a null `callBack` the key's earlier callback is still cleared and the gesture
  // then does nothing.
  callback.Add([luaClass, callBack](engine::Ref<engine::SceneObject> target) {
    if (callBack) callBack->Call(luaClass, target);
  });
}

void LC::AddUIEvent_PointData(const std::string& key, const engine::Ref<engine::SceneObject>& go,
                              const engine::Ref<engine::LuaFunction>& callBack) {
  PATCHABLE_STATIC(LC, AddUIEvent_PointData, key, go, callBack);
  const auto* entry = FindKey(kPointKeys, key);
  if (!entry || !go) return;
  auto& callback = EventTriggerListener::Get(go).Get()->*(entry->callback);
  callback.Clear();
  // No class table is passed here, so the script function's first argument is the scene object.
  callback.Add(
      [callBack](engine::Ref<engine::SceneObject> target, engine::Ref<engine::PointerEventData> data) {
        if (callBack) callBack->Call(target, data);
      });
}

void LC::RemoveUIEvent(const engine::Ref<engine::SceneObject>& go) {
  PATCHABLE_STATIC(LC, RemoveUIEvent, go);
  if (auto listener = EventTriggerListener::Get(go)) listener->UnregisterAllEvents();
}

// The tables share no key, so at most one of the two entries is found. True means that the key is
// known and the object gave a listener, not that a callback had been registered.
bool LC::RemoveOneUIEvent(const engine::Ref<engine::SceneObject>& go, const std::string& key) {
  const auto* gesture = FindKey(kGestureKeys, key);
  const auto* point = FindKey(kPointKeys, key);
  if (!gesture && !point) return false;
  auto listener = EventTriggerListener::Get(go);
  if (!listener) return false;
  if (gesture) (listener.Get()->*(gesture->callback)).Clear();
  if (point) (listener.Get()->*(point->callback)).Clear();
  return true;
}

engine::Ref<engine::Object> LC::StartLoad(const std::string& assetPath, std::int64_t loadId, bool isSprite,
                                          bool isAdditive) {
  // Only the last accepted id is compared: 5, 5 loads once, while 5, 6, 5 loads three times. As
  // `_loadId` starts at 0, an id of 0 is refused until another has been accepted. Synchronous and
  // asynchronous loads share this id.
  if (loadId == _loadId) return nullptr;
  // Stored before the path is examined, so the id counts as used even when `KindOf` throws.
  _loadId = loadId;
  switch (KindOf(assetPath)) {
    case LoadKind::Atlas: return engine::Assets::LoadAsync<engine::SpriteAtlas>(assetPath);
    case LoadKind::Picture:
      // The same picture file can be loaded as either type; `isSprite` has no effect on other
      // kinds.
      return isSprite ? engine::Assets::LoadAsync<engine::Sprite>(assetPath)
                      : engine::Assets::LoadAsync<engine::Texture>(assetPath);
    case LoadKind::Audio: return engine::Assets::LoadAsync<engine::AudioClip>(assetPath);
    case LoadKind::Template: return engine::Assets::LoadAsync<engine::LayoutAsset>(assetPath);
    case LoadKind::Scene:
      // Scenes are requested by bare name, not by path, and only they use `isAdditive`.
      return engine::SceneManager::LoadSceneAsync(
          SceneName(assetPath), isAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    case LoadKind::General: break;
  }
  return engine::Assets::LoadAsync(assetPath);
}

engine::Ref<engine::Object> LC::LoadAsync(const std::string& assetPath,
                                          const engine::Ref<engine::LuaFunction>& action, std::int64_t loadId,
                                          bool isSprite, bool isAdditive) {
  PATCHABLE_STATIC(LC, LoadAsync, assetPath, action, loadId, isSprite, isAdditive);
  // The routine below holds its own copy of the handle. It runs on the shared helper, or on the
  // main scheduler when that helper is absent or inactive.
  auto handle = StartLoad(assetPath, loadId, isSprite, isAdditive);
  if (!handle) return nullptr;
  // The shared runner lives across scenes, so a scene change does not lose the callback.
  if (auto helper = Pelorin::Tools::CoroutineHelper::GetInstance(); helper && helper->IsActiveAndEnabled())
    helper->StartExec(NotifyWhenDone(handle, action));
  else
    engine::RoutineScheduler::Main().Start(NotifyWhenDone(handle, action));
  return handle;
}

engine::Ref<engine::Object> LC::LoadSync(const std::string& assetPath, std::int64_t loadId, bool isSprite,
                                         bool isAdditive) {
  // The instance form of the patch macro, because this method, unlike `LoadAsync`, is not static.
  PATCHABLE(LoadSync, assetPath, loadId, isSprite, isAdditive);
  auto handle = StartLoad(assetPath, loadId, isSprite, isAdditive);
  // The wait covers asset handles; a scene load is handed back as started.
  if (auto asset = engine::RefCast<engine::AssetHandle>(handle)) asset->WaitForCompletion();
  return handle;
}

void LC::Release(const engine::Ref<engine::Object>& handle) {
  PATCHABLE_STATIC(LC, Release, handle);
  // Only asset handles are released; for a scene load the call does nothing.
  if (auto asset = engine::RefCast<engine::AssetHandle>(handle)) asset->ReleaseHandle();
}

}  // namespace OrlamEngine::Lua
