#include "script_host/lua_list.h"

#include <stdexcept>

#include "engine/script/lua_value.h"
#include "engine/script/patch.h"
#include "script_host/lua_env_manager.h"

namespace OrlamEngine::Lua {

namespace {
engine::Ref<engine::LuaFunction> Required(const engine::Ref<engine::LuaTable>& from, const char* name,
                                          const char* where) {
  auto fn = from ? from->GetFunction(name) : nullptr;
  if (!fn) throw std::runtime_error(std::string("LuaTableUtility: ") + where + " has no function " + name);
  return fn;
}
}  // namespace

void LuaTableUtility::Init() {
  PATCHABLE_STATIC(LuaTableUtility, Init);
  auto manager = LuaEnvManager::GetInstance();
  if (!manager || !manager->IsValid()) throw LuaEnvInvalidException();
  constexpr const char* kModule = "OrlamLua/Utility/TableUtility";
  auto utility = manager->RequireAndGetLocalTable(kModule);
  auto clear = Required(utility, "Clear", kModule);
  auto contains = Required(utility, "ContainsValue", kModule);
  auto indexOf = Required(utility, "IndexOf", kModule);
  auto removeValue = Required(utility, "RemoveValue", kModule);
  auto tableLibrary = manager->Env()->Globals()->GetTable("table");
  auto insert = Required(tableLibrary, "insert", "the table library");
  auto remove = Required(tableLibrary, "remove", "the table library");
  ClearAction = clear;
  ContainsValueFunc = contains;
  IndexOfFunc = indexOf;
  RemoveValueFunc = removeValue;
  InsertAction = insert;
  RemoveAtAction = remove;
  m_IsInit = true;  // only now: a failed fetch leaves the next list to try again
}

int LuaTableUtility::ReferenceTo(const engine::Ref<engine::LuaTable>& table) {
  if (!IsReady()) Init();
  if (!table) throw engine::NullReferenceError("LuaList: no table");
  lua_State* L = table->Live();
  table->Push(L);
  const int reference = engine::lua::NewReference(L, -1);
  engine::lua::SetTop(L, engine::lua::GetTop(L) - 1);
  return reference;
}

}  // namespace OrlamEngine::Lua
