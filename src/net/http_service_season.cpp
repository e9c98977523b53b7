// HttpService: the season activities (the win streak's claim and unlock, the version-2
// activities' lookup and claim). A version-2 activity's answer is read into a script
// table, since the scripts keep the activities.
#include <fmt/format.h>

#include <exception>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/script/lua_list.h"
#include "engine/script/lua_state.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_post.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Services {

namespace {

using Datas::PostRetryType;
using Val = Datas::Defines::HttpVal;

/// The answer's JSON text as a record over a new script table; none when no script
/// environment runs or the text is no object.
engine::Ref<LuaDatas::ActivityInfoListV2> ReadActivityAnswer(const std::string& data) {
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!env || !env->IsValid()) return nullptr;
  auto json = env->Env()->RunForTable("return require('rapidjson')", "activity answer");
  auto table = json ? json->CallStaticFor<engine::Ref<engine::LuaTable>>("decode", data) : nullptr;
  if (!table) return nullptr;
  auto holder = env->Env()->NewTable();
  holder->Set("answer", table);
  return engine::ReadTableValue<engine::Ref<LuaDatas::ActivityInfoListV2>>(*holder,
                                                                           std::string_view("answer"));
}

}  // namespace

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestWinStreak(PurchaseSuccess onSuccess,
                                                                       CodeFailure onFail) {
  PATCHABLE(RequestWinStreak, onSuccess, onFail);
  return PostRecord<Datas::SPurchaseCommodityResult>(
      "RequestWinStreak Error:{0}\n{1}", Val::S_MatchActivityService, Val::M_receiveWinsReward,
      engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail),
      PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestCleanWinStreak(std::function<void()> onSuccess,
                                                                            CodeFailure onFail) {
  PATCHABLE(RequestCleanWinStreak, onSuccess, onFail);
  if (!_httpUtil) {
    ::Pelorin::Tools::PLDebug::LogError(" HttpService is not Init !");
    return {};
  }
  Datas::SCommonParam param;
  const std::string url = SetParam(param, Val::Uri, Val::S_MatchActivityService, Val::M_unlockWinsActivity);
  auto [body, shown] = SerializeParam(param);
  auto answer = [onSuccess](const std::string&) {
    if (onSuccess) onSuccess();
  };
  auto fail = [onFail](std::int32_t code, const std::string& text) {
    if (onFail) onFail(code, text);
    ::Pelorin::Tools::PLDebug::LogError(fmt::format("RequestCleanWinStreak Error:{0}\n{1}", code, text));
  };
  return _httpUtil->Post(url, body, shown, std::move(answer), std::move(fail), PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestActivityByAid(
    const engine::Ref<Datas::SOneActivityInfoV2Param>& param, Ver2ActivitySuccess onSuccess,
    CodeFailure onFail) {
  PATCHABLE(RequestActivityByAid, param, onSuccess, onFail);
  if (!_httpUtil || !param) {
    ::Pelorin::Tools::PLDebug::LogError(" HttpService is not Init !");
    return {};
  }
  const std::string url = SetParam(*param, Val::Uri, Val::S_ActivityService, Val::M_getVer2ActivityByAid);
  auto [body, shown] = SerializeParam(*param);
  auto fail = [onFail](std::int32_t code, const std::string& text) {
    if (onFail) onFail(code, text);
    ::Pelorin::Tools::PLDebug::LogError(fmt::format("RequestActivityByAid Error:{0}\n{1}", code, text));
  };
  auto answer = [onSuccess, fail](const std::string& data) {
    engine::Ref<LuaDatas::ActivityInfoListV2> entry;
    try {
      entry = ReadActivityAnswer(data);
    } catch (const std::exception& error) {
      return fail(0, error.what());
    }
    if (!entry) return fail(0, "the answer holds no activity");
    if (onSuccess) onSuccess(entry);
  };
  return _httpUtil->Post(url, body, shown, std::move(answer), std::move(fail), PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::GetVer2ActivityReward(
    const engine::Ref<Datas::SGetVer2ReceiveRewardInfoParam>& param, PurchaseSuccess onSuccess,
    CodeFailure onFail) {
  PATCHABLE(GetVer2ActivityReward, param, onSuccess, onFail);
  return PostRecord<Datas::SPurchaseCommodityResult>("GetVer2ActivityReward", Val::S_ActivityService,
                                                     Val::M_receiveReward, param, std::move(onSuccess),
                                                     std::move(onFail), PostRetryType::TipRetry);
}

}  // namespace Pelorin::Match3::Services
