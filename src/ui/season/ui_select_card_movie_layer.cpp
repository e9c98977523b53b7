/*
 * Offers a set of cards of which the player may take one for watching a rewarded advert. Show
 * fills the card widgets from the offer held by the HTTP service, and a tap moves the choice and
 * its watch button. Watching to the end clears the offer and sends the claim, whose goods the home
 * page's distributor flies before FinishFly hides the layer. The back key is switched off when the
 * advert starts and returned by the callbacks that end the attempt.
 */
#include "ui/season/ui_select_card_movie_layer.h"

#include <memory>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "home/main_page_controller.h"
#include "net/http_service.h"
#include "platform/ads/pl_ad_manager.h"
#include "platform/analytics/event_analytics_manager.h"
#include "platform/analytics/statistics_types.h"
#include "script_host/views/mobile_task_manager.h"

namespace Pelorin::Match3::Views {

using engine::Ref;
using Tools::SignalBus;
using Types::StatisticsEventType;

namespace {

void LogD1(StatisticsEventType event) {
  if (SignalBus::OnLogD1Player) SignalBus::OnLogD1Player(event);
}

void BackKey(bool enabled) { Managers::MobileTaskManager::Instance().SetEnable(enabled); }

// Returns a reference to the service's own field, so assigning null through it withdraws the offer
// for later readers too.
Ref<Datas::GetRewardItemsParam>& Offer() {
  return Services::HttpService::Instance()->SelectCardViewWatchAdCardList;
}

}  // namespace

void UISelectCardMovieLayer::Init() {
  PATCHABLE(Init);
  ReSetMovieBtn();
}

void UISelectCardMovieLayer::ReSetMovieBtn() {
  PATCHABLE(ReSetMovieBtn);
  for (const auto& button : _btnMovies)
    if (button) button->Owner().SetActive(false);
}

// True when the index is in range and its widget is set. The sign is tested before the cast, since
// -1 would become a huge unsigned number.
bool UISelectCardMovieLayer::Shown(std::int32_t idx) const {
  return idx >= 0 && static_cast<std::size_t>(idx) < _cardPanel.size() && _cardPanel[idx];
}

// Hiding the buttons first leaves at most one visible; an index without a button leaves none.
void UISelectCardMovieLayer::ShowWatchButton(std::int32_t idx) {
  ReSetMovieBtn();
  if (idx >= 0 && static_cast<std::size_t>(idx) < _btnMovies.size() && _btnMovies[idx])
    _btnMovies[idx]->Owner().SetActive(true);
}

// The id is registered with the ad manager and also returned, so the caller can log the same one.
std::string UISelectCardMovieLayer::NewAdId() {
  auto adId = Pelorin::Tools::LurvikTools::Instance()->GetGUID();
  Pelorin::Tools::PLADManager::Instance()->SetCustomAdId(adId);
  return adId;
}

void UISelectCardMovieLayer::Show() {
  PATCHABLE(Show);
  if (_btnClose) {
    _btnClose->Owner().SetActive(false);
    // The delayed call holds the button weakly, as the layer may be destroyed before the delay is
    // over.
    engine::Weak<engine::Button> close(_btnClose);
    Pelorin::Tools::LurvikTools::Instance()->LateExec(kCloseDelay, [close] {
      if (auto button = close.Lock()) button->Owner().SetActive(true);
    });
  }
  // The choice returns to the first card, matching the watch button and idle animation set below.
  chIndex = 0;
  const auto offer = Offer();
  if (!offer) {
    Owner().SetActive(false);
    return;
  }
  // An offer of more cards than widgets shows only the first ones.
  const auto loader = Services::ConfigResourceLoader::Instance();
  // The loop stops at the first missing widget, while a null card is skipped without shifting the
  // others. Widget positions therefore equal offer positions, which Claim relies on when it sends
  // the index.
  for (int i = 0; i < offer->items.Count() && Shown(i); ++i)
    if (auto card = offer->items[i])
      _cardPanel[i]->Init(loader->GetCardConfig(card->id), 0, true, nullptr, nullptr);
  ShowWatchButton(0);
  Owner().SetActive(true);
  if (Shown(0)) _cardPanel[0]->PlayIdle();
  const auto adId = NewAdId();
  auto fields = engine::Map<std::string, std::string>::New();
  // This is the default; it is overwritten with "ready" below if an advert is loaded.
  fields.Set("EventDesc", "unavailable");
  fields.Set("eventTargetId", kPlacement);
  fields.Set("eventTargetdesc", kLocation);
  fields.Set("eventAdId", adId);
  if (Pelorin::Tools::PLADManager::Instance()->IsRewardReady(kPlacement)) {
    fields.Set("EventDesc", "ready");
    LogD1(StatisticsEventType::lvgame_freecard_showup);
  }
  if (SignalBus::OnLogEvents) SignalBus::OnLogEvents("role_view", fields);
  Pelorin::Tools::EventAnalyticsManager::Instance()->LogAdEvent("ad_view_event", kLocation, kPlacement, adId,
                                                                "");
}

void UISelectCardMovieLayer::OnClickChooseIdx(std::int32_t idx) {
  PATCHABLE(OnClickChooseIdx, idx);
  if (!Shown(idx)) return;
  // chIndex still names the previous card here and must change last. Going from card 0 to card 2
  // cancels 0, moves the button, plays 2 and then stores 2.
  if (Shown(chIndex)) _cardPanel[chIndex]->PlayCancle();
  ShowWatchButton(idx);
  _cardPanel[idx]->PlayChoose();
  chIndex = idx;
}

void UISelectCardMovieLayer::OnClickWatchMovie(std::int32_t idx) {
  PATCHABLE(OnClickWatchMovie, idx);
  // Each attempt gets a new id, distinct from the one logged when the layer was shown.
  NewAdId();
  auto ads = Pelorin::Tools::PLADManager::Instance();
  // This test comes before the back key is switched off, so leaving here needs no restoring.
  if (!ads->IsRewardReady(kPlacement)) {
    auto fields = ::Pelorin::Tools::AnalyticsProps::New();
    fields.Set("eventtargetid", engine::ScriptValue(std::string(kLocation)));
    Pelorin::Tools::EventAnalyticsManager::Instance()->LogEvent("ad_fail_event", fields);
    Pelorin::Tools::LurvikTools::Instance()->OpenTip("error.no.video.tittle", "error.no.video.doc",
                                                     "error.no.video.btn", nullptr, "");
    return;
  }
  LogD1(StatisticsEventType::lv_freecard_click);
  BackKey(false);
  engine::Weak<UISelectCardMovieLayer> weak(this);
  // The advert's close also follows a watched advert; only an advert closed early
  // gives the back key back here (a watched one gives it back when its card has flown).
  auto state = std::make_shared<bool>(false);
  ads->ShowReward(
      kPlacement, kLocation,
      [weak, idx, state] {
        *state = true;
        LogD1(StatisticsEventType::lv_freecard_finish);
        // Withdrawn before the claim is sent, so a later Show finds no offer and hides the layer
        // instead of giving a second advert.
        Offer() = nullptr;
        if (auto self = weak.Lock()) self->Claim(idx);
      },
      [state] {
        if (!*state) BackKey(true);
      });
}

void UISelectCardMovieLayer::Claim(std::int32_t idx) {
  // The goods fly from the chosen card, or from the layer itself if that index has no widget.
  _startTranfore = Shown(idx) ? _cardPanel[idx]->GetTransform() : GetTransform();
  auto param = engine::MakeRef<Datas::SWatchAdParam>();
  param->type = kCardClaim;
  param->index = idx;
  engine::Weak<UISelectCardMovieLayer> weak(this);
  Services::HttpService::Instance()->GetWatchAdSpin(
      param,
      [weak](Ref<Datas::SPurchaseCommodityResult> result) {
        auto self = weak.Lock();
        auto home = ::MainPageController::Instance();
        // Without the layer or a distributor no flight will end in FinishFly, so the back key has
        // to be returned here.
        if (!self || !home || !home->uiRewardDistribution) return BackKey(true);
        home->uiRewardDistribution->SendReward(
            result, LuaDatas::CommodityType::ChooseCardLayer,
            [weak] {
              if (auto layer = weak.Lock()) layer->FinishFly();
            },
            self->_startTranfore, nullptr, nullptr);
      },
      // A refused claim grants nothing; the offer is gone already, the back key comes back.
      [](std::int32_t, const std::string&) { BackKey(true); });
}

// Runs when the distributor reports the flight finished. The layer is hidden before the back key
// returns, and listeners are told last, when both are settled.
void UISelectCardMovieLayer::FinishFly() {
  PATCHABLE(FinishFly);
  Close();
  BackKey(true);
  if (SignalBus::OnBuyCardRef) SignalBus::OnBuyCardRef();
}

void UISelectCardMovieLayer::Close() {
  PATCHABLE(Close);
  // The layer is deactivated, not destroyed, so Show can open it again.
  Owner().SetActive(false);
}

}  // namespace Pelorin::Match3::Views
