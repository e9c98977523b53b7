/*
 * Runs the countdown and the press of the home page's timed offer buttons. A derived Init calls
 * Begin, which shows or hides the button, starts the ticker and wires the press; each tick then
 * calls Tick, which rewrites the label and calls EndOffer at zero. The base fixes this order, and
 * the derived classes supply the stored end, the label, the window to open and the kind of ticker.
 * The stored end time is the one source of truth: the remaining time is worked out from it again
 * on each tick.
 */
#include "home/buttons/home_offer_buttons.h"

#include <fmt/format.h>

#include "core/localized_format.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "script_host/popups/popup_window_type.h"
#include "ui/rewards/ad_trade_manager.h"
#include "ui/rewards/user_gift_local_manager.h"

namespace {

using Pelorin::Match3::Managers::ADTradeManager;
using Pelorin::Match3::Managers::UserGiftLocalManager;
using Pelorin::Match3::Tools::SignalBus;
using Pelorin::Match3::Types::PopupWindowType;
using Pelorin::Tools::LurvikTools;
namespace HomeParts = Pelorin::Match3::Views::HomeParts;

constexpr std::int64_t kSecondMs = 1000;
constexpr std::int64_t kHourS = 3600;
constexpr std::int64_t kDayS = 24 * kHourS;

std::int64_t Now() { return LurvikTools::Instance()->GetTimeStamp(false); }

void Click() {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("AL_Normal_Click");
}

void Push(PopupWindowType type) {
  Click();
  if (SignalBus::OnPushWindow) SignalBus::OnPushWindow(type, true, nullptr);
}

/// The parts of a remaining time: whole days, and the hours, minutes and seconds below a day.
struct Parts {
  std::int64_t days, hours, minutes, seconds;
};
// Splits milliseconds into whole units, dropping fractions of a second; a negative time counts as
// zero. Example: 93,784,000 ms is 93,784 s, which gives 1 day, then 7,384 s left: 2 hours, 3
// minutes and 4 seconds.
Parts Split(std::int64_t remainingMs) {
  const std::int64_t s = remainingMs > 0 ? remainingMs / kSecondMs : 0;
  return {s / kDayS, s % kDayS / kHourS, s % kHourS / 60, s % 60};
}

}  // namespace

// ---- What the four buttons share.

void HomeOfferButton::Awake() {
  // References that are already set are kept, so this may run more than once, as it does when
  // Begin calls it before the engine does.
  if (!_btnOpen) _btnOpen = Owner().GetComponent<engine::Button>();
  if (!_timeTxt) _timeTxt = HomeParts::Find<engine::UiText>(*this, "Time");
}

void HomeOfferButton::OnDestroy() { StopTicker(); }

std::string HomeOfferButton::ClockOrDays(std::int64_t remainingMs) {
  const auto t = Split(remainingMs);
  // For example, 3,723,000 ms gives "1:02:03", while 93,784,000 ms takes the day form with 1 and
  // 2, and drops the minutes.
  if (t.days >= 1) return ::Pelorin::Tools::LocalizedFormat("offer.time.dh", "{0}D {1}H", {t.days, t.hours});
  return fmt::format("{}:{:02}:{:02}", t.hours, t.minutes, t.seconds);
}

void HomeOfferButton::Begin() {
  Awake();  // a hidden button has not woken yet
  // A stored end of 0 gives a negative remainder, so a button without an offer is hidden here.
  endTime = StoredEnd() - Now();
  Owner().SetActive(endTime > 0);
  if (endTime > 0) {
    // Init may be called again, so the old ticker is stopped first; otherwise two would run side
    // by side.
    StopTicker();
    StartTicker();
  }
  // The press handler is added once in the button's life, even if the offer is not running now; a
  // later Init then has only to show the button.
  if (_wired || !_btnOpen) return;
  _wired = true;
  engine::Weak<HomeOfferButton> weak(this);
  _btnOpen->onClick.Add([weak] {
    if (auto self = weak.Lock()) self->OnPress();
  });
}

void HomeOfferButton::Tick() {
  // Without the tool instance the tick is dropped whole: neither the label nor the offer changes.
  if (!CanTick()) return;
  // Working from the stored end, not counting down by one, keeps the time right after a late or
  // missed tick.
  endTime = StoredEnd() - Now();
  // The last tick writes the label too, before the button goes.
  if (_timeTxt) _timeTxt->SetText(Label(endTime));
  if (endTime <= 0) EndOffer();
}

// ---- The double offer: a tween ticks.

void UIDoubleGiftButton::Init() {
  PATCHABLE(Init);
  Begin();
}

std::int64_t UIDoubleGiftButton::StoredEnd() { return UserGiftLocalManager::Instance()->GetDBEndTime(); }

