/*
 * Turns the step counter into game time and a wall clock. BeginStep advances the counter and the
 * scaled total; a wall clock that has been set follows the counter, otherwise the standard clocks
 * are read.
 */
#include "engine/core/time.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {
const auto startedAt = std::chrono::steady_clock::now();

// 0.1 s is 6.000000000000001 steps in doubles; that must still be 6.
constexpr double kStepSlack = 1e-6;
}  // namespace

std::int64_t Time::StepsFor(double seconds) noexcept {
  // The negated test also sends NaN to 0.
  if (!(seconds > 0)) return 0;
  return static_cast<std::int64_t>(std::ceil(seconds * kStepsPerSecond - kStepSlack));
}

std::int64_t Time::NowMs() noexcept {
  // Multiplying first keeps the fraction: 3 steps give 50 ms, not 3 times 16.
  if (_wallSet) return _wallBaseMs + (_frame - _wallBaseFrame) * 1000 / kStepsPerSecond;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Time::SetWallClockMs(std::int64_t epochMs) noexcept {
  _wallSet = true;
  _wallBaseMs = epochMs;
  _wallBaseFrame = _frame;
}

void Time::UseSystemClock() noexcept { _wallSet = false; }

double Time::RealtimeSinceStartup() noexcept {
  if (_wallSet) return UnscaledTimeSinceStart();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
}

void Time::BeginStep() noexcept {
  ++_frame;
  _scaledSeconds += static_cast<double>(_scale) / kStepsPerSecond;
}

void Time::Reset() noexcept {
  // Must come before _frame is cleared: it folds the elapsed steps into the base, so the set clock
  // does not jump back.
  if (_wallSet) SetWallClockMs(NowMs());
  _wallBaseFrame = 0;
  _frame = 0;
  _scale = 1.0f;
  _scaledSeconds = 0.0;
}

}  // namespace engine
