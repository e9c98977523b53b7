/*
 * Runs the timeout countdown of either side on one shared panel, and picks the digit of a small
 * countdown effect. `ShowCountFor` dresses the panel for a side, fixes an end time and starts a
 * one-second loop; `CountStep` measures what is left until that end and draws it, finishes the
 * count or hides the panel. Drawing a step also stops the player's input, and `StopCount` hands it
 * back when the player's turn still allows a move. Each side has its own loop, and no count starts
 * before `Init` has run.
 */
#include "ui/battle_hud/ui_timeout_count_view.h"

#include <cmath>
#include <string>

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/script/patch.h"
#include "heroes/base_skill_view.h"
#include "heroes/card_presenter.h"
#include "perks/base_perks_view.h"
#include "perks/perks_presenter.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

using Pelorin::Tools::PLDebug;
using Tools::SignalBus;

// The digit's renderer is taken from the "Digit" child or, failing that, from this object itself.
// The three count sprites are borrowed from the renderers under "Counts"; fields that are already
// filled stay as they are.
void TimedownFxView::FindParts() {
  const auto renderer = [this](std::string_view path) -> engine::Ref<engine::SpriteRenderer> {
    auto found = Owner().GetTransform()->Find(path);
    return found ? found->Owner().GetComponent<engine::SpriteRenderer>() : nullptr;
  };
  if (!_sr) _sr = renderer("Digit");
  if (!_sr) _sr = Owner().GetComponent<engine::SpriteRenderer>();
  const auto held = [&](engine::Ref<engine::Sprite>& sprite, std::string_view path) {
    if (sprite) return;
    if (auto found = renderer(path)) sprite = found->GetSprite();
  };
  held(_countSprite3, "Counts/3");
  held(_countSprite2, "Counts/2");
  held(_countSprite1, "Counts/1");
}

void TimedownFxView::SetSprite(std::int32_t countdown) {
  PATCHABLE(SetSprite, countdown);
  FindParts();
  if (!_sr) return;
  // Anything other than 3 or 2 shows the sprite for 1, so 0 does as well.
  _sr->SetSprite(countdown == 3 ? _countSprite3 : countdown == 2 ? _countSprite2 : _countSprite1);
}

namespace {
// What differs between the two sides, so that `ShowCountFor` can serve both. `upper` and `lower`
// are text keys for `_tipText` and `_tipsTextState`.
struct SideTexts {
  const char* log;
  const char* upper;
  const char* lower;
  std::int32_t background;  // index into `_timeBg`
};
constexpr SideTexts kUser{"ShowUserTimeoutCount:", "battle.tip.waiting.connection", "battle.tip.waiting.lose",
                          0};
constexpr SideTexts kOther{"ShowOtherTimeoutCount:", "battle.tip.waitingforopponent",
                           "battle.tip.waiting.win", 1};
}  // namespace

void UITimeoutCountView::FindParts() {
  const auto& root = *Owner().GetTransform();
  const auto part = [&root]<class T>(engine::Ref<T>& field, std::string_view path) {
    if (field) return;
    if (auto found = root.Find(path)) field = found->Owner().GetComponent<T>();
  };
  part(_minuteTensImg, "Panel/Clock/MinuteTens");
  part(_minuteUnitsImg, "Panel/Clock/MinuteUnits");
  part(_secondTensImg, "Panel/Clock/SecondTens");
  part(_secondUnitsImg, "Panel/Clock/SecondUnits");
  part(_tipText, "Panel/Tip");
  part(_tipsTextState, "Panel/State");
  if (_timeBg.Count() == 0) {
    for (const char* path : {"Panel/UserBack", "Panel/OpBack"}) {
      auto found = root.Find(path);
      // A missing background is kept as null, so that index 0 stays the user's and index 1 the
      // other side's, as `SideTexts::background` expects.
      _timeBg.Add(found ? engine::Ref<engine::SceneObject>(&found->Owner()) : nullptr);
    }
  }
  // If the images for 0 to 4 exist but 5 does not, the list ends with five sprites, and `SetDigit`
  // then ignores 5 and above.
  if (_numSprites.Count() == 0) {
    for (int d = 0; d <= 9; ++d) {
      engine::Ref<engine::UiImage> digit;
      part(digit, "Digits/" + std::to_string(d));
      if (!digit) break;  // element d must show digit d: no gaps
      _numSprites.Add(digit->sprite);
    }
  }
}

