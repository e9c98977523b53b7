/*
 * Runs the pop tip as two scale tweens: a growth that starts at once and a delayed shrink queued
 * with it. The scale doubles as the state, 0 for hidden and 1 for fully shown, and decides whether
 * a show or hide request does anything. `_scaleTweener` holds the shrink, so hiding early can
 * replace the waiting one.
 */
#include "script_host/views/ui_simple_pop_tip.h"

#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Views {
namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kShownSeconds = 2.0f;  // from the start of the growth to the start of the shrink

// Shrinks the tip to nothing and deactivates it at the end.
engine::Ref<engine::Tween> Shrink(const engine::Ref<engine::SceneObject>& tip, float delay) {
  auto tween = engine::tweens::Scale(tip->GetTransform(), 0.0f, kGrowSeconds);
  engine::Weak<engine::SceneObject> weak(tip.Get());
  tween->SetDelay(delay).SetEase(engine::Ease::InQuad).OnComplete([weak] {
    if (auto o = weak.Lock()) o->SetActive(false);
  });
  return tween;
}

}  // namespace

void UISimplePopTip::Awake() {
  if (_tipPopView) _tipPopView->GetTransform()->SetLocalScale(glm::vec3(0.0f));
}

void UISimplePopTip::ShowTipInfo() {
  PATCHABLE(ShowTipInfo);
  auto transform = _tipPopView->GetTransform();
  // Only a full-size tip ignores the call; one caught at a scale of 0.6 starts again from zero.
  if (_tipPopView->ActiveSelf() && transform->LocalScale().x >= 1.0f) return;
  _tipPopView->SetActive(true);
  // Removes the waiting shrink of an earlier call, which could otherwise hide the tip too soon.
  engine::TweenEngine::Main().KillTarget(*transform);
  transform->SetLocalScale(glm::vec3(0.0f));
  engine::tweens::Scale(transform, 1.0f, kGrowSeconds)->SetEase(engine::Ease::OutQuad);
  // The tip is at full size from 0.25 s to 2 s and is deactivated at about 2.25 s.
  _scaleTweener = Shrink(_tipPopView, kShownSeconds);
}

void UISimplePopTip::HideTipInfo() {
  PATCHABLE(HideTipInfo);
  if (_tipPopView->GetTransform()->LocalScale().x == 0.0f) return;
  if (_scaleTweener) _scaleTweener->Kill();
  _scaleTweener = Shrink(_tipPopView, 0.0f);
}

void UISimplePopTip::SetTipString(std::string txt) {
  PATCHABLE(SetTipString, txt);
  if (!_tipTxt) return;
  _tipTxt->SetText(std::move(txt));
  if (auto parent = engine::RefCast<engine::RectTransform>(_tipTxt->GetTransform()->Parent()))
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

void UISimplePopTip::OnDestroy() {
  if (_scaleTweener) _scaleTweener->Kill();
  MonoBase::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
