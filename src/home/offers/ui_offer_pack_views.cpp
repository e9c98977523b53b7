/*
 * Runs a timed offer popup from start to removal, with the common steps in a base class and each
 * pack's differences in a Shape row and a few hooks. Init reads the offer record, checks the buys
 * left and the end time, starts the countdown and opens; a failed check ends in Close. A purchase
 * is first counted on the held record, then its grant goes to the home's flight or, for the coin
 * pack, to a coin routine, and both paths lead back to RefreshAvailableText. The record accessors
 * depend on ReadOffer having succeeded, and _closing lets the close sequence run once.
 */
#include "home/offers/ui_offer_pack_views.h"

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "home/main_page_controller.h"
#include "home/offers/offer_purchase.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/rewards/activity_manager.h"
#include "ui/rewards/gift_manager.h"
#include "ui/rewards/reward_distribution.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using LuaDatas::ActivityType;
using LuaDatas::CommodityType;
using Tools::SignalBus;
using Types::PopupWindowType;
using Fill = OfferPopupKit::PrizeFill;

// The gift manager's lookup of the offer behind the gift button tapped last.
constexpr std::int32_t kSelectedGift = -1;

// An empty slot is skipped, so an event nobody listens to is not called.
template <class Slot, class... A>
void Raise(Slot& slot, A&&... values) {
  if (slot) slot(std::forward<A>(values)...);
}

void BackKey(bool enable) { Managers::MobileTaskManager::Instance().SetEnable(enable); }

Ref<LuaDatas::ActivityInfo> InfoOf(const Ref<LuaDatas::RewardActivityResult>& activity) {
  return activity ? activity->activityInfo() : nullptr;
}

Ref<LuaDatas::GiftDataItem> ItemOf(const Ref<LuaDatas::GiftData>& offer) {
  return offer ? offer->gift() : nullptr;
}

// Serves both offer sources, whichever list type their records return. A missing list becomes an
// empty vector, so ShowLoginGift still opens the popup, without goods.
template <class List>
std::vector<OfferPopupKit::Good> GoodsIn(const List& list) {
  return list ? OfferPopupKit::GoodsOf(*list) : std::vector<OfferPopupKit::Good>{};
}

}  // namespace

// ---- The shared shape.

const OfferPackPopup::Shape& OfferPackPopup::ShapeOf() const {
  // Static because callers keep the returned reference. This neutral row belongs to a popup that
  // overrides nothing; its ReadOffer returns false, so Init closes it before any offer is shown.
  static const Shape none{PopupWindowType::Unknown, PackageAt::None,     true, false,
                          Fill::Commodity,          CommodityType::None, true};
  return none;
}

void OfferPackPopup::Awake() {
  OfferPopupKit::FindPackParts(
      *this, {_uIGiftPrizeItemView, _uICardItemView, _uIGiftCardParent, _uIGiftPrizeParent, _uITimeDownText,
              _uIBuyLimitText, _closeBtn, _buyBtn, _sAnim});
}

void OfferPackPopup::OnDestroy() {
  OfferPopupKit::Kill(_giftTimeDown);
  OfferPopupKit::Kill(_closeTween);
  PopupWindow::OnDestroy();
}

// The queue's window type is ignored: Init takes the type from the pack's own row.
void OfferPackPopup::StartFromQueue(PopupWindowType, bool isPositive, Ref<engine::Object>) {
  Init(isPositive);
}

