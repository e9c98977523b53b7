/*
 * Turns a wheel's picture step by step through a small state machine and reports when it rests on
 * the prize slot. StartRot begins a turn and StopRot names the slot; Step, driven by each wheel's
 * own engine callback, moves the picture and makes the last two changes of state, from Prepared to
 * End and from End to None with a call to Finished. A turn that gets no StopRot runs on until
 * AbortRot.
 */
#include "ui/rewards/spin_wheels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/lurvik_tools.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

namespace {

constexpr float kTurn = 360.0f;
/// The easing ends this close to the slot, in degrees.
constexpr float kSettled = 1.0f;

float ZOf(const engine::SceneObject& picture) {
  // fmod keeps the sign of its input, so -30 stays -30 here and is lifted to 330 below.
  const float z = std::fmod(picture.GetTransform()->LocalEulerAngles().z, kTurn);
  return z < 0.0f ? z + kTurn : z;
}

void SetZ(engine::SceneObject& picture, float z) {
  picture.GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, z});
}

engine::Ref<engine::SceneObject> Child(const engine::Component& owner, std::string_view name) {
  auto found = owner.Owner().GetTransform()->Find(name);
  return found ? engine::Ref<engine::SceneObject>(&found->Owner()) : nullptr;
}

}  // namespace

void SpinWheelTurn::StartRot() {
  PATCHABLE(StartRot);
  // The picture keeps its angle; only the clock restarts, so the ramp and the minimum time both
  // count from this call.
  CurState = State::Start;
  _time = 0.0f;
}

void SpinWheelTurn::StopRot(std::int32_t Index) {
  PATCHABLE(StopRot, Index);
  EndAngle(static_cast<float>(Index) * kSlotDegrees);
  CurState = State::Prepared;
}

void SpinWheelTurn::AbortRot() {
  CurState = State::None;
  _time = 0.0f;
}

void SpinWheelTurn::EndAngle(float v) {
  _endAngle = std::abs(v);
  engine::Log(engine::LogLevel::Info, fmt::format("End Angle: {}", v));
  // Slot 4 arrives as 120 and becomes -840; slot 0 becomes -720, and so would 360.
  _endAngle = -720.0f - std::fmod(_endAngle, kTurn);
}

float SpinWheelTurn::GetCurClockwiseAngle() {
  PATCHABLE(GetCurClockwiseAngle);
  auto picture = Picture();
  const float z = picture ? ZOf(*picture) : 0.0f;
  return std::fmod(-(kTurn - z), kTurn);
}

void SpinWheelTurn::Step(float dt) {
  if (CurState == State::None) return;
  _time += dt;
  auto picture = Picture();
  if (CurState == State::End) {
    // Each step covers 2 x dt of the distance left, 4% at 0.02 s, so the wheel slows as it nears
    // the slot. The clamp stops a step longer than half a second from overshooting.
    _tmpAngle += (EndAngle() - _tmpAngle) * std::clamp(2.0f * dt, 0.0f, 1.0f);
    if (picture) SetZ(*picture, -_tmpAngle);
    if (std::abs(_tmpAngle - EndAngle()) <= kSettled) {
      // The state is cleared before the report, so a turn started from inside the finish action is
      // not wiped out afterwards.
      CurState = State::None;
      Finished();
    }
    return;
  }
  _factor = std::min(_time / AcceleateTime, 1.0f);
  if (picture) SetZ(*picture, ZOf(*picture) - dt * _factor * static_cast<float>(velocity));
  if (CurState == State::Prepared && _time > _minimumTime) {
    CurState = State::End;
    _tmpAngle = GetCurClockwiseAngle();
  }
}

void UINormalSpinView::Awake() {
  if (!_normalSpinImg) _normalSpinImg = Child(*this, "Wheel");
  AcceleateTime = 0.3f;
  _minimumTime = 1.0f;
}

void UINormalSpinView::FixedUpdate() { Step(engine::Time::DeltaTime()); }

void UINormalSpinView::Finished() {
  if (OnNormalSpinFinish) OnNormalSpinFinish();
}

void UISuperSpinView::Awake() {
  if (!_superSpinImg) _superSpinImg = Child(*this, "Wheel");
  if (!_selfAnimator) _selfAnimator = Owner().GetComponent<engine::ClipPlayer>();
  AcceleateTime = 0.5f;
  _minimumTime = 0.2f;
}

void UISuperSpinView::Update() { Step(engine::Time::DeltaTime()); }

void UISuperSpinView::Finished() {
  if (OnSuperSpinFinish) OnSuperSpinFinish();
}

void UISuperSpinView::Open() {
  PATCHABLE(Open);
  // A reopening within the second drops the earlier delay, which would otherwise switch the
  // animator off partway through the new opening.
  if (auto pending = std::exchange(_stageTween, nullptr)) pending->Kill(false);
  MonoBase::Open();
  engine::Weak<UISuperSpinView> weak(this);
  _stageTween = ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kOpeningSeconds, [weak] {
    auto self = weak.Lock();
    if (!self) return;
    if (self->_selfAnimator) {
      self->_selfAnimator->SetEnabled(false);
    } else if (self->_stageTween) {
      self->_stageTween->Kill(false);
    }
  });
}

void UISuperSpinView::Close() {
  PATCHABLE(Close);
  if (auto pending = std::exchange(_stageTween, nullptr)) pending->Kill(false);
  MonoBase::Close();
}

void UISuperSpinView::OnDestroy() {
  if (auto pending = std::exchange(_stageTween, nullptr)) pending->Kill(false);
  MonoBase::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
