// HttpService: the robot battle's start record and settlement, and the ladder points it earned.
#include <fmt/format.h>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_post.h"

namespace Pelorin::Match3::Services {

namespace {

using Datas::PostRetryType;
using ::Pelorin::Tools::PLDebug;

}  // namespace

void HttpService::RequestInitInfo(GameStateSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestInitInfo, onSuccess, onFail);
  if (LuaLoginSyncData && LuaLoginSyncData->data) {
    // The login delivered the state for the whole session: the server is not asked.
    if (onSuccess)
      onSuccess(ReadLuaAnswer<LuaDatas::SInitInfoResult>(
          LuaLoginSyncData->Member("initInfo").value_or(std::string()), "initInfo"));
    return;
  }
  if (!_httpUtil) return PLDebug::LogError(" HttpService is not Init !");
  auto param = engine::MakeRef<Datas::SInitInfoParam>();
  param->language = engine::Preferences::GetString("PLLanguage", "en");
  const std::string url =
      SetParam(*param, Datas::Defines::HttpVal::Uri, Datas::Defines::HttpVal::S_MatchService,
               Datas::Defines::HttpVal::M_getMatchInitInfo);
  auto [body, shown] = SerializeParam(*param);
  auto answer = [onSuccess](const std::string& data) {
    engine::Ref<LuaDatas::SInitInfoResult> result;
    std::string error = "the answer holds no record";
    try {
      result = ReadLuaAnswer<LuaDatas::SInitInfoResult>(data, "initInfo");
    } catch (const std::exception& thrown) {
      error = thrown.what();
    }
    if (!result) {
      PLDebug::LogError(
          fmt::format("RequestInitInfo Data:{0}", ::Pelorin::Tools::HttpLogRedaction::Redact(data)));
      return PLDebug::LogError(fmt::format("RequestInitInfo Error:{0}", error));
    }
    if (onSuccess) onSuccess(result);
  };
  auto fail = [onFail](std::int32_t code, const std::string& text) {
    PLDebug::LogError(fmt::format("RequestInitInfo Error:{0}\n{1}", code, text));
    if (onFail) onFail(code, text);
  };
  _httpUtil->Post(url, body, shown, std::move(answer), std::move(fail), PostRetryType::TipRetry);
}