void OfferPackPopup::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  const auto& shape = ShapeOf();
  // The ice-break pack reports its showing before anything is read, with the goods id
  // the popup held before.
  if (shape.package == PackageAt::First)
    OfferPopupKit::LogPackage(GoodsId, OfferPopupKit::PackageEventType(isPositive));
  PopupWindow::Init(shape.winType, false);
  PrizeList.clear();
  WireButtons();
  // Everything below dereferences the record through the accessors, so a missing offer has to
  // leave here.
  if (!ReadOffer()) return Close();
  // A pack with no buys left closes in the refresh; it must not go on and open.
  if (shape.refreshFirst && RefreshAvailableText()) return;
  GoodsId = OfferGoodsId();
  if (shape.package == PackageAt::AfterGoodsId)
    OfferPopupKit::LogPackage(GoodsId, OfferPopupKit::PackageEventType(isPositive));
  // The late check, used by the coin pack: its package record has already been sent when a
  // sold-out pack closes here, while packs with refreshFirst close without reaching that record.
  if (!shape.refreshFirst && RefreshAvailableText()) return;
  // The difference is in milliseconds and zero still passes. With an end of 5000 and a clock of
  // 5001 it is -1, and the popup closes without opening.
  if (EndTime() - engine::Time::NowMs() < 0) return Close();
  // The popup owns the countdown, so the callbacks hold it only weakly. The end time is handed
  // over as a function, which reads the record anew at each call and gives 0 once the popup is
  // gone.
  engine::Weak<OfferPackPopup> weak(this);
  OfferPopupKit::StartCountdown(
      _giftTimeDown, _uITimeDownText,
      [weak] {
        auto self = weak.Lock();
        return self ? self->EndTime() : std::int64_t{0};
      },
      OfferPopupKit::Clock::HoursOnly,
      [weak] {
        if (auto self = weak.Lock()) self->Close();
      });
  // The end callback may already have closed the popup while the countdown was being started;
  // opening now would play over the close.
  if (_closing) return;
  // An alwaysPushed pack opens with false even when the opener passed true; its package record
  // above still used the opener's flag.
  ShowLoginGift(shape.alwaysPushed ? false : isPositive);
  AddPopupOpenedRecord();
}

void OfferPackPopup::WireButtons() {
  engine::Weak<OfferPackPopup> weak(this);
  OfferPopupKit::OnClick(_closeBtn, [weak] {
    if (auto self = weak.Lock()) self->Close();
  });
  OfferPopupKit::OnClick(_buyBtn, [weak] {
    if (auto self = weak.Lock()) self->OnClickBuy();
  });
}

// The button goes off before the purchase starts, so a second tap cannot start another one while
// the first is pending. GoodsId must already hold the offer's id, which Init sets before it opens
// the popup.
void OfferPackPopup::OnClickBuy() {
  OfferPopupKit::SetInteractable(_buyBtn, false);
  engine::Weak<OfferPackPopup> weak(this);
  OfferPurchase::Buy(PurchaseType(), GoodsId, _buyBtn, [weak](Ref<Datas::SPurchaseCommodityResult> result) {
    if (auto self = weak.Lock()) self->SendReward(result);
  });
}

// The count comes from the held record, without asking the server. With a limit of 3 and 2 bought,
// 1 is left and the popup stays; after one more buy 0 are left, so the offer ends, the popup
// closes and the result is true.
bool OfferPackPopup::RefreshAvailableText() {
  PATCHABLE(RefreshAvailableText);
  if (!OfferPopupKit::ShowBuysLeft(_uIBuyLimitText, _buyBtn, Limit() - Bought(), Limit())) return false;
  // Ended before the close, while the record is still held and the pack's hooks can use it.
  EndOffer();
  Close();
  return true;
}

void OfferPackPopup::ShowLoginGift(bool isPositive) {
  PATCHABLE(ShowLoginGift, isPositive);
  OfferPopupKit::ShowGoods({_uIGiftPrizeItemView, _uICardItemView, _uIGiftCardParent, _uIGiftPrizeParent},
                           Goods(), ShapeOf().fill, PrizeList);
  Open(isPositive);
}

void OfferPackPopup::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  OfferPopupKit::PlayAudio("AL_switch");
  PopupWindow::Open(isPositive);
  OnOpened();
}

void OfferPackPopup::Close() {
  PATCHABLE(Close);
  // A countdown's end, the back key and a sold-out refresh may all ask; one close runs.
  if (_closing) return;
  // Set before any other step, so a hook or callback that asks for a close again returns at the
  // check above. Nothing resets it: a popup that has begun to close stays closing.
  _closing = true;
  OfferPopupKit::Kill(_giftTimeDown);
  if (_sAnim) _sAnim->Play("Close");
  OnClosing();
  OnRemovePopupOpenedRecord();
  engine::Weak<OfferPackPopup> weak(this);
  // The removal waits kCloseSeconds so that the "Close" clip can be seen. The popup may be
  // destroyed from elsewhere in that time, hence the weak handle here and the kill in OnDestroy.
  _closeTween = ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kCloseSeconds, [weak] {
    auto self = weak.Lock();
    if (!self) return;
    OfferPopupKit::DestroyCells(self->PrizeList);
    // The qualified call reaches the base directly; a plain Close() would come back to this class
    // and return at the _closing check.
    self->PopupWindow::Close();
    self->Owner().DestroyLater();
  });
}