void UITimeoutCountView::Init() {
  PATCHABLE(Init);
  FindParts();
  _inited = true;
}

void UITimeoutCountView::SetDigit(const engine::Ref<engine::UiImage>& image, std::int32_t digit) {
  // A digit without a sprite leaves the image showing what it showed before.
  if (image && digit >= 0 && digit < _numSprites.Count()) image->sprite = _numSprites[digit];
}

void UITimeoutCountView::ShowCount(std::int32_t timeLeft) {
  PATCHABLE(ShowCount, timeLeft);
  // Takes seconds and shows minutes and seconds: 125 gives 0, 2, 0, 5, that is 02:05. The last
  // digit can use t % 10 directly because 60 is a multiple of 10. From 6000 on, the minute tens
  // stay at 9, since the division would give 10 or more.
  const std::int32_t t = timeLeft < 0 ? 0 : timeLeft;
  SetDigit(_minuteTensImg, t < 6000 ? t / 600 : 9);
  SetDigit(_minuteUnitsImg, (t / 60) % 10);
  SetDigit(_secondTensImg, (t % 60) / 10);
  SetDigit(_secondUnitsImg, t % 10);
}

void UITimeoutCountView::ShowOtherTimeoutCount(std::int32_t timeLeft) {
  PATCHABLE(ShowOtherTimeoutCount, timeLeft);
  ShowCountFor(false, timeLeft);
}

void UITimeoutCountView::ShowUserTimeoutCount(std::int32_t timeLeft) {
  PATCHABLE(ShowUserTimeoutCount, timeLeft);
  ShowCountFor(true, timeLeft);
}

void UITimeoutCountView::ShowCountFor(bool isUser, std::int32_t timeLeft) {
  const SideTexts& side = isUser ? kUser : kOther;
  PLDebug::Log(side.log + std::to_string(timeLeft));
  if (!_inited) return;
  for (std::int32_t i = 0; i < _timeBg.Count(); ++i)
    if (_timeBg[i]) _timeBg[i]->SetActive(i == side.background);
  auto tools = Pelorin::Tools::LurvikTools::Instance();
  if (_tipText) _tipText->SetText(tools->GetLocalizedString(side.upper));
  if (_tipsTextState) _tipsTextState->SetText(tools->GetLocalizedString(side.lower));
  // Ends an earlier count of the same side, so that two loops do not run for it. This may hand the
  // input back for a moment; the first `CountStep` below stops it again if the count is drawn.
  if (isUser)
    StopUserCount();
  else
    StopOtherCount();
  // The end is fixed as a point in time, so late loop steps do not add up to a drift. The widening
  // to 64 bits comes before the multiplication, which would overflow 32 bits beyond 2147483
  // seconds.
  const std::int64_t endMs = engine::Time::NowMs() + static_cast<std::int64_t>(timeLeft) * 1000;
  auto& loop = isUser ? _userCountTweener : _otherCountTweener;
  if (loop) loop->Kill(false);
  // The loop must not keep the view alive; a step that comes after the view is gone does nothing.
  engine::Weak<UITimeoutCountView> weak(this);
  // The loop is kept before its first step runs, and the panel is open by then: a count
  // with nothing left ends in that step, which must stop this loop and may close the panel.
  loop = tools->DOLoopExec(
      1.0f,
      [weak, isUser, endMs] {
        if (auto view = weak.Lock()) view->CountStep(isUser, endMs);
      },
      true);
  Open();
  // Shows the first value at once instead of leaving it to the loop. With `timeLeft` at 0 the
  // count already ends here.
  CountStep(isUser, endMs);
}

