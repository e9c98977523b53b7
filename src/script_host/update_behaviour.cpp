/*
 * Accumulates frame times and passes the totals to listeners once enough frames have gone by.
 */
#include "script_host/update_behaviour.h"

#include "engine/core/time.h"

namespace OrlamEngine {

bool FrameSums::Add(int interval, float dt, float unscaledDt) {
  frames += 1;
  deltaTime += dt;
  unscaledDeltaTime += unscaledDt;
  // With an interval of 3 and frames of 0.02 s, the third call returns true with deltaTime near
  // 0.06. An interval of 1 or less returns true on every frame.
  return frames >= static_cast<float>(interval);
}

void UpdateBehaviour::Update() {
  if (!_sums.Add(IntervalFrame, engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime())) return;
  const FrameSums raised = _sums;
  _sums.Reset();  // whether or not anyone listens, and before a listener can change the interval
  if (UpdateEvent.Count() > 0) UpdateEvent(raised.deltaTime, raised.unscaledDeltaTime);
}

void LateUpdateBehaviour::LateUpdate() {
  if (!_sums.Add(IntervalFrame, engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime())) return;
  const FrameSums raised = _sums;
  _sums.Reset();
  if (LateUpdateEvent.Count() > 0) LateUpdateEvent(raised.deltaTime, raised.unscaledDeltaTime);
}

void UpdateEveryFrameBehaviour::Update() {
  // Calling an empty std::function would throw, hence the test.
  if (UpdateEvent) UpdateEvent(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

}  // namespace OrlamEngine
