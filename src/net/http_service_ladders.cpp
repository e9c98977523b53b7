// HttpService: the competitive calendar's requests. The cup ladder and its league,
// season prizes and the season reset, the season pass, the activities of both
// activity services, and the ladder event ("ClimbLadder"). Every one posts its record
// and hands the answer's record on; the records the scripts keep are read into script
// tables. A failure reaches the caller first and is then logged where its line goes.
#include <fmt/format.h>

#include <exception>
#include <type_traits>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_calls.h"

namespace Pelorin::Match3::Services {

namespace {

using Datas::PostRetryType;
using Val = Datas::Defines::HttpVal;
using ::Pelorin::Tools::PLDebug;
using namespace requests;

/// The `ActivityType` member name of a value, or its number when it has none.
std::string ActivityName(LuaDatas::ActivityType type) {
  // Widened to 64 bits so that it compares directly with the values in the engine's enum table.
  const auto value = static_cast<std::int64_t>(type);
  // Falls through to the number when the enum has no type information or no member matches: an
  // unlisted value 42 gives "42". If two members share a value, the one listed first wins.
  if (const auto* info = engine::TypeInfo::Of(typeid(LuaDatas::ActivityType)))
    for (const auto& member : info->enumValues)
      if (member.value == value) return std::string(member.name);
  return std::to_string(value);
}

}  // namespace

// The two overloads are told apart by the parameter record alone, and that choice also decides the
// service and method: this one goes to the match activity service, the next one to the match
// service. Changing a caller's record type therefore changes where its request goes.
void HttpService::RequestHighLadderPrize(const engine::Ref<Datas::SGetHighLadderPrizeParam>& param,
                                         PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestHighLadderPrize, param, onSuccess, onFail);
  Post(*this,
       {"RequestHighLadderPrize Error:{0}\n{1}", Val::S_MatchActivityService,
        Val::M_receiveNewHighLadderReward},
       param, std::move(onSuccess), std::move(onFail));
}

void HttpService::RequestHighLadderPrize(const engine::Ref<Datas::SPurchaseHighLadderPrizeParam>& param,
                                         PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestHighLadderPrize, param, onSuccess, onFail);
  Post(*this, {"RequestHighLadderPrize Error:{0}\n{1}", Val::S_MatchService, Val::M_receiveReward}, param,
       std::move(onSuccess), std::move(onFail));
}

// Needs nothing from the caller, so an empty common parameter record is posted.
void HttpService::RequestConfirmLeague(Answer<Datas::SCommonResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestConfirmLeague, onSuccess, onFail);
  // The data is read as the envelope's own record: filled as far as its keys match.
  Post(*this, {"RequestHighLadderPrize Error:{0}\n{1}", Val::S_MatchService, Val::M_confirmLeague},
       engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

// This overload's failure callback takes the text only, while Post works with a code and a text.
// The adapter below drops the code; callers who need it have to use a request that takes a
// CodeFailure.
void HttpService::RequestSeasonPrize(const engine::Ref<Datas::SGetHighLadderPrizeParam>& param,
                                     PurchaseSuccess onSuccess, TextFailure onFail) {
  PATCHABLE(RequestSeasonPrize, param, onSuccess, onFail);
  auto textOnly = [onFail](std::int32_t, const std::string& text) {
    if (onFail) onFail(text);
  };
  // Without onFail an empty CodeFailure is passed on instead of the adapter. The adapter is
  // callable even when it wraps nothing, so passing it would hide from Post that the caller gave
  // no failure callback.
  Post(*this, {"RequestSeasonPrize Error:{0}\n{1}", Val::S_MatchActivityService, Val::M_receiveSeasonReward},
       param, std::move(onSuccess), onFail ? CodeFailure(textOnly) : CodeFailure());
}

// Asks for the prize information rather than the prize: it calls another method, is answered with
// a script table, and its failure callback receives the code as well as the text.
void HttpService::RequestSeasonPrize(const engine::Ref<Datas::SSeasonPrizeInfoParam>& param,
                                     Answer<LuaDatas::GetSeasonPrizeInfo> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestSeasonPrize, param, onSuccess, onFail);
  Post(*this, {"RequestSeasonPrize Error:{0}\n{1}", Val::S_MatchActivityService, Val::M_getLeagueReward},
       param, std::move(onSuccess), std::move(onFail));
}

