/*
 * Passes each kind of activity or offer record to the button's script, and handles the claim
 * countdown and the closing by signal in C++. `Awake` subscribes `ChangeStage` and `OnDestroy`
 * removes the same pair, so the signal keeps no handler of a destroyed button. `_activeTimeDown`
 * holds the one repeating timer: it is stopped before a new one starts, when the claim time runs
 * out, and on destruction. The claim time and the signal both end in `Close`.
 */
#include "home/shop/ui_gift_button.h"

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

void UIGiftButton::Awake() { SignalBus::OnCloseGiftBtn.Add(this, &UIGiftButton::ChangeStage); }

void UIGiftButton::OnDestroy() {
  SignalBus::OnCloseGiftBtn.Remove(this, &UIGiftButton::ChangeStage);
  if (auto timer = std::exchange(_activeTimeDown, nullptr)) timer->Kill(false);
  MonoBase::OnDestroy();
}

void UIGiftButton::Init(engine::Ref<LuaDatas::RewardActivityResult> result) {
  PATCHABLE(Init, result);
  // `checkInit` serves two forms: here a string comes first, while the `GiftData` form passes its
  // record alone.
  CallLua("checkInit", std::string("InitActivity"), result, false);
}

void UIGiftButton::Init(engine::Ref<LuaDatas::ActivityInfoListV2> entry, bool showTime) {
  PATCHABLE(Init, entry, showTime);
  CallLua("InitActivityV2", entry, showTime);
}

void UIGiftButton::Init(engine::Ref<LuaDatas::GiftData> giftData) {
  PATCHABLE(Init, giftData);
  CallLua("checkInit", giftData);
}

void UIGiftButton::ShowTimeState(engine::Ref<LuaDatas::ActivityInfoListV2> entry) {
  PATCHABLE(ShowTimeState, entry);
  if (auto timer = std::exchange(_activeTimeDown, nullptr)) timer->Kill(false);
  SetRedPoint(true);
  engine::Weak<UIGiftButton> weak(this);
  auto step = [weak, entry] {
    auto self = weak.Lock();
    if (!self || !entry) return;
    const auto now = engine::Time::NowMs();
    // Looked up again each step, so a show time refreshed in the cache counts from the next
    // second.
    auto cached =
        self->ver2ActManager
            ? self->ver2ActManager->GetActivityInfoList(static_cast<std::int32_t>(self->_selfActivitytype))
            : nullptr;
    const std::int64_t show = cached ? cached->showTime() : 0;
    if (self->_activityTime)
      self->_activityTime->SetText(
          ::Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString("persion.btn.claim"));
    // With an end at 1,000,000, a show time of 60,000 and now at 1,030,000, 30,000 is left and the
    // button stays. With no cached entry the show time is 0, so it goes at the end itself.
    if (show + entry->endTime() - now > 0) return;
    // Kept for the closing: `Close` drops the button, and the timer with it.
    if (auto timer = std::exchange(self->_activeTimeDown, nullptr)) timer->Kill(false);
    self->SetRedPoint(false);
    self->Owner().SetActive(false);
    self->Close();
  };
  // The first step runs once the handle is stored, so that it may already stop the timer.
  _activeTimeDown = ::Pelorin::Tools::LurvikTools::Instance()->DOLoopExec(
      1.0f, engine::Ref<engine::SceneObject>(&Owner()), step, true);
  step();
}

void UIGiftButton::SetRedPoint(bool show) {
  PATCHABLE(SetRedPoint, show);
  if (_redPoint) _redPoint->SetActive(show);
}

void UIGiftButton::ChangeStage(Types::ActivityType activityType) {
  PATCHABLE(ChangeStage, activityType);
  // The two enums are matched by number, so their values must agree.
  const auto type = static_cast<LuaDatas::ActivityType>(activityType);
  const auto name = LuaDatas::ActivityTypeName(type);
  ::Pelorin::Tools::PLDebug::Log("为什么进不来" + name);
  if (type != _selfActivitytype) return;
  ::Pelorin::Tools::PLDebug::Log("进来了不关闭？" + name);
  Close();
}

void UIGiftButton::Close() {
  PATCHABLE(Close);
  Owner().DestroyLater();
}

}  // namespace Pelorin::Match3::Views
