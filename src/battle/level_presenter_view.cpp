// The battle driver's presentation services: the board camera's size, the shadows
// and masks in front of the board that hero skills, perks and the tutorial use, and
// the shared item material's saturation. Only one fade of the dark shadow runs at a
// time; each kills the one before it, whose completion then never runs.
#include "battle/level_presenter.h"
#include "core/camera_shaker.h"
#include "core/defines.h"
#include "core/signal_bus.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Presenters {

using Tools::SignalBus;

namespace {
// The board fits a 9:16 screen at this half height; narrower screens see more.
constexpr float kBaseAspect = 0.5625f;
// Half the world height the camera shows at the base aspect, so the base view is 19.2 units high
// and 10.8 wide.
constexpr float kBaseHalfHeight = 9.6f;
// Texture pixels to one world unit; SpriteSize divides by it.
constexpr float kPixelsPerUnit = 100.0f;
constexpr float kDimmedSaturation = 0.5f;
constexpr float kSaturationSeconds = 0.5f;
constexpr const char* kSaturation = "_Sat";

engine::Color ColorOf(glm::vec4 v) { return engine::Color{v.r, v.g, v.b, v.a}; }

void SetActive(const engine::Ref<engine::Component>& component, bool active) {
  if (component) component->GetSceneObject()->SetActive(active);
}

/// Tweens a sprite renderer's alpha.
engine::Ref<engine::Tween> FadeAlpha(const engine::Ref<engine::SpriteRenderer>& sprite, float alpha,
                                     float duration) {
  // The callbacks hold the sprite weakly, so a running tween does not keep it alive. Once the
  // sprite is gone the getter answers 0 and the setter does nothing.
  engine::Weak<engine::SpriteRenderer> target(sprite);
  return engine::tweens::To(
      [target] {
        auto s = target.Lock();
        return s ? s->GetColor().a : 0.0f;
      },
      [target](float a) {
        if (auto s = target.Lock()) s->SetColor(s->GetColor().WithAlpha(a));
      },
      alpha, duration);
}

// The mask sprite's size in world units at scale 1: a 250 by 500 pixel rect gives 2.5 by 5. With
// no mask or no sprite it answers 1 by 1, which leaves InitMask's divisions without effect.
glm::vec2 SpriteSize(const engine::Ref<engine::SpriteMask>& mask) {
  auto sprite = mask ? mask->GetSprite() : nullptr;
  if (!sprite) return glm::vec2(1.0f);
  const auto& rect = sprite->TextureRect();
  return glm::vec2(rect.width / kPixelsPerUnit, rect.height / kPixelsPerUnit);
}
}  // namespace

void LevelPresenter::AdjustCamera() {
  PATCHABLE(AdjustCamera);
  if (!_mainCamera) return;
  const float aspect = _mainCamera->Aspect();
  // Wider screens keep the height; narrower ones keep the width and see more above and below. At
  // aspect 0.45 the size is 0.5625 / 0.45 * 9.6 = 12, and the half width 12 * 0.45 = 5.4 equals
  // the base 9.6 * 0.5625.
  const float size = aspect > kBaseAspect ? kBaseHalfHeight : kBaseAspect / aspect * kBaseHalfHeight;
  // The cameras under the board camera (the hero's show over the HUD) see what it sees.
  for (const auto& camera : _mainCamera->Owner().GetComponentsInChildren<engine::Camera>(true))
    camera->SetOrthographicSize(size);
}

void LevelPresenter::SetShakeData(engine::Ref<Datas::CameraShakeData> shakeData) {
  PATCHABLE(SetShakeData, shakeData);
  auto shaker = _mainCamera ? _mainCamera->Owner().GetComponent<Pelorin::Tools::CameraShaker>() : nullptr;
  if (shaker) shaker->InitShake(std::move(shakeData));
}

