// The hero's show: the figure steps forward as the board darkens, then the back
// animation, the portrait or the tip appears; and the matching hides.
#include "battle/level_presenter.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/render/renderer.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "heroes/base_skill_view.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

namespace {
/// The back animations stand this far above the HUD's back anchor.
constexpr glm::vec3 kBackAnimLift{0.0f, 3.0f, 0.0f};
/// Seconds between the glow's "Default" and its "Idle".
constexpr float kBackFXIdleDelay = 0.17f;
/// Seconds the tip routine lingers after the fade starts.
constexpr float kTipSettle = 0.1f;
/// Seconds the portrait's "Hide" plays before both parts go.
constexpr float kPortraitHideSeconds = 2.0f;

// Without a level presenter or its HUD the anchor falls back to the origin, so a back animation
// lifted by kBackAnimLift stands at (0, 3, 0).
glm::vec3 BackBottomPos(const engine::Ref<Presenters::LevelPresenter>& level) {
  if (!level || !level->_uiBattlePresenter) return glm::vec3(0.0f);
  return level->_uiBattlePresenter->GetUIBackBottomPos();
}

// Accepts null and parts that are no longer alive, since a delayed hide can fire after its part
// has gone.
void Deactivate(const engine::Component* part) {
  if (part && part->IsAlive()) part->Owner().SetActive(false);
}
}  // namespace

void BaseSkillView::InitHalfPortraitAnim() {
  PATCHABLE(InitHalfPortraitAnim);
  if (!_halfPortraitAnim) return;
  // Set on each renderer under the portrait, so that all its pieces treat the mask alike.
  for (const auto& renderer : _halfPortraitAnim->Owner().GetComponentsInChildren<engine::Renderer>(true))
    renderer->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleOutsideMask);
}

void BaseSkillView::CloseAnim() {
  PATCHABLE(CloseAnim);
  if (ByScript("CloseAnim")) return;
  NativeCloseAnim();
}

void BaseSkillView::NativeCloseAnim() {
  // Calls off a portrait hide still waiting from the last use. If that hide began at 0 s and a new
  // use starts at 1.5 s, it would otherwise switch the parts off at 2 s, in the middle of the new
  // show.
  if (_hideTweener) _hideTweener->Kill(false);
  _hideTweener = nullptr;
  // The clip variant wins when both back variants are set, the same preference NativeHideBackSAnim
  // has.
  if (_backSAnim)
    Deactivate(_backSAnim.Get());
  else if (_backAnim)
    Deactivate(_backAnim.Get());
  else if (_animRoot && _backFXAnim)
    Deactivate(_backFXAnim.Get());
  if (_halfPortraitAnim) Deactivate(_halfPortraitAnim.Get());
  if (_backFXAnim) Deactivate(_backFXAnim.Get());
  // The hide killed above would have taken the mask down, so it is done here at once.
  if (_levelPresenter) _levelPresenter->HideSkillMask();
}

// Opening shared by the back, portrait and tip routines. It starts the mask's fade without waiting
// for it; with the defaults the fade and _sceneAnimDelay both last 1 s, so the back animation
// appears as the darkening ends.
void BaseSkillView::StepA() {
  if (_levelPresenter && _levelPresenter->_uiBattlePresenter && _role)
    _levelPresenter->_uiBattlePresenter->SetRoleSortingFront(_role->Skeleton());
  if (_levelPresenter) _levelPresenter->FadeShowMask(_startDarkDuration, nullptr);
  if (_role) {
    // NativeInit switched the figure's object off, so it is switched on before its animation is
    // asked for.
    _role->Owner().SetActive(true);
    _role->PlayAnim("Skill", false);
  }
}

// Placed while still switched off, so it is not seen at its old position, and played only once its
// object is active.
void BaseSkillView::ActivateBack(engine::Ref<engine::ClipPlayer> clip) {
  if (!clip) return;
  clip->Owner().GetTransform()->SetPosition(BackBottomPos(_levelPresenter) + kBackAnimLift);
  clip->Owner().SetActive(true);
  clip->Play("Default");
}

engine::Routine BaseSkillView::IEShowBackSAnim() {
  PATCHABLE_ROUTINE(IEShowBackSAnim);
  StepA();
  // When the routine was started with RunSkill, a cancel during this wait stops it and the back
  // animation never appears.
  co_await engine::WaitSeconds(_sceneAnimDelay);
  ActivateBack(_backSAnim);
}

engine::Routine BaseSkillView::IEShowBackAnim() {
  PATCHABLE_ROUTINE(IEShowBackAnim);
  StepA();
  co_await engine::WaitSeconds(_sceneAnimDelay);
  // Tested after the wait, so a view without this animator still takes the full delay and a caller
  // awaiting the routine keeps its timing.
  if (!_backAnim) co_return;
  _backAnim->Owner().GetTransform()->SetPosition(BackBottomPos(_levelPresenter) + kBackAnimLift);
  _backAnim->Owner().SetActive(true);
}

engine::Routine BaseSkillView::IEShowClickBackSAnim() {
  PATCHABLE_ROUTINE(IEShowClickBackSAnim);
  co_await engine::WaitSeconds(_sceneAnimDelay);
  ActivateBack(_backSAnim);
}

