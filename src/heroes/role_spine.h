// The hero figure as the battle talks to it. `RoleSpine` is the common door (colour,
// scale, drawing order, animations and their lengths); `RoleSpineGraphic` plays a
// skeleton by animation name and falls back to "idle" after the one-shot greetings,
// `RoleSpineAnimator` drives the skeleton through an animator by trigger, and
// `AnimSpine` is the small scene-figure variant with the same idle rule.
#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/skeletal_player.h"
#include "engine/render/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace Pelorin::Match3::Views {

class RoleSpine : public engine::Component {
 public:
  virtual void SetColor(engine::Color color);
  virtual void SetUIScale(glm::vec3 scale);
  virtual void SetOrder(std::int32_t order, engine::Ref<engine::Canvas> canvas);
  virtual void PlayAnim(const std::string& anim, bool isLoop);
  virtual void ForcePlayAnim(const std::string& anim);
  virtual void PauseAnim();
  virtual void ContinueAnim();
  /// Seconds; 0 when the figure has no such animation.
  virtual float GetAnimationDuration(const std::string& name);
  virtual float GetAnimationClipDuration(const std::string& name);

  /// The skeleton player on this figure's object or below, for the HUD's drawing order.
  engine::Ref<engine::SkeletalPlayer> Skeleton() const;

  /// The one-shot animations after which a figure returns to "idle".
  static bool ReturnsToIdle(const std::string& anim);
};

class RoleSpineGraphic : public RoleSpine {
 public:
  engine::Ref<engine::SkeletalPlayer> _skeletonGraphic;

  void Awake() override;
  void OnAnimationComplete(engine::Ref<engine::TrackEntry> trackEntry);
  void SetColor(engine::Color color) override;
  void SetUIScale(glm::vec3 scale) override;
  void SetOrder(std::int32_t order, engine::Ref<engine::Canvas> canvas) override;
  void PlayAnim(const std::string& anim, bool isLoop) override;
  void PauseAnim() override;
  void ContinueAnim() override;
  /// Matched exactly, case and all.
  float GetAnimationDuration(const std::string& name) override;
  /// Matched in lower case.
  float GetAnimationClipDuration(const std::string& name) override;
};

class RoleSpineAnimator : public RoleSpine {
 public:
  engine::Ref<engine::SkeletalPlayer> _skeletonAnimation;
  engine::Ref<engine::SpriteRenderer> _meshRenderer;
  engine::Ref<engine::Animator> _anim;
  std::function<void()> _startAction;

  void Awake() override;
  void Start() override;
  void SetStartAction(std::function<void()> startAction);
  void SetColor(engine::Color color) override;
  /// Animator figures are authored at a hundredth of the UI's scale.
  void SetUIScale(glm::vec3 scale) override;
  void SetOrder(std::int32_t order, engine::Ref<engine::Canvas> canvas) override;
  /// Sets the trigger; the animator's states decide whether it loops.
  void PlayAnim(const std::string& anim, bool isLoop) override;
  /// Clears every pending trigger first, so none fires after the forced state.
  void ForcePlayAnim(const std::string& anim) override;
  void PauseAnim() override;
  void ContinueAnim() override;
  float GetAnimationDuration(const std::string& name) override;
  float GetAnimationClipDuration(const std::string& name) override;
  float GetAnimationStateDuration(const std::string& name);
};

class AnimSpine : public engine::Component {
 public:
  engine::Ref<engine::SkeletalPlayer> _skeletonAnimation;
  bool _hasCallback = false;

  void Awake() override;
  void AddCompleteAnim();
  void OnAnimationComplete(engine::Ref<engine::TrackEntry> trackEntry);
  void PlayAnim(const std::string& anim, bool isLoop);
  void PauseAnim();
  void ContinueAnim();
  void OnDestroy() override;
};

}  // namespace Pelorin::Match3::Views
