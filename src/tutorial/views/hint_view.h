// The tutorial's pointing hand: it taps one spot, or slides over and over from one
// spot to another to show a swipe. The first-run battles and the click overlay each
// own one; its owners set its size through its local scale.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/clip_player.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/tween/tween.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class HintView : public MonoBase {
 public:
  engine::Ref<engine::ClipPlayer> _anim;
  std::string _animPress = "Press";
  std::string _animLeave = "Leave";
  std::string _animClick = "Click";

  /// What the hand shows now, in world positions: a slide from `SlideFrom` to
  /// `SlideTo`, or a tap at `ClickPos` (a player follows it, and so do the scenarios).
  bool IsSliding = false;
  glm::vec3 SlideFrom{0.0f}, SlideTo{0.0f}, ClickPos{0.0f};

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Hides the hand.
  void Init() override;
  /// Starts the slide loop after a first pause of 1 s.
  void ShowSlide(glm::vec3 from, glm::vec3 to);
  /// Starts the slide loop after `duration` seconds; each slide takes 0.8 s.
  void ShowSlide(glm::vec3 from, glm::vec3 to, float duration);
  /// Shows the hand tapping at `pos`, at once.
  void ShowClick(glm::vec3 pos);
  /// Hides the hand and stops the slide; a hand without its clip player is left alone.
  void StopHint();

  /// The hand's slide as a step of its loop (for the tests' timing).
  static constexpr float kSlideSeconds = 0.8f;

 private:
  ZIN_HIDDEN engine::Routine IEShowSlide(glm::vec3 from, glm::vec3 to, float delay);
  void StopSlide();
  void FindClipPlayer();
  void Play(const std::string& clip);

  engine::RoutineHandle _ctShowSlide;
  engine::Ref<engine::Tween> _moveTween;
};

}  // namespace Pelorin::Match3::Views