engine::Routine BaseSkillView::IEShowPortraitAnim() {
  PATCHABLE_ROUTINE(IEShowPortraitAnim);
  StepA();
  co_await engine::WaitSeconds(_sceneAnimDelay);
  if (!_animRoot || !_halfPortraitAnim) co_return;  // both are the portrait's required parts
  // The portrait's root stands on the anchor itself, without kBackAnimLift.
  _animRoot->SetPosition(BackBottomPos(_levelPresenter));
  _animRoot->Owner().SetActive(true);
  _halfPortraitAnim->Owner().SetActive(true);
  if (!_backFXAnim || !_lurvikTools) co_return;
  engine::Weak<BaseSkillView> self(this);
  // With the default delays, counted from the routine's start, the portrait shows at 1 s, the
  // glow's "Default" at 2 s and its "Idle" at 2.17 s. The weak reference lets the view go away
  // while this is pending.
  _backFXTweener = _lurvikTools->DOLateExec(_backFXAnimDelay, [self] {
    auto view = self.Lock();
    if (!view || !view->_backFXAnim) return;
    view->_backFXAnim->Owner().SetActive(true);
    view->_backFXAnim->Play("Default");
    engine::Weak<engine::ClipPlayer> glow(view->_backFXAnim);
    // Tracked so that a cancel kills it before TakeDownShow plays "Hide"; a late "Idle" would
    // replace that clip.
    view->TrackTween(engine::tweens::DelayedCall(kBackFXIdleDelay, [glow] {
      if (auto clip = glow.Lock()) clip->Play("Idle");
    }));
    // The call has fired, so cancel and quit have nothing left to kill here.
    view->_backFXTweener = nullptr;
  });
}

engine::Routine BaseSkillView::IEShowTip() {
  PATCHABLE_ROUTINE(IEShowTip);
  StepA();
  if (_tipText) {
    // Made transparent before the object is switched on, so the text does not flash up ahead of
    // its fade.
    _tipText->color = Datas::Defines::ColorVal::WhiteAlpha0;
    _tipText->Owner().SetActive(true);
    engine::Weak<engine::UiText> tip(_tipText);
    TrackTween(
        engine::tweens::Value(0.0f, 1.0f, _tipFadeDuration, std::function<void(float)>([tip](float alpha) {
                                if (auto text = tip.Lock()) text->color.a = alpha;
                              })));
  }
  // Shorter than the default 0.5 s fade: the routine ends while the text is still fading in, and
  // the tracked tween carries on alone.
  co_await engine::WaitSeconds(kTipSettle);
}

void BaseSkillView::HideBackSAnim() {
  PATCHABLE(HideBackSAnim);
  if (ByScript("HideBackSAnim")) return;
  NativeHideBackSAnim();
}

void BaseSkillView::NativeHideBackSAnim() {
  engine::Ref<engine::Component> back;
  if (_backSAnim) {
    _backSAnim->Play("Hide");
    back = _backSAnim;
  } else if (_backAnim) {
    _backAnim->SetTrigger("Hide");
    back = _backAnim;
  }
  if (!back || !_lurvikTools) return;
  engine::Weak<engine::Component> weak(back);
  // Switching the part off at once would cut its "Hide" short. The weak reference covers a part
  // destroyed during the delay.
  _lurvikTools->DOLateExec(_inactiveBackAnimDelay, [weak] {
    if (auto part = weak.Lock()) part->Owner().SetActive(false);
  });
}

void BaseSkillView::HidePortrait() {
  PATCHABLE(HidePortrait);
  if (ByScript("HidePortrait")) return;
  NativeHidePortrait();
}

void BaseSkillView::NativeHidePortrait() {
  if (_halfPortraitAnim) _halfPortraitAnim->SetTrigger("Hide");
  if (_backFXAnim) _backFXAnim->Play("Hide");
  if (!_lurvikTools) return;
  engine::Weak<BaseSkillView> self(this);
  // Kept in a field so that CloseAnim can call it off. The mask is taken down in the same step as
  // the parts, not when "Hide" starts.
  _hideTweener = _lurvikTools->DOLateExec(kPortraitHideSeconds, [self] {
    auto view = self.Lock();
    if (!view) return;
    if (view->_halfPortraitAnim) Deactivate(view->_halfPortraitAnim.Get());
    if (view->_backFXAnim) Deactivate(view->_backFXAnim.Get());
    if (view->_levelPresenter) view->_levelPresenter->HideSkillMask();
  });
}

void BaseSkillView::PlaySkillAudio(std::string musicName, std::string audioName) {
  PATCHABLE(PlaySkillAudio, musicName, audioName);
  if (ByScript("PlaySkillAudio")) return;  // the script is called without the names
  NativePlaySkillAudio(musicName, audioName);
}

void BaseSkillView::NativePlaySkillAudio(std::string musicName, std::string audioName) {
  // An empty name means no request of that kind. The two are tested apart, so a skill may ask for
  // music, a sound, both or neither.
  if (!musicName.empty()) Raise(SignalBus::OnPlayBattleRoleMusic, musicName);
  if (!audioName.empty()) Raise(SignalBus::OnPlayAudio, audioName);
}

}  // namespace Pelorin::Match3::Views
