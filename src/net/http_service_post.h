// HttpService's shared request step, for the files that make its calls: posts a
// request record, reads the answer's data as the result record and hands it on.
#pragma once

#include <fmt/format.h>

#include <exception>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/script/lua_list.h"
#include "engine/script/lua_state.h"
#include "net/http_log_redaction.h"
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

template <class TResult, class TParam>
engine::Ref<::Pelorin::Tools::IPostTask> HttpService::PostRecord(
    const std::string& name, const std::string& service, const std::string& method,
    const engine::Ref<TParam>& param, std::function<void(engine::Ref<TResult>)> onSuccess, CodeFailure onFail,
    Datas::PostRetryType retry, std::function<void(const std::string&)> beforeRead) {
  if (!_httpUtil) {
    ::Pelorin::Tools::PLDebug::LogError(" HttpService is not Init !");
    return {};
  }
  const std::string url = SetParam(*param, Datas::Defines::HttpVal::Uri, service, method);
  auto [body, shown] = SerializeParam(*param);
  // `name` is the request's failure line as it reads, or the name that heads it.
  const std::string line = name.find(" Error:") == std::string::npos ? name + " Error:{0}\n{1}" : name;
  const std::string prefix = line.substr(0, line.find(" Error:"));
  auto fail = [line, onFail](std::int32_t code, const std::string& text) {
    if (onFail) onFail(code, text);
    ::Pelorin::Tools::PLDebug::LogError(fmt::format(fmt::runtime(line), code, text));
  };
  auto answer = [name = prefix, onSuccess, fail, beforeRead](const std::string& data) {
    if (beforeRead) beforeRead(data);
    engine::Ref<TResult> result;
    try {
      if (!data.empty()) result = engine::FromJson<TResult>(data);
    } catch (const std::exception& error) {
      ::Pelorin::Tools::PLDebug::LogError(
          fmt::format(fmt::runtime(name + " Data:{0}"), ::Pelorin::Tools::HttpLogRedaction::Redact(data)));
      ::Pelorin::Tools::PLDebug::LogError(fmt::format(fmt::runtime(name + " Error:{0}"), error.what()));
      return fail(0, error.what());
    }
    if (onSuccess) onSuccess(result);
  };
  return _httpUtil->Post(url, body, shown, std::move(answer), std::move(fail), retry);
}

}  // namespace Pelorin::Match3::Services
