// What scripts need beyond the binding itself: gesture callbacks on UI elements under
// fixed keys (through the element's pointer listener), and asset loads that pick the
// kind of asset from the address's extension.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_ref.h"

namespace OrlamEngine::Lua {

class LC : public engine::Object {
 public:
  /// The id of the last load request that was accepted; a repeat of it loads nothing.
  static inline std::int64_t _loadId = 0;

  /// `callBack(luaClass, scene object)` on one of the nine gesture keys ("onclick",
  /// "onDown", "onUp", "onPress", "onDoubleClick", "onExit", "OnDragBegin", "OnDragFuc",
  /// "OnDragEnd"); the last registration per key and object wins; other keys do nothing.
  static void AddUIEvent(const engine::Ref<engine::LuaTable>& luaClass, const std::string& key,
                         const engine::Ref<engine::SceneObject>& go,
                         const engine::Ref<engine::LuaFunction>& callBack);
  /// `callBack(scene object, pointer data)` on "onBeginDragOPM", "onDragOPM" or "onEndDragOPM".
  static void AddUIEvent_PointData(const std::string& key, const engine::Ref<engine::SceneObject>& go,
                                   const engine::Ref<engine::LuaFunction>& callBack);
  /// Clears the callbacks of `AddUIEvent` (the pointer-data ones stay).
  static void RemoveUIEvent(const engine::Ref<engine::SceneObject>& go);
  /// Clears one callback of any of the twelve keys; false for another key.
  static bool RemoveOneUIEvent(const engine::Ref<engine::SceneObject>& go, const std::string& key);

  /// Starts a load of the kind the extension names and returns its handle at once (an
  /// asset handle, or a scene load); `action(handle)` runs once it has finished, failed
  /// or not. A repeated `loadId` gives nothing and never calls `action`.
  static engine::Ref<engine::Object> LoadAsync(const std::string& assetPath,
                                               const engine::Ref<engine::LuaFunction>& action,
                                               std::int64_t loadId, bool isSprite, bool isAdditive);
  /// The same, blocking until the load has finished; no callback.
  engine::Ref<engine::Object> LoadSync(const std::string& assetPath, std::int64_t loadId, bool isSprite,
                                       bool isAdditive);
  static void Release(const engine::Ref<engine::Object>& handle);

 private:
  static engine::Ref<engine::Object> StartLoad(const std::string& assetPath, std::int64_t loadId,
                                               bool isSprite, bool isAdditive);
};

}  // namespace OrlamEngine::Lua
