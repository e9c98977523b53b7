/*
 * Runs the spin popup: it picks the wheel to show, starts turns, asks the server for the prize and
 * presents it. A press starts the wheel and the request together; the answer stores the result and
 * names the slot, and only when the wheel reports its end is the prize shown. OpenSpinView is
 * where the paths meet again, redrawing counts, wheel and masks. FinishRotSpin is false while a
 * turn runs and blocks further turns and closing. Server and wheel callbacks hold weak references,
 * since the popup can be destroyed before they run.
 */
#include "ui/rewards/ui_spin_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/platform/guid.h"
#include "engine/platform/random.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/patch.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "home/home_parts.h"
#include "home/login_team.h"
#include "home/red_point_manage.h"
#include "net/http_service.h"
#include "platform/ads/pl_ad_manager.h"
#include "platform/analytics/event_analytics_manager.h"
#include "platform/analytics/statistics_types.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/rewards/ad_trade_manager.h"
#include "ui/rewards/reward_distribution.h"

namespace Pelorin::Match3::Views {

namespace {

using Datas::IdType;
using engine::Ref;
using Managers::ADTradeManager;
using Services::HttpService;
using Tools::SignalBus;
using Utilities::Match3Util;
using LurvikTools = ::Pelorin::Tools::LurvikTools;
using PLDebug = ::Pelorin::Tools::PLDebug;
namespace tw = engine::tweens;

// These two values go to the server as the spin id and come back into the callbacks to pick which
// wheel, lamps and mask to act on.
constexpr std::int32_t kNormalTurn = 4;
constexpr std::int32_t kSuperTurn = 5;
// The watch-ad claim's kind of reward.
constexpr std::int32_t kAdSpinClaim = 1;
// Scatter of the flying pieces around the popup's centre, in anchored units.
constexpr float kScatter = 150.0f;

// A signal with nobody listening is skipped, so callers need no test of their own.
template <class Slot, class... A>
void Raise(Slot& slot, A&&... values) {
  if (slot) slot(std::forward<A>(values)...);
}

void Sound(const char* name) { Raise(SignalBus::OnPlayAudio, std::string(name)); }
void BackKey(bool enable) { Managers::MobileTaskManager::Instance().SetEnable(enable); }

void LogEvent(const std::string& name,
              std::initializer_list<std::pair<const char*, engine::ScriptValue>> values) {
  auto fields = ::Pelorin::Tools::AnalyticsProps::New();
  for (const auto& [key, value] : values) fields.Set(key, value);
  ::Pelorin::Tools::EventAnalyticsManager::Instance()->LogEvent(name, fields);
}

void LogD1(Types::StatisticsEventType kind) { Raise(SignalBus::OnLogD1Player, kind); }

void SetShown(const Ref<engine::SceneObject>& part, bool shown) { HomeParts::SetActive(part, shown); }
template <class C>
void SetShown(const Ref<C>& part, bool shown) {
  if (part) part->Owner().SetActive(shown);
}

void KillTween(const Ref<engine::Tween>& tween) {
  if (tween) tween->Kill(false);
}

template <class T>
Ref<T> Eased(Ref<T> tween) {
  tween->SetEase(engine::Ease::InOutSine);
  return tween;
}

// A missing list gives an empty vector. Items are pushed as they come, without filtering, because
// FillSlots pairs prize i with slot i.
template <class T>
std::vector<Ref<T>> ListOf(const Ref<OrlamEngine::Lua::LuaList<T>>& list) {
  std::vector<Ref<T>> items;
  for (int i = 0; list && i < list->Count(); ++i) items.push_back(list->Item(i));
  return items;
}

// The prize slots of a wheel, in slot order: the "Slot<n>" children of its picture.
std::vector<Ref<UISpinPrizeView>> SlotsOf(const engine::Component& view, std::string_view wheel) {
  std::vector<Ref<UISpinPrizeView>> slots;
  auto picture = view.GetTransform()->Find(fmt::format("{}/Wheel", wheel));
  for (int i = 0; picture; ++i) {
    auto slot = picture->Find(fmt::format("Slot{}", i));
    auto prize = slot ? slot->Owner().GetComponent<UISpinPrizeView>() : nullptr;
    // The numbering must have no gaps: with Slot0, Slot1 and Slot3 in the layout, the search ends
    // at Slot2 and two slots are returned.
    if (!prize) break;
    slots.push_back(prize);
  }
  return slots;
}

}  // namespace

void UISpinView::Awake() {
  PopupWindow::Awake();
  BindParts();
}

// Fills only what the layout left unset, so a part assigned there wins over the path given here.
void UISpinView::BindParts() {
  struct Part {
    Ref<engine::SceneObject>& object;
    std::string_view path;
  };
  // Part holds a reference to the member itself, so assigning to object in the loop sets the
  // popup's field and not a copy.
  for (const auto& [object, path] : {Part{_spinMask, "SpinMask"}, Part{CoinParticle, "CoinParticle"},
                                     Part{_watchTipPanel, "Window/WatchTip"}})
    if (!object) object = HomeParts::Object(*this, path);
  auto find = [this]<class T>(Ref<T>& part, std::string_view path) {
    if (!part) part = HomeParts::Find<T>(*this, path);
  };
  find(_closeBtn, "Window/CloseButton");
  find(_normalSpinBtn, "Window/NormalButton");
  find(_superSpinBtn, "Window/SuperButton");
  find(_normalBtnMask, "Window/NormalButton/Mask");
  find(_superBtnMask, "Window/SuperButton/Mask");
  find(_btnWatchAd, "Window/WatchAdButton");
  find(_adTimeTxt, "Window/WatchTip/Time");
  find(_userCoin, "Window/Coins/Value");
  find(_normalSpinIndex, "Window/NormalButton/Count");
  find(_superSpinIndex, "Window/SuperButton/Count");
  find(_normalSpin, "Window/NormalWheel");
  find(_superSpin, "Window/SuperWheel");
  find(_normalSpinLight, "Window/NormalWheel/Lamps");
  find(_superSpinLight, "Window/SuperWheel/Lamps");
  find(_uICardView, "FlyCard");
  find(_uIFireFlyView, "FlyFire");
  find(_startTranfore, "FlyLayer");
  if (_normalSpinPrize.empty()) _normalSpinPrize = SlotsOf(*this, "Window/NormalWheel");
  if (_superSpinPrize.empty()) _superSpinPrize = SlotsOf(*this, "Window/SuperWheel");
  // The flight's end sits beside the flight layer, so both share anchored coordinates.
  find(_endTranfore, "FlyEnd");
  // These are the originals the flights clone and the coin burst. They stay hidden, and FlyPieces
  // activates each clone on its own.
  SetShown(_uICardView, false);
  SetShown(_uIFireFlyView, false);
  SetShown(CoinParticle, false);
}

void UISpinView::OnDestroy() {
  StopCountdown();
  // The two signals were given this popup itself, not a weak reference as the lambdas have, so
  // they must be taken off before it goes.
  SignalBus::OnSpinBoxFinish.Remove(this, &UISpinView::OpenSpinView);
  SignalBus::OnCoinFadeChanged.Remove(this, &UISpinView::FadeChangeCoin);
  KillTween(_coinTweener);
  KillTween(_closing);
  EndFlight(FlycardSequence);
  EndFlight(FlyfireSequence);
  PopupWindow::OnDestroy();
}

void UISpinView::Init() {
  PATCHABLE(Init);
  PopupWindow::Init(Types::PopupWindowType::Spin, false);
  SetShown(_spinMask, false);
  SetShown(_normalBtnMask, false);
  SetShown(_superBtnMask, false);
  // The popup's resting position, read once here. Flights start from it, scatter around it and
  // fall back to it when the layout has no end marker.
  if (auto rect = Owner().GetComponent<engine::RectTransform>()) _selfRectV2 = rect->AnchoredPosition();
  FinishRotSpin = true;
  SignalBus::OnSpinBoxFinish.Assign(this, &UISpinView::OpenSpinView);
  engine::Weak<UISpinView> weak(this);
  if (_normalSpin)
    _normalSpin->OnNormalSpinFinish = [weak] {
      if (auto self = weak.Lock()) self->WheelEnded(false);
    };
  if (_superSpin)
    _superSpin->OnSuperSpinFinish = [weak] {
      if (auto self = weak.Lock()) self->WheelEnded(true);
    };
  WireButtons();
  FillSlots();
  // The account's spins, per wheel, as the popup starts counting them down.
  auto http = HttpService::Instance();
  // These are local copies. NormalTurn and SuperTurn lower them at the press, before the server
  // has answered, and TurnFailed reads them again from the account.
  _normalSpincount = http->SpinCount(Datas::SpinType::NormalSpin);
  _superSpincount = http->SpinCount(Datas::SpinType::SuperSpin);
  // Removing first keeps a single registration when Init runs more than once; a second one would
  // start the coin roll twice for each change.
  SignalBus::OnCoinFadeChanged.Remove(this, &UISpinView::FadeChangeCoin);
  SignalBus::OnCoinFadeChanged.Add(this, &UISpinView::FadeChangeCoin);
}

void UISpinView::WireButtons() {
  engine::Weak<UISpinView> weak(this);
  auto wire = [weak](const Ref<engine::Button>& button, void (UISpinView::*action)()) {
    if (!button) return;
    // Clearing first means a repeated Init leaves one action per button, so one tap cannot spend
    // two spins. It also drops handlers added elsewhere. The watch-ad button is wired in
    // OfferAdSpin instead.
    button->onClick.Clear();
    button->onClick.Add([weak, action] {
      if (auto self = weak.Lock()) (self.Get()->*action)();
    });
  };
  wire(_closeBtn, &UISpinView::MobileBackDismissClick);
  wire(_normalSpinBtn, &UISpinView::NormalTurn);
  wire(_superSpinBtn, &UISpinView::SuperTurn);
}

void UISpinView::MobileBackDismissClick() {
  // The close button waits for a turn as the back key does: the spent spin's prize is
  // applied at the wheel's end, and closing first would lose it.
  if (!FinishRotSpin) return;
  Sound("AL_Normal_Click");
  Close();
}

void UISpinView::FillSlots() {
  auto info = HttpService::Instance()->InitInfo;
  _normalSpinPrizeList = ListOf(info ? info->spin() : nullptr);
  _superSpinPrizeList = ListOf(info ? info->superSpin() : nullptr);
  auto fill = [](const auto& slots, const auto& prizes) {
    // The shorter of the two lists sets the limit: prizes beyond the last slot are not shown, and
    // slots beyond the last prize are left as they were.
    for (std::size_t i = 0; i < prizes.size() && i < slots.size(); ++i)
      if (slots[i]) slots[i]->Init(prizes[i]);
  };
  fill(_normalSpinPrize, _normalSpinPrizeList);
  fill(_superSpinPrize, _superSpinPrizeList);
}

void UISpinView::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  if (auto ads = ::Pelorin::Tools::PLADManager::Instance())
    ads->SetCustomAdId(engine::Guid::NewRandom().ToString());
  // The contents are brought up to date before the base class opens the window.
  OpenSpinView();
  Sound("AL_switch");
  PopupWindow::Open(isPositive);
  AddPopupOpenedRecord();
}

