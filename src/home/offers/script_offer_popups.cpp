/*
 * Opens the script-driven offer popups and keeps the few compiled steps they need. The queue's
 * start call goes through `Init` to the script's "Init". For the tear-card offer the script then
 * sets the offer and its goods id, and the compiled code makes the card, wires the buttons and
 * records the showing. A buy there runs from the shared purchase to the grant step, the reward
 * flight and finally the close. The other popups only pass on their opening, and two of them also
 * stop their timer and routine when destroyed.
 */
#include "home/offers/script_offer_popups.h"

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "home/main_page_controller.h"
#include "home/offers/offer_popup_kit.h"
#include "home/offers/offer_purchase.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/rewards/reward_distribution.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using Services::ConfigResourceLoader;
using Types::PopupWindowType;

Ref<engine::SceneObject> ObjectOf(const engine::Component* part) {
  return part ? Ref<engine::SceneObject>(&part->Owner()) : nullptr;
}

// Leaves both handles empty, so calling it again does nothing. Either one may be unset.
void StopTimers(Ref<engine::Tween>& timer, engine::RoutineHandle& routine) {
  OfferPopupKit::Kill(timer);
  if (routine) engine::StopRoutine(routine);
  routine = nullptr;
}

}  // namespace

// ---- The tear-card offer.

void TearCardGiftView::Awake() {
  // Each lookup by name is only a fallback, so a part set in the layout wins.
  if (!_cardView) _cardView = HomeParts::Find<UICardView>(*this, "CardTemplate");
  if (!parentPnl) parentPnl = HomeParts::Find<engine::Transform>(*this, "Window/Card");
  if (!_endTimeTxt) _endTimeTxt = HomeParts::Find<engine::UiText>(*this, "Window/TimeLeft");
  if (!_cardNameTxt) _cardNameTxt = HomeParts::Find<engine::UiText>(*this, "Window/CardName");
  if (!_closeBtn) _closeBtn = HomeParts::Find<engine::Button>(*this, "Window/CloseButton");
  if (!_buyBtn) _buyBtn = HomeParts::Find<engine::Button>(*this, "Window/BuyButton");
  if (!sAnim) sAnim = Owner().GetComponent<engine::ClipPlayer>();
  if (!_imgBackground) _imgBackground = HomeParts::Find<engine::UiImage>(*this, "Window/Art");
  if (!_imgTitle) _imgTitle = HomeParts::Find<engine::UiImage>(*this, "Window/Ribbon");
  // The template itself stays hidden; `InitCardView` shows a copy of it.
  HomeParts::SetActive(ObjectOf(_cardView.Get()), false);
}

void TearCardGiftView::StartFromQueue(PopupWindowType, bool isPositive, Ref<engine::Object> param) {
  Init(engine::RefCast<LuaDatas::GiftData>(param), isPositive);
}

void TearCardGiftView::Init(Ref<LuaDatas::GiftData> data, bool isPositive) {
  PATCHABLE(Init, data, isPositive);
  // The script takes the flag first and the offer second, the reverse of this method's own
  // parameters.
  CallLua("Init", isPositive, data);
}

void TearCardGiftView::InitCardView(Ref<LuaDatas::BaseCommodity> item) {
  PATCHABLE(InitCardView, item);
  // Returning here leaves a card from an earlier fill in place, since the old cell is destroyed
  // only below.
  if (!item || !_cardView || !parentPnl) return;
  auto loader = ConfigResourceLoader::Instance();
  // A second fill replaces the cell instead of stacking another one.
  if (_card) _card->Destroy();
  _card = engine::SceneObject::Instantiate(ObjectOf(_cardView.Get()), parentPnl, false);
  _card->SetActive(true);
  _card->GetComponent<UICardView>()->Init(loader->GetCardConfig(item->id()), item->count(), true, nullptr,
                                          nullptr);
  auto row = loader->GetIdConfig(item->id());
  // Without a config row the name label keeps the text it had.
  if (_cardNameTxt && row)
    _cardNameTxt->SetText(
        ::Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(row->localizeKey.value_or("")));
}

