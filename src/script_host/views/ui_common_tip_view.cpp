/*
 * Gets the message box ready and leaves the showing to its script. Both ways of opening it fill in
 * unlinked parts, bind the script and then call the script function of the same name. Only the
 * one-button form sets the message's alignment here.
 */
#include "script_host/views/ui_common_tip_view.h"

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "script_host/views/tip_parts.h"

namespace Pelorin::Match3::Views {

void UICommonTipView::FindParts() {
  auto& root = Owner();
  // Only empty references are searched, so a part linked by the layout wins and a later call looks
  // again just for what is still missing.
  if (!_titleText) _titleText = TipParts::Find<engine::UiText>(root, TipParts::kTitle);
  if (!_contentText) _contentText = TipParts::Find<engine::UiText>(root, TipParts::kContent);
  if (!_btnText) _btnText = TipParts::Find<engine::UiText>(root, TipParts::kButtonText);
  if (!_btn) _btn = TipParts::Find<engine::Button>(root, TipParts::kButton);
  if (!_rightBtnText) _rightBtnText = TipParts::Find<engine::UiText>(root, TipParts::kRightButtonText);
  if (!_rightBtn) _rightBtn = TipParts::Find<engine::Button>(root, TipParts::kRightButton);
}

void UICommonTipView::BindScript() {
  if (auto script = LuaView()) script->InitBinder();
}

void UICommonTipView::Open(const std::string& title, const std::string& content,
                           const std::string& btnContent, std::function<void()> onClick, bool padding) {
  PATCHABLE(Open, title, content, btnContent, onClick, padding);
  FindParts();
  if (_contentText) TipParts::AlignContent(*_contentText, padding);
  BindScript();
  CallLua("Open", title, content, btnContent, onClick);
}

void UICommonTipView::OpenWithTwoBtns(OpenParams openParams) {
  PATCHABLE(OpenWithTwoBtns, openParams);
  FindParts();
  BindScript();
  // The record carries no padding flag, so the message keeps the alignment it had unless the
  // script changes it.
  CallLua("OpenWithTwoBtns", openParams);
}

}  // namespace Pelorin::Match3::Views
