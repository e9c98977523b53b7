/*
 * Runs the turn clocks: opening one side's bar closes the other, fills the bar, and then drains it
 * from the round duration to zero. Each step of the drain updates the time left, the bar and, in
 * the own turn, the spoken and shown seconds; its end leads to the time-up announcement and a
 * delayed confirmation. The drain and that confirmation share the board's one tween handle, so
 * pausing, stopping or restarting acts on whichever is current. The paused state also lives in the
 * level presenter's IsTimePaused, so a clock started during a pause begins paused. Init must come
 * first, since it finds the bars, subscribes the signals and reads the duration.
 */
#include "ui/battle_hud/ui_countdownboard_view.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/effects/fx_presenter.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "ui/battle_hud/ui_battle_presenter.h"
#include "ui/battle_hud/ui_timeout_count_view.h"

namespace Pelorin::Match3::Views {

using Datas::BattleInfo;
using Pelorin::Tools::PLDebug;
using Tools::SignalBus;

namespace {
constexpr float kFillSeconds = 0.3f;
// The two pop steps add up to 0.30 seconds, the same as kFillSeconds, so the text settles as the
// bar becomes full.
constexpr float kPopUpSeconds = 0.24f;
constexpr float kPopDownSeconds = 0.06f;
constexpr std::int32_t kTipFrom = 10;  // the last ten seconds are counted on screen
// Looped from second 5 on; pause, resume and stop must name the same clip to reach that loop.
constexpr const char* kTick = "VS_countdown_tick";

void Raise(engine::Event<void(std::string)>& slot, const std::string& clip) {
  if (slot) slot(clip);
}

// Looked up at each use instead of being kept, and null without a controller, so callers check it
// before touching IsTimePaused.
engine::Ref<Presenters::LevelPresenter> Driver() {
  auto controller = Controllers::Match3Controller::Instance();
  return controller ? controller->LevelPresenter : nullptr;
}
}  // namespace

// ---- One bar

void UICountdownView::Init() {
  PATCHABLE(Init);
  // A layout that does not link the bar names it "Fill" and its text "Text".
  if (!_progressImg)
    if (auto fill = Owner().GetTransform()->Find("Fill"))
      _progressImg = fill->Owner().GetComponent<engine::UiImage>();
  if (!_progressText)
    if (auto text = Owner().GetTransform()->Find("Text"))
      _progressText = text->Owner().GetComponent<engine::UiText>();
  // The callback flag is on, so an OnProgressComplete assigned before Init is called here, at
  // progress 0.
  SetProgress(0.0f, true);
  Close();
  SignalBus::OnScaleOpponentTurnText.Add(this, &UICountdownView::ScaleOpponentTurnText);
}

void UICountdownView::Open(const std::string& displayText, std::function<void()> onComplete) {
  PATCHABLE(Open, displayText, onComplete);
  MonoBase::Open();
  if (_progressText) _progressText->Owner().SetActive(true);
  // Opening again cancels a fill still under way, and with it that fill's onComplete, so the
  // earlier opening does not start a clock as well.
  if (_countdownTweener) _countdownTweener->Kill(false);
  PlayTextScale(displayText);
  engine::Weak<UICountdownView> weak(this);
  _countdownTweener = engine::tweens::Value<float>(0.0f, 1.0f, kFillSeconds, [weak](float v) {
    if (auto view = weak.Lock()) view->SetProgress(v, false);
  });
  _countdownTweener->SetEase(engine::Ease::Linear);
  _countdownTweener->OnComplete([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

void UICountdownView::Close() {
  PATCHABLE(Close);
  if (_progressText) _progressText->Owner().SetActive(false);
  MonoBase::Close();
}

// Clamps to 0..1, so 1.2 shows as a full bar. The running clock passes `false` and reports its end
// through CheckTimeup, not through OnProgressComplete.
void UICountdownView::SetProgress(float progress, bool needCallback) {
  PATCHABLE(SetProgress, progress, needCallback);
  _progress = std::clamp(progress, 0.0f, 1.0f);
  if (_progressImg) _progressImg->fillAmount = _progress;
  // Compared with a small tolerance, since a computed progress may miss 0 by a rounding error.
  if (needCallback && std::fabs(_progress) < 1e-5f && OnProgressComplete) OnProgressComplete();
}

void UICountdownView::SetText(const std::string& text) {
  PATCHABLE(SetText, text);
  if (_progressText) _progressText->SetText(text);
}

void UICountdownView::PlayTextScale(const std::string& text) {
  PATCHABLE(PlayTextScale, text);
  SetText(text);
  ScaleText(glm::vec3(0.0f));
}

// Goes from `from` up to _bigScale in 0.24 seconds, then back to 1 in 0.06. PlayTextScale starts
// at 0, so the text grows out of nothing; the opponent's pop starts at 1, so it stays visible.
void UICountdownView::ScaleText(glm::vec3 from) {
  PATCHABLE(ScaleText, from);
  // Two sequences on one transform would fight over its scale, so the older one is dropped first.
  if (_scaleSeq) _scaleSeq->Kill(false);
  if (!_progressText) return;
  auto t = _progressText->Owner().GetTransform();
  t->SetLocalScale(from);
  _scaleSeq = engine::tweens::MakeSequence();
  _scaleSeq->Append(engine::tweens::Scale(t, _bigScale, kPopUpSeconds));
  _scaleSeq->Append(engine::tweens::Scale(t, glm::vec3(1.0f), kPopDownSeconds));
}

void UICountdownView::ScaleOpponentTurnText() {
  PATCHABLE(ScaleOpponentTurnText);
  auto net = Services::NetService::Instance();
  // Both bars listen to this signal; the active check leaves out the one that is hidden.
  if (net->IsSelfTurn() || !Owner().ActiveInHierarchy()) return;
  ScaleText(glm::vec3(1.0f));
}

void UICountdownView::OnDestroy() {
  // Both tweens are stopped and the signal released before the base class tears down, so no later
  // step reaches this bar.
  if (_countdownTweener) _countdownTweener->Kill(false);
  if (_scaleSeq) _scaleSeq->Kill(false);
  SignalBus::OnScaleOpponentTurnText.Remove(this, &UICountdownView::ScaleOpponentTurnText);
  MonoBase::OnDestroy();
}

// ---- The two clocks

bool UICountdownboardView::IsSelfTurn() const { return Services::NetService::Instance()->IsSelfTurn(); }
bool UICountdownboardView::IsNetwork() const { return Services::NetService::Instance()->IsNetwork(); }

void UICountdownboardView::Init() {
  PATCHABLE(Init);
  // Links set in the layout win; the lookup by child name fills in just the missing ones.
  if (!_userCountdown || !_otherCountdown) {
    auto find = [this](std::string_view path) -> engine::Ref<UICountdownView> {
      auto t = Owner().GetTransform()->Find(path);
      return t ? t->Owner().GetComponent<UICountdownView>() : nullptr;
    };
    if (!_userCountdown) _userCountdown = find("User");
    if (!_otherCountdown) _otherCountdown = find("Other");
  }
  if (_userCountdown) _userCountdown->Init();
  if (_otherCountdown) _otherCountdown->Init();
  // Init may run again, and a second subscription would handle each signal twice. OnDestroy checks
  // the same flag before it unsubscribes.
  if (!_subscribed) {
    _subscribed = true;
    SignalBus::OnContinueTime.Add(this, &UICountdownboardView::ContinueCountdown);
    SignalBus::OnPauseTime.Add(this, &UICountdownboardView::PauseCountdown);
    SignalBus::OnStopTime.Add(this, &UICountdownboardView::StopCountdown);
  }
  auto tools = Pelorin::Tools::LurvikTools::Instance();
  // The localized texts replace the serialized defaults, so text set in the layout does not
  // survive Init.
  _opponentsTurn = tools->GetLocalizedString("battle.tip.opponentsturn");
  _yourTurn = tools->GetLocalizedString("battle.tip.yourturn");
  _roundDuration = BattleInfo::InitInfo ? static_cast<float>(BattleInfo::InitInfo->time) : 0.0f;
  WireOpponentTime();
}

void UICountdownboardView::WireOpponentTime() {
  auto net = Services::NetService::Instance();
  if (!net) return;
  // The opponent's client reports its time left; its bar follows that report.
  engine::Weak<UICountdownboardView> weak(this);
  // Stored under a key made from this board, so wiring again uses the same key and OnDestroy can
  // remove exactly this handler.
  net->OnTimeLeft.Assign(engine::HandlerKey::Of(this), [weak](float value) {
    auto self = weak.Lock();
    auto session = Services::NetService::Instance();
    // A report that arrives after the turn has passed to the own side is ignored; otherwise it
    // would kill the own clock, because both bars share one tween.
    if (self && session && !session->IsSelfTurn() && session->IsNetwork()) self->SetOtherCountdown(value);
  });
}

// Applies from the next start or restart: a drain already running keeps the full time it was
// given.
void UICountdownboardView::SetRoundDuration(float duration) {
  PATCHABLE(SetRoundDuration, duration);
  _roundDuration = duration;
}

void UICountdownboardView::OpenBar(const engine::Ref<UICountdownView>& open,
                                   const engine::Ref<UICountdownView>& close, const std::string& text) {
  if (close) close->Close();
  if (open) {
    engine::Weak<UICountdownboardView> weak(this);
    engine::Weak<UICountdownView> bar(open);
    // The clock starts when the bar is full, so the 0.3 seconds of filling do not count against
    // the turn.
    open->Open(text, [weak, bar] {
      auto self = weak.Lock();
      if (self) self->StartCountdown(bar.Lock());
    });
  }
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("VS_round_2");
}

void UICountdownboardView::ShowUserCountdown() {
  PATCHABLE(ShowUserCountdown);
  OpenBar(_userCountdown, _otherCountdown, _yourTurn);
}

void UICountdownboardView::ShowOtherCountdown() {
  PATCHABLE(ShowOtherCountdown);
  OpenBar(_otherCountdown, _userCountdown, _opponentsTurn);
}

void UICountdownboardView::RunCountdown(const engine::Ref<UICountdownView>& view, float from,
                                        float fullTime) {
  // This also drops a time-up confirmation still waiting in the same handle, so a restarted clock
  // is not confirmed as expired.
  if (_countdownTweener) _countdownTweener->Kill(false);
  _currentTime = from;
  // Shared by the updates of this run and new for the next one, so a restart counts its tips from
  // ten again.
  auto tipCount = std::make_shared<std::int32_t>(kTipFrom);
  engine::Weak<UICountdownboardView> weak(this);
  engine::Weak<UICountdownView> bar(view);
  _countdownTweener =
      engine::tweens::Value<float>(from, 0.0f, from, [weak, bar, fullTime, tipCount](float v) {
        auto self = weak.Lock();
        if (!self) return;
        self->_currentTime = v;
        self->TimeLeft = v;
        auto b = bar.Lock();
        // The guard avoids a division by zero. With 15 seconds left of 30 the bar stands at 0.5.
        if (b && fullTime > 0.0f) b->SetProgress(v / fullTime, false);
        self->SetCountdownTip(*tipCount, v, b);
      });
  _countdownTweener->SetEase(engine::Ease::Linear);
  // Runs when the drain reaches 0 by itself; killing the tween, as a restart or stop does, does
  // not lead to a time-up.
  _countdownTweener->OnComplete([weak] {
    if (auto self = weak.Lock()) self->CheckTimeup();
  });
  // A clock paused before its bar finished opening (a lesson's tip at the turn's start)
  // waits for the battle to go on.
  if (auto driver = Driver(); driver && driver->IsTimePaused) _countdownTweener->Pause();
}

void UICountdownboardView::StartCountdown(engine::Ref<UICountdownView> view) {
  PATCHABLE(StartCountdown, view);
  float d = _roundDuration;
  if (d < 0.0f) return;          // a turn without a clock
  // A duration of 30 gives the own side 30 seconds and the opponent 31. The longer value is also
  // the full time, so the bar still starts full.
  if (!IsSelfTurn()) d += 1.0f;  // the opponent's clock runs one second longer
  RunCountdown(view, d, d);
}

namespace {
void RestartFrom(UICountdownboardView& board, float timeLeft, const engine::Ref<UICountdownView>& view,
                 const std::function<void(float)>& run) {
  // A negative time means the turn's time is over. With 12 seconds left, -1 empties the bar and
  // runs CheckTimeup; once the clock has drained to 0, -1 does not announce it a second time.
  if (timeLeft < 0.0f) {
    if (board.CurrentTime() > 0.0f) {
      if (view) view->SetProgress(0.0f, false);
      board.CheckTimeup();
    }
    return;
  }
  run(timeLeft);
}
}  // namespace

void UICountdownboardView::SetUserCountdown(float timeLeft) {
  PATCHABLE(SetUserCountdown, timeLeft);
  if (_countdownTweener) _countdownTweener->Kill(false);
  // RestartFrom calls this lambda before it returns and does not keep it, so it can capture plain
  // `this`, unlike the tween callbacks, which hold weak references.
  RestartFrom(*this, timeLeft, _userCountdown, [this](float t) {
    RunCountdown(_userCountdown, t, _roundDuration);
    if (auto driver = Driver(); driver && driver->IsTimePaused) _countdownTweener->Pause();
  });
}

void UICountdownboardView::SetOtherCountdown(float timeLeft) {
  PATCHABLE(SetOtherCountdown, timeLeft);
  if (_countdownTweener) _countdownTweener->Kill(false);
  RestartFrom(*this, timeLeft, _otherCountdown, [this](float t) {
    // The full time is the plain round duration, without the extra second of StartCountdown. A
    // report of 30.5 out of 30 is clamped by SetProgress and shows a full bar.
    RunCountdown(_otherCountdown, t, _roundDuration);
    if (auto driver = Driver(); driver && driver->IsTimePaused) _countdownTweener->Pause();
  });
}

void UICountdownboardView::SetCountdownTip(std::int32_t& timeCount, float curTime,
                                           const engine::Ref<UICountdownView>& view) {
  // The battle's records are gone, so the clock is stopped from within its own update and no
  // time-up follows.
  if (!BattleInfo::GenInfo || !BattleInfo::UserInfo) {
    if (_countdownTweener) _countdownTweener->Kill(false);
    PLDebug::LogWarning("BattleInfo.GenInfo is null or UserInfo is null");
    return;
  }
  // The opponent's clock drains without voices, text or digits.
  if (!IsSelfTurn()) return;
  auto tools = Pelorin::Tools::LurvikTools::Instance();
  const auto secondsText = [&](std::int32_t c) {
    try {
      return fmt::format(fmt::runtime(tools->GetLocalizedString("shop.item.prop.time")), c);
    } catch (const fmt::format_error&) {
      return std::to_string(c);  // a broken translation must not stop the clock
    }
  };
  // At 9.98 seconds left and a count of 10, the text shows 10 and the count drops to 9, which
  // waits until 9 seconds are left. After a restart with 4 seconds left, the updates run quickly
  // from 10 down to 4, and passing 5 starts the tick loop.
  if (curTime > 0.0f && curTime <= static_cast<float>(timeCount)) {
    static const char* kVoices[] = {"VS_countdown_1", "VS_countdown_2", "VS_countdown_3"};
    // The bounds keep the index within the three clips: a count of 1 plays the first, 3 the third.
    if (timeCount >= 1 && timeCount <= 3)
      Raise(SignalBus::OnPlayAudio, kVoices[timeCount - 1]);
    else if (timeCount == 5)
      Raise(SignalBus::OnPlayAudioLoop, kTick);
    if (view) view->SetText(secondsText(timeCount));
    if (timeCount <= 3) {
      auto controller = Controllers::Match3Controller::Instance();
      auto fx = controller && controller->LevelPresenter ? controller->LevelPresenter->FXPresenter : nullptr;
      auto hud = controller ? controller->UIBattlePresenter : nullptr;
      if (fx) {
        // Shown for 3, 2 and 1, at the HUD's bottom position, or at the origin when there is no
        // HUD.
        auto digit = fx->CreateFX(Types::FXType::FX_TimeCount,
                                  hud ? hud->GetUIBackBottomPos() : glm::vec3(0.0f), 1.0f, "");
        if (auto sprite = digit ? digit->GetComponentInChildren<TimedownFxView>(true) : nullptr)
          sprite->SetSprite(timeCount);
      }
    }
    timeCount -= 1;  // one second per update: a late update catches up on the next
  } else if (curTime == 0.0f) {
    if (view) view->SetText(secondsText(timeCount));
    Raise(SignalBus::OnStopAudio, kTick);
  }
}

void UICountdownboardView::CheckTimeup() {
  PATCHABLE(CheckTimeup);
  // From here GetRoundTimeLeft reports -1, while _currentTime keeps its last value for RestartFrom
  // to check.
  TimeLeft = -1.0f;
  const bool self = IsSelfTurn();
  const bool network = IsNetwork();
  // The own turn, or either turn of a battle without network, is announced at once; a network
  // opponent's turn is not.
  if (self || !network)
    if (SignalBus::OnShowTimeup) SignalBus::OnShowTimeup();
  // Copied so that the delayed callback needs nothing from the board, which may be destroyed
  // before it fires.
  const std::int32_t safe = safeTime;
  // Kept in the clock's handle: a restart, pause or stop before it fires cancels it.
  _countdownTweener = Pelorin::Tools::LurvikTools::Instance()->DOLateExec(static_cast<float>(safe), [safe] {
    auto net = Services::NetService::Instance();
    // Turn and network state are read again here, since the turn may have changed during the
    // delay. The own turn and a local opponent's turn go on to OnTrueTimeup.
    const bool selfTurn = net->IsSelfTurn();
    const bool isNetwork = net->IsNetwork();
    if (selfTurn) {
      PLDebug::Log(fmt::format("SelfTurn->safetime:{0}", safe));
    } else if (isNetwork) {
      return;  // the opponent's client announces its own time-up
    } else {
      PLDebug::Log(fmt::format("OtherTurn  PlayType:{0}  IsNetwork:{1}  safetime:{2}",
                               static_cast<std::int32_t>(net->PlayType), isNetwork, safe));
    }
    if (SignalBus::OnTrueTimeup) SignalBus::OnTrueTimeup();
  });
}

void UICountdownboardView::PauseCountdown() {
  PATCHABLE(PauseCountdown);
  // Set even when no clock is running, so a bar that is still filling starts its clock paused.
  if (auto driver = Driver()) driver->IsTimePaused = true;
  // Also holds back a waiting time-up confirmation, which sits in the same handle;
  // ContinueCountdown lets it run on. A second pause finds nothing playing and leaves the audio
  // alone.
  if (_countdownTweener && _countdownTweener->IsActive() && _countdownTweener->IsPlaying()) {
    _countdownTweener->Pause();
    Raise(SignalBus::OnPauseAudio, kTick);
  }
}

void UICountdownboardView::ContinueCountdown() {
  PATCHABLE(ContinueCountdown);
  auto driver = Driver();
  // A robot's hero skill that is past cancelling keeps its clock paused until its
  // card may update; no hero fires a skill in this build, so the clock goes on.
  if (driver) driver->IsTimePaused = false;
  // Resumes a paused tween but cannot bring back one that StopCountdown has killed; that needs a
  // new start.
  if (_countdownTweener && _countdownTweener->IsActive() && !_countdownTweener->IsPlaying()) {
    _countdownTweener->Play();
    Raise(SignalBus::OnResumeAudio, kTick);
  }
}

void UICountdownboardView::StopCountdown() {
  PATCHABLE(StopCountdown);
  // The flag stays set after the stop, so a clock started later waits until ContinueCountdown
  // clears it.
  if (auto driver = Driver()) driver->IsTimePaused = true;
  if (_countdownTweener) _countdownTweener->Kill(false);
  // The killed drain will not reach the step at 0 that normally ends the tick loop, so the loop is
  // stopped here.
  Raise(SignalBus::OnStopAudio, kTick);
}

void UICountdownboardView::OnDestroy() {
  if (_subscribed) {
    SignalBus::OnContinueTime.Remove(this, &UICountdownboardView::ContinueCountdown);
    SignalBus::OnPauseTime.Remove(this, &UICountdownboardView::PauseCountdown);
    SignalBus::OnStopTime.Remove(this, &UICountdownboardView::StopCountdown);
    _subscribed = false;
  }
  // The service may already be gone when the scene closes, hence the check. The key matches the
  // one used in WireOpponentTime.
  if (auto net = Services::NetService::Instance()) net->OnTimeLeft.Remove(engine::HandlerKey::Of(this));
  if (_countdownTweener) _countdownTweener->Kill(false);
  MonoBase::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
