/*
 * Runs the card confirmation from opening to grant. Init finds the parts, wires the buttons and
 * loads the text formats, so it has to come before the first Open. Open with a card works out the
 * seconds left, starts a one-second countdown, fixes the coin price and then shows the view. From
 * there the player buys through OnBuyPlayCard or watches an advert, whose reward sends a purchase
 * request that ends in OnFreeCard. Callbacks that outlive a call hold the view weakly and do
 * nothing to it once it is gone.
 */
#include "home/cards/ui_card_confirm_view.h"

#include <cmath>

#include <fmt/format.h>

#include "core/date_time.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/platform/guid.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/card_pictures.h"
#include "home/home_parts.h"
#include "home/home_views.h"
#include "platform/ads/pl_ad_manager.h"
#include "platform/persistent_service.h"

namespace Pelorin::Match3::Views {

namespace {
using ::Pelorin::Tools::LurvikTools;
using ::Pelorin::Tools::PLADManager;

constexpr const char* kLocal = "CardConfirmView";
// The commodity type of a card an advert earns.
constexpr std::int32_t kWatchVideoCard = 6;
// One-shot analytics kinds of the free card, named as the analytics know them.
constexpr std::int32_t lvgame_freecard_showup = 13, lvgame_freecard_click = 14, lvgame_freecard_finish = 15;

void Click() {
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("AL_Normal_Click");
}
void LogD1(std::int32_t kind) {
  if (Tools::SignalBus::OnLogD1Player)
    Tools::SignalBus::OnLogD1Player(static_cast<Types::StatisticsEventType>(kind));
}
/// A localised format with one placeholder, filled.
std::string Fill(const std::string& format, const std::string& value) {
  // Just the first placeholder is filled: "Left {0}!" with "2" gives "Left 2!". A format without
  // one gets the value appended, so an empty format still shows the bare value.
  std::string text = format;
  if (const auto at = text.find("{0}"); at != std::string::npos) return text.replace(at, 3, value);
  return text + value;
}
void LogEvent(const std::string& name, std::initializer_list<std::pair<const char*, std::string>> values) {
  if (!Tools::SignalBus::OnLogEvents) return;
  auto fields = engine::Map<std::string, std::string>::New();
  for (const auto& [key, value] : values) fields.Set(key, value);
  Tools::SignalBus::OnLogEvents(name, fields);
}
void CloseWait() {
  if (auto wait = UILoadingView::Instance()) wait->CloseWait();
}
}  // namespace

std::string UICardConfirmView::Placement(std::int32_t cardId, const std::string& otherwise) {
  if (cardId >= 101 && cardId <= 103) return fmt::format("Freecard{}", cardId - 100);
  return otherwise;
}

// Rounds up, so with a positive price even the last second costs a coin. With 90 of 120 seconds
// left and a whole price of 50, the share is 0.75 and 37.5 becomes 38. A cooldown of zero or less
// is free, which also keeps the division from meeting a zero.
std::int32_t UICardConfirmView::PriceNow(std::int64_t secondsLeft, std::int32_t cooldown,
                                         std::int32_t cardCoin) {
  if (cooldown <= 0) return 0;
  const float share = static_cast<float>(secondsLeft) / static_cast<float>(cooldown);
  return static_cast<std::int32_t>(std::ceil(share * static_cast<float>(cardCoin)));
}

// 3725 seconds read as "62m 5s".
std::string UICardConfirmView::RemainText(std::int64_t secondsLeft) {
  // Every whole minute, hours included: an hour and more must not read as minutes only.
  return fmt::format("{0}m {1}s", secondsLeft / 60, secondsLeft % 60);
}

void UICardConfirmView::Awake() { FindParts(); }

// Both Awake and Init call this, as either may run first. A found close button marks the lookups
// as done.
void UICardConfirmView::FindParts() {
  if (_closeBtn) return;
  auto button = [this](std::string_view path) { return HomeParts::Find<engine::Button>(*this, path); };
  auto text = [this](std::string_view path) { return HomeParts::Find<engine::UiText>(*this, path); };
  _closeBtn = button("Window/CloseButton");
  _addCoinBtn = button("Window/Coins/Plus");
  _buyPlayBtn = button("Window/BuyButton");
  _adPlayBtn = button("Window/AdButton");
  _coinText = text("Window/Coins/Value");
  _remainTimeText = text("Window/Remain");
  _buyCoinText = text("Window/BuyButton/Face/Caption");
  _adTimesLeftText = text("Window/AdLeft");
  _backImg = HomeParts::Find<engine::UiImage>(*this, "Window/Card/Back");
  _roleImg = HomeParts::Find<engine::UiImage>(*this, "Window/Card/Role");
}

void UICardConfirmView::Init() {
  PATCHABLE(Init);
  FindParts();
  _httpService = Services::HttpService::Instance();
  const auto& login = _httpService->LoginResult;
  const auto team = login ? login->team() : nullptr;
  // Without a login result or a team the balance reads 0.
  if (_coinText) _coinText->SetText(std::to_string(team ? team->coin() : 0));
  // The base Close is named outright, which passes over this class's override and its countdown
  // handling. The view stays closed until Open.
  MonoBase::Close();
  engine::Weak<UICardConfirmView> weak(this);
  // The handler holds the view weakly, so a button does not keep it alive. The action gets a live
  // view and needs no check of its own.
  auto wire = [weak](const engine::Ref<engine::Button>& button, auto action) {
    if (!button) return;
    button->onClick.Add([weak, action] {
      Click();
      if (auto self = weak.Lock()) action(*self);
    });
  };
  wire(_closeBtn, [](UICardConfirmView& v) { v.Close(); });
  wire(_addCoinBtn, [](UICardConfirmView& v) {
    if (v.OnAddCoin) v.OnAddCoin();
  });
  wire(_buyPlayBtn, [](UICardConfirmView& v) {
    // CardPrice was fixed in Open and Tick does not recompute it, so the amount handed over equals
    // the one written on the button.
    if (v.OnBuyPlayCard) v.OnBuyPlayCard(v._cardConfig, v.CardPrice);
  });
  wire(_adPlayBtn, [](UICardConfirmView& v) { v.WatchAdVideo(); });
  auto tools = LurvikTools::Instance();
  _localizedRemainTimeStr = tools->GetLocalizedString("win.buy.card.title");
  _localizedAdTimesLeftStr = tools->GetLocalizedString("select.tap.left");
}

void UICardConfirmView::Open(engine::Ref<Datas::CardConfig> cardConfig,
                             engine::Ref<LuaDatas::CardCommodity> cardCommodity, std::int32_t cardCoin,
                             std::int64_t unloucktime) {
  PATCHABLE(Open, cardConfig, cardCommodity, cardCoin, unloucktime);
  if (!cardConfig) return;
  // Times are in milliseconds and the cooldown in seconds. The cast comes before the
  // multiplication because a 32-bit product would overflow from 2,147,484 seconds on. Unlocked at
  // 1,000,000 with a cooldown of 600, the end is 1,600,000; at 1,300,500 the division drops the
  // fraction and leaves 299 seconds.
  const std::int64_t end = unloucktime + static_cast<std::int64_t>(cardConfig->cooldown) * 1000;
  _unLockTime = (end - LurvikTools::Instance()->GetTimeStamp(false)) / 1000;
  // Opening again without a Close would otherwise leave two countdowns, each taking a second off
  // per tick.
  if (_ctTimeDowns) _ctTimeDowns->Kill();
  engine::Weak<UICardConfirmView> weak(this);
  _ctTimeDowns = LurvikTools::Instance()->DOLoopExec(
      1.0f,
      [weak] {
        if (auto self = weak.Lock()) self->Tick();
      },
      false);
  _cardConfig = cardConfig;
  // Needs the seconds computed above, so it cannot move ahead of them.
  CardPrice = PriceNow(_unLockTime, cardConfig->cooldown, cardCoin);
  if (_buyCoinText) _buyCoinText->SetText(std::to_string(CardPrice));
  if (_backImg) _backImg->sprite = Tools::CardPictures::GradeBack(cardConfig->grade);
  if (_roleImg)
    if (auto sprite = Tools::CardPictures::CardImage(cardConfig->icon.value_or("")))
      _roleImg->sprite = sprite;
  // The refill has to precede the display, or the first opening of a new day would show the old
  // count.
  HandleAdLeft();
  UpdateAdLeftDisplay();
  Open();
  LogOpening();
  AddPopupOpenedRecord();
}

void UICardConfirmView::LogOpening() {
  // One random id goes to the advert manager and into both events below, so that they can be
  // matched with each other.
  const std::string adId = engine::Guid::NewRandom().ToString();
  auto ads = PLADManager::Instance();
  if (ads) ads->SetCustomAdId(adId);
  const std::string placement = Placement(_cardConfig->id, "Freecard");
  std::string desc = "unavailable";
  if (ads && ads->IsRewardReady(placement)) {
    desc = "ready";
    LogD1(lvgame_freecard_showup);
  }
  LogEvent(
      "role_view",
      {{"EventDesc", desc}, {"eventTargetId", placement}, {"eventTargetdesc", kLocal}, {"eventAdId", adId}});
  LogEvent(
      "ad_view_event",
      {{"eventTargetId", kLocal}, {"eventAdId", adId}, {"ad_type", ""}, {"ad_placement_name", placement}});
}

void UICardConfirmView::Open() {
  PATCHABLE(Open);
  Click();
  MonoBase::Open();
}

// Writes the time first and counts down after. With 2 left it shows "0m 2s", and the next tick
// shows "0m 1s", reaches zero and closes. The clamp keeps a negative time from showing when the
// view opens after the end.
void UICardConfirmView::Tick() {
  if (!_remainTimeText) {
    if (_ctTimeDowns) _ctTimeDowns->Kill();
    return;
  }
  _remainTimeText->SetText(Fill(_localizedRemainTimeStr, RemainText(std::max<std::int64_t>(0, _unLockTime))));
  if (--_unLockTime <= 0) {
    if (_ctTimeDowns) _ctTimeDowns->Kill();
    Close();
  }
}

void UICardConfirmView::Close() {
  PATCHABLE(Close);
  if (_ctTimeDowns) _ctTimeDowns->Kill();
  _ctTimeDowns = nullptr;
  // Closing drops the back-key record through the dismiss listener.
  MonoBase::Close();
}

bool UICardConfirmView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  Close();
  return true;
}