void UISpinView::SetCountText(const Ref<engine::UiText>& label, std::int32_t count) {
  if (!label) return;
  const auto format = LurvikTools::Instance()->GetLocalizedString("win.spin.count");
  const auto at = format.find("{0}");
  // With the count 3, a text "x{0}" becomes "x3", while a text without the placeholder gets the
  // number at its end. Only the first placeholder is replaced.
  label->SetText(at == std::string::npos ? format + std::to_string(count)
                                         : std::string(format).replace(at, 3, std::to_string(count)));
}

// The common refresh after opening, a purchase, a failed turn or a shown prize. It gives input
// back by hiding the spin mask and enabling the back key, so a path that blocked them has to end
// here.
void UISpinView::OpenSpinView() {
  PATCHABLE(OpenSpinView);
  SetShown(_spinMask, false);
  BackKey(true);
  if (_userCoin) _userCoin->SetText(std::to_string(Utilities::LoginTeam::Coin()));
  SetCountText(_normalSpinIndex, _normalSpincount);
  SetCountText(_superSpinIndex, _superSpincount);
  auto trade = ADTradeManager::Instance();
  if (fristShowSpin) trade->StartTiming();
  const bool adSpin = trade->ShowWatchAdGetSpin();
  // The advert offer is undone on each refresh and the normal button put back, so OfferAdSpin only
  // has to make its changes when the offer still holds.
  SetShown(_btnWatchAd, false);
  SetShown(_watchTipPanel, false);
  SetShown(_normalSpinBtn, true);
  if (_normalSpinIndex) SetShown(_normalSpinIndex, true);
  // Super spins come first: with 1 super and 2 normal spins the super wheel shows. With 0 and 2
  // the normal wheel shows. With none of either, an available advert spin keeps the normal wheel
  // and puts the advert button on it; without one the super wheel shows, where a press buys a
  // spin, and the normal button is masked.
  if (_superSpincount > 0) {
    ShowWheel(true);
  } else if (_normalSpincount <= 0 && !adSpin) {
    ShowWheel(true);
    SetShown(_normalBtnMask, true);
  } else {
    ShowWheel(false);
    if (_normalSpincount == 0) OfferAdSpin();
  }
  SetShown(_spinMask, false);
}

