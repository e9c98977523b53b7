/*
 * Splits the win streak between compiled code and script: most methods offer a patch slot and then
 * hand the call to the script function of the same name. The compiled flows are the prize claim,
 * the unlock after losses, the countdown and the bar's resize. Both requests answer later, so
 * their callbacks hold weak references and do nothing for a popup that is gone. The cached
 * activity record feeds the countdown and the loss panel; without it both are skipped. Countdown
 * and signal handlers outlive a single call and have to be dropped in `OnDestroy`.
 */
#include "ui/season/win_streak_views.h"

#include <fmt/format.h>

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/patch.h"
#include "home/main_page_controller.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/season/season_goods.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;
using G = SeasonGoods;

namespace {
// Logged both when the claim fails and when the unlock fails, so the log line alone does not tell
// which request it was.
constexpr const char* kFailLog = "ActivityPct Fail";
constexpr const char* kResetLog = "清空失败次数";
}  // namespace

// ---- Script-driven parts.

void UIWinStreakLosePnl::Init(engine::Ref<LuaDatas::RewardActivityResult> uIWinStreakactive) {
  PATCHABLE(Init, uIWinStreakactive);
  CallLua("Init", engine::Ref<engine::LuaTable>(uIWinStreakactive));
}

void UIWinStreakGetPrize::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UIWinStreakGetPrize::Open() {
  PATCHABLE(Open);
  CallLua("Open");
}

void UIWinStreakGetPrize::Close() {
  PATCHABLE(Close);
  CallLua("Close");
}

void UIWinStreakGetPrize::UPdataPrize(engine::Ref<LuaDatas::ActivityInfo> activityInfo,
                                      engine::Ref<engine::Transform> transform) {
  PATCHABLE(UPdataPrize, activityInfo, transform);
  CallLua("UPdataPrize", engine::Ref<engine::LuaTable>(activityInfo), transform);
}

void UIWinProgressItem::Init(engine::Ref<LuaDatas::ActivityInfo> activityInfo, std::int32_t index) {
  PATCHABLE(Init, activityInfo, index);
  CallLua("Init", engine::Ref<engine::LuaTable>(activityInfo), index);
}

void UIWinProgressItem::UpdateItemState(engine::Ref<LuaDatas::ActivityInfo> activityInfo) {
  PATCHABLE(UpdateItemState, activityInfo);
  CallLua("UpdateItemState", engine::Ref<engine::LuaTable>(activityInfo));
}

// ---- Progress bar.

void UIWinStreakProgress::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

// Takes the maximum first, while `SetData` and `SetDataWithoutCallback` take the value first. All
// are plain integers, so the compiler will not notice swapped arguments.
void UIWinStreakProgress::SetDefProgre(std::int32_t max, std::int32_t val) {
  PATCHABLE(SetDefProgre, max, val);
  CallLua("SetDefProgre", max, val);
}

void UIWinStreakProgress::SetData(std::int32_t val, std::int32_t max) {
  PATCHABLE(SetData, val, max);
  CallLua("SetData", val, max);
}

void UIWinStreakProgress::SetDataWithoutCallback(std::int32_t val, std::int32_t max) {
  PATCHABLE(SetDataWithoutCallback, val, max);
  CallLua("SetDataWithoutCallback", val, max);
}

// The answer comes from the script, not from the `_progress` field.
float UIWinStreakProgress::GetProgress() {
  PATCHABLE(GetProgress);
  return CallLua<float>("GetProgress");
}

