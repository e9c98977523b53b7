// A component for scripts: it copies its layout-set key and value lists into a table
// the script hands it, and registers gesture callbacks like `LC` while remembering the
// objects it registered on, so that all of them are cleared when it goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_ref.h"

namespace OrlamEngine::Lua {

class LuaBehaviour : public engine::Component {
 public:
  /// One `intvalueList` entry's four bytes, read as the kind its key names.
  union UNum {
    std::uint8_t b[4];
    std::int32_t iv;
    float fv;
    bool bv;
  };

  /// Copies the lists into `member`: objects and texts by name, and `intkeyList`
  /// entries "name kind" ("int", "float" or "bool") from the same bits. Releases
  /// `member`: the caller's reference is spent.
  void RegisterTable(engine::Ref<engine::LuaTable> member);

  void AddUIEvent(const engine::Ref<engine::LuaTable>& luaClass, const std::string& key,
                  const engine::Ref<engine::SceneObject>& go,
                  const engine::Ref<engine::LuaFunction>& callBack);
  void AddUIEvent_PointData(const std::string& key, const engine::Ref<engine::SceneObject>& go,
                            const engine::Ref<engine::LuaFunction>& callBack);
  /// Clears every remembered object's callbacks and forgets the objects.
  void RemoveUIEvent();
  void RemoveOneUIEvent(const engine::Ref<engine::SceneObject>& go, const std::string& key);

  void OnDestroy() override;

 private:
  void Remember(const engine::Ref<engine::SceneObject>& go);

  ZIN_SERIALIZED std::vector<std::string> keyList;
  ZIN_SERIALIZED std::vector<engine::Ref<engine::Object>> valueList;
  ZIN_SERIALIZED std::vector<std::string> strkeyList;
  ZIN_SERIALIZED std::vector<std::string> strvalueList;
  ZIN_SERIALIZED std::vector<std::string> intkeyList;
  ZIN_SERIALIZED std::vector<std::int32_t> intvalueList;
  std::vector<engine::Weak<engine::SceneObject>> uiEventOwners;

  friend struct LuaBehaviourAccess;  // tests fill the lists as a layout would
};

}  // namespace OrlamEngine::Lua
