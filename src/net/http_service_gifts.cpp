// HttpService: the gift offers. Offer answers are read into script tables, because the
// scripts keep the offers and their popups show them; a claimed gift's goods come as
// the common purchase answer.
#include <fmt/format.h>

#include <exception>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/script/lua_list.h"
#include "engine/script/lua_state.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_post.h"
#include "net/login_sync_data.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Services {

namespace {

using ::Pelorin::Tools::PLDebug;
using HttpVal = Datas::Defines::HttpVal;

/// A JSON text as a record over a new script table; none when no script environment
/// runs or the text is no object.
template <class TRecord>
engine::Ref<TRecord> ReadScriptRecord(const std::string& data) {
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!env || !env->IsValid()) return nullptr;
  auto json = env->Env()->RunForTable("return require('rapidjson')", "gift answer");
  auto table = json ? json->CallStaticFor<engine::Ref<engine::LuaTable>>("decode", data) : nullptr;
  if (!table) return nullptr;
  auto holder = env->Env()->NewTable();
  holder->Set("answer", table);
  return engine::ReadTableValue<engine::Ref<TRecord>>(*holder, std::string_view("answer"));
}

/// The answer step of a script-record request: an unreadable answer, or one that
/// `complete` refuses, takes the failure step.
template <class TRecord>
auto ReadAnswer(std::function<void(engine::Ref<TRecord>)> onSuccess,
                std::function<void(std::int32_t, const std::string&)> fail,
                std::function<bool(const TRecord&)> complete) {
  return [onSuccess = std::move(onSuccess), fail = std::move(fail),
          complete = std::move(complete)](const std::string& data) {
    engine::Ref<TRecord> result;
    try {
      result = ReadScriptRecord<TRecord>(data);
    } catch (const std::exception& error) {
      return fail(0, error.what());
    }
    if (!result || (complete && !complete(*result))) return fail(0, "the answer holds no offer");
    if (onSuccess) onSuccess(result);
  };
}

/// The failure step that writes the row's warning line (a format of the code and the text).
std::function<void(std::int32_t, const std::string&)> WarnAndFail(const char* line,
                                                                  HttpService::CodeFailure onFail) {
  return [line, onFail = std::move(onFail)](std::int32_t code, const std::string& text) {
    PLDebug::LogWarning(fmt::format(fmt::runtime(line), code, text));
    if (onFail) onFail(code, text);
  };
}

}  // namespace

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::GetTriggerGift(
    const engine::Ref<Datas::GetStageGiftPrizeParam>& param, TriggerGiftSuccess onSuccess,
    CodeFailure onFail) {
  PATCHABLE(GetTriggerGift, param, onSuccess, onFail);
  if (!_httpUtil || !param) {
    PLDebug::LogError(" HttpService is not Init !");
    return {};
  }
  const std::string url = SetParam(*param, HttpVal::Uri, HttpVal::S_GiftBagService, HttpVal::M_createGift);
  auto [body, shown] = SerializeParam(*param);
  auto fail = WarnAndFail("GetTriggerGift Error:{0}\n{1}", std::move(onFail));
  auto answer = ReadAnswer<LuaDatas::GetTriggerGiftReturn>(
      std::move(onSuccess), fail,
      [](const LuaDatas::GetTriggerGiftReturn& r) { return r.gift() != nullptr; });
  return _httpUtil->Post(url, body, shown, std::move(answer), std::move(fail),
                         Datas::PostRetryType::TipRetry);
}

void HttpService::GetUserGiftBag(const engine::Ref<Datas::GetStageGiftPrizeParam>& param,
                                 TriggerGiftSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(GetUserGiftBag, param, onSuccess, onFail);
  if (!_httpUtil || !param) {
    PLDebug::LogError(" HttpService is not Init !");
    return;
  }
  const std::string url =
      SetParam(*param, HttpVal::Uri, HttpVal::S_GiftBagService, HttpVal::M_getUserGiftBag);
  auto [body, shown] = SerializeParam(*param);
  auto fail = [onFail](std::int32_t code, const std::string& text) {
    if (onFail) onFail(code, text);
    PLDebug::LogError(fmt::format("GetUserGiftBag Error:{0}\n{1}", code, text));
  };
  // An empty bag is an answer too: its offer is absent.
  auto answer = ReadAnswer<LuaDatas::GetTriggerGiftReturn>(std::move(onSuccess), fail, {});
  _httpUtil->Post(url, body, shown, std::move(answer), std::move(fail), Datas::PostRetryType::TipRetry);
}

void HttpService::RequestLoginGift(LoginGiftSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestLoginGift, onSuccess, onFail);
  if (LuaLoginSyncData && LuaLoginSyncData->data) {
    // The login-sync data answers every call, an absent member included.
    const auto member = LuaLoginSyncData->Member("loginGift");
    if (onSuccess) onSuccess(member ? ReadScriptRecord<LuaDatas::GetGiftReturn>(*member) : nullptr);
    return;
  }
  if (!_httpUtil) {
    PLDebug::LogError(" HttpService is not Init !");
    return;
  }
  auto param = engine::MakeRef<Datas::SCommonParam>();
  const std::string url = SetParam(*param, HttpVal::Uri, HttpVal::S_GiftBagService, HttpVal::M_loginGift);
  auto [body, shown] = SerializeParam(*param);
  auto fail = WarnAndFail("GetTriggerGift Error:{0}\n{1}", std::move(onFail));
  auto answer = ReadAnswer<LuaDatas::GetGiftReturn>(std::move(onSuccess), fail, {});
  _httpUtil->Post(url, body, shown, std::move(answer), std::move(fail), Datas::PostRetryType::TipRetry);
}

void HttpService::RequestStageGiftPrize(
    const engine::Ref<Datas::GetStageGiftPrizeParam>& param,
    std::function<void(engine::Ref<Datas::SPurchaseCommodityResult>)> onSuccess,
    std::function<void(const std::string&)> onFail) {
  PATCHABLE(RequestStageGiftPrize, param, onSuccess, onFail);
  if (!param) return;
  PostRecord<Datas::SPurchaseCommodityResult>(
      "RequestStageGiftPrize Error:{0}\n{1}", HttpVal::S_GiftBagService, HttpVal::M_receiveMultiGift, param,
      std::move(onSuccess),
      [onFail = std::move(onFail)](std::int32_t, const std::string& text) {
        if (onFail) onFail(text);
      },
      Datas::PostRetryType::TipRetry);
}

}  // namespace Pelorin::Match3::Services
