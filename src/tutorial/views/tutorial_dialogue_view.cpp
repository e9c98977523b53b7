/*
 * Runs the welcome in two halves joined by the button. Open starts the first, which brings the
 * guide in, grows the frame with the first line and only then shows the button. A press starts the
 * second, which swaps the line, waits, and slides guide and frame out while the dimming fades.
 * Init belongs before Open, since it hides the parts that the first half reveals one by one.
 */
#include "tutorial/views/tutorial_dialogue_view.h"

#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/anim/clip_player.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "home/home_parts.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/views/tutorial_fades.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

namespace {
constexpr float kDimAlpha = 0.7f;
// The frame appears after this much time; the routine does not ask the walk clip whether it has
// ended.
constexpr double kWalkInSeconds = 2.1333;
constexpr double kSecondLineSeconds = 2.3333;
constexpr float kFrameGrowSeconds = 0.5f;
constexpr float kLeaveSeconds = 0.5f;

void LogTutorial(const char* id) {
  if (SignalBus::OnLogTutorial) SignalBus::OnLogTutorial(id);
}

std::string Localized(const char* key) {
  return Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key, "");
}

void SetActive(const engine::Ref<engine::RectTransform>& part, bool on) {
  if (part) part->Owner().SetActive(on);
}

engine::Ref<engine::RectTransform> Rect(const engine::Component& view, std::string_view path) {
  auto object = HomeParts::Object(view, path);
  return object ? engine::RefCast<engine::RectTransform>(object->GetTransform()) : nullptr;
}
}  // namespace

// Parts already assigned are kept; only empty ones are looked up by their path in the layout.
void TutorialDialogueView::Awake() {
  if (!_spineCowboy) _spineCowboy = Rect(*this, "Cowboy");
  if (!_spineStickMan) _spineStickMan = Rect(*this, "StickMan");
  if (!_shadow) _shadow = HomeParts::Find<engine::UiImage>(*this, "Shadow");
  if (!_btn) _btn = HomeParts::Find<engine::Button>(*this, "ContinueButton");
  if (!_dialogFrame) _dialogFrame = Rect(*this, "Frame");
  if (!_dialogText) _dialogText = HomeParts::Find<engine::UiText>(*this, "Frame/Text");
}

void TutorialDialogueView::OnDestroy() {
  if (_btn) _btn->onClick.Remove(this, &TutorialDialogueView::OnContinue);
  MonoBase::OnDestroy();
}

// Asked afresh in each half, so the flag must not change while the dialogue is open, or the guide
// that slides out would not be the one that walked in.
engine::Ref<engine::RectTransform> TutorialDialogueView::Guide() const {
  return Managers::TutorialManager::Instance()->IsStickManTutorial ? _spineStickMan : _spineCowboy;
}

void TutorialDialogueView::Init() {
  PATCHABLE(Init);
  SetActive(_spineCowboy, false);
  SetActive(_spineStickMan, false);
  SetActive(_dialogFrame, false);
  if (_btn) _btn->Owner().SetActive(false);
  if (!_shadow) return;
  _shadow->color = Datas::Defines::ColorVal::DarkAlpha0;
  TutorialFades::Fade(engine::Ref<engine::Graphic>(_shadow.Get()), kDimAlpha, 1.0f);
}

void TutorialDialogueView::Open(std::function<void()> onComplete) {
  PATCHABLE(Open, onComplete);
  OnComplete = std::move(onComplete);
  Owner().SetActive(true);
  if (_btn) _btn->onClick.Add(this, &TutorialDialogueView::OnContinue);
  engine::StartRoutine(*this, IEStartTutorial());
}

engine::Routine TutorialDialogueView::IEStartTutorial() {
  engine::Ref<TutorialDialogueView> self(this);
  LogTutorial("2009");
  if (auto guide = self->Guide()) {
    guide->Owner().SetActive(true);
    if (auto clip = guide->Owner().GetComponent<engine::ClipPlayer>()) clip->Play("walk");
  }
  co_await engine::WaitSeconds(kWalkInSeconds);
  auto frame = self->_dialogFrame;
  if (!frame) co_return;
  frame->Owner().SetActive(true);
  // Shown at no size, then grown to full scale. The button waits for the end of that growth, so a
  // press cannot cut in before the first line is readable.
  frame->SetLocalScale({0.0f, 0.0f, 1.0f});
  if (self->_dialogText) self->_dialogText->SetText(Localized("help.tip.t0"));
  LogTutorial("2010");
  engine::Weak<TutorialDialogueView> weak(self.Get());
  engine::tweens::Scale(frame, 1.0f, kFrameGrowSeconds)->OnComplete([weak] {
    if (auto view = weak.Lock(); view && view->_btn) view->_btn->Owner().SetActive(true);
  });
}

void TutorialDialogueView::OnContinue() {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("AL_Normal_Click");
  LogTutorial("2011");
  engine::StartRoutine(*this, IEContinueTutorial());
  // Hidden at once, so the second half runs only once.
  if (_btn) _btn->Owner().SetActive(false);
}

engine::Routine TutorialDialogueView::IEContinueTutorial() {
  engine::Ref<TutorialDialogueView> self(this);
  LogTutorial("2012");
  if (self->_dialogText) self->_dialogText->SetText(Localized("guide.tip.start"));
  co_await engine::WaitSeconds(kSecondLineSeconds);
  if (auto guide = self->Guide()) {
    // The drop is the guide's scaled height. A guide 600 high at scale 0.5, standing at y 40,
    // moves down 300 to y -260; the frame goes to y -300 whatever height it started at.
    const float height = guide->SizeDelta().y * guide->LocalScale().y;
    const glm::vec2 at = guide->AnchoredPosition();
    engine::tweens::Property(guide, &engine::RectTransform::AnchoredPosition,
                             &engine::RectTransform::SetAnchoredPosition, glm::vec2(at.x, at.y - height),
                             kLeaveSeconds);
    if (auto frame = self->_dialogFrame)
      engine::tweens::Property(frame, &engine::RectTransform::AnchoredPosition,
                               &engine::RectTransform::SetAnchoredPosition,
                               glm::vec2(frame->AnchoredPosition().x, -height), kLeaveSeconds);
  }
  engine::Weak<TutorialDialogueView> weak(self.Get());
  // The completion runs before Close, while the view still exists; a view already destroyed skips
  // both.
  auto finish = [weak] {
    auto view = weak.Lock();
    if (!view) return;
    if (view->OnComplete) view->OnComplete();
    LogTutorial("2013");
    view->Close();
  };
  // The fade lasts as long as the slides begun above, so its end also marks their exit. Without a
  // shadow there is no tween to wait for, and the dialogue finishes at once.
  if (auto fade = TutorialFades::Fade(engine::Ref<engine::Graphic>(self->_shadow.Get()), 0.0f, kLeaveSeconds))
    fade->OnComplete(finish);
  else
    finish();
}

void TutorialDialogueView::Close() {
  PATCHABLE(Close);
  MonoBase::Close();
  Owner().DestroyLater();
}

}  // namespace Pelorin::Match3::Views
