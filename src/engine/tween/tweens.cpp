/*
 * Builds tweens and hands them to the main engine, which steps them from its ticks.
 */
#include "engine/tween/tweens.h"

namespace engine::tweens {

Ref<Tween> DelayedCall(float delay, Tween::Callback action) {
  // Getter and setter share ownership of the number, which therefore outlives this call.
  auto value = std::make_shared<int>(0);  // the value itself serves nothing
  auto t = To<int>([value] { return *value; }, [value](int v) { *value = v; }, 1, delay);
  // The action takes the OnComplete slot, so setting OnComplete on the returned tween replaces it.
  // Even with no delay it waits for a step of the engine.
  t->OnComplete(std::move(action));
  return t;
}

Ref<PathTween> Path(PathTween::Getter get, PathTween::Setter set, std::vector<glm::vec3> waypoints,
                    float duration, PathType type, int resolution) {
  return TweenEngine::Main().Add(
      MakeRef<PathTween>(std::move(get), std::move(set), std::move(waypoints), duration, type, resolution));
}

Ref<ShakeTween> Shake(ShakeTween::Getter get, ShakeTween::Setter set, float duration, glm::vec3 strength,
                      int vibrato, bool fadeOut) {
  return TweenEngine::Main().Add(
      MakeRef<ShakeTween>(std::move(get), std::move(set), duration, strength, vibrato, fadeOut));
}

Ref<Sequence> MakeSequence() { return TweenEngine::Main().Add(MakeRef<Sequence>()); }

}  // namespace engine::tweens