// Places the shadows and masks over the board and leaves the black shadow, the white shadow and
// the skill mask hidden. It needs both the HUD presenter and the grid presenter, and without
// either it changes nothing.
void LevelPresenter::InitMask() {
  PATCHABLE(InitMask);
  if (!_uiBattlePresenter || !GridPresenter) return;
  const glm::vec3 scale1080 = _uiBattlePresenter->Get1080Scale();
  const glm::vec3 scaler = _uiBattlePresenter->Get3dImgScaler();
  const glm::vec3 boardPos =
      GridPresenter->transform ? GridPresenter->transform->Position() : glm::vec3(0.0f);
  if (_blackShadow) {
    auto t = _blackShadow->GetSceneObject()->GetTransform();
    t->SetPosition(glm::vec3(0.0f));
    t->SetLocalScale(scale1080);
  }
  if (_frontMask) {
    const glm::vec2 size = SpriteSize(_frontMask);
    auto front = _frontMask->GetSceneObject()->GetTransform();
    front->SetPosition(boardPos);
    // The scaler is the size wanted in world units, so the sprite's own size is divided out: a
    // width of 10 over a 2.5 unit sprite gives scale 4.
    front->SetLocalScale(glm::vec3(scaler.x / size.x, scaler.y / size.y, 1.0f));
    if (_skillMask) {
      // The skill mask is the front mask stretched downwards by this many world units. It is
      // derived from the front mask's transform, so it is laid out only when that mask exists.
      const float extra =
          _uiBattlePresenter->GetBottomViewportHeight() * _uiBattlePresenter->Total3dHeight + 1.0f;
      auto skill = _skillMask->GetSceneObject()->GetTransform();
      skill->SetLocalScale(front->LocalScale() + glm::vec3(0.0f, extra / size.y, 0.0f));
      // Moving down by half the added height keeps the top edge of a centred sprite where it was:
      // with extra 3 the top rises 1.5 by scaling and drops 1.5 here.
      skill->SetPosition(front->Position() - glm::vec3(0.0f, extra * 0.5f, 0.0f));
    }
  }
  HideSkillMask();
  if (_whiteShadow) {
    auto t = _whiteShadow->GetSceneObject()->GetTransform();
    // Follows the board in x and y only; z is fixed at -1 whatever the board's depth.
    t->SetPosition(glm::vec3(boardPos.x, boardPos.y, -1.0f));
    t->SetLocalScale(scaler);
    SetActive(_whiteShadow, false);
  }
  HideMask();
}

void LevelPresenter::ShowMask() {
  PATCHABLE(ShowMask);
  SetActive(_blackShadow, true);
}

void LevelPresenter::HideMask() {
  PATCHABLE(HideMask);
  SetActive(_blackShadow, false);
}

void LevelPresenter::ShowSkillMask() {
  PATCHABLE(ShowSkillMask);
  SetActive(_skillMask, true);
}

void LevelPresenter::HideSkillMask() {
  PATCHABLE(HideSkillMask);
  SetActive(_skillMask, false);
}

// Fades the dark shadow in from DarkAlpha0, even when it interrupts another fade. With no shadow
// it returns at once and onComplete is not run.
void LevelPresenter::FadeShowMask(float duration, std::function<void()> onComplete) {
  PATCHABLE(FadeShowMask, duration, onComplete);
  if (!_blackShadow) return;
  SetActive(_blackShadow, true);
  _blackShadow->SetColor(ColorOf(Datas::Defines::ColorVal::DarkAlpha0));
  StopMaskTweener();
  _maskTweener = FadeAlpha(_blackShadow, Datas::Defines::ColorVal::DarkAlhpa08.a, duration);
  _maskTweener->OnComplete([onComplete] {
    if (onComplete) onComplete();
  });
}

// Sets no starting colour, so the fade out goes on from the alpha the shadow has now, such as that
// of an interrupted fade in. With no shadow onComplete is not run.
void LevelPresenter::FadeHideMask(float duration, std::function<void()> onComplete) {
  PATCHABLE(FadeHideMask, duration, onComplete);
  if (!_blackShadow) return;
  StopMaskTweener();
  engine::Weak<engine::SpriteRenderer> shadow(_blackShadow);
  _maskTweener = FadeAlpha(_blackShadow, 0.0f, duration);
  _maskTweener->OnComplete([onComplete, shadow] {
    // The callback runs while the shadow object is still active; the switch-off follows whatever
    // the callback did.
    if (onComplete) onComplete();
    if (auto s = shadow.Lock()) s->GetSceneObject()->SetActive(false);
  });
}