// Exactly one wheel is left open. The other one is closed together with its lamps, and only the
// shown wheel's button mask is lifted; the other mask keeps its state.
void UISpinView::ShowWheel(bool super) {
  auto& on = super ? _superSpinLight : _normalSpinLight;
  auto& off = super ? _normalSpinLight : _superSpinLight;
  if (off) off->Close();
  if (super) {
    if (_normalSpin) _normalSpin->Close();
    if (_superSpin) _superSpin->Open();
    SetShown(_superBtnMask, false);
  } else {
    if (_normalSpin) _normalSpin->Open();
    if (_superSpin) _superSpin->Close();
    SetShown(_normalBtnMask, false);
  }
  // After the wheel opens: a ring blinks only while shown, and closing it hid it.
  if (on) {
    on->Owner().SetActive(true);
    on->Init();
  }
}

void UISpinView::OfferAdSpin() {
  // One countdown and one click handler however often the popup refreshes.
  StopCountdown();
  if (_btnWatchAd) {
    engine::Weak<UISpinView> weak(this);
    _btnWatchAd->onClick.Clear();
    _btnWatchAd->onClick.Add([weak] {
      if (auto self = weak.Lock()) self->WatchAdVideo();
    });
  }
  SetShown(_btnWatchAd, true);
  SetShown(_normalSpinBtn, false);
  SetShown(_normalSpinIndex, false);
  ::Pelorin::Tools::EventAnalyticsManager::Instance()->LogAdEvent("ad_view_event", kAdPlacement, kAdPlacement,
                                                                  engine::Guid::NewRandom().ToString(), "");
  SetShown(_watchTipPanel, true);
  Raise(SignalBus::OnShopWatchAd, true);
  // The first tick runs now, before the handle exists: a window already over ends here.
  AdCountdown();
  // A hidden button is the sign that the first tick ended the wait and refreshed the popup, so no
  // loop is started for it.
  if (!_btnWatchAd || !_btnWatchAd->Owner().ActiveSelf()) return;
  engine::Weak<UISpinView> weak(this);
  ActionMove = LurvikTools::Instance()->TLoopExec(
      GetSceneObject(), 1.0f,
      [weak] {
        if (auto self = weak.Lock()) self->AdCountdown();
      },
      true);
}

