/*
 * Fills in the built-in tip, connects its button and makes it visible. Open finds missing parts,
 * writes the texts, adds a click listener and activates the object last; that listener later runs
 * the caller's action and then Close. A part that cannot be found is skipped, and the tip still
 * appears without it.
 */
#include "script_host/views/ui_mono_tip_view.h"

#include "core/defines.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "script_host/views/tip_parts.h"

namespace Pelorin::Match3::Views {

void UIMonoTipView::FindParts() {
  auto& root = Owner();
  if (!_titleText) _titleText = TipParts::Find<engine::UiText>(root, TipParts::kTitle);
  if (!_contentText) _contentText = TipParts::Find<engine::UiText>(root, TipParts::kContent);
  if (!_btnText) _btnText = TipParts::Find<engine::UiText>(root, TipParts::kButtonText);
  if (!_btn) _btn = TipParts::Find<engine::Button>(root, TipParts::kButton);
}

void UIMonoTipView::Open(const std::string& title, const std::string& content, const std::string& btnContent,
                         std::function<void()> onClick, bool padding) {
  PATCHABLE(Open, title, content, btnContent, onClick, padding);
  FindParts();
  if (_titleText) _titleText->SetText(title);
  if (_contentText) {
    _contentText->SetText(content);
    TipParts::AlignContent(*_contentText, padding);
  }
  if (_btnText) _btnText->SetText(btnContent);
  if (_btn) {
    engine::Weak<UIMonoTipView> weak(this);
    // The action may itself destroy the tip, so the listener holds the tip weakly and checks it
    // after the action, before calling Close.
    _btn->onClick.Add([weak, onClick = std::move(onClick)] {
      if (Tools::SignalBus::OnPlayAudio)
        Tools::SignalBus::OnPlayAudio(Datas::Defines::Audio::AL_Normal_Click);
      if (onClick) onClick();
      if (auto self = weak.Lock(); self && self->IsAlive()) self->Close();
    });
  }
  Owner().SetActive(true);
}

void UIMonoTipView::Close() {
  PATCHABLE(Close);
  Owner().DestroyLater();
}

}  // namespace Pelorin::Match3::Views
