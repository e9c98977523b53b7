// HttpService: the shop's read, boxes and rewards, the daily sign-in, the rewards of
// watched adverts, redeem codes, compensation and common rewards, and the spin wheels'
// stars. Each posts its record on its path and hands the answer's record on; the rows
// differ in what their failure hears (the code and text, the text alone or nothing)
// and where their failure line goes.
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_calls.h"

namespace Pelorin::Match3::Services {

namespace {

using namespace requests;

/// A failure step that hands the caller the text alone.
HttpService::CodeFailure TextOnly(HttpService::TextFailure onFail) {
  // The returned step owns the callback, so it stays valid until the answer comes, and it drops
  // the code.
  return [onFail = std::move(onFail)](std::int32_t, const std::string& text) {
    // A caller may pass no callback; calling an empty std::function would throw.
    if (onFail) onFail(text);
  };
}

}  // namespace

void HttpService::RequestShopInfo(Answer<LuaDatas::SGetCommodityResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestShopInfo, onSuccess, onFail);
  // A true result ends the call here and nothing is posted. The callback is passed without a move
  // because the Post below still needs it when the result is false.
  if (AnswerFromLoginSync(*this, "shop", onSuccess)) return;
  Post(*this, {"RequestShopInfo Error:{0}\n{1}", Val::S_MatchService, Val::M_getShopInfo},
       engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

void HttpService::RequestCopperCoin(const engine::Ref<Datas::SGetCopperCoinParam>& param,
                                    Answer<Datas::ResultCopperCoin> onSuccess, TextFailure onFail) {
  PATCHABLE(RequestCopperCoin, param, onSuccess, onFail);
  // Post wants a step taking code and text, so the caller's text-only callback is wrapped first.
  Post(*this, {"RequestCopperCoin Error:{0}\n{1}", Val::S_MatchService, Val::M_getCopperCoin}, param,
       std::move(onSuccess), TextOnly(std::move(onFail)));
}

// Builds the record from plain values and hands back a plain number, so the caller touches neither
// record. Success therefore goes through a step of its own that unpacks the answer.
void HttpService::RequestAddCoin(std::int32_t coinAddition, const std::string& type,
                                 std::function<void(std::int32_t)> onSuccess, Failure onFail) {
  PATCHABLE(RequestAddCoin, coinAddition, type, onSuccess, onFail);
  auto param = engine::MakeRef<Datas::SAddCoinParam>();
  param->coin = coinAddition;
  param->type = type;
  // Copied into the step below and also given to Post, so an answer without a total and a failed
  // request end in the same callback. Moving it into either place would leave the other empty.
  auto fail = Nothing(std::move(onFail));
  // The caller waits for the new total: an answer without it is a failure, not silence.
  auto total = [onSuccess = std::move(onSuccess), fail](engine::Ref<LuaDatas::SAddCoinResult> result) {
    if (!result) {
      // Nothing is not given the Call, so this line is written out in the same form as the Call's
      // text: {0} is 0 and {1} is the reason.
      PLDebug::LogError("RequestAddCoin Error:0\nthe answer holds no coin total");
      return fail(0, "the answer holds no coin total");
    }
    // The number handed on is the one read from the answer, not coinAddition: after adding 50 the
    // caller hears the coin value that came back, not 50.
    if (onSuccess) onSuccess(result->coin());
  };
  // The record type is spelled out because it cannot be deduced from a lambda, as it can from the
  // typed callbacks that the other methods pass.
  Post<LuaDatas::SAddCoinResult>(*this,
                                 {"RequestAddCoin Error:{0}\n{1}", Val::S_TeamService, Val::M_addUserItem},
                                 param, std::move(total), fail);
}

// Posts the same record type to the same service and method as RequestRewardData and logs under
// the same text, so a failure line in the log may come from either.
void HttpService::RequestBoxCoin(const engine::Ref<Datas::SGetRewardDataParam>& param,
                                 PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestBoxCoin, param, onSuccess, onFail);
  Post(*this, {"RequestRewardData Error:{0}\n{1}", Val::S_MatchService, Val::M_receiveReward}, param,
       std::move(onSuccess), std::move(onFail));
}

void HttpService::RequestRewardData(const engine::Ref<Datas::SGetRewardDataParam>& param,
                                    PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestRewardData, param, onSuccess, onFail);
  Post(*this, {"RequestRewardData Error:{0}\n{1}", Val::S_MatchService, Val::M_receiveReward}, param,
       std::move(onSuccess), std::move(onFail));
}

void HttpService::ReOpenCard(const engine::Ref<Datas::SReOpenBoxParam>& param,
                             Answer<LuaDatas::SOpenBoxResult> onSuccess, Failure onFail) {
  PATCHABLE(ReOpenCard, param, onSuccess, onFail);
  // The caller's failure callback takes no arguments, so Nothing adapts it to the code and text
  // that Post reports.
  Post(*this, {"ReOpenCard Error:{0}\n{1}", Val::S_MatchService, Val::M_openBox}, param, std::move(onSuccess),
       Nothing(std::move(onFail)));
}