// Runs once a second while the advert is offered, and once directly from OfferAdSpin.
void UISpinView::AdCountdown() {
  const std::int64_t end = ADTradeManager::Instance()->GetTime();
  if (_adTimeTxt) _adTimeTxt->SetText(LurvikTools::Instance()->GetDayHMSTimeLeft(end));
  // A remaining time of exactly zero already counts as over.
  if (end - LurvikTools::Instance()->GetTimeStamp(false) > 0) return;
  // The old countdown has to stop before OpenSpinView, which may offer the advert again and start
  // a new one that a later stop would end.
  StopCountdown();
  ADTradeManager::Instance()->UserSpinTimes();
  OpenSpinView();
}

void UISpinView::StopCountdown() {
  if (ActionMove) ActionMove->Stop();
  // Clearing the handle lets this be called repeatedly, with or without a countdown running.
  ActionMove = nullptr;
}

void UISpinView::NormalTurn() {
  Sound("AL_Normal_Click");
  // A press during a turn or without spins makes its click sound and changes nothing else.
  if (!FinishRotSpin || _normalSpincount <= 0) return;
  SetShown(_spinMask, true);
  Sound("MC_spin_turn");
  SetShown(_normalBtnMask, true);
  FinishRotSpin = false;
  GetRotSpinRequest(kNormalTurn);
  // Taken before the count goes down: a count of 1 means this press uses the last spin and leaves
  // 0.
  const bool usedLast = _normalSpincount == 1;
  _normalSpincount = std::max(0, _normalSpincount - 1);
  auto trade = ADTradeManager::Instance();
  const bool freeSpin = Tools::RedPointManage::Instance() && Tools::RedPointManage::Instance()->HasFreeSpin;
  // With the last spin used, no free spin waiting, spin times left and no time set yet, the flag
  // makes the next OpenSpinView call StartTiming before it asks whether an advert spin is
  // available.
  if (usedLast && !freeSpin && trade->spinTimes() > 0 && trade->GetTime() == 0) fristShowSpin = true;
  SetCountText(_normalSpinIndex, _normalSpincount);
  // A super spin bought a moment ago shows the super wheel, and Normal stays pressable:
  // the normal wheel comes back first, since a closed wheel never finishes its turn.
  if (_normalSpin && !_normalSpin->Owner().ActiveSelf()) ShowWheel(false);
  if (_normalSpinLight) _normalSpinLight->LighrRotTypes();
  // The wheel turns without knowing its slot. GetRotSpinRequest's answer supplies it through
  // StopRot, or TurnFailed ends the turn.
  if (_normalSpin) _normalSpin->StartRot();
}

void UISpinView::SuperTurn() {
  Sound("AL_Normal_Click");
  if (!FinishRotSpin) return;
  SetShown(_spinMask, true);
  // Without a super spin the press buys one and starts no turn, so FinishRotSpin stays true. The
  // bought spin is used by another press, once OpenSpinView has shown the new count and lifted the
  // mask.
  if (_superSpincount <= 0) {
    SetShown(_superBtnMask, true);
    BuySuperPack();
    return;
  }
  Sound("MC_spin_turn");
  SetShown(_superBtnMask, true);
  FinishRotSpin = false;
  GetRotSpinRequest(kSuperTurn);
  // No lower limit is needed, because counts of zero or less took the purchase branch above.
  _superSpincount = _superSpincount - 1;
  SetCountText(_superSpinIndex, _superSpincount);
  if (_superSpinLight) _superSpinLight->LighrRotTypes();
  if (_superSpin) _superSpin->StartRot();
}

