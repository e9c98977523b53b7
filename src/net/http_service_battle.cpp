// HttpService: the robot battle's start record and settlement.
#include <fmt/format.h>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Services {

namespace {

using Datas::PostRetryType;
using ::Pelorin::Tools::PLDebug;

}  // namespace

template <class TResult, class TParam>
engine::Ref<::Pelorin::Tools::IPostTask> HttpService::PostRecord(
    const std::string& name, const std::string& service, const std::string& method,
    const engine::Ref<TParam>& param, std::function<void(engine::Ref<TResult>)> onSuccess, CodeFailure onFail,
    PostRetryType retry, std::function<void(const std::string&)> beforeRead) {
  if (!_httpUtil) {
    PLDebug::LogError(" HttpService is not Init !");
    return {};
  }
  const std::string url = SetParam(*param, Datas::Defines::HttpVal::Uri, service, method);
  auto [body, shown] = SerializeParam(*param);
  auto fail = [name, onFail](std::int32_t code, const std::string& text) {
    if (onFail) onFail(code, text);
    PLDebug::LogError(fmt::format("{} Error:{}\n{}", name, code, text));
  };
  auto answer = [name, onSuccess, fail, beforeRead](const std::string& data) {
    if (beforeRead) beforeRead(data);
    engine::Ref<TResult> result;
    try {
      if (!data.empty()) result = engine::FromJson<TResult>(data);
    } catch (const std::exception& error) {
      PLDebug::LogError(fmt::format("{} Data:{}", name, data));
      PLDebug::LogError(fmt::format("{} Error:{}", name, error.what()));
      return fail(0, error.what());
    }
    if (onSuccess) onSuccess(result);
  };
  return _httpUtil->Post(url, body, shown, std::move(answer), std::move(fail), retry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::BattleSignup(
    const engine::Ref<Datas::SBattleSignupParam>& param, SignupSuccess onSuccess, CodeFailure onFailure,
    PostRetryType postRetryType) {
  PATCHABLE(BattleSignup, param, onSuccess, onFailure, postRetryType);
  return PostRecord<Datas::SBattleSignupResult>("BattleSignup", Datas::Defines::HttpVal::S_MatchService,
                                                Datas::Defines::HttpVal::M_applyMatch, param,
                                                std::move(onSuccess), std::move(onFailure), postRetryType);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestCancelSearch(std::function<void()> onSuccess,
                                                                          CodeFailure onFail) {
  PATCHABLE(RequestCancelSearch, onSuccess, onFail);
  auto param = engine::MakeRef<Datas::SCommonParam>();
  return PostRecord<Datas::SBaseResult>(
      "RequestCancelSearch", Datas::Defines::HttpVal::S_UserService, Datas::Defines::HttpVal::M_cancelMatch,
      param,
      [onSuccess](engine::Ref<Datas::SBaseResult>) {
        if (onSuccess) onSuccess();
      },
      std::move(onFail), PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestLocalBattleInitInfo(
    const engine::Ref<Datas::SBattleSignupParam>& param, InitInfoSuccess onSuccess, CodeFailure onFail,
    PostRetryType postRetryType) {
  PATCHABLE(RequestLocalBattleInitInfo, param, onSuccess, onFail, postRetryType);
  return PostRecord<Datas::SLocalInitInfoResult>("RequestLocalBattleInitInfo",
                                                 Datas::Defines::HttpVal::S_MatchMoreService,
                                                 Datas::Defines::HttpVal::M_getMatchBattleInitInfo, param,
                                                 std::move(onSuccess), std::move(onFail), postRetryType);
}

void HttpService::RequestLocalBattleEndInfo(const engine::Ref<Datas::SLocalEndInfoParam>& param,
                                            EndInfoSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestLocalBattleEndInfo, param, onSuccess, onFail);
  PostRecord<Datas::SLocalEndInfoResult>(
      "RequestLocalBattleEndInfo", Datas::Defines::HttpVal::S_MatchBattleService,
      Datas::Defines::HttpVal::M_getMatchSettleInfo, param, std::move(onSuccess), std::move(onFail),
      PostRetryType::TipRetry,
      [](const std::string& data) { PLDebug::LogFormat("RspLocalBattleEndInfo:{0}", {data}); });
}

}  // namespace Pelorin::Match3::Services
