/*
 * Shows one expression figure under the bubble's image child and removes it on close. Each showing
 * clears the old figure before asking for the new one; the hero's bubble also runs a timer that
 * calls Close, while the chat bubble waits for its caller.
 */
#include "ui/battle_hud/expressions/ui_expression_props.h"

#include <string>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

namespace {
constexpr const char* kImageChild = "ExpImage";
constexpr const char* kShow = "animation2";
}  // namespace

engine::Ref<engine::Transform> UIExpressionPropItemBase::ImageParent() {
  if (!_imgParent) _imgParent = Owner().GetTransform()->Find(kImageChild);
  return _imgParent;
}

// Counts down so that a removal never shifts a child still to be visited: three go as 2, 1, 0.
void UIExpressionPropItemBase::ClearExpression() {
  auto parent = ImageParent();
  if (!parent) return;
  for (int i = parent->ChildCount() - 1; i >= 0; --i) parent->GetChild(i)->Owner().DestroyNow();
}

void UIExpImgPorpItem::Init(engine::Ref<Datas::ExpressionConfig> config) {
  PATCHABLE(Init, config);
  ImageParent();
  IsOpen = true;
  ClearExpression();
  const std::int32_t id = config ? config->id : 0;
  if (auto parent = ImageParent())
    if (auto spine = Services::ConfigResourceLoader::Instance()->GetExpressionSpine(id, parent))
      spine->PlayAnim(kShow, true);
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("sound_" + std::to_string(id));
  Open();
  // The old timer must go first: shown at 0 s and again at 1.5 s, the bubble closes at 3.5 s, not
  // at 2 s.
  if (_lateTweener) _lateTweener->Kill(false);
  engine::Weak<UIExpImgPorpItem> weak(this);
  _lateTweener = ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kShowSeconds, [weak] {
    if (auto item = weak.Lock()) item->Close();
  });
}

// The callback runs with the figure gone and IsOpen false, but before the base Close.
void UIExpImgPorpItem::Close() {
  PATCHABLE(Close);
  IsOpen = false;
  ClearExpression();
  if (_lateTweener) _lateTweener->Kill(false);
  _lateTweener.Reset();
  if (OnFinishPorp) OnFinishPorp(_selfOrOther);
  MonoBase::Close();
}

// Stops the timer without reporting a close.
void UIExpImgPorpItem::OnDestroy() {
  if (_lateTweener) _lateTweener->Kill(false);
  _lateTweener.Reset();
  UIExpressionPropItemBase::OnDestroy();
}

void UIExpImgChatItem::Show(std::int32_t id) {
  PATCHABLE(Show, id);
  useid = id;
  IsOpen = true;
  ClearExpression();
  if (auto parent = ImageParent())
    _spine = Services::ConfigResourceLoader::Instance()->GetExpressionSpine(id, parent);
  Open();
}

void UIExpImgChatItem::PlayAnim() {
  PATCHABLE(PlayAnim);
  if (_spine) _spine->PlayAnim(kShow, false);
}

void UIExpImgChatItem::Close() {
  PATCHABLE(Close);
  IsOpen = false;
  ClearExpression();
  // The figure is destroyed by now; with the handle dropped, PlayAnim does nothing until the next
  // Show.
  _spine.Reset();
  MonoBase::Close();
}

}  // namespace Pelorin::Match3::Views
