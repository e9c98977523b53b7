/*
 * Drives the home tab's fire row, on-fire animation, on-fire widget and protection-card countdown.
 * The on-fire classes look up their layout parts in `Awake` and pass most calls by name to their
 * Lua script, while lighting the icons, formatting the countdown and detaching listeners are done
 * here. The card's `Init` subscribes `CheckPCtype` to a `SignalBus` event. Each check that finds
 * both cards running starts a fresh one-second ticker, and `Tick` rewrites the label until the
 * time runs out. `Release` undoes the subscription, so it has to run before the widget goes away.
 */
#include "home/onfire_views.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "home/dialogs/ui_common_pop_tip.h"
#include "home/home_parts.h"
#include "net/http_service.h"
#include "tutorial/tutorial_manager.h"

namespace Pelorin::Match3::Views {

namespace {

using Tools::SignalBus;

// Both the cap on lit icons and the second number handed to the wins text, so the layout's three
// "Fire" slots and this value have to change together.
constexpr std::int32_t kMaxFire = 3;
constexpr const char* kFireSound = "MC_fire_1";
constexpr std::int64_t kMsPerSecond = 1000;
constexpr float kTickSeconds = 1.0f;

::Pelorin::Tools::LurvikTools& Lurvik() { return *::Pelorin::Tools::LurvikTools::Instance(); }

}  // namespace

// ---- The fire row.

void UIMainPageOnfireCountView::Awake() {
  // Emptied first, so that a repeated `Awake` does not append the same three icons again. A path
  // that yields nothing still takes its slot, which keeps index and display position in step.
  _OnfirePlaybtnImg.clear();
  for (const char* path : {"Fire1/Lit", "Fire2/Lit", "Fire3/Lit"})
    _OnfirePlaybtnImg.push_back(HomeParts::Object(*this, path));
  _OnfireText = HomeParts::Find<engine::UiText>(*this, "Text");
}

void UIMainPageOnfireCountView::SetFire(std::int32_t fireCount) {
  PATCHABLE(SetFire, fireCount);
  // Out-of-range counts are pulled in before use: 5 lights three icons and passes 3 and 3 to the
  // text, -1 lights none and passes 0 and 3.
  fireCount = std::clamp(fireCount, 0, kMaxFire);
  for (std::size_t i = 0; i < _OnfirePlaybtnImg.size(); ++i) {
    const auto& icon = _OnfirePlaybtnImg[i];
    if (!icon || !icon->IsAlive()) continue;
    // Each icon is switched off before the count is looked at, so a lower count darkens icons left
    // lit by an earlier call. With a count of 2, indexes 0 and 1 come back on and index 2 stays
    // dark.
    icon->SetActive(false);
    if (static_cast<std::int32_t>(i) >= fireCount) continue;
    icon->SetActive(true);
    if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(kFireSound);
  }
  if (_OnfireText) {
    const auto format = Lurvik().GetLocalizedString("home.wins.count");
    // The pattern comes from the localised text at run time, hence `fmt::runtime`; a translation
    // may use `{0}` for the wins and `{1}` for the maximum. A pattern that asks for further
    // arguments makes `fmt::format` throw.
    _OnfireText->SetText(fmt::format(fmt::runtime(format), fireCount, kMaxFire));
  }
}

// ---- The on-fire animation: every entry point is the script's.

void UIMainPageOnfireAnim::Awake() {
  _personImage = HomeParts::Find<engine::UiImage>(*this, "Person");
  _winCountImg = HomeParts::Object(*this, "WinCount");
  _winText = HomeParts::Find<engine::UiText>(*this, "WinCount/Title");
  _winCountText = HomeParts::Find<engine::UiText>(*this, "WinCount/Value");
}

void UIMainPageOnfireAnim::playonfireAnim() {
  PATCHABLE(playonfireAnim);
  CallLua("playonfireAnim");
}

void UIMainPageOnfireAnim::StayOnfire() {
  PATCHABLE(StayOnfire);
  CallLua("StayOnfire");
}

void UIMainPageOnfireAnim::OnFinishfireAnim() {
  PATCHABLE(OnFinishfireAnim);
  CallLua("OnFinishfireAnim");
}

void UIMainPageOnfireAnim::ShowWinCount(std::int32_t Wincount) {
  PATCHABLE(ShowWinCount, Wincount);
  CallLua("ShowWinCount", Wincount);
}

void UIMainPageOnfireAnim::CloseWinCount() {
  PATCHABLE(CloseWinCount);
  CallLua("CloseWinCount");
}

void UIMainPageOnfireAnim::CloseWinAnimation() {
  PATCHABLE(CloseWinAnimation);
  CallLua("CloseWinAnimation");
}

// The callback crosses to the script as an argument; this method does not store it in the
// `OnAnimationComplete` field.
void UIMainPageOnfireAnim::SetOnAnimationComplete(std::function<void()> onAnimationComplete) {
  PATCHABLE(SetOnAnimationComplete, onAnimationComplete);
  CallLua("SetOnAnimationComplete", onAnimationComplete);
}

// ---- The on-fire widget.

void UIMainPageOnfireView::Awake() {
  _OnfirePlaybtnImg = HomeParts::Find<engine::UiImage>(*this, "Flame");
  _OnfireCountView = HomeParts::Find<UIMainPageOnfireCountView>(*this, "Fires");
  uIMainPageOnfireAnim = HomeParts::Find<UIMainPageOnfireAnim>(*this, "Anim");
  _uIOnfireText = HomeParts::Find<engine::UiText>(*this, "Value");
  // Reaches the text below "Fires", the object whose count view looks up its own "Text", so
  // `SetFire` and this widget's script can write to the same label.
  _uIOnfireCountText = HomeParts::Find<engine::UiText>(*this, "Fires/Text");
  _uIOnfireTimeText = HomeParts::Find<engine::UiText>(*this, "Time");
  _commonPopTip = HomeParts::Find<UICommonPopTip>(*this, "FireTip");
  _fireClickBtn = HomeParts::Find<engine::Button>(*this, "");
  _httpServer = Services::HttpService::Instance();
}

void UIMainPageOnfireView::OnDestroy() {
  // The whole event: its listeners belong to this widget's page.
  SignalBus::OnCheckOnfire.Clear();
  // The script's countdown is stopped here, because the tween is held by this widget and has no
  // use once the widget is destroyed.
  if (_onFireTimeDown) _onFireTimeDown->Kill();
  Managers::TutorialManager::OnTutorialStart.Remove(this, &UIMainPageOnfireView::OnTutorialStart);
  SignalBus::OnHideCommonPopTip.Remove(this, &UIMainPageOnfireView::OnHidePopTip);
  MonoBase::OnDestroy();
}

void UIMainPageOnfireView::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

// The script function has a different name from this method, so renaming either side means
// checking the string as well.
void UIMainPageOnfireView::OnAnimationComplete(std::function<void()> onComplete) {
  PATCHABLE(OnAnimationComplete, onComplete);
  CallLua("SetOnAnimationComplete", onComplete);
}

void UIMainPageOnfireView::SetFireState() {
  PATCHABLE(SetFireState);
  CallLua("SetFireState");
}

void UIMainPageOnfireView::firefire() {
  PATCHABLE(firefire);
  CallLua("firefire");
}

void UIMainPageOnfireView::ShowFireText() {
  PATCHABLE(ShowFireText);
  CallLua("ShowFireText");
}

void UIMainPageOnfireView::OnHidePopTip() { PATCHABLE(OnHidePopTip); }

void UIMainPageOnfireView::OnTutorialStart(Datas::TutorialType type,
                                           engine::Ref<engine::RectTransform> maskRect) {
  PATCHABLE(OnTutorialStart, type, maskRect);
}

// ---- The protection card.

void UIMainProtectCardView::Awake() { _timeDown = HomeParts::Find<engine::UiText>(*this, "Time"); }

void UIMainProtectCardView::OnDestroy() {
  // The ticker is stopped before the listener is removed and the base class cleans up, so no
  // further tick is due while the widget is being taken down.
  if (_protectCardTimewDown) _protectCardTimewDown->Kill();
  Release();
  MonoBase::OnDestroy();
}

void UIMainProtectCardView::Init() {
  PATCHABLE(Init);
  MonoBase::Init();
  // The widget starts hidden, before it woke: its label is taken here too.
  if (!_timeDown) Awake();
  _httpService = Services::HttpService::Instance();
  SignalBus::OnCheckProtectCardType.Add(this, &UIMainProtectCardView::CheckPCtype);
}

void UIMainProtectCardView::Release() {
  PATCHABLE(Release);
  SignalBus::OnCheckProtectCardType.Remove(this, &UIMainProtectCardView::CheckPCtype);
}

void UIMainProtectCardView::Close() {
  PATCHABLE(Close);
  Owner().SetActive(false);
}

// The result goes negative once the card has expired, and a missing service, server data or card
// gives 0. Callers therefore test for `<= 0` to cover both cases.
std::int64_t UIMainProtectCardView::Remaining() const {
  auto info = _httpService ? _httpService->InitInfo : nullptr;
  auto card = info ? info->protectionCard() : nullptr;
  return card ? card->expireTime() - Lurvik().GetTimeStamp(false) : 0;
}

void UIMainProtectCardView::CheckPCtype() {
  PATCHABLE(CheckPCtype);
  auto info = _httpService ? _httpService->InitInfo : nullptr;
  auto card = info ? info->protectionCard() : nullptr;
  auto month = info ? info->monthlyCard() : nullptr;
  const auto now = Lurvik().GetTimeStamp(false);
  // The protection card counts only while the month card runs. A month card with expiry 0 is
  // treated as absent, and one expiring exactly now as already over.
  if (!card || !month || month->expireTime() == 0 || month->expireTime() <= now) return Close();
  // Reached only with both cards present, so a result of 0 or less means the protection card
  // itself has run out. Listeners are told before the widget hides.
  if (Remaining() <= 0) {
    if (SignalBus::OnProtectCardTimeOver) SignalBus::OnProtectCardTimeOver();
    return Close();
  }
  // Without this, every repeated check would leave another ticker running beside the new one.
  if (_protectCardTimewDown) _protectCardTimewDown->Kill();
  // The ticker holds only a weak reference, so it neither keeps the widget alive nor calls into it
  // after destruction.
  engine::Weak<UIMainProtectCardView> weak(this);
  _protectCardTimewDown = Lurvik().DOLoopExec(
      kTickSeconds,
      [weak] {
        if (auto self = weak.Lock()) self->Tick();
      },
      false);
  if (!Owner().IsAlive()) return;
  // A card that still has time but no uses left keeps the widget hidden.
  if (card->count() >= 1)
    MonoBase::Open();
  else
    Close();
}

void UIMainProtectCardView::Tick() {
  const auto remaining = Remaining();
  // With the label gone there is nothing left to draw, so the ticker ends itself without reporting
  // the end of the card.
  if (!_timeDown || !_timeDown->IsAlive()) {
    if (_protectCardTimewDown) _protectCardTimewDown->Kill();
    return;
  }
  // Written before the end test, so the last tick leaves the label at "0:00:00" instead of the
  // previous second.
  _timeDown->SetText(FormatRemaining(remaining));
  if (remaining > 0) return;
  if (SignalBus::OnProtectCardTimeOver) SignalBus::OnProtectCardTimeOver();
  if (_protectCardTimewDown) _protectCardTimewDown->Kill();
  Close();
}

std::string UIMainProtectCardView::FormatRemaining(std::int64_t remainingMs) {
  PATCHABLE_STATIC(UIMainProtectCardView, FormatRemaining, remainingMs);
  // Whole seconds, rounded down: 3,725,999 ms gives 3725 s, shown as "1:02:05". Hours are not
  // wrapped into days, so 90,000,000 ms reads "25:00:00", and a remainder under one second already
  // reads "0:00:00".
  const std::int64_t seconds = std::max<std::int64_t>(remainingMs, 0) / kMsPerSecond;
  return fmt::format("{0}:{1:02}:{2:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace Pelorin::Match3::Views
