// How HttpService reads an answer into a record that the scripts keep: the JSON text
// becomes a new script table, viewed as that record.
#pragma once

#include <string>
#include <string_view>

#include "engine/script/lua_state.h"
#include "engine/script/lua_table_value.h"
#include "net/http_service.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Services {

/// An answer's JSON text as a record over a new script table, for the records the
/// scripts keep; none when no script environment runs or the text holds no object.
template <class T>
engine::Ref<T> ReadLuaAnswer(const std::string& data, std::string_view what) {
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!env || !env->IsValid() || data.empty()) return nullptr;
  auto json = env->Env()->RunForTable("return require('rapidjson')", what);
  auto table = json ? json->CallStaticFor<engine::Ref<engine::LuaTable>>("decode", data) : nullptr;
  if (!table) return nullptr;
  auto holder = env->Env()->NewTable();
  holder->Set("answer", table);
  return engine::ReadTableValue<engine::Ref<T>>(*holder, std::string_view("answer"));
}

}  // namespace Pelorin::Match3::Services