void HttpService::RequestNewSeasonInfo(Answer<LuaDatas::RewardActivityResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestNewSeasonInfo, onSuccess, onFail);
  // When the login-sync document supplies the answer, the call ends here with no request posted
  // and onFail unused. The callback is passed without a move because Post below still needs it
  // when this returns false. The same pattern, with other keys, opens the season pass, activity
  // and ladder user requests.
  if (AnswerFromLoginSync(*this, "season", onSuccess)) return;
  Post(*this,
       {"ReceiveNewSeasonInfo Error:{0}\n{1}", Val::S_SeasonResetService, Val::M_getPlayerSeason,
        LogTo::Console},
       engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

// Unlike RequestNewSeasonInfo, this one does not look at the login-sync document: it asks the
// service to reset the season, so it has to reach the server.
void HttpService::RequestNewSeasonPrize(PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestNewSeasonPrize, onSuccess, onFail);
  Post(*this,
       {"ReceiveNewSeasonInfo Error:{0}\n{1}", Val::S_SeasonResetService, Val::M_resetSeason, LogTo::Console},
       engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

void HttpService::RequestSeasonPass(Answer<LuaDatas::SeasonPassResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestSeasonPass, onSuccess, onFail);
  if (AnswerFromLoginSync(*this, "seasonPass", onSuccess)) return;
  Post(*this,
       {"RequestSeasonPass Error:{0}\n{1}", Val::S_SeasonPassService, Val::M_getSeasonInfo, LogTo::Warning},
       engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

void HttpService::RequestSeasonPassPrize(const engine::Ref<Datas::SGetseasonPassPrizesParam>& param,
                                         PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestSeasonPassPrize, param, onSuccess, onFail);
  Post(*this, {"RequesSeasonPassPrize Error:{0}\n{1}", Val::S_SeasonPassService, Val::M_receiveReward}, param,
       std::move(onSuccess), std::move(onFail));
}

// The unlock is answered with the same record type as RequestSeasonPass, so a caller can handle
// both answers with one routine.
void HttpService::RequestSeasonPassLevel(Answer<LuaDatas::SeasonPassResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestSeasonPassLevel, onSuccess, onFail);
  Post(*this, {"RequesSeasonPassLeavel Error:{0}\n{1}", Val::S_SeasonPassService, Val::M_unlockLevel},
       engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

void HttpService::RequestAllActivityInfo(Answer<LuaDatas::RewardActivitysResult> onSuccess,
                                         CodeFailure onFail) {
  PATCHABLE(RequestAllActivityInfo, onSuccess, onFail);
  if (AnswerFromLoginSync(*this, "activityInfo", onSuccess)) return;
  Post(*this, {"RequestAllActivityInfo Error:{0}\n{1}", Val::S_MatchActivityService, Val::M_getActivityInfo},
       engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

// Built from Send and AnswerStep instead of Post, because its failures need their own logging: the
// level and the wording depend on the code. The param must not be null, since the "not running"
// branch reads the activity from it.
void HttpService::RequestOneActivityInfo(const engine::Ref<Datas::SOneActivityInfoParam>& param,
                                         Answer<LuaDatas::RewardActivityResult> onSuccess, CodeFailure onFail,
                                         PostRetryType postRetryType) {
  PATCHABLE(RequestOneActivityInfo, param, onSuccess, onFail, postRetryType);
  // "Not running" names the activity asked for, as a warning; any other failure is an error.
  CodeFailure fail = [param, onFail](std::int32_t code, const std::string& text) {
    // The caller hears of the failure before it is logged, the order that the other requests of
    // this group keep.
    if (onFail) onFail(code, text);
    if (code == kActivityNotRunning) {
      // The activity's name is part of the format, as its text was written.
      const std::string format = "获取指定活动失败" + ActivityName(param->activityId) + ":{0}\n{1}";
      // The format is put together at run time, so fmt cannot check it while compiling and needs
      // the runtime wrapper. Neither a member name nor a decimal number contains braces, so {0}
      // and {1} remain the only fields: for an unnamed activity 42 the prefix ends in "42:" and
      // the code follows.
      PLDebug::LogWarning(fmt::format(fmt::runtime(format), code, text));
    } else {
      PLDebug::LogError(fmt::format("RequestOneActivityInfo Error:{0}\n{1}", code, text));
    }
  };
  const Call call{"RequestOneActivityInfo Error:{0}\n{1}", Val::S_MatchActivityService,
                  Val::M_getAssignActivityInfo};
  // The same handler is given to the answer step and to the send, so a failure found in either
  // place is reported and logged alike. It is copied both times: arguments are evaluated in no
  // fixed order, and moving it into one could leave the other empty.
  Send(*this, call, param, AnswerStep<LuaDatas::RewardActivityResult>(call, std::move(onSuccess), fail), fail,
       postRetryType);
}

void HttpService::RequestJoinAdvanceRank(Answer<LuaDatas::RewardActivityResult> onSuccess,
                                         CodeFailure onFail) {
  PATCHABLE(RequestJoinAdvanceRank, onSuccess, onFail);
  Post(*this, {"RequestJoinAdvanceRank Error:{0}\n{1}", Val::S_MatchActivityService, Val::M_joinAdvanceRank},
       engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

void HttpService::RequestLikeAdvanceRank(const engine::Ref<Datas::SLikeAdvanceRankParam>& param,
                                         Answer<Datas::AdvanceRankLikeRewardData> onSuccess,
                                         CodeFailure onFail) {
  PATCHABLE(RequestLikeAdvanceRank, param, onSuccess, onFail);
  Post(*this, {"RequestLikeAdvanceRank Error:{0}\n{1}", Val::S_MatchActivityService, Val::M_likeAdvanceRank},
       param, std::move(onSuccess), std::move(onFail));
}

// Posts an SActivityInfoList where the other requests without a caller's record post an
// SCommonParam; keep the type when copying this pattern.
void HttpService::RequestActivityInfoV2(Answer<LuaDatas::ActivityInfoV2> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestActivityInfoV2, onSuccess, onFail);
  if (AnswerFromLoginSync(*this, "activityList", onSuccess)) return;
  Post(*this, {"RequestActivityInfoV2 Error:{0}\n{1}", Val::S_ActivityService, Val::M_getVer2Activity},
       engine::MakeRef<Datas::SActivityInfoList>(), std::move(onSuccess), std::move(onFail));
}

void HttpService::GetReceiveBigWinReward(const engine::Ref<Datas::SLotteryTicketParam>& param,
                                         PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(GetReceiveBigWinReward, param, onSuccess, onFail);
  Post(*this, {"GetVer2ActivityReward Error:{0}\n{1}", Val::S_ActivityService, Val::M_receiveBigWinReward},
       param, std::move(onSuccess), std::move(onFail));
}

// The only ladder event request that tries the login-sync document first; the activity, rank and
// prize requests of the event go straight to the server.
void HttpService::RequestPapaLadderUserInfo(Answer<LuaDatas::SPapaUserData> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestPapaLadderUserInfo, onSuccess, onFail);
  if (AnswerFromLoginSync(*this, "ClimbLadder", onSuccess)) return;
  Post(*this,
       {"RequestPapaLadderPrize Error:{0}\n{1}", Val::S_ClimbLadder, Val::M_getClimbLadderInfo,
        LogTo::Console},
       engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

// The caller's retry type is handed through to Post, as in RequestOneActivityInfo; the other posts
// in this group leave it at the default.
void HttpService::RequestPapaLadderActivityInfo(Answer<LuaDatas::RewardActivityResult> onSuccess,
                                                CodeFailure onFail, PostRetryType postRetryType) {
  PATCHABLE(RequestPapaLadderActivityInfo, onSuccess, onFail, postRetryType);
  Post(*this, {"获取爬梯活动失败 Error:{0}\n{1}", Val::S_ClimbLadder, Val::M_getClimbLadderActivityInfo},
       engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail), postRetryType);
}

void HttpService::RequestPaPaFriendRank(Answer<LuaDatas::RecevicePapaRankData> onSuccess,
                                        CodeFailure onFail) {
  PATCHABLE(RequestPaPaFriendRank, onSuccess, onFail);
  Post(
      *this,
      {"ReceivePaPaFriendRank Error:{0}\n{1}", Val::S_ClimbLadder, Val::M_getClimbLadderRank, LogTo::Console},
      engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

void HttpService::RequestPapaLadderPrize(const engine::Ref<Datas::SGetPapaLadderPrizeParam>& param,
                                         PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestPapaLadderPrize, param, onSuccess, onFail);
  Post(*this,
       {"RequestPapaLadderPrize Error:{0}\n{1}", Val::S_ClimbLadder, Val::M_receiveReward, LogTo::Console},
       param, std::move(onSuccess), std::move(onFail));
}

}  // namespace Pelorin::Match3::Services