// The order of the checks matters: a finished battle hides the panel without signalling a
// completed count, and a count that has run out is signalled before the level's countdown flags
// are looked at.
void UITimeoutCountView::CountStep(bool isUser, std::int64_t endMs) {
  auto controller = Controllers::Match3Controller::Instance();
  if (controller && controller->IsEndState()) {
    if (isUser)
      HideUserTimeoutCount();
    else
      HideOtherTimeoutCount();
    return;
  }
  const std::int64_t remaining = endMs - engine::Time::NowMs();
  if (remaining <= 0) {
    if (SignalBus::OnTimeoutCountComplete) SignalBus::OnTimeoutCountComplete(isUser);
    // The own loop is killed directly because `StopUserCount` goes through `StopCount`, which
    // could give the input back.
    if (isUser) {
      // The own count ends with the panel still up: the battle is being decided.
      if (_userCountTweener) _userCountTweener->Kill(false);
    } else {
      Close();
      StopOtherCount();
    }
    return;
  }
  auto driver = controller ? controller->LevelPresenter : nullptr;
  // Without a level presenter this step is skipped, but the loop stays alive and the next step
  // tries again.
  if (!driver) return;
  // The level's flag for this side keeps the count going; once it is cleared, the next step hides
  // the panel.
  if (isUser ? driver->IsUserTimeoutCountdown : driver->IsOpTimeoutCountdown) {
    // Repeated on each drawn step, so input that something else opened in between is stopped again
    // at the next one.
    if (SignalBus::OnPauseTime) SignalBus::OnPauseTime();
    if (auto hud = controller->UIBattlePresenter) {
      hud->StopUIInput();
      hud->CloseUIInput();
    }
    controller->StopCheckInput();
    // Rounded to the nearest second, because a step runs slightly after its mark: 9990 ms left
    // shows 10, where cutting off would show 9. Under half a second shows 0.
    const auto seconds = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(remaining) / 1000.0));
    if (isUser) Services::NetService::Instance()->UserTimeoutCount = seconds;
    ShowCount(seconds);
  } else if (isUser) {
    HideUserTimeoutCount();
  } else {
    HideOtherTimeoutCount();
  }
}

// Tells whether the player may act now: in the input state itself, or in a skill or perk state
// that can still be cancelled. It reads the controller and its presenters without testing them, so
// the caller has to do that first, as `StopCount` does.
bool UITimeoutCountView::IsInputState() {
  auto controller = Controllers::Match3Controller::Instance();
  const auto state = controller->FsmOwner->CurrentStateName();
  using State = Datas::Defines::FSMState;
  if (state == State::CheckInputState) return true;
  if (state == State::SkillState) {
    const auto& hero = controller->CardPresenter->UserRole;
    return hero && hero->GetIsCancelAvailable();
  }
  if (state == State::PerksState) {
    const auto cancellable = [](const engine::Ref<Views::BasePerksView>& perk) {
      return perk && perk->GetIsCancelAvailable();
    };
    const auto& perks = controller->PerksPresenter;
    return cancellable(perks->UserPerks1) || cancellable(perks->UserPerks2);
  }
  return false;
}

// The loop is killed in any case; the rest decides whether the input comes back. It does so on the
// player's own turn, with time on the clock and in a state that takes input.
void UITimeoutCountView::StopCount(engine::Ref<engine::Tween>& loop) {
  if (loop) loop->Kill(false);
  auto controller = Controllers::Match3Controller::Instance();
  auto net = Services::NetService::Instance();
  // The card and perks presenters are not used here, but `IsInputState` reads through them.
  if (!controller || !controller->CardPresenter || !controller->PerksPresenter || !controller->FsmOwner ||
      !controller->UIBattlePresenter || !net || !net->IsSelfTurn())
    return;
  auto hud = controller->UIBattlePresenter;
  if (std::fabs(hud->GetRoundTimeLeft() + 1.0f) < 1e-4f) return;  // the turn clock has run out
  if (!IsInputState()) return;
  // These three calls undo the three stops that `CountStep` makes on each drawn step.
  hud->StartUIInput();
  hud->OpenUIInput();
  controller->StartCheckInput();
}

void UITimeoutCountView::StopOtherCount() {
  PATCHABLE(StopOtherCount);
  StopCount(_otherCountTweener);
}

void UITimeoutCountView::StopUserCount() {
  PATCHABLE(StopUserCount);
  StopCount(_userCountTweener);
}

void UITimeoutCountView::HideOtherTimeoutCount() {
  PATCHABLE(HideOtherTimeoutCount);
  PLDebug::Log("HideOtherTimeoutCount:");
  // Stopping goes first and may hand the input back; only then does the shared panel close.
  StopOtherCount();
  Close();
}

void UITimeoutCountView::HideUserTimeoutCount() {
  PATCHABLE(HideUserTimeoutCount);
  PLDebug::Log("HideUserTimeoutCount:");
  StopUserCount();
  Close();
}

void UITimeoutCountView::OnDestroy() {
  // Kills the loops directly: `StopCount` would also reach for the HUD and could start the input
  // while the view is being destroyed.
  if (_userCountTweener) _userCountTweener->Kill(false);
  if (_otherCountTweener) _otherCountTweener->Kill(false);
  MonoBase::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
