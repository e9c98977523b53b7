/*
 * Samples a curve by binary search and keeps keys and events in time order as they are added, the
 * order that search depends on.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

#include "engine/core/sort.h"

namespace engine {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  // Keys at 0 and 0.5 with values 1 and 1.08 give 1.04 at time 0.25; a step curve holds 1 until
  // 0.5.
  if (interpolation == KeyInterpolation::Step || b.time <= a.time) return a.value;
  return a.value + (b.value - a.value) * ((time - a.time) / (b.time - a.time));
}

void AnimationClip::AddCurve(AnimationCurve curve) {
  // Evaluate takes the front and back keys as the earliest and latest, so keys given out of order
  // are sorted here.
  Sort(curve.keys.begin(), curve.keys.end(),
       [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  _curves.push_back(std::move(curve));
}

void AnimationClip::AddEvent(AnimationEvent event) {
  const auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                                   [](float t, const AnimationEvent& e) { return t < e.time; });
  _events.insert(at, std::move(event));
}

}  // namespace engine