void UISpinView::BuySuperPack() {
  // The super spin pack: one super spin for coins, which the server charges.
  auto param = engine::MakeRef<Datas::SPurchaseCommodityParam>();
  param->type = LuaDatas::CommodityType::Super_spin;
  param->id = static_cast<std::int32_t>(Datas::SpinType::SuperSpin);
  engine::Weak<UISpinView> weak(this);
  LurvikTools::Instance()->SetEventSystemEnable(false);
  HttpService::Instance()->RequestBuyProduct(
      param,
      [weak](Ref<Datas::SPurchaseCommodityResult> result) {
        LurvikTools::Instance()->SetEventSystemEnable(true);
        auto self = weak.Lock();
        if (!self || !result) return;
        // A coin value of -1 means that the answer carries no coin total, so the balance is left
        // alone.
        if (result->userProduct && result->userProduct->coin != -1)
          Raise(SignalBus::OnCoinFromServer, std::int64_t{result->userProduct->coin});
        // The totals go into the account first, because the next line reads the popup's count back
        // from it.
        self->ApplySpinTotals(*result);
        self->_superSpincount = HttpService::Instance()->SpinCount(Datas::SpinType::SuperSpin);
        self->OpenSpinView();
      },
      [weak](std::int32_t, const std::string&) {
        if (auto self = weak.Lock()) self->OpenSpinView();
      });
}

void UISpinView::WatchAdVideo() {
  PATCHABLE(WatchAdVideo);
  auto ads = ::Pelorin::Tools::PLADManager::Instance();
  // With no advert ready the player gets a tip and the offer stays as it was: no turn starts and
  // the button keeps its handler.
  if (!ads || !ads->IsRewardReady(kAdPlacement)) {
    LogEvent("ad_fail_event", {{"eventtargetid", engine::ScriptValue(std::string(kAdPlacement))}});
    LurvikTools::Instance()->OpenTip("error.no.video.tittle", "error.no.video.doc", "error.no.video.btn",
                                     nullptr, "");
    return;
  }
  LogD1(Types::StatisticsEventType::lvgame_freespin_click);
  engine::Weak<UISpinView> weak(this);
  // Runs when the advert completes. The wheel starts at once and keeps turning through two
  // requests in a row, first the claim and then the spin, so the wait for the server is covered by
  // motion.
  auto onComplete = [weak] {
    auto self = weak.Lock();
    if (!self) return;
    if (self->_normalSpinLight) self->_normalSpinLight->LighrRotTypes();
    if (self->_normalSpin) self->_normalSpin->StartRot();
    Sound("MC_spin_turn");
    BackKey(false);
    LogD1(Types::StatisticsEventType::lvgame_freespin_finish);
    self->WatchAdSuccess();
  };
  ads->ShowReward(kAdPosition, kAdPlacement, onComplete, nullptr);
}

void UISpinView::WatchAdSuccess() {
  PATCHABLE(WatchAdSuccess);
  // Without its handler the button cannot claim the same advert twice. OfferAdSpin wires it again
  // if the offer returns.
  if (_btnWatchAd) _btnWatchAd->onClick.Clear();
  // The advert's turn counts as one: no second turn may start before the wheel ends.
  FinishRotSpin = false;
  SetShown(_spinMask, true);
  auto param = engine::MakeRef<Datas::SWatchAdParam>();
  param->type = kAdSpinClaim;
  param->index = 0;
  engine::Weak<UISpinView> weak(this);
  HttpService::Instance()->GetWatchAdSpin(
      param,
      [weak](Ref<Datas::SPurchaseCommodityResult> result) {
        auto self = weak.Lock();
        if (!self) return;
        // The claim has gone through: the use is recorded and the countdown stopped before the
        // turn is requested, so that a tick cannot refresh the popup while the wheel turns.
        // _normalSpincount is not lowered for an advert's turn.
        ADTradeManager::Instance()->UserSpinTimes();
        self->StopCountdown();
        if (result) self->ApplySpinTotals(*result);
        self->GetRotSpinRequest(kNormalTurn);
      },
      [weak](std::int32_t, const std::string&) {
        // A refused claim is handled like a refused turn, because the wheel and its lamps are
        // already moving.
        if (auto self = weak.Lock()) self->TurnFailed(kNormalTurn);
      });
}

// Asks the server for the outcome of a turn that the caller starts. The answer does not show the
// prize: it only gives the wheel its slot and keeps the result until WheelEnded, because the wheel
// still has its minimum time and its easing to run.
void UISpinView::GetRotSpinRequest(std::int32_t RotType) {
  PATCHABLE(GetRotSpinRequest, RotType);
  BackKey(false);
  auto param = engine::MakeRef<Datas::SRotSpinParam>();
  param->spinId = RotType;
  engine::Weak<UISpinView> weak(this);
  HttpService::Instance()->RequestRotSpin(
      param,
      [weak, RotType](Ref<Datas::SPurchaseCommodityResult> result) {
        auto self = weak.Lock();
        if (!self) return;
        // An empty answer names no slot, and the wheel would turn on without end, so it counts as
        // a failure.
        if (!result) return self->TurnFailed(RotType);
        // The back key is live again from here, but FinishRotSpin is still false, so
        // MobileBackDismiss refuses until the wheel ends.
        BackKey(true);
        const bool super = RotType == kSuperTurn;
        if (auto wheel = super ? Ref<SpinWheelTurn>(self->_superSpin) : Ref<SpinWheelTurn>(self->_normalSpin))
          wheel->StopRot(result->index);
        if (auto& lamps = super ? self->_superSpinLight : self->_normalSpinLight) lamps->StopRot();
        // Kept for EndRotGetPrize. StopRot only changes the wheel's state and the finish comes
        // from a later step, so the result is in place before it is needed.
        self->_commodityResult = result;
        self->hasbox = result->hasBox;
        self->ApplySpinTotals(*result);
        const auto first = result->productList.empty() ? nullptr : result->productList.front();
        PLDebug::Log(fmt::format("转盘奖励序号：{} {} {} count:{}", result->index, result->hasBox,
                                 first ? first->id : 0, first ? first->count : 0));
      },
      [weak, RotType](std::int32_t, const std::string&) {
        if (auto self = weak.Lock()) self->TurnFailed(RotType);
      });
}

