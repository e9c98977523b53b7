// HttpService: the gift offers. An offer's answer is read into a script table, because
// the scripts keep the offers and their popups show them.
#include <fmt/format.h>

#include <exception>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/script/lua_list.h"
#include "engine/script/lua_state.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Services {

namespace {

/// The answer's JSON text as a record over a new script table; none when no script
/// environment runs or the text is no object.
engine::Ref<LuaDatas::GetTriggerGiftReturn> ReadGiftAnswer(const std::string& data) {
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!env || !env->IsValid()) return nullptr;
  auto json = env->Env()->RunForTable("return require('rapidjson')", "gift answer");
  auto table = json ? json->CallStaticFor<engine::Ref<engine::LuaTable>>("decode", data) : nullptr;
  if (!table) return nullptr;
  auto holder = env->Env()->NewTable();
  holder->Set("answer", table);
  return engine::ReadTableValue<engine::Ref<LuaDatas::GetTriggerGiftReturn>>(*holder,
                                                                             std::string_view("answer"));
}

}  // namespace

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::GetTriggerGift(
    const engine::Ref<Datas::GetStageGiftPrizeParam>& param, TriggerGiftSuccess onSuccess,
    CodeFailure onFail) {
  PATCHABLE(GetTriggerGift, param, onSuccess, onFail);
  if (!_httpUtil || !param) {
    ::Pelorin::Tools::PLDebug::LogError(" HttpService is not Init !");
    return {};
  }
  const std::string url =
      SetParam(*param, Datas::Defines::HttpVal::Uri, Datas::Defines::HttpVal::S_GiftBagService,
               Datas::Defines::HttpVal::M_createGift);
  auto [body, shown] = SerializeParam(*param);
  auto fail = [onFail](std::int32_t code, const std::string& text) {
    ::Pelorin::Tools::PLDebug::LogWarning(fmt::format("GetTriggerGift Error:{}\n{}", code, text));
    if (onFail) onFail(code, text);
  };
  auto answer = [onSuccess, fail](const std::string& data) {
    engine::Ref<LuaDatas::GetTriggerGiftReturn> result;
    try {
      result = ReadGiftAnswer(data);
    } catch (const std::exception& error) {
      return fail(0, error.what());
    }
    if (!result || !result->gift()) return fail(0, "the answer holds no offer");
    if (onSuccess) onSuccess(result);
  };
  return _httpUtil->Post(url, body, shown, std::move(answer), std::move(fail),
                         Datas::PostRetryType::TipRetry);
}

}  // namespace Pelorin::Match3::Services