void HttpService::RequestConfirmReward(const engine::Ref<Datas::SConfirmRewardParam>& param,
                                       PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestConfirmReward, param, onSuccess, onFail);
  // A named local, since logFirst has to be set on the call before it is passed; the other calls
  // here are built in place.
  Call call{"RequestConfirmReward Error:{0}\n{1}", Val::S_MatchService, Val::M_confirmReward};
  call.logFirst = true;
  Post(*this, call, param, std::move(onSuccess), std::move(onFail));
}

// Its failures are logged under RequestSpinPrize, which is the name to search the log for, and go
// to the console target.
void HttpService::RequestNewSpinPrize(const engine::Ref<Datas::SGetNewSpinPrizeParam>& param,
                                      Answer<LuaDatas::SpinResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestNewSpinPrize, param, onSuccess, onFail);
  Post(*this, {"RequestSpinPrize Error:{0}\n{1}", Val::S_MatchMoreService, Val::M_openSpinV2, LogTo::Console},
       param, std::move(onSuccess), std::move(onFail));
}

// Shares its record type, service and failure text with GetWatchAdRewardByType. The two differ in
// the method posted and in the answer: this one yields reward items, the other a purchase result.
void HttpService::GetWatchAdByType(const engine::Ref<Datas::SWatchAdParam>& param,
                                   Answer<Datas::GetRewardItemsParam> onSuccess, CodeFailure onFail) {
  PATCHABLE(GetWatchAdByType, param, onSuccess, onFail);
  Post(*this, {"GetWatchAdByType Error:{0}\n{1}", Val::S_BusinessService, Val::M_GetReward}, param,
       std::move(onSuccess), std::move(onFail));
}

void HttpService::GetWatchAdRewardByType(const engine::Ref<Datas::SWatchAdParam>& param,
                                         PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(GetWatchAdRewardByType, param, onSuccess, onFail);
  Post(*this, {"GetWatchAdByType Error:{0}\n{1}", Val::S_BusinessService, Val::M_receiveReward}, param,
       std::move(onSuccess), std::move(onFail));
}

void HttpService::RequestSignInfo(Answer<LuaDatas::SignInfo> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestSignInfo, onSuccess, onFail);
  Post(*this, {"RequestSignInfo Error:{0}\n{1}", Val::S_MatchMoreService, Val::M_getSignInfo},
       engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

// Packs three plain numbers into the request record as they are; no range is checked here. Its
// failures are logged under RequestSignPrize.
void HttpService::RequestSign(std::int32_t type, std::int32_t signDay, std::int32_t missDay,
                              PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestSign, type, signDay, missDay, onSuccess, onFail);
  auto param = engine::MakeRef<Datas::SSignParam>();
  param->type = type;
  param->signDay = signDay;
  param->missDay = missDay;
  Post(*this, {"RequestSignPrize Error:{0}\n{1}", Val::S_MatchMoreService, Val::M_sign}, param,
       std::move(onSuccess), std::move(onFail));
}

// Takes nothing from the caller but the callbacks, so the request carries a fresh common record
// with no field set here.
void HttpService::ReceiveCompensateReward(Answer<Datas::SReceiveCompensateReward> onSuccess,
                                          CodeFailure onFail) {
  PATCHABLE(ReceiveCompensateReward, onSuccess, onFail);
  Post(*this,
       {"ReceiveCompensateReward Error:{0}\n{1}", Val::S_MatchMoreService, Val::M_receiveCompensateReward},
       engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

void HttpService::GetRedeemReward(const engine::Ref<Datas::SRedeemCodeInfoParam>& param,
                                  PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(GetRedeemReward, param, onSuccess, onFail);
  Post(*this, {"GetRedeemReward Error:{0}\n{1}", Val::S_MatchActivityService, Val::M_redeemReward}, param,
       std::move(onSuccess), std::move(onFail));
}

void HttpService::ReceiveCommonReward(const engine::Ref<Datas::SReceiveCommonParme>& param,
                                      PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(ReceiveCommonReward, param, onSuccess, onFail);
  Post(*this,
       {"ReceiveCommonReward Error:{0}\n{1}", Val::S_MatchMoreService, Val::M_receiveCommonReward,
        LogTo::Console},
       param, std::move(onSuccess), std::move(onFail));
}

// Reads the state already held and sends no request, so the result is only as fresh as InitInfo.
std::int32_t HttpService::GetSpinStar(std::int32_t spinid) {
  PATCHABLE(GetSpinStar, spinid);
  auto spins = InitInfo ? InitInfo->spins() : nullptr;
  // The list is tested inside the loop condition, so a missing state or list simply runs no step.
  // With ids 3 and 5 held and 5 asked for, index 0 is passed over and index 1 returns its stars;
  // the first match wins.
  for (int i = 0; spins && i < spins->Count(); ++i)
    if (auto spin = spins->Item(i); spin && spin->id() == spinid) return spin->spinStar();
  // Zero also stands for no state or no such wheel, so a caller cannot tell these from a wheel
  // that has no stars.
  return 0;
}

}  // namespace Pelorin::Match3::Services
