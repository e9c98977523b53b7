// HttpService: the game state, matchmaking, the robot battle's start record and
// settlement, the first run's settlement, and the ladder points a battle earned.
#include <fmt/format.h>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_calls.h"

namespace Pelorin::Match3::Services {

using namespace requests;

void HttpService::RequestInitInfo(GameStateSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestInitInfo, onSuccess, onFail);
  // The login delivered the state for the whole session: the server is not asked.
  if (AnswerFromLoginSync(*this, "initInfo", onSuccess)) return;
  auto param = engine::MakeRef<Datas::SInitInfoParam>();
  param->language = engine::Preferences::GetString("PLLanguage", "en");
  // An answer that is no game state is logged with its data and takes the failure
  // step, so that a caller waiting for the state hears of it.
  Call call{"RequestInitInfo Error:{0}\n{1}", Val::S_MatchService, Val::M_getMatchInitInfo};
  call.logFirst = true;
  Post(*this, call, param, std::move(onSuccess), std::move(onFail));
}

void HttpService::RequestLocalBattleStart(const std::string& roomNo, std::function<void()> onSuccess,
                                          CodeFailure onFail) {
  PATCHABLE(RequestLocalBattleStart, roomNo, onSuccess, onFail);
  auto param = engine::MakeRef<Datas::SLocalStartParam>();
  param->roomNo = roomNo;
  PostIgnoringData(
      *this, {"RequestLocalBattleStart Error:{0}\n{1}", Val::S_MatchMoreService, Val::M_dealMatchStartInfo},
      param, std::move(onSuccess), std::move(onFail));
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::BattleSignup(
    const engine::Ref<Datas::SBattleSignupParam>& param, SignupSuccess onSuccess, SignupFailure onFailure,
    PostRetryType postRetryType) {
  PATCHABLE(BattleSignup, param, onSuccess, onFailure, postRetryType);
  const Call call{"BattleSignup Error:{0}\n{1}", Val::S_MatchService, Val::M_applyMatch};
  // The failure text is the server's error record when it can be read as one; the
  // warning then shows the record, else the text as it came.
  CodeFailure fail = [onFailure](std::int32_t code, const std::string& text) {
    engine::Ref<Datas::RErrCode> error;
    try {
      error = engine::FromJson<Datas::RErrCode>(text);
    } catch (const std::exception&) {
      error = nullptr;
    }
    if (onFailure) onFailure(code, error);
    PLDebug::LogWarning(
        fmt::format("BattleSignup Error:{0}\n{1}", code, error ? engine::ToJson(*error) : text));
  };
  return Send(*this, call, param, AnswerStep<Datas::SBattleSignupResult>(call, std::move(onSuccess), fail),
              fail, postRetryType);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestCancelSearch(std::function<void()> onSuccess,
                                                                          CodeFailure onFail) {
  PATCHABLE(RequestCancelSearch, onSuccess, onFail);
  return PostIgnoringData(*this,
                          {"RequestCancelSearch Error:{0}\n{1}", Val::S_UserService, Val::M_cancelMatch},
                          engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestLocalBattleInitInfo(
    const engine::Ref<Datas::SBattleSignupParam>& param, InitInfoSuccess onSuccess, CodeFailure onFail,
    PostRetryType postRetryType) {
  PATCHABLE(RequestLocalBattleInitInfo, param, onSuccess, onFail, postRetryType);
  return Post(
      *this,
      {"RequestLocalBattleInitInfo Error:{0}\n{1}", Val::S_MatchMoreService, Val::M_getMatchBattleInitInfo},
      param, std::move(onSuccess), std::move(onFail), postRetryType);
}

void HttpService::RequestLocalBattleEndInfo(const engine::Ref<Datas::SLocalEndInfoParam>& param,
                                            EndInfoSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestLocalBattleEndInfo, param, onSuccess, onFail);
  Call call{"RequestLocalBattleEndInfo Error:{0}\n{1}", Val::S_MatchBattleService, Val::M_getMatchSettleInfo};
  call.beforeRead = [](const std::string& data) { PLDebug::LogFormat("RspLocalBattleEndInfo:{0}", {data}); };
  Post(*this, call, param, std::move(onSuccess), std::move(onFail));
}

void HttpService::RequestTutorialResult(
    const engine::Ref<Datas::SFinishTutorialParam>& param,
    std::function<void(engine::Ref<Datas::SFinishTutorialResult>)> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestTutorialResult, param, onSuccess, onFail);
  Post(*this, {"RequestTutorialResult Error:{0}\n{1}", Val::S_MatchService, Val::M_matchTrainSettle}, param,
       std::move(onSuccess), std::move(onFail));
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestBattleEndPapaLadderScore(
    const engine::Ref<Datas::SPapaLadderScoreParam>& param, std::function<void()> onSuccess,
    CodeFailure onFail, PostRetryType postRetryType) {
  PATCHABLE(RequestBattleEndPapaLadderScore, param, onSuccess, onFail, postRetryType);
  // Written to the engine's console log, as the ladder event's other requests are.
  return PostIgnoringData(*this,
                          {"RequestBattleEndPapaLadderScore Error:{0}\n{1}", Val::S_ClimbLadder,
                           Val::M_matchLadder, LogTo::Console},
                          param, std::move(onSuccess), std::move(onFail), postRetryType);
}

}  // namespace Pelorin::Match3::Services