// Once a full day of ticks has passed since the saved date, the date becomes now and the count
// returns to kDailyAds. Unused adverts are not added on top.
void UICardConfirmView::HandleAdLeft() {
  PATCHABLE(HandleAdLeft);
  auto store = Services::PersistentService::Instance();
  const auto now = Pelorin::Tools::DateTime::Now();
  if (now - store->LoadAdDate() >= Pelorin::Tools::DateTime::kTicksPerDay) {
    store->SaveAdDate(now);
    store->SaveAdLeft(kDailyAds);
  }
}

void UICardConfirmView::UpdateAdLeftDisplay() {
  PATCHABLE(UpdateAdLeftDisplay);
  const std::int32_t left = Services::PersistentService::Instance()->LoadAdLeft();
  if (_adTimesLeftText) _adTimesLeftText->SetText(Fill(_localizedAdTimesLeftStr, std::to_string(left)));
  if (_adPlayBtn) _adPlayBtn->SetEnabled(left > 0);
}

void UICardConfirmView::WatchAdVideo() {
  PATCHABLE(WatchAdVideo);
  if (!_cardConfig) return;
  const std::string placement = Placement(_cardConfig->id, "");
  auto ads = PLADManager::Instance();
  // This exit comes before the wait overlay opens, so it has none to close.
  if (!ads || !ads->IsRewardReady(placement)) {
    LogEvent("ad_fail_event", {{"eventtargetid", kLocal}});
    LurvikTools::Instance()->OpenTip("error.no.video.tittle", "error.no.video.doc", "error.no.video.btn",
                                     nullptr, "");
    return;
  }
  LogD1(lvgame_freecard_click);
  if (auto wait = UILoadingView::Instance()) wait->OpenWait();
  // A flag left over from an earlier advert would make onClose leave the overlay up.
  _rewarded = false;
  engine::Weak<UICardConfirmView> weak(this);
  // Copied so that the request names the advert's card even if the view is gone or shows another
  // card by then.
  const std::int32_t cardId = _cardConfig->id;
  // The purchase is requested even when the view no longer exists. The overlay stays up until the
  // server's answer or the error callback closes it.
  auto onComplete = [weak, cardId] {
    if (auto self = weak.Lock()) self->_rewarded = true;
    auto param = engine::MakeRef<Datas::SPurchaseCommodityParam>();
    param->type = static_cast<LuaDatas::CommodityType>(kWatchVideoCard);
    param->id = cardId;
    Services::HttpService::Instance()->RequestBuyProduct(
        param,
        [weak](engine::Ref<Datas::SPurchaseCommodityResult> result) {
          CloseWait();
          if (auto self = weak.Lock()) self->OnFreeCard(result);
        },
        [](std::int32_t, const std::string&) { CloseWait(); });
    LogD1(lvgame_freecard_finish);
  };
  // Without a reward no request will close the overlay, so it is closed here. With one, the
  // request's callbacks do that. This relies on the reward being reported before the close.
  auto onClose = [weak] {
    auto self = weak.Lock();
    if (!self || !self->_rewarded) CloseWait();
  };
  ads->ShowReward(placement, kLocal, onComplete, onClose);
}