void TearCardGiftView::InitGiftView() {
  PATCHABLE(InitGiftView);
  // The script must set `_giftActivityData` before this call, otherwise neither button gets a
  // handler.
  if (!_giftActivityData) return;
  // The buttons store these handlers, so a strong handle would let the popup's own buttons keep it
  // alive.
  engine::Weak<TearCardGiftView> weak(this);
  if (_closeBtn) {
    // No click sound here: the close clip is the popup's own.
    _closeBtn->onClick.Clear();
    _closeBtn->onClick.Add([weak] {
      if (auto self = weak.Lock()) self->Close();
    });
  }
  OfferPopupKit::OnClick(_buyBtn, [weak] {
    if (auto self = weak.Lock()) self->OnClickBuy();
  });
}

void TearCardGiftView::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  // The reverse of the other offers' record: 1 when the player opened it.
  OfferPopupKit::LogPackage(GoodsId, isPositive ? 1 : 2);
  // The record reads `GoodsId`, so the script has to set it before opening.
  PopupWindow::Open(isPositive);
}

void TearCardGiftView::Close() {
  PATCHABLE(Close);
  // The close button, the back key and the end of the flight can all lead here, and only the first
  // call may act.
  if (_closed) return;
  _closed = true;
  if (sAnim) sAnim->Play("Close");
  PopupWindow::Close();
  Owner().DestroyLater();
}

bool TearCardGiftView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  Close();
  return MonoBase::MobileBackDismiss();
}

void TearCardGiftView::OnClickBuy() {
  PATCHABLE(OnClickBuy);
  if (!_giftActivityData) return;
  // The offer's trigger type is used directly as the commodity type of the purchase, so the two
  // sets of values must agree.
  const auto type = static_cast<LuaDatas::CommodityType>(_giftActivityData->triggerType());
  engine::Weak<TearCardGiftView> weak(this);
  // If the popup is gone when the grant arrives, its grant step is skipped.
  OfferPurchase::Buy(type, GoodsId, _buyBtn, [weak](Ref<Datas::SPurchaseCommodityResult> result) {
    if (auto self = weak.Lock()) self->SendReward(result);
  });
}

void TearCardGiftView::SendReward(Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(SendReward, result);
  // The offer is marked as ended before the flight is looked up, so it ends even when the goods
  // cannot fly.
  if (_giftActivityData) _giftActivityData->endTime(0);
  engine::Weak<TearCardGiftView> weak(this);
  auto finish = [weak] {
    if (auto self = weak.Lock()) self->FinishFly();
  };
  auto home = ::MainPageController::Instance();
  auto flight = home ? home->uiRewardDistribution : nullptr;
  if (!flight) {
    ::Pelorin::Tools::PLDebug::LogWarning("tear offer grant without the home's reward flight");
    // With no flight to call `finish` later, it runs now, so the popup still closes.
    return finish();
  }
  // `finish` goes along as a callback, so the popup stays open until the flight calls it.
  flight->SendReward(result, LuaDatas::CommodityType::None, finish, nullptr, nullptr, nullptr);
}

void TearCardGiftView::FinishFly() {
  PATCHABLE(FinishFly);
  Managers::MobileTaskManager::Instance().SetEnable(true);
  Close();
}

// ---- The popups that are wholly their scripts'.

void UIDoubleGift::StartFromQueue(PopupWindowType, bool isPositive, Ref<engine::Object>) { Init(isPositive); }

void UIDoubleGift::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  CallLua("Init", isPositive);
}

void UIDoubleGift::OnDestroy() {
  // The timer and routine are stopped before the base teardown, so neither is left running on a
  // destroyed popup.
  StopTimers(_timeTrick, Timing);
  PopupWindow::OnDestroy();
}

void UILocalSelectGiftView::StartFromQueue(PopupWindowType, bool isPositive, Ref<engine::Object>) {
  Init(isPositive);
}

void UILocalSelectGiftView::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  CallLua("Init", isPositive);
}

void UIGrandTotalView::StartFromQueue(PopupWindowType, bool isPositive, Ref<engine::Object>) {
  Init(isPositive);
}

void UIGrandTotalView::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  CallLua("Init", isPositive);
}

void UIGrandTotalView::OnDestroy() {
  // This popup keeps its routine in `ActionMove`, and it needs the same stop as the timer.
  StopTimers(_timeTrick, ActionMove);
  PopupWindow::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