// AbortRot gives no finish report, so WheelEnded will not run for this turn. What it would have
// done to end the turn, setting FinishRotSpin and lifting the button mask, is therefore done here.
void UISpinView::TurnFailed(std::int32_t RotType) {
  const bool super = RotType == kSuperTurn;
  if (auto wheel = super ? Ref<SpinWheelTurn>(_superSpin) : Ref<SpinWheelTurn>(_normalSpin))
    wheel->AbortRot();
  if (auto& lamps = super ? _superSpinLight : _normalSpinLight) {
    lamps->StopRot();
    lamps->Init();
  }
  // The spin the button counted down was not spent; the account's count is the truth.
  auto http = HttpService::Instance();
  _normalSpincount = http->SpinCount(Datas::SpinType::NormalSpin);
  _superSpincount = http->SpinCount(Datas::SpinType::SuperSpin);
  FinishRotSpin = true;
  SetShown(super ? _superBtnMask : _normalBtnMask, false);
  OpenSpinView();
}

// Takes only the two kinds of spin from the answer. Cards wait for EndRotGetPrize and coins for
// finishFlyCoin, so that they do not appear before the wheel has stopped.
void UISpinView::ApplySpinTotals(const Datas::SPurchaseCommodityResult& result) {
  if (!result.userProduct) return;
  for (const auto& held : result.userProduct->userProductList) {
    if (!held) continue;
    const auto type = Match3Util::GetIdType(held->id);
    if (type == IdType::Spin)
      HttpService::Instance()->ApplySpinFromServer(false, held->count, Datas::SpinType::NormalSpin, nullptr,
                                                   nullptr);
    else if (type == IdType::SuperSpin)
      HttpService::Instance()->ApplySpinFromServer(false, held->count, Datas::SpinType::SuperSpin, nullptr,
                                                   nullptr);
  }
}

void UISpinView::WheelEnded(bool super) {
  // Set before EndRotGetPrize, which passes it on with a box and uses it to choose the name and
  // count it logs.
  spinrtype = super ? LuaDatas::CommodityType::Super_spin : LuaDatas::CommodityType::Spine;
  Sound("MC_spin_turn_stop");
  if (auto& lamps = super ? _superSpinLight : _normalSpinLight) lamps->DrawPrize();
  EndRotGetPrize();
  // The turn is over although pieces may still be flying. The spin mask stays up until the
  // flight's finisher calls OpenSpinView.
  FinishRotSpin = true;
  SetShown(super ? _superBtnMask : _normalBtnMask, false);
}

void UISpinView::EndRotGetPrize() {
  PATCHABLE(EndRotGetPrize);
  BackKey(false);
  const auto& result = _commodityResult;
  if (!result) return OpenSpinView();
  auto login = HttpService::Instance()->LoginResult;
  if (result->hasFire && login) login->fireTime(result->fireTime);
  // A box has its own presentation: the result is handed over and nothing flies here. The popup
  // comes back when OnSpinBoxFinish runs OpenSpinView, which Init registered.
  if (hasbox) {
    Raise(SignalBus::OnOpenBox, result, static_cast<Types::CommodityType>(spinrtype));
    return;
  }
  // PresentEntry only ever raises this flag, so one entry with an animation is enough to leave the
  // final refresh to that animation's finisher.
  bool flies = false;
  for (const auto& entry : result->productList) PresentEntry(entry, flies);
  // Card holdings come from the account's list, not from the prize list, so listeners get the
  // count held and not the count just won.
  if (result->userProduct)
    for (const auto& held : result->userProduct->userProductList)
      if (held && Match3Util::GetIdType(held->id) == IdType::Card) {
        auto card = engine::MakeRef<Datas::CardCommodity>();
        card->id = held->id;
        card->count = held->count;
        Raise(SignalBus::OnCommodityFromServer, card);
      }
  const bool super = spinrtype == LuaDatas::CommodityType::Super_spin;
  const auto first = result->productList.empty() ? nullptr : result->productList.front();
  LogEvent("spin", {{"spin_type", engine::ScriptValue(std::string(super ? "super_spin" : "normal_spin"))},
                    {"reward_item_id", engine::ScriptValue(first ? first->id : 0)},
                    {"reward_item_count", engine::ScriptValue(first ? first->count : 0)},
                    {"spin_after", engine::ScriptValue(super ? _superSpincount : _normalSpincount)}});
  // A prize that shows nothing still ends the turn: the mask goes and input comes back.
  if (!flies) OpenSpinView();
}