void LevelPresenter::StopMaskTweener() {
  PATCHABLE(StopMaskTweener);
  if (_maskTweener) _maskTweener->Kill(false);
  _maskTweener = nullptr;
}

// Resets the role's sorting only when the fade completes, so a later fade that kills this one also
// cancels the reset. The callback holds the HUD weakly but the role strongly.
void LevelPresenter::FadeHideMaskThenResetRole(float time, engine::Ref<engine::SkeletalPlayer> role) {
  PATCHABLE(FadeHideMaskThenResetRole, time, role);
  engine::Weak<UIBattlePresenter> hud(_uiBattlePresenter);
  FadeHideMask(time, [hud, role] {
    if (auto presenter = hud.Lock()) presenter->ResetRoleSorting(role);
  });
}

// Fades up to destAlpha and back, so the flash lasts twice halfDuration: 0.1 gives 0.2 seconds.
// Its sequence is not kept in _maskTweener, so StopMaskTweener does not end it.
void LevelPresenter::FlashWhite(float halfDuration, float destAlpha) {
  PATCHABLE(FlashWhite, halfDuration, destAlpha);
  if (!_whiteShadow) return;
  _whiteShadow->SetColor(ColorOf(Datas::Defines::ColorVal::WhiteAlpha0));
  SetActive(_whiteShadow, true);
  engine::Weak<engine::SpriteRenderer> shadow(_whiteShadow);
  auto sequence = engine::tweens::MakeSequence();
  sequence->Append(FadeAlpha(_whiteShadow, destAlpha, halfDuration));
  sequence->Append(FadeAlpha(_whiteShadow, 0.0f, halfDuration));
  sequence->OnComplete([shadow] {
    if (auto s = shadow.Lock()) s->GetSceneObject()->SetActive(false);
  });
}

void LevelPresenter::InitElementMat() {
  PATCHABLE(InitElementMat);
  auto first = ItemPresenter->Items[0];  // needs a filled board: no item is an index error
  InitElementMat(first ? first->transform : nullptr);
}

void LevelPresenter::InitElementMat(TransformRef item) {
  PATCHABLE(InitElementMat, item);
  if (!item) return;
  auto child = item->Find("ItemSprite");
  auto sprite = child ? child->GetSceneObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!sprite) return;
  // The shared material is taken, not a copy for this one sprite, so one item is enough to change
  // the saturation of those that share it. An item without the sprite child leaves the earlier
  // material in place.
  _elementMat = sprite->SharedMaterial();
  SetElementsMat(kDimmedSaturation);
}

void LevelPresenter::SetElementsMat(float val) {
  PATCHABLE(SetElementsMat, val);
  if (_elementMat) _elementMat->SetFloat(kSaturation, val);
}

// Serves both directions, so darkening plays the same sound as brightening. The sound comes before
// the material check and is heard even when no material has been found.
void LevelPresenter::TweenSaturation(float target) {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("Brighter");
  if (!_elementMat) return;
  engine::Weak<engine::Material> material(_elementMat);
  engine::tweens::To(
      [material] {
        auto m = material.Lock();
        return m ? m->GetFloat(kSaturation, 1.0f) : 1.0f;
      },
      [material](float v) {
        if (auto m = material.Lock()) m->SetFloat(kSaturation, v);
      },
      target, kSaturationSeconds);
}

void LevelPresenter::BrightenElements() {
  PATCHABLE(BrightenElements);
  TweenSaturation(1.0f);
}

void LevelPresenter::DarkenElements() {
  PATCHABLE(DarkenElements);
  TweenSaturation(kDimmedSaturation);
}

}  // namespace Pelorin::Match3::Presenters
