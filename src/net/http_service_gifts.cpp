// HttpService: the gift offers. Offer answers are read into script tables, because the
// scripts keep the offers and their popups show them; a claimed gift's goods come as
// the common purchase answer.
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_calls.h"

namespace Pelorin::Match3::Services {

namespace {

using namespace requests;

}  // namespace

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::GetTriggerGift(
    const engine::Ref<Datas::GetStageGiftPrizeParam>& param, TriggerGiftSuccess onSuccess,
    CodeFailure onFail) {
  PATCHABLE(GetTriggerGift, param, onSuccess, onFail);
  const Call call{"GetTriggerGift Error:{0}\n{1}", Val::S_GiftBagService, Val::M_createGift, LogTo::Warning};
  auto fail = FailureStep(call, std::move(onFail));
  // A created offer holds its gift; an answer without one is a failure.
  auto offer = [onSuccess = std::move(onSuccess), fail](engine::Ref<LuaDatas::GetTriggerGiftReturn> answer) {
    if (!answer || !answer->gift()) return fail(0, "the answer holds no offer");
    if (onSuccess) onSuccess(answer);
  };
  return Send(*this, call, param, AnswerStep<LuaDatas::GetTriggerGiftReturn>(call, std::move(offer), fail),
              fail, PostRetryType::TipRetry);
}

void HttpService::GetUserGiftBag(const engine::Ref<Datas::GetStageGiftPrizeParam>& param,
                                 TriggerGiftSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(GetUserGiftBag, param, onSuccess, onFail);
  // An empty bag is an answer too: its offer is absent.
  Post(*this, {"GetUserGiftBag Error:{0}\n{1}", Val::S_GiftBagService, Val::M_getUserGiftBag}, param,
       std::move(onSuccess), std::move(onFail));
}

void HttpService::RequestLoginGift(LoginGiftSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestLoginGift, onSuccess, onFail);
  // The login-sync data answers every call, an absent member included.
  if (AnswerFromLoginSync(*this, "loginGift", onSuccess)) return;
  Post(*this, {"GetTriggerGift Error:{0}\n{1}", Val::S_GiftBagService, Val::M_loginGift, LogTo::Warning},
       engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

void HttpService::RequestStageGiftPrize(
    const engine::Ref<Datas::GetStageGiftPrizeParam>& param,
    std::function<void(engine::Ref<Datas::SPurchaseCommodityResult>)> onSuccess,
    std::function<void(const std::string&)> onFail) {
  PATCHABLE(RequestStageGiftPrize, param, onSuccess, onFail);
  Post(*this, {"RequestStageGiftPrize Error:{0}\n{1}", Val::S_GiftBagService, Val::M_receiveMultiGift}, param,
       std::move(onSuccess), [onFail = std::move(onFail)](std::int32_t, const std::string& text) {
         if (onFail) onFail(text);
       });
}

}  // namespace Pelorin::Match3::Services