// Starts the animation that fits the entry's kind. An unknown kind is logged and leaves the flag
// alone.
void UISpinView::PresentEntry(const Ref<Datas::Commodity>& entry, bool& flies) {
  if (!entry) return;
  auto loader = Services::ConfigResourceLoader::Instance();
  switch (Match3Util::GetIdType(entry->id)) {
    case IdType::coin:
      flies = true;
      _coinRoutine = engine::StartRoutine(*this, IEShowCoin());
      break;
    case IdType::Card:
      flies = true;
      FlyCard(loader->GetCardConfig(entry->id), entry->count);
      break;
    case IdType::Firecount:
      // Counted fire is credited here, whereas timed fire was already taken from the result in
      // EndRotGetPrize, so the next case only plays its flight.
      RewardDistribution::AddFireGames(entry->id, entry->count);
      flies = true;
      FlyFire(loader->GetIdConfig(entry->id));
      break;
    case IdType::Firetime:
      flies = true;
      FlyFire(loader->GetIdConfig(entry->id));
      break;
    default: PLDebug::Log("未知奖励"); break;
  }
}

engine::Routine UISpinView::IEShowCoin() {
  SetShown(CoinParticle, true);
  co_await engine::WaitSeconds(kCoinSeconds);
  // The particle object can be gone after the wait, so it is tested again before use.
  if (!CoinParticle) co_return;
  SetShown(CoinParticle, false);
  finishFlyCoin();
}

// Listeners learn the new coin total only now, after the burst has played, and not when the wheel
// stops.
void UISpinView::finishFlyCoin() {
  PATCHABLE(finishFlyCoin);
  const auto& result = _commodityResult;
  if (result && result->userProduct && result->userProduct->coin != -1)
    for (std::size_t i = 0; i < result->productList.size(); ++i)
      Raise(SignalBus::OnCoinFromServer, std::int64_t{result->userProduct->coin});
  FinishRotSpin = true;
  flyCoinList.clear();
  OpenSpinView();
}

// Clones the original up to the smaller of count and kMaxPieces and builds one sequence for them
// all. Each piece starts at the popup's centre, scatters, then flies to the end marker while
// shrinking to nothing. The sequence is returned even when it is empty, so callers can attach
// OnComplete without a null test.
Ref<engine::Sequence> UISpinView::FlyPieces(
    const Ref<engine::SceneObject>& original, std::int32_t count,
    const std::function<void(const Ref<engine::SceneObject>&)>& dress) {
  auto sequence = tw::MakeSequence();
  if (!original || !_startTranfore) return sequence;
  const glm::vec2 target = _endTranfore ? _endTranfore->AnchoredPosition() : _selfRectV2;
  for (std::int32_t i = 0; i < std::min(count, kMaxPieces); ++i) {
    const glm::vec2 scatter{engine::Random::Range(_selfRectV2.x - kScatter, _selfRectV2.x + kScatter),
                            engine::Random::Range(_selfRectV2.y - kScatter, _selfRectV2.y + kScatter)};
    auto piece = engine::SceneObject::Instantiate(original, _startTranfore);
    piece->SetActive(true);
    dress(piece);
    auto rect = piece->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    rect->SetAnchoredPosition(_selfRectV2);
    // Each piece gets its own timing. One that takes 0.5 s out and 1.0 s home starts both the
    // flight home and the shrinking at 0.5 and ends at 1.5; the whole range is 1.2 to 1.8 s.
    const float out = engine::Random::Range(0.4f, 0.6f);
    const float home = engine::Random::Range(0.8f, 1.2f);
    auto move = [rect](glm::vec2 to, float seconds) {
      return tw::Property(rect, &engine::RectTransform::AnchoredPosition,
                          &engine::RectTransform::SetAnchoredPosition, to, seconds);
    };
    sequence->Insert(0.0f, move(scatter, out));
    sequence->Insert(out, Eased(move(target, home)));
    sequence->Insert(out, Eased(tw::Scale(piece->GetTransform(), 0.0f, home)));
    flyCoinList.push_back(piece);
  }
  sequence->SetEase(engine::Ease::InOutSine);
  return sequence;
}

