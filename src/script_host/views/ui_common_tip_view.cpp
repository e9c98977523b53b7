#include "script_host/views/ui_common_tip_view.h"

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "script_host/views/tip_parts.h"

namespace Pelorin::Match3::Views {
namespace {

void SetText(const engine::Ref<engine::UiText>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// A reopened tip replaces its actions rather than stacking them.
void Bind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
  if (!button) return;
  button->onClick.Clear();
  if (action) button->onClick.Add(std::move(action));
}

}  // namespace

void UICommonTipView::FindParts() {
  auto& root = Owner();
  if (!_titleText) _titleText = TipParts::Find<engine::UiText>(root, TipParts::kTitle);
  if (!_contentText) _contentText = TipParts::Find<engine::UiText>(root, TipParts::kContent);
  if (!_btnText) _btnText = TipParts::Find<engine::UiText>(root, TipParts::kButtonText);
  if (!_btn) _btn = TipParts::Find<engine::Button>(root, TipParts::kButton);
  if (!_rightBtnText) _rightBtnText = TipParts::Find<engine::UiText>(root, TipParts::kRightButtonText);
  if (!_rightBtn) _rightBtn = TipParts::Find<engine::Button>(root, TipParts::kRightButton);
}

void UICommonTipView::Open(const std::string& title, const std::string& content,
                           const std::string& btnContent, std::function<void()> onClick, bool padding) {
  PATCHABLE(Open, title, content, btnContent, onClick, padding);
  OpenParams params;
  params.title = title;
  params.content = content;
  params.btnContent = btnContent;
  params.onClick = std::move(onClick);
  params.padding = padding;
  Show(std::move(params));
}

void UICommonTipView::OpenWithTwoBtns(OpenParams params) {
  PATCHABLE(OpenWithTwoBtns, params);
  params.needRightBtn = true;
  Show(std::move(params));
}

void UICommonTipView::Show(OpenParams params) {
  FindParts();
  SetText(_titleText, params.title);
  SetText(_contentText, params.content);
  if (_contentText) TipParts::AlignContent(*_contentText, params.padding);
  SetText(_btnText, params.btnContent);
  Bind(_btn, std::move(params.onClick));
  if (_rightBtn) {
    _rightBtn->Owner().SetActive(params.needRightBtn);
    SetText(_rightBtnText, params.rightBtnContent);
    // The right button leaves the tip: it closes it before the caller's action.
    engine::Weak<UICommonTipView> weak(this);
    Bind(_rightBtn, [weak, action = std::move(params.onRightClick)] {
      if (weak) weak.Lock()->Close();
      if (action) action();
    });
  }
  Owner().SetActive(true);
}

}  // namespace Pelorin::Match3::Views
