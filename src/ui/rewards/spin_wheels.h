// The two prize wheels of the spin popup. Each turns its picture with a short
// acceleration, keeps turning until it knows the prize slot and has turned for a
// minimum time, then eases onto the slot (one to three more turns, slowing down) and
// reports the end. Slot i sits at 30 x i degrees, twelve to a turn. The two wheels
// share the turning and differ in their constants, their step (the normal wheel
// turns on the fixed step, the super wheel every frame) and the super wheel's opening.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/clip_player.h"
#include "engine/tween/tween.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// Still, turning, turning with the slot known, easing onto the slot.
enum class SpinWheelState : std::int32_t { None = 0, Start = 1, Prepared = 2, End = 3 };

/// The turning both wheels share; each wheel names its picture and finish action.
class SpinWheelTurn : public MonoBase {
 public:
  using State = SpinWheelState;

  /// Degrees a second about (0, 0, -1): the picture's z angle grows by up to 300 a second.
  std::int32_t velocity = -300;
  State CurState = State::None;
  float AcceleateTime = 0.3f;
  float _minimumTime = 1.0f;
  float _tmpAngle = 0.0f;
  float _time = 0.0f;
  float _factor = 0.0f;

  void StartRot();
  /// The prize slot is known: the wheel eases onto it once it has turned long enough.
  void StopRot(std::int32_t Index);
  /// Stops at once where the picture stands, with no prize and no finish report: the
  /// turn the server refused.
  void AbortRot();
  float EndAngle() const noexcept { return _endAngle; }
  /// Keeps |v| as one of the settle angles in (-1080, -720].
  void EndAngle(float v);
  /// The picture's z angle seen clockwise: in (-360, 0], z - 360 for z > 0.
  float GetCurClockwiseAngle();

  static constexpr float kSlotDegrees = 30.0f;

 protected:
  /// One step of `dt` seconds.
  void Step(float dt);
  virtual engine::Ref<engine::SceneObject> Picture() const { return nullptr; }
  virtual void Finished() {}

 private:
  float _endAngle = 0.0f;
};

class UINormalSpinView : public SpinWheelTurn {
 public:
  engine::Ref<engine::SceneObject> _normalSpinImg;
  std::function<void()> OnNormalSpinFinish;

  void Awake() override;
  void FixedUpdate() override;

 protected:
  engine::Ref<engine::SceneObject> Picture() const override { return _normalSpinImg; }
  void Finished() override;
};

class UISuperSpinView : public SpinWheelTurn {
 public:
  engine::Ref<engine::SceneObject> _superSpinImg;
  std::function<void()> OnSuperSpinFinish;
  engine::Ref<engine::ClipPlayer> _selfAnimator;
  engine::Ref<engine::Tween> _stageTween;

  void Awake() override;
  void Update() override;
  /// Shows the wheel; its opening animation runs for a second, then the turning is this class's.
  void Open() override;
  void Close() override;
  void OnDestroy() override;

  /// Seconds the opening animation runs.
  static constexpr float kOpeningSeconds = 1.0f;

 protected:
  engine::Ref<engine::SceneObject> Picture() const override { return _superSpinImg; }
  void Finished() override;
};

}  // namespace Pelorin::Match3::Views
