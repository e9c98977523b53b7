/*
 * Holds the compiled steps that the script-driven gift popups share. The queue's start goes to the
 * subclass's `Init`, which passes the offer to the script as "initView". The shared steps read
 * `_loginGiftActivity`, which must be set before they are used: without it no goods are listed and
 * the buys left are not refreshed. After a reward flight `FinishFly` refreshes the buys left, and
 * that may close the popup.
 */
#include "home/offers/ui_login_gift_views.h"

#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "home/offers/offer_popup_kit.h"
#include "script_host/views/mobile_task_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;

std::vector<OfferPopupKit::Good> GoodsOf(const Ref<LuaDatas::GiftData>& offer) {
  auto item = offer ? offer->gift() : nullptr;
  auto list = item ? item->rewardList() : nullptr;
  return list ? OfferPopupKit::GoodsOf(*list) : std::vector<OfferPopupKit::Good>{};
}

}  // namespace

void ScriptedGiftPopup::Awake() {
  OfferPopupKit::FindPackParts(
      *this,
      {_uILoginGiftPrizeItemView, _uILoginGiftCardItemView, _uILoginGiftCardParent, _uILoginGiftPrizeParent,
       _uILoginGiftTimeDownText, _uILoginGiftBuyLimitText, _closeBtn, _buyBtn, _sAnim});
  if (!_imgBackground) _imgBackground = HomeParts::Find<engine::UiImage>(*this, "Window/Art");
  if (!_imgTitle) _imgTitle = HomeParts::Find<engine::UiImage>(*this, "Window/Ribbon");
}

void ScriptedGiftPopup::StartFromQueue(Types::PopupWindowType, bool isPositive, Ref<engine::Object> param) {
  // `Init` is pure virtual here, so the subclass decides what its script receives.
  Init(engine::RefCast<LuaDatas::GiftData>(param), isPositive);
}

void ScriptedGiftPopup::RefreshAvailableText() {
  PATCHABLE(RefreshAvailableText);
  auto item = _loginGiftActivity ? _loginGiftActivity->gift() : nullptr;
  if (!item) return;
  // With a limit of 3 and 1 buy made, 2 are left and the popup stays; at 3 buys none are left and
  // the steps below end the offer.
  if (!OfferPopupKit::ShowBuysLeft(_uILoginGiftBuyLimitText, _buyBtn, item->limit() - item->buyTimes(),
                                   item->limit()))
    return;
  _loginGiftActivity->endTime(0);
  Close();
}

void ScriptedGiftPopup::ShowLoginGift(bool isPositive) {
  PATCHABLE(ShowLoginGift, isPositive);
  OfferPopupKit::ShowGoods(
      {_uILoginGiftPrizeItemView, _uILoginGiftCardItemView, _uILoginGiftCardParent, _uILoginGiftPrizeParent},
      GoodsOf(_loginGiftActivity), OfferPopupKit::PrizeFill::Commodity, PrizeList);
  Open(isPositive);
}

// Does not call the base `Open`, so `ShowLoginGift` only prepares the cells.
void ScriptedGiftPopup::Open(bool isPositive) { PATCHABLE(Open, isPositive); }

void ScriptedGiftPopup::Close() {
  PATCHABLE(Close);
  // The countdown is stopped before the popup closes, so it does not run on behind a hidden popup.
  OfferPopupKit::Kill(_LgGiftTimeDown);
  PopupWindow::Close();
}

bool ScriptedGiftPopup::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  OfferPopupKit::PlayAudio("AL_Normal_Click");
  Close();
  return true;
}

void ScriptedGiftPopup::FinishFly() {
  PATCHABLE(FinishFly);
  // Comes first because the refresh may return early or close the popup, and the back key must
  // work again either way.
  Managers::MobileTaskManager::Instance().SetEnable(true);
  RefreshAvailableText();
}

void UILoginGiftView::Init(Ref<LuaDatas::GiftData> data, bool isPositive) {
  PATCHABLE(Init, data, isPositive);
  CallLua("initView", isPositive, data ? data->triggerType() : 0);
}

void UIBigRGift::Init(Ref<LuaDatas::GiftData> data, bool isPositive) {
  PATCHABLE(Init, data, isPositive);
  CallLua("initView", isPositive, data);
}

void UIBigRGift::OnDestroy() {
  // `Close` stops only the countdown, so a flight still under way is ended here before the base
  // teardown.
  if (_flyPrizeSequence) _flyPrizeSequence->Kill(false);
  OfferPopupKit::Kill(_LgGiftTimeDown);
  ScriptedGiftPopup::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
