// Frame-counting tick components: they raise an event every `IntervalFrame` frames
// with the frame times summed since the last raise, so a listener entered less often
// still sees the whole elapsed time. The script environment ticks its bridge through
// one of each at a third of the frame rate.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace OrlamEngine {

/// Sums of frames and frame times between two raises; shared by both phases.
struct ZIN_HIDDEN FrameSums {
  float frames = 0;  // a float, compared with the interval converted to float
  float deltaTime = 0;
  float unscaledDeltaTime = 0;

  /// Adds this frame; true (and the sums left for the caller to reset) when `interval` is reached.
  bool Add(int interval, float dt, float unscaledDt);
  void Reset() { *this = {}; }
};

/// Raises `UpdateEvent(deltaTime, unscaledDeltaTime)` in the ordinary per-frame phase.
class UpdateBehaviour : public engine::Component {
 public:
  engine::Event<void(float, float)> UpdateEvent;
  /// Kept for its subscribers; this component never raises it.
  engine::Event<void(float, float)> UpdateEveryFrameEvent;
  int IntervalFrame = 1;

  void Update() override;

  float m_FrameCount() const noexcept { return _sums.frames; }
  float m_DeltaTime() const noexcept { return _sums.deltaTime; }
  float m_UnscaleDeltaTime() const noexcept { return _sums.unscaledDeltaTime; }

 private:
  FrameSums _sums;
};

/// The same count in the late phase of the frame, raising `LateUpdateEvent`.
class LateUpdateBehaviour : public engine::Component {
 public:
  engine::Event<void(float, float)> LateUpdateEvent;
  int IntervalFrame = 1;

  void LateUpdate() override;

  float m_FrameCount() const noexcept { return _sums.frames; }
  float m_DeltaTime() const noexcept { return _sums.deltaTime; }
  float m_UnscaleDeltaTime() const noexcept { return _sums.unscaledDeltaTime; }

 private:
  FrameSums _sums;
};

/// The unthrottled variant: one settable function, called every frame.
class UpdateEveryFrameBehaviour : public engine::Component {
 public:
  std::function<void(float, float)> UpdateEvent;

  void Update() override;
};

}  // namespace OrlamEngine