void HttpService::RequestLocalBattleStart(const std::string& roomNo, std::function<void()> onSuccess,
                                          CodeFailure onFail) {
  PATCHABLE(RequestLocalBattleStart, roomNo, onSuccess, onFail);
  auto param = engine::MakeRef<Datas::SLocalStartParam>();
  param->roomNo = roomNo;
  PostRecord<Datas::SBaseResult>(
      "RequestLocalBattleStart Error:{0}\n{1}", Datas::Defines::HttpVal::S_MatchMoreService,
      Datas::Defines::HttpVal::M_dealMatchStartInfo, param,
      [onSuccess](engine::Ref<Datas::SBaseResult>) {
        if (onSuccess) onSuccess();
      },
      std::move(onFail), PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::BattleSignup(
    const engine::Ref<Datas::SBattleSignupParam>& param, SignupSuccess onSuccess, SignupFailure onFailure,
    PostRetryType postRetryType) {
  PATCHABLE(BattleSignup, param, onSuccess, onFailure, postRetryType);
  if (!_httpUtil || !param) {
    ::Pelorin::Tools::PLDebug::LogError(" HttpService is not Init !");
    return {};
  }
  const std::string url =
      SetParam(*param, Datas::Defines::HttpVal::Uri, Datas::Defines::HttpVal::S_MatchService,
               Datas::Defines::HttpVal::M_applyMatch);
  auto [body, shown] = SerializeParam(*param);
  // The failure text is the server's error record when it can be read as one; the
  // warning then shows the record, else the text as it came.
  auto fail = [onFailure](std::int32_t code, const std::string& text) {
    engine::Ref<Datas::RErrCode> error;
    try {
      error = engine::FromJson<Datas::RErrCode>(text);
    } catch (const std::exception&) {
      error = nullptr;
    }
    if (onFailure) onFailure(code, error);
    ::Pelorin::Tools::PLDebug::LogWarning(
        fmt::format("BattleSignup Error:{0}\n{1}", code, error ? engine::ToJson(*error) : text));
  };
  auto answer = [onSuccess, fail](const std::string& data) {
    engine::Ref<Datas::SBattleSignupResult> result;
    try {
      if (!data.empty()) result = engine::FromJson<Datas::SBattleSignupResult>(data);
    } catch (const std::exception& error) {
      ::Pelorin::Tools::PLDebug::LogError(
          fmt::format("BattleSignup Data:{0}", ::Pelorin::Tools::HttpLogRedaction::Redact(data)));
      return fail(0, error.what());
    }
    if (onSuccess) onSuccess(result);
  };
  return _httpUtil->Post(url, body, shown, std::move(answer), std::move(fail), postRetryType);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestCancelSearch(std::function<void()> onSuccess,
                                                                          CodeFailure onFail) {
  PATCHABLE(RequestCancelSearch, onSuccess, onFail);
  auto param = engine::MakeRef<Datas::SCommonParam>();
  return PostRecord<Datas::SBaseResult>(
      "RequestCancelSearch Error:{0}\n{1}", Datas::Defines::HttpVal::S_UserService,
      Datas::Defines::HttpVal::M_cancelMatch, param,
      [onSuccess](engine::Ref<Datas::SBaseResult>) {
        if (onSuccess) onSuccess();
      },
      std::move(onFail), PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestLocalBattleInitInfo(
    const engine::Ref<Datas::SBattleSignupParam>& param, InitInfoSuccess onSuccess, CodeFailure onFail,
    PostRetryType postRetryType) {
  PATCHABLE(RequestLocalBattleInitInfo, param, onSuccess, onFail, postRetryType);
  return PostRecord<Datas::SLocalInitInfoResult>("RequestLocalBattleInitInfo Error:{0}\n{1}",
                                                 Datas::Defines::HttpVal::S_MatchMoreService,
                                                 Datas::Defines::HttpVal::M_getMatchBattleInitInfo, param,
                                                 std::move(onSuccess), std::move(onFail), postRetryType);
}

void HttpService::RequestLocalBattleEndInfo(const engine::Ref<Datas::SLocalEndInfoParam>& param,
                                            EndInfoSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestLocalBattleEndInfo, param, onSuccess, onFail);
  PostRecord<Datas::SLocalEndInfoResult>(
      "RequestLocalBattleEndInfo Error:{0}\n{1}", Datas::Defines::HttpVal::S_MatchBattleService,
      Datas::Defines::HttpVal::M_getMatchSettleInfo, param, std::move(onSuccess), std::move(onFail),
      PostRetryType::TipRetry,
      [](const std::string& data) { PLDebug::LogFormat("RspLocalBattleEndInfo:{0}", {data}); });
}

void HttpService::RequestTutorialResult(
    const engine::Ref<Datas::SFinishTutorialParam>& param,
    std::function<void(engine::Ref<Datas::SFinishTutorialResult>)> onSuccess) {
  PATCHABLE(RequestTutorialResult, param, onSuccess);
  PostRecord<Datas::SFinishTutorialResult>("RequestTutorialResult Error:{0}\n{1}",
                                           Datas::Defines::HttpVal::S_MatchService,
                                           Datas::Defines::HttpVal::M_matchTrainSettle, param,
                                           std::move(onSuccess), nullptr, PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestBattleEndPapaLadderScore(
    const engine::Ref<Datas::SPapaLadderScoreParam>& param, std::function<void()> onSuccess,
    CodeFailure onFail, PostRetryType postRetryType) {
  PATCHABLE(RequestBattleEndPapaLadderScore, param, onSuccess, onFail, postRetryType);
  if (!_httpUtil) {
    PLDebug::LogError(" HttpService is not Init !");
    return {};
  }
  const std::string url =
      SetParam(*param, Datas::Defines::HttpVal::Uri, Datas::Defines::HttpVal::S_ClimbLadder,
               Datas::Defines::HttpVal::M_matchLadder);
  auto [body, shown] = SerializeParam(*param);
  // Whatever data the answer carries, a success is a success: nothing of it is read.
  auto answer = [onSuccess](const std::string&) {
    if (onSuccess) onSuccess();
  };
  auto fail = [onFail](std::int32_t code, const std::string& text) {
    if (onFail) onFail(code, text);
    // Written to the engine's console log, as the ladder event's other requests are.
    engine::Log(engine::LogLevel::Error,
                fmt::format("RequestBattleEndPapaLadderScore Error:{0}\n{1}", code, text));
  };
  return _httpUtil->Post(url, body, shown, std::move(answer), std::move(fail), postRetryType);
}

}  // namespace Pelorin::Match3::Services