bool OfferPackPopup::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  OfferPopupKit::PlayAudio("AL_Normal_Click");
  Close();
  return true;
}

void OfferPackPopup::FinishFly() {
  PATCHABLE(FinishFly);
  if (ShapeOf().backKeyFirst) BackKey(true);
  // The result can be ignored, because a refresh that finds no buys left has already ended the
  // offer and started the close.
  RefreshAvailableText();
  if (!ShapeOf().backKeyFirst) BackKey(true);
}

// The buy must be counted before the flight. FlyReward may finish within the same call, and
// FinishFly then reads Bought() to decide whether the pack is sold out.
void OfferPackPopup::SendReward(Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(SendReward, result);
  CountBuy();
  FlyReward(result);
}

void OfferPackPopup::FlyReward(const Ref<Datas::SPurchaseCommodityResult>& result) {
  engine::Weak<OfferPackPopup> weak(this);
  auto finish = [weak] {
    if (auto self = weak.Lock()) self->FinishFly();
  };
  auto home = ::MainPageController::Instance();
  auto flight = home ? home->uiRewardDistribution : nullptr;
  if (!flight) {
    // Without the home's flight the goods still count; the popup must not wait for it.
    ::Pelorin::Tools::PLDebug::LogWarning("offer grant without the home's reward flight");
    return finish();
  }
  flight->SendReward(result, ShapeOf().grantType, finish, nullptr, nullptr, nullptr);
}

// ---- The two sources of an offer.

bool ActivityOfferPack::ReadOffer() {
  _giftActivity = Managers::ActivityManager::Instance()->GetActivityInfoResult(
      static_cast<std::int32_t>(ShapeOf().activity));
  // A result without its inner info counts as no offer, since the count, limit, id and goods all
  // live in that info.
  return static_cast<bool>(InfoOf(_giftActivity));
}
// These accessors use the info without a null check, so they may be called only after ReadOffer
// returned true. EndTime is the exception and gives 0 when there is no activity.
std::int32_t ActivityOfferPack::OfferGoodsId() const { return InfoOf(_giftActivity)->giftId(); }
std::int32_t ActivityOfferPack::Bought() const { return InfoOf(_giftActivity)->buyCount(); }
std::int32_t ActivityOfferPack::Limit() const { return InfoOf(_giftActivity)->limit(); }
std::int64_t ActivityOfferPack::EndTime() const { return _giftActivity ? _giftActivity->endTime() : 0; }
std::vector<OfferPopupKit::Good> ActivityOfferPack::Goods() const {
  return GoodsIn(InfoOf(_giftActivity)->rewardList());
}
// Raises the count on the held record, which is what the next refresh subtracts from the limit.
void ActivityOfferPack::CountBuy() { InfoOf(_giftActivity)->buyCount(Bought() + 1); }
// The on-fire deal ends like its siblings: the popup closes with its animation.
void ActivityOfferPack::EndOffer() {
  if (ShapeOf().closesButton)
    Raise(SignalBus::OnCloseGiftBtn, static_cast<Types::ActivityType>(_giftActivity->activityId()));
}

bool GiftOfferPack::ReadOffer() {
  _giftActivity = Managers::GiftManager::Instance()->GetGiftData(kSelectedGift);
  return static_cast<bool>(ItemOf(_giftActivity));
}
// The same precondition as for the activity packs: apart from EndTime, these need a successful
// ReadOffer.
std::int32_t GiftOfferPack::OfferGoodsId() const { return ItemOf(_giftActivity)->id(); }
std::int32_t GiftOfferPack::Bought() const { return ItemOf(_giftActivity)->buyTimes(); }
std::int32_t GiftOfferPack::Limit() const { return ItemOf(_giftActivity)->limit(); }
std::int64_t GiftOfferPack::EndTime() const { return _giftActivity ? _giftActivity->endTime() : 0; }
std::vector<OfferPopupKit::Good> GiftOfferPack::Goods() const {
  return GoodsIn(ItemOf(_giftActivity)->rewardList());
}
void GiftOfferPack::CountBuy() { ItemOf(_giftActivity)->buyTimes(Bought() + 1); }
void GiftOfferPack::EndOffer() {
  // An end of 0 lies in the past, so an Init that reads this record again stops at its end time
  // check.
  _giftActivity->endTime(0);
  if (ShapeOf().storesEnded)
    Managers::GiftManager::Instance()->SetGiftData(_giftActivity->triggerType(), _giftActivity);
}