engine::Routine UIWinStreakProgress::TweenMoveToPos(glm::vec2 pos, glm::vec2 v2Pos, float delay,
                                                    bool needCallback) {
  PATCHABLE_ROUTINE(TweenMoveToPos, pos, v2Pos, delay, needCallback);
  const std::int32_t move = ++_moves;
  float elapsed = 0.0f;
  // Waiting a frame before the first step keeps the time of the frame that started the resize out
  // of `elapsed`.
  co_await engine::NextFrame();
  while (true) {
    elapsed += engine::Time::DeltaTime();
    // Tested before the division below, so a `delay` of 0 finishes on the first step and never
    // divides by zero.
    const bool done = elapsed >= delay;
    // Linear in time: from width 100 to 300 over 0.5 s, at 0.2 s the width is 100 + 200 * 0.4 =
    // 180. The last step takes `v2Pos` itself, so a long frame cannot overshoot the target.
    const glm::vec2 size = done ? v2Pos : pos + (v2Pos - pos) * (elapsed / delay);
    // Without a bar the timing still runs to its end, and the completion callback is still raised
    // if asked for.
    if (_progressRtsfm) _progressRtsfm->SetSizeDelta(size);
    if (done) {
      // A later resize keeps its bar only while it still runs; this routine itself
      // simply ends here.
      if (move != _moves && _routineHandle && _routineHandle->IsRunning())
        engine::RoutineScheduler::Main().Stop(_routineHandle);
      if (needCallback && OnProgressComplete) OnProgressComplete();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void UIWinStreakProgress::StartTweenMoveToPos(glm::vec2 pos, glm::vec2 v2Pos, float delay,
                                              bool needCallback) {
  PATCHABLE(StartTweenMoveToPos, pos, v2Pos, delay, needCallback);
  // The field holds the handle of the latest start only; an earlier one is overwritten here.
  _routineHandle = engine::StartRoutine(*this, TweenMoveToPos(pos, v2Pos, delay, needCallback));
}

// ---- The popup.

void UIWinStreakView::Init() {
  PATCHABLE(Init);
  // The script's "Open" therefore runs before its "Init", and must not count on anything that
  // "Init" sets up.
  Open(false);
  CallLua("Init");
}

void UIWinStreakView::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  CallLua("Open", isPositive);
}

void UIWinStreakView::StartFromQueue(Types::PopupWindowType type, bool isPositive,
                                     engine::Ref<engine::Object>) {
  // Type and flag are stored before the script runs, so its functions can already read them.
  _winType = type;
  IsPositive = isPositive;
  Init();
  // `Init` has just opened the popup with false; this second call comes last so that the queued
  // flag is the one that stands.
  Open(isPositive);
}

bool UIWinStreakView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  return CallLua<bool>("MobileBackDismiss");
}

void UIWinStreakView::UpdataBtnState() {
  PATCHABLE(UpdataBtnState);
  CallLua("UpdataBtnState");
}

void UIWinStreakView::CloseVictoryView() {
  PATCHABLE(CloseVictoryView);
  CallLua("CloseVictoryView");
}

void UIWinStreakView::Closeinfo() {
  PATCHABLE(Closeinfo);
  CallLua("Closeinfo");
}

void UIWinStreakView::FinishProgress() {
  PATCHABLE(FinishProgress);
  CallLua("FinishProgress");
}

void UIWinStreakView::ClickPrize(engine::Ref<engine::Transform> transform) {
  PATCHABLE(ClickPrize, transform);
  CallLua("ClickPrize", transform);
}

void UIWinStreakView::GetSeasonpassVip() {
  PATCHABLE(GetSeasonpassVip);
  CallLua("GetSeasonpassVip");
}

void UIWinStreakView::FinishFly() {
  PATCHABLE(FinishFly);
  CallLua("FinishFly");
}

void UIWinStreakView::FinishBox() {
  PATCHABLE(FinishBox);
  CallLua("FinishBox");
}

void UIWinStreakView::Close() {
  PATCHABLE(Close);
  CallLua("Close");
}

void UIWinStreakView::ShowSPItemInfo() {
  PATCHABLE(ShowSPItemInfo);
  CallLua("ShowSPItemInfo");
}

void UIWinStreakView::seasonpassTimeDown() {
  PATCHABLE(seasonpassTimeDown);
  CallLua("seasonpassTimeDown");
}

// Runs in three steps: the request, the reward's flight from `_starTransfron`, then `FinishFly`
// once the reward display calls back. Each callback locks the popup anew, since it may be
// destroyed between any two steps.
void UIWinStreakView::GetPrize() {
  PATCHABLE(GetPrize);
  engine::Weak<UIWinStreakView> weak(this);
  auto onGranted = [weak](engine::Ref<Datas::SPurchaseCommodityResult> result) {
    auto self = weak.Lock();
    auto home = ::MainPageController::Instance();
    // With the popup, the home page or its reward display gone there is nothing to fly the prize
    // with, and `FinishFly` is not called either.
    if (!self || !home || !home->uiRewardDistribution) return;
    home->uiRewardDistribution->SendReward(
        result, result->unReceiveType,
        [weak] {
          if (auto view = weak.Lock()) view->FinishFly();
        },
        self->_starTransfron, nullptr, nullptr);
  };
  auto onFailed = [](std::int32_t, const std::string&) {
    Managers::MobileTaskManager::Instance().SetEnable(true);
    Pelorin::Tools::PLDebug::Log(std::string(kFailLog));
  };
  Services::HttpService::Instance()->RequestWinStreak(onGranted, onFailed);
}

void UIWinStreakView::ResetFailCount() {
  PATCHABLE(ResetFailCount);
  Pelorin::Tools::PLDebug::Log(std::string(kResetLog));
  auto info = _uIWinStreakactive ? _uIWinStreakactive->activityInfo() : nullptr;
  if (!info) return;
  // The count is cleared first, because the panel and the buttons below are redrawn from this same
  // record.
  info->failCount(0);
  if (_uIWinStreakLosePnl) _uIWinStreakLosePnl->Init(_uIWinStreakactive);
  UpdataBtnState();
}

// The local loss count changes only in the success callback; after a failure the popup keeps
// showing the losses as they were.
void UIWinStreakView::CleanFile() {
  PATCHABLE(CleanFile);
  engine::Weak<UIWinStreakView> weak(this);
  Services::HttpService::Instance()->RequestCleanWinStreak(
      [weak] {
        if (auto self = weak.Lock()) self->ResetFailCount();
      },
      [](std::int32_t, const std::string&) { Pelorin::Tools::PLDebug::Log(std::string(kFailLog)); });
}

std::string UIWinStreakView::HoursMinutesSeconds(std::int64_t leftMs) {
  // Time already past counts as zero, so no negative parts are printed. 93,903,000 ms gives 93,903
  // s: 26 hours, 5 minutes, 3 seconds. Hours do not wrap at 24, and part seconds are cut off, so
  // 999 ms reads "0:0:0".
  const std::int64_t seconds = std::max<std::int64_t>(leftMs, 0) / 1000;
  return fmt::format("{0}:{1}:{2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void UIWinStreakView::TimeDown() {
  PATCHABLE(TimeDown);
  if (!_uIWinStreakactive) return;
  // Its own text: the shop's time format reads seconds ("{0}s") for the battle clock.
  const std::string format = G::Localized(kTimeLeftText);
  // A repeated call replaces the running countdown; otherwise two loops would tick and only the
  // newer could be stopped through the field.
  if (_winActiveTimeDown) _winActiveTimeDown->Kill();
  engine::Weak<UIWinStreakView> weak(this);
  // The text is looked up once and copied into the loop, so a language change shows only after
  // `TimeDown` is called again.
  _winActiveTimeDown = Pelorin::Tools::LurvikTools::Instance()->DOLoopExec(
      1.0f,
      [weak, format] {
        if (auto self = weak.Lock()) self->TickTimeDown(format);
      },
      false);
}

// One tick of the countdown. The tick that finds no time left still writes "0:0:0" before it
// closes the popup.
void UIWinStreakView::TickTimeDown(const std::string& format) {
  // The text object can be destroyed while the loop lives on, so its life is checked on each tick
  // and the loop ends itself.
  if (!_winStreakTimeText || !_winStreakTimeText->engine::Object::IsAlive() || !_uIWinStreakactive) {
    if (_winActiveTimeDown) _winActiveTimeDown->Kill();
    return;
  }
  const auto left =
      _uIWinStreakactive->endTime() - Pelorin::Tools::LurvikTools::Instance()->GetTimeStamp(false);
  // `fmt::runtime` is needed because the localized pattern is not known at compile time.
  _winStreakTimeText->SetText(fmt::format(fmt::runtime(format), HoursMinutesSeconds(left)));
  if (left > 0) return;
  // Stopped before `Close`, so that no later tick closes the popup a second time.
  if (_winActiveTimeDown) _winActiveTimeDown->Kill();
  Close();
}

void UIWinStreakView::ListenCloseVictory() {
  PATCHABLE(ListenCloseVictory);
  // Removing first keeps a single subscription however often the script calls this; two would run
  // `CloseVictoryView` twice per signal.
  SignalBus::OnCloseVictory.Remove(this, &UIWinStreakView::CloseVictoryView);
  SignalBus::OnCloseVictory.Add(this, &UIWinStreakView::CloseVictoryView);
}

void UIWinStreakView::OnDestroy() {
  // The hub was given a plain `this`, so the handler has to go before the popup does.
  SignalBus::OnCloseVictory.Remove(this, &UIWinStreakView::CloseVictoryView);
  if (_winActiveTimeDown) _winActiveTimeDown->Kill();
  PopupWindow::OnDestroy();
}

// ---- Home button.

void UIWinStreakBtn::Init() {
  PATCHABLE(Init);
  // The qualified name runs the base class's version directly, without virtual dispatch.
  MonoBase::Open();
  CallLua("Init");
}

void UIWinStreakBtn::Close() {
  PATCHABLE(Close);
  CallLua("Close");
}

void UIWinStreakBtn::CloseVictoryView() {
  PATCHABLE(CloseVictoryView);
  CallLua("CloseVictoryView");
}

void UIWinStreakBtn::ListenCloseVictory() {
  PATCHABLE(ListenCloseVictory);
  // As in the popup, remove then add leaves one handler after repeated calls.
  SignalBus::OnCloseVictory.Remove(this, &UIWinStreakBtn::CloseVictoryView);
  SignalBus::OnCloseVictory.Add(this, &UIWinStreakBtn::CloseVictoryView);
}

void UIWinStreakBtn::OnDestroy() {
  SignalBus::OnCloseVictory.Remove(this, &UIWinStreakBtn::CloseVictoryView);
  // Nothing in this class's compiled code starts this tween, but it is stopped here so that it
  // does not tick on for a destroyed button.
  if (_winActiveBtnTimeDown) _winActiveBtnTimeDown->Kill();
  MonoBase::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
