/*
 * Opens and closes the panel through animator triggers. `Init` finds the parts and wires both
 * buttons to `Close`, which starts the way out and schedules the destruction. `OutAnimFinish` only
 * hides the panel, so the delayed destruction still has an object to remove.
 */
#include "home/dialogs/ui_exp_view.h"

#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"

namespace Pelorin::Match3::Views {

namespace {

using Tools::SignalBus;

// Long enough for the way out to end; the panel goes then either way.
constexpr float kDestroySeconds = 0.3f;

// With nothing listening to the audio signal, the sound is skipped.
void Play(const char* sound) {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(sound);
}

}  // namespace

void UIExpView::Awake() {
  if (!_closeButton) _closeButton = HomeParts::Find<engine::Button>(*this, "Window/Body/CloseButton");
  // An empty path means the panel's own object, so a button on the root closes the panel too.
  if (!_bgCloseButton) _bgCloseButton = HomeParts::Find<engine::Button>(*this, "");
  if (!InfoAnimator) InfoAnimator = Owner().GetComponent<engine::Animator>();
}

void UIExpView::Init() {
  PATCHABLE(Init);
  MonoBase::Init();
  Awake();  // made inactive, the panel has not woken yet
  // The button handlers hold the panel weakly and do not keep it alive.
  engine::Weak<UIExpView> weak(this);
  auto close = [weak] {
    Play("AL_Normal_Click");
    if (auto self = weak.Lock()) self->Close();
  };
  if (_closeButton) _closeButton->onClick.Add(close);
  if (_bgCloseButton) _bgCloseButton->onClick.Add(close);
}

void UIExpView::SetTriggers(const char* first) {
  // Without an animator the panel still opens and closes, only with no motion.
  if (!InfoAnimator) return;
  InfoAnimator->SetTrigger(first);
  InfoAnimator->SetTrigger("set");
}

void UIExpView::Open() {
  PATCHABLE(Open);
  Play("AL_switch");
  MonoBase::Open();
  SetTriggers("in");
}

void UIExpView::Close() {
  PATCHABLE(Close);
  SetTriggers("out");
  engine::Weak<UIExpView> weak(this);
  ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kDestroySeconds, [weak] {
    // A panel already gone when the delay ends is skipped.
    if (auto self = weak.Lock()) self->Owner().DestroyLater();
  });
}

void UIExpView::OutAnimFinish() {
  PATCHABLE(OutAnimFinish);
  Owner().SetActive(false);
}

}  // namespace Pelorin::Match3::Views
