/*
 * Fills a script's table from three pairs of parallel lists and keeps weak references to the
 * objects that gesture callbacks were registered on. Both add methods pass the object through
 * `Remember` before `LC` does the registration, and `RemoveUIEvent` walks what was remembered.
 * `OnDestroy` runs that same walk, so a script need not clear its callbacks itself.
 */
#include "script_host/lua_behaviour.h"

#include <algorithm>
#include <bit>

#include "engine/script/patch.h"
#include "script_host/lc.h"
#include "script_host/views/event_trigger_listener.h"

namespace OrlamEngine::Lua {

namespace {
/// Entry `i` of two parallel lists, as far as both reach.
template <class K, class V, class F>
void Pairs(const std::vector<K>& keys, const std::vector<V>& values, F&& set) {
  // Lists of unequal length are cut to the shorter one: three keys with two values set two
  // entries, and the third key is left out.
  const std::size_t n = std::min(keys.size(), values.size());
  for (std::size_t i = 0; i < n; ++i) set(keys[i], values[i]);
}

// Empty parts are kept: "hp int" gives two parts, "hp " gives "hp" and an empty one, and an empty
// text gives a single empty part.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == ' ')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}
}  // namespace

void LuaBehaviour::RegisterTable(engine::Ref<engine::LuaTable> member) {
  PATCHABLE(RegisterTable, member);
  if (!member) return;
  // The order decides between equal names: a text replaces an object of the same name, and a
  // number replaces both.
  Pairs(keyList, valueList,
        [&](const std::string& k, const engine::Ref<engine::Object>& v) { member->Set(k, v); });
  Pairs(strkeyList, strvalueList, [&](const std::string& k, const std::string& v) { member->Set(k, v); });
  Pairs(intkeyList, intvalueList, [&](const std::string& k, std::int32_t bits) {
    const auto parts = SplitAtSpaces(k);
    if (parts.size() != 2) return;  // "name kind" exactly: two spaces make three parts
    // The kind decides how the same 32 bits are read: 1065353216 (0x3F800000) stays that number as
    // "int", is 1.0 as "float" and false as "bool", since its lowest byte is 0. Another kind sets
    // nothing.
    if (parts[1] == "int")
      member->Set(parts[0], bits);
    else if (parts[1] == "float")
      member->Set(parts[0], std::bit_cast<float>(bits));
    else if (parts[1] == "bool")
      member->Set(parts[0], (bits & 0xff) != 0);  // the lowest byte only
  });
  member = nullptr;  // the reference is spent with the call
}

void LuaBehaviour::Remember(const engine::Ref<engine::SceneObject>& go) {
  if (!go) return;
  // An object that takes several callbacks is kept once, so `RemoveUIEvent` visits it once.
  const bool known = std::ranges::any_of(uiEventOwners, [&](const auto& w) { return w.Raw() == go.Get(); });
  if (!known) uiEventOwners.emplace_back(go);
}

void LuaBehaviour::AddUIEvent(const engine::Ref<engine::LuaTable>& luaClass, const std::string& key,
                              const engine::Ref<engine::SceneObject>& go,
                              const engine::Ref<engine::LuaFunction>& callBack) {
  PATCHABLE(AddUIEvent, luaClass, key, go, callBack);
  Remember(go);  // also for a key outside the table
  LC::AddUIEvent(luaClass, key, go, callBack);
}

void LuaBehaviour::AddUIEvent_PointData(const std::string& key, const engine::Ref<engine::SceneObject>& go,
                                        const engine::Ref<engine::LuaFunction>& callBack) {
  PATCHABLE(AddUIEvent_PointData, key, go, callBack);
  Remember(go);
  LC::AddUIEvent_PointData(key, go, callBack);
}

void LuaBehaviour::RemoveUIEvent() {
  PATCHABLE(RemoveUIEvent);
  // The references are weak, so an object may go before this component does; one that no longer
  // locks or is no longer alive is skipped.
  for (const auto& owner : uiEventOwners)
    if (auto go = owner.Lock(); go && go->IsAlive()) UI::EventTriggerListener::Get(go)->UnregisterAllEvents();
  // With the list empty, the call from `OnDestroy` finds nothing left to do after an explicit one.
  uiEventOwners.clear();
}

void LuaBehaviour::RemoveOneUIEvent(const engine::Ref<engine::SceneObject>& go, const std::string& key) {
  PATCHABLE(RemoveOneUIEvent, go, key);
  // The object stays remembered, because it may still have callbacks under other keys.
  LC::RemoveOneUIEvent(go, key);
}

void LuaBehaviour::OnDestroy() { RemoveUIEvent(); }

}  // namespace OrlamEngine::Lua