void UIDoubleGiftButton::StartTicker() {
  // The tween holds the button weakly, so a tick that comes after the button is destroyed does
  // nothing.
  engine::Weak<UIDoubleGiftButton> weak(this);
  _timeTweener = LurvikTools::Instance()->DOLoopExec(
      1.0f,
      [weak] {
        if (auto self = weak.Lock()) self->Tick();
      },
      false);
}

void UIDoubleGiftButton::StopTicker() {
  if (_timeTweener) _timeTweener->Kill();
  _timeTweener = nullptr;
}

void UIDoubleGiftButton::EndOffer() {
  StopTicker();
  // Once the end is stored as 0, a later Init finds no running offer and keeps the button hidden.
  UserGiftLocalManager::Instance()->SetDBEndTime(0);
  Owner().SetActive(false);
}

void UIDoubleGiftButton::OnPress() { Push(PopupWindowType::DoubleView); }

// ---- The buttons whose ticker is a routine of the tool instance.

void HomeRoutineOfferButton::StartTicker() {
  // The instance that starts the routine is kept, because StopTicker must hand the handle back to
  // that same one.
  _lurvikTools = LurvikTools::Instance();
  engine::Weak<HomeRoutineOfferButton> weak(this);
  Timing = _lurvikTools->LoopExec(
      1.0f,
      [weak] {
        if (auto self = weak.Lock()) self->Tick();
      },
      false);
}

void HomeRoutineOfferButton::StopTicker() {
  // The tool instance may be destroyed before the button, for example at shutdown, so it is asked
  // to stop the routine only while alive. The handle is cleared in any case.
  if (Timing && _lurvikTools && _lurvikTools->engine::Object::IsAlive()) _lurvikTools->StopExec(Timing);
  Timing = {};
}

bool HomeRoutineOfferButton::CanTick() const {
  return _lurvikTools && _lurvikTools->engine::Object::IsAlive();
}

void UILocalIceGiftBtn::Init() {
  PATCHABLE(Init);
  _lurvikTools = LurvikTools::Instance();
  Begin();
}

std::int64_t UILocalIceGiftBtn::StoredEnd() { return UserGiftLocalManager::Instance()->GetLCIEndTime(); }

void UILocalIceGiftBtn::EndOffer() {
  StopTicker();
  UserGiftLocalManager::Instance()->SetLCIEndTime(0);
  Owner().SetActive(false);
}

void UILocalIceGiftBtn::OnPress() { Push(PopupWindowType::LocalIce); }

void UILocalSelectGiftBtn::Init() {
  PATCHABLE(Init);
  _lurvikTools = LurvikTools::Instance();
  _userGiftLocalManager = UserGiftLocalManager::Instance();
  Begin();
}

std::int64_t UILocalSelectGiftBtn::StoredEnd() {
  auto manager = _userGiftLocalManager ? _userGiftLocalManager : UserGiftLocalManager::Instance();
  return manager->GetLcSelectEndTime();
}

std::string UILocalSelectGiftBtn::Label(std::int64_t) {
  // The tool's function takes the end time itself, not the remaining time, so the argument is
  // ignored.
  return LurvikTools::Instance()->GetDayHMSTimeLeft(StoredEnd());
}

void UILocalSelectGiftBtn::EndOffer() {
  StopTicker();
  UserGiftLocalManager::Instance()->SetLcSelectEndTime(0);
  Owner().SetActive(false);
}

void UILocalSelectGiftBtn::OnPress() { Push(PopupWindowType::LocalSelect); }

void UIOnfireWatchAdBtn::Init() {
  PATCHABLE(Init);
  _lurvikTools = LurvikTools::Instance();
  Begin();
}

std::string UIOnfireWatchAdBtn::HoursOrDays(std::int64_t remainingMs) {
  // Unlike ClockOrDays, the day form keeps the minutes: 93,784,000 ms fills in 1, 2 and 3, and
  // 3,723,000 ms fills the lower form with 1, 2 and 3 as well.
  const auto t = Split(remainingMs);
  if (t.days >= 1)
    return ::Pelorin::Tools::LocalizedFormat("time.left.dhm", "{0}天 {1}时 {2}分",
                                             {t.days, t.hours, t.minutes});
  return ::Pelorin::Tools::LocalizedFormat("time.left.hms", "{0}时 {1}分 {2}秒",
                                           {t.hours, t.minutes, t.seconds});
}

std::int64_t UIOnfireWatchAdBtn::StoredEnd() { return ADTradeManager::Instance()->GetOnfireTime(); }

void UIOnfireWatchAdBtn::EndOffer() {
  StopTicker();
  Owner().SetActive(false);
  // The manager owns this offer's timing, so it is told to stop instead of being given an end of
  // 0.
  ADTradeManager::Instance()->StopOnfireTiming();
}

void UIOnfireWatchAdBtn::OnPress() {
  Click();
  // This offer raises the reward signal and does not push a window as the other three do.
  if (SignalBus::OnRewardView) SignalBus::OnRewardView(true);
}
