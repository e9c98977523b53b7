/*
 * Finds the dialog's three buttons on waking and wires them in Init, so Awake has to run first: a
 * button still null there is passed over. One button ends the application, while the other two
 * share a handler that destroys the dialog.
 */
#include "home/quit_view.h"

#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"

namespace {
using Pelorin::Match3::Tools::SignalBus;
namespace HomeParts = Pelorin::Match3::Views::HomeParts;

void Click() {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("AL_Normal_Click");
}
}  // namespace

void QuitView::Awake() {
  _quitBtn = HomeParts::Find<engine::Button>(*this, "Window/Body/Buttons/QuitButton");
  _noBtn = HomeParts::Find<engine::Button>(*this, "Window/Body/Buttons/StayButton");
  _closeBtn = HomeParts::Find<engine::Button>(*this, "Window/Body/CloseButton");
}

void QuitView::Init() {
  PATCHABLE(Init);
  // Held weakly, so a press after the dialog is gone still clicks but closes nothing.
  engine::Weak<QuitView> weak(this);
  auto close = [weak] {
    Click();
    if (auto self = weak.Lock()) self->Close();
  };
  if (_quitBtn)
    _quitBtn->onClick.Add([] {
      Click();
      Pelorin::Tools::PLDebug::Log("退出");
      engine::Application::Quit();
    });
  if (_closeBtn) _closeBtn->onClick.Add(close);
  if (_noBtn) _noBtn->onClick.Add(close);
  Open();
}

void QuitView::Close() {
  PATCHABLE(Close);
  Owner().DestroyLater();
}
