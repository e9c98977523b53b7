// Game time. The game advances in fixed steps of 1/60 s, and one step is one
// "frame" to all game code; drawing is apart. Timers, tweens and waits count their
// own steps, never differences of a growing float. The wall clock is the engine's
// own, so tests can set it.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr float kStep = 1.0f / 60.0f;
  static constexpr int kStepsPerSecond = 60;

  /// Steps run since start; the current step's number while it runs.
  static std::int64_t FrameCount() noexcept { return _frame; }
  /// Seconds of this step with the time scale applied, and without.
  static float DeltaTime() noexcept { return kStep * _scale; }
  static float UnscaledDeltaTime() noexcept { return kStep; }
  /// Game seconds since start (scaled); for display and logs, never for timing.
  static double TimeSinceStart() noexcept { return _scaledSeconds; }
  static double UnscaledTimeSinceStart() noexcept { return static_cast<double>(_frame) / kStepsPerSecond; }

  static float TimeScale() noexcept { return _scale; }
  static void SetTimeScale(float scale) noexcept { _scale = scale < 0 ? 0 : scale; }

  /// Whole steps that `seconds` of scaled or unscaled time take, rounded up, at least 0.
  static std::int64_t StepsFor(double seconds) noexcept;

  /// Wall-clock milliseconds since the Unix epoch: the system clock, unless a test
  /// or tool set it, in which case it advances with the steps.
  static std::int64_t NowMs() noexcept;
  static void SetWallClockMs(std::int64_t epochMs) noexcept;
  static void UseSystemClock() noexcept;
  /// Real seconds since start-up: a monotonic clock, or the steps' unscaled time
  /// while the wall clock is set, so that headless runs repeat exactly.
  static double RealtimeSinceStartup() noexcept;

  /// Called by the frame loop once per step, before anything else of the step runs.
  static void BeginStep() noexcept;
  /// Back to step 0 and scale 1 (tests).
  static void Reset() noexcept;

 private:
  static inline std::int64_t _frame = 0;
  static inline float _scale = 1.0f;
  static inline double _scaledSeconds = 0.0;
  // A set wall clock reads `_wallBaseMs` at step `_wallBaseFrame` and moves with the steps.
  static inline bool _wallSet = false;
  static inline std::int64_t _wallBaseMs = 0;
  static inline std::int64_t _wallBaseFrame = 0;
};

}  // namespace engine
