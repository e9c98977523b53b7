// HttpService: the season activities (the win streak's claim and unlock, the version-2
// activities' lookup and claim). A version-2 activity's answer is read into a script
// table, since the scripts keep the activities.
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_calls.h"

namespace Pelorin::Match3::Services {

namespace {

using namespace requests;

}  // namespace

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestWinStreak(PurchaseSuccess onSuccess,
                                                                       CodeFailure onFail) {
  PATCHABLE(RequestWinStreak, onSuccess, onFail);
  return Post(*this,
              {"RequestWinStreak Error:{0}\n{1}", Val::S_MatchActivityService, Val::M_receiveWinsReward},
              engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestCleanWinStreak(std::function<void()> onSuccess,
                                                                            CodeFailure onFail) {
  PATCHABLE(RequestCleanWinStreak, onSuccess, onFail);
  return PostIgnoringData(
      *this, {"RequestCleanWinStreak Error:{0}\n{1}", Val::S_MatchActivityService, Val::M_unlockWinsActivity},
      engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestActivityByAid(
    const engine::Ref<Datas::SOneActivityInfoV2Param>& param, Ver2ActivitySuccess onSuccess,
    CodeFailure onFail) {
  PATCHABLE(RequestActivityByAid, param, onSuccess, onFail);
  const Call call{"RequestActivityByAid Error:{0}\n{1}", Val::S_ActivityService, Val::M_getVer2ActivityByAid};
  auto fail = FailureStep(call, std::move(onFail));
  // The scripts look the activity up by its entry: an answer without one is a failure.
  auto entry = [onSuccess = std::move(onSuccess), fail](engine::Ref<LuaDatas::ActivityInfoListV2> answer) {
    if (!answer) return fail(0, "the answer holds no activity");
    if (onSuccess) onSuccess(answer);
  };
  return Send(*this, call, param, AnswerStep<LuaDatas::ActivityInfoListV2>(call, std::move(entry), fail),
              fail, PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::GetVer2ActivityReward(
    const engine::Ref<Datas::SGetVer2ReceiveRewardInfoParam>& param, PurchaseSuccess onSuccess,
    CodeFailure onFail) {
  PATCHABLE(GetVer2ActivityReward, param, onSuccess, onFail);
  return Post(*this,
              {"GetVer2ActivityReward Error:{0}\n{1}", Val::S_ActivityService, Val::M_getVer2ActivityReward},
              param, std::move(onSuccess), std::move(onFail));
}

}  // namespace Pelorin::Match3::Services
