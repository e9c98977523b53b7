/*
 * Runs the tip's cycle from `Show` to its completion. A hidden tip goes through `IEShow`, which
 * scales it in and schedules `ScaleOut`; a tip standing at full size goes straight to `ScaleOut`.
 * `_waitToCloseTweener` holds the pending hide, which is killed before another is scheduled and
 * when the tip is disabled. The delayed callbacks hold the tip weakly, so one that outlives it
 * does nothing.
 */
#include "home/dialogs/ui_common_pop_tip.h"

#include <utility>

#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

namespace {
engine::Ref<engine::RectTransform> RectAt(engine::SceneObject& root, std::string_view path) {
  auto found = root.GetTransform()->Find(path);
  return found ? engine::RefCast<engine::RectTransform>(engine::Ref<engine::Transform>(found)) : nullptr;
}
}  // namespace

void UICommonPopTip::Awake() { FindParts(); }

// Runs on waking and again at each `Show`; only empty parts are searched for, so parts set by the
// layout are kept and a missing one gets another try.
void UICommonPopTip::FindParts() {
  auto& root = Owner();
  if (!_bgTransform) _bgTransform = RectAt(root, "Background");
  if (!_itemContainer) _itemContainer = RectAt(root, "Background/Content");
  if (!_txtContent)
    if (auto label = root.GetTransform()->Find("Background/Content/Label"))
      _txtContent = label->Owner().GetComponent<engine::UiText>();
}

// The tip listens for the hide signal only while enabled; `OnDisable` removes the same handler.
void UICommonPopTip::OnEnable() {
  MonoBase::OnEnable();
  SignalBus::OnHideCommonPopTip.Add(this, &UICommonPopTip::HideForPopup);
}

void UICommonPopTip::OnDisable() {
  // The pending hide goes with the tip, so a tip closed from outside runs no completion.
  KillWaitToClose();
  SignalBus::OnHideCommonPopTip.Remove(this, &UICommonPopTip::HideForPopup);
  MonoBase::OnDisable();
}

void UICommonPopTip::HideForPopup() { Close(); }

void UICommonPopTip::KillWaitToClose() {
  // The field is emptied before the kill, so a repeated call finds nothing left to kill.
  if (auto tween = std::exchange(_waitToCloseTweener, nullptr)) tween->Kill(false);
}

void UICommonPopTip::Show(std::string txt, std::function<void()> onComplete, float delayHide) {
  PATCHABLE(Show, txt, onComplete, delayHide);
  FindParts();
  if (_txtContent) _txtContent->SetText(txt);
  auto& owner = Owner();
  // The scale tells an active tip's state. At 0.4 it is on its way in or out, and the new
  // `onComplete` and `delayHide` are dropped; at exactly 1 it stands open and is sent out.
  const float scaleX = owner.GetTransform()->LocalScale().x;
  if (owner.ActiveSelf() && scaleX < 1.0f) return;  // mid-animation: the text changes only
  if (owner.ActiveSelf() && scaleX == 1.0f) {
    // A tip already up gives way: it hides and the new completion runs, not the old one.
    KillWaitToClose();
    ScaleOut(std::move(onComplete));
    return;
  }
  if (!owner.ActiveSelf()) owner.SetActive(true);
  engine::StartRoutine(*this, IEShow(std::move(onComplete), delayHide));
}

engine::Routine UICommonPopTip::IEShow(std::function<void()> onComplete, float delayHide) {
  PATCHABLE_ROUTINE(IEShow, onComplete, delayHide);
  auto transform = GetTransform();
  // The tween starts from the current scale, so a tip deactivated at full size would have no way
  // in without this reset.
  transform->SetLocalScale(glm::vec3(0.0f));
  engine::tweens::Scale(transform, 1.0f, kScaleSeconds)->SetEase(engine::Ease::OutQuad);
  KillWaitToClose();
  engine::Weak<UICommonPopTip> weak(this);
  // The delay counts from the start of the scale-in, not its end: with `delayHide` 2 the tip
  // stands at full size for about 1.75 s.
  _waitToCloseTweener = ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(
      delayHide, [weak, onComplete = std::move(onComplete)]() mutable {
        if (auto self = weak.Lock()) self->ScaleOut(std::move(onComplete));
      });
  co_await engine::NextFrame();
  UpdateLayout();
}

void UICommonPopTip::ScaleOut(std::function<void()> onComplete) {
  engine::Weak<UICommonPopTip> weak(this);
  engine::tweens::Scale(GetTransform(), 0.0f, kScaleSeconds)
      ->SetEase(engine::Ease::InQuad)
      .OnComplete([weak, onComplete = std::move(onComplete)] {
        auto self = weak.Lock();
        if (!self) return;
        // Deactivating comes before the completion, so a completion that calls `Show` again finds
        // an inactive tip and gets a full new cycle.
        self->Owner().SetActive(false);
        if (onComplete) onComplete();
      });
}

void UICommonPopTip::UpdateLayout() {
  PATCHABLE(UpdateLayout);
  if (!_itemContainer || !_bgTransform) return;
  // The content is rebuilt first because its height is read next; the background is rebuilt last,
  // once it has its new height.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_itemContainer);
  _bgTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _itemContainer->Size().y);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_bgTransform);
}

}  // namespace Pelorin::Match3::Views