void UICardConfirmView::OnFreeCard(const engine::Ref<Datas::SPurchaseCommodityResult>& result) {
  if (!result) return;
  // Comes before the card check, so granted goods are announced even when the first product is
  // another card.
  if (result->userProduct && Tools::SignalBus::OnCommodityFromServer)
    for (const auto& goods : result->userProduct->userProductList) {
      auto card = engine::MakeRef<Datas::CardCommodity>();
      card->id = goods->id;
      card->count = goods->count;
      Tools::SignalBus::OnCommodityFromServer(card);
    }
  // Only a grant of this very card uses up a free card and ends the cooldown.
  if (result->productList.empty() || !result->productList.front() || !_cardConfig ||
      result->productList.front()->id != _cardConfig->id)
    return;
  // The advert is counted after the server's grant, so a failed request costs none. Going from 1
  // to 0 also disables the advert button through UpdateAdLeftDisplay.
  auto store = Services::PersistentService::Instance();
  store->SaveAdLeft(store->LoadAdLeft() - 1);
  UpdateAdLeftDisplay();
  if (OnClickAD) OnClickAD();
  Close();
}

void UICardConfirmView::OnDestroy() {
  // Stops the loop, which would otherwise go on firing with no view to lock.
  if (_ctTimeDowns) _ctTimeDowns->Kill();
  MonoBase::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