// ---- The four packs.

const OfferPackPopup::Shape& UIBackGiftView::ShapeOf() const {
  static const Shape shape{PopupWindowType::BackGift,
                           PackageAt::AfterGoodsId,
                           true,
                           false,
                           Fill::RewardRow,
                           CommodityType::RETURN_USER,
                           true,
                           ActivityType::RETURN_USER,
                           false,
                           true};
  return shape;
}
void UIBackGiftView::OnOpened() { Raise(SignalBus::OnCheckOnfire); }

const OfferPackPopup::Shape& UICoinGiftView::ShapeOf() const {
  // The grant type can stay None here: PurchaseType is overridden, and this pack's SendReward does
  // not use the reward flight, the other reader of that field.
  static const Shape shape{PopupWindowType::CoinGift,
                           PackageAt::AfterGoodsId,
                           false,
                           false,
                           Fill::Commodity,
                           CommodityType::None,
                           true,
                           ActivityType::None,
                           true,
                           false};
  return shape;
}
void UICoinGiftView::Awake() {
  OfferPackPopup::Awake();
  _httpService = Services::HttpService::Instance();
  // An object already assigned is kept; the lookup by path only fills a gap. The particle then
  // stays hidden until IEShowCoin.
  if (!_coinParticle) _coinParticle = HomeParts::Object(*this, "Window/CoinShower");
  HomeParts::SetActive(_coinParticle, false);
}
// The coin pack is sold by its offer type.
LuaDatas::CommodityType UICoinGiftView::PurchaseType() const {
  return static_cast<CommodityType>(_giftActivity ? _giftActivity->triggerType() : 0);
}

// Replaces the base step: the new balance goes out on the signal bus, and the refresh that
// FinishFly would make is left to IEShowCoin.
void UICoinGiftView::SendReward(Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(SendReward, result);
  CountBuy();
  auto user = result ? result->userProduct : nullptr;
  const bool signedIn = _httpService && _httpService->LoginResult && _httpService->LoginResult->team();
  if (!user || !signedIn) return;
  // A grant without a coin total says -1; it must not become the balance.
  if (user->coin != -1) Raise(SignalBus::OnCoinFromServer, std::int64_t{user->coin});
  engine::RoutineScheduler::Main().Start(IEShowCoin(), engine::ObjectLink::To(Owner()));
}

engine::Routine UICoinGiftView::IEShowCoin() {
  // The routine is suspended across the wait, so it holds its own reference to the view instead of
  // relying on the caller's.
  Ref<UICoinGiftView> self(this);
  HomeParts::SetActive(self->_coinParticle, true);
  co_await engine::WaitSeconds(kCoinShowSeconds);
  // Refreshed only after the shower has been shown, since a sold-out pack starts its close here.
  self->RefreshAvailableText();
  HomeParts::SetActive(self->_coinParticle, false);
  // Read after the refresh on purpose. With one buy of a limit of 3 used, the button works again;
  // with the last buy used, IsClosing() is true and it stays off.
  OfferPopupKit::SetInteractable(self->_buyBtn, !self->IsClosing());
}

const OfferPackPopup::Shape& UIIceBreakGiftView::ShapeOf() const {
  static const Shape shape{PopupWindowType::IceBreakGift,
                           PackageAt::First,
                           true,
                           true,
                           Fill::Commodity,
                           CommodityType::Ice_break,
                           false,
                           ActivityType::None,
                           false,
                           false};
  return shape;
}
// Close calls this hook whatever the reason, so the event also goes out when Init closes the popup
// without opening it.
void UIIceBreakGiftView::OnClosing() { Raise(SignalBus::OnCheckOnfire); }

// The on-fire deal reads the ice-break activity, yet its grant is an on-fire grant.
const OfferPackPopup::Shape& UIOnfireGiftView::ShapeOf() const {
  // The activity field selects the record to read, while grantType drives both the purchase and
  // the flight, so the two may differ.
  static const Shape shape{PopupWindowType::OnfireGift,
                           PackageAt::None,
                           true,
                           false,
                           Fill::RewardRow,
                           CommodityType::ON_FIRE,
                           true,
                           ActivityType::ICE_BREAK,
                           false,
                           false};
  return shape;
}
void UIOnfireGiftView::OnClosing() { Raise(SignalBus::OnOnfireGiftClose); }

}  // namespace Pelorin::Match3::Views