void UISpinView::FlyCard(Ref<Datas::CardConfig> cardConfig, std::int32_t CardCount) {
  PATCHABLE(FlyCard, cardConfig, CardCount);
  // An earlier card flight is ended first, so its completion does not finish this one.
  EndFlight(FlycardSequence);
  auto original = _uICardView ? _uICardView->GetSceneObject() : nullptr;
  // A missing card row gives a count of 0 and so no pieces. The dressing lambda runs inside
  // FlyPieces, before this statement ends, which is why it may capture by reference.
  FlycardSequence =
      FlyPieces(original, cardConfig ? CardCount : 0, [&](const Ref<engine::SceneObject>& piece) {
        if (auto card = piece->GetComponent<UICardView>()) card->Init(cardConfig, 0, true, nullptr, nullptr);
      });
  engine::Weak<UISpinView> weak(this);
  FlycardSequence->OnComplete([weak] {
    if (auto self = weak.Lock()) self->finishFlyCard();
  });
}

void UISpinView::FlyFire(Ref<Datas::IdConfig> idConfig) {
  PATCHABLE(FlyFire, idConfig);
  EndFlight(FlyfireSequence);
  auto original = _uIFireFlyView ? _uIFireFlyView->GetSceneObject() : nullptr;
  // One piece flies whatever the amount won.
  FlyfireSequence = FlyPieces(original, 1, [&](const Ref<engine::SceneObject>& piece) {
    if (auto fire = piece->GetComponent<UIFireFlyView>()) fire->Init(idConfig);
  });
  engine::Weak<UISpinView> weak(this);
  FlyfireSequence->OnComplete([weak] {
    if (auto self = weak.Lock()) self->finishFlyfire();
  });
}

void UISpinView::EndFlight(Ref<engine::Sequence>& sequence) {
  // The sequence is killed before the pieces are destroyed, because its tweens move and scale
  // them. The handle is then cleared in the caller's field, so a further call finds nothing to
  // kill.
  if (sequence) sequence->Kill(false);
  sequence = nullptr;
  for (auto& piece : flyCoinList)
    if (piece) piece->Destroy();
  flyCoinList.clear();
}

// Removes the clones, then lets OpenSpinView lift the mask and show the wheel that is due next.
void UISpinView::finishFlyCard() {
  PATCHABLE(finishFlyCard);
  EndFlight(FlycardSequence);
  FinishRotSpin = true;
  OpenSpinView();
}

void UISpinView::finishFlyfire() {
  PATCHABLE(finishFlyfire);
  EndFlight(FlyfireSequence);
  FinishRotSpin = true;
  OpenSpinView();
}

void UISpinView::FadeChangeCoin() {
  PATCHABLE(FadeChangeCoin);
  // Killing the running roll leaves the label at the number it had reached, and the new roll
  // starts there. A label stopped at 180 on its way to 250 goes on from 180 to the new total.
  KillTween(_coinTweener);
  if (!_userCoin) return;
  const std::int64_t target = Utilities::LoginTeam::Coin();
  std::int64_t start = 0;
  try {
    // stoi throws on an empty label and on a number too large for an int; the roll then starts at
    // the target and the label simply shows it.
    start = std::stoi(_userCoin->Text());
  } catch (const std::exception&) {
    start = target;  // a label that shows no number rolls from nowhere
  }
  engine::Weak<engine::UiText> label(_userCoin.Get());
  _coinTweener = tw::Value<std::int64_t>(start, target, 0.5f, [label](std::int64_t v) {
    if (auto text = label.Lock()) text->SetText(std::to_string(v));
  });
}

bool UISpinView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  // Returning false tells the caller that nothing was closed; the turn has to end first.
  if (!FinishRotSpin) return false;
  Sound("AL_Normal_Click");
  Close();
  return true;
}

void UISpinView::Close() {
  PATCHABLE(Close);
  // Everything that could refresh or animate the popup is stopped before it starts to shrink, the
  // countdown first, since its last tick would reopen a wheel.
  StopCountdown();
  SignalBus::OnCoinFadeChanged.Remove(this, &UISpinView::FadeChangeCoin);
  for (const auto& lamps : {_normalSpinLight, _superSpinLight})
    if (lamps) lamps->Close();
  if (_superSpin) _superSpin->Close();
  if (_normalSpin) _normalSpin->Close();
  engine::Weak<UISpinView> weak(this);
  // A second Close during the shrink replaces the first tween, so its completion does not run as
  // well.
  KillTween(_closing);
  _closing = tw::Scale(Owner().GetTransform(), 0.0f, 0.2f);
  _closing->OnComplete([weak] {
    auto self = weak.Lock();
    if (!self) return;
    // The qualified name calls the base class directly. A plain Close() would land in this method
    // again and start another shrink.
    self->PopupWindow::Close();
    self->Owner().GetTransform()->SetLocalScale(glm::vec3(1.0f));
    Raise(SignalBus::OnCheckOnfire);
    // Destruction comes last, after the base close, the restored scale and the signal, all of
    // which come while the popup still exists.
    self->Owner().Destroy();
  });
  // The record is removed at once, without waiting for the 0.2 s shrink.
  OnRemovePopupOpenedRecord();
}

}  // namespace Pelorin::Match3::Views
