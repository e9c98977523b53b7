// Making tweens. Each factory makes a tween in the main tween engine and returns it
// for its settings:
//
//   tweens::To(get, set, 1.0f, 0.3f)->SetEase(Ease::OutBack).OnComplete(done);
//   tweens::Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
//                    glm::vec2(0, 120), 0.25f);
//   tweens::DelayedCall(0.5f, [self = Ref(this)] { self->Close(); });
//
// A property tween holds its target weakly and names it as the tween's target, so a
// destroyed target ends the tween quietly and `TweenEngine::KillTarget` finds it.
// Transform moves are in transform_tweens.h.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/path_tween.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shake_tween.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/value_tween.h"

namespace engine::tweens {

template <class T>
Ref<ValueTween<T>> To(typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set, T end,
                      float duration) {
  return TweenEngine::Main().Add(MakeRef<ValueTween<T>>(std::move(get), std::move(set), end, duration));
}

inline Ref<ValueTween<float>> To(std::function<float()> get, std::function<void(float)> set, float end,
                                 float d) {
  return To<float>(std::move(get), std::move(set), end, d);
}
inline Ref<ValueTween<int>> To(std::function<int()> get, std::function<void(int)> set, int end, float d) {
  return To<int>(std::move(get), std::move(set), end, d);
}
inline Ref<ValueTween<std::int64_t>> To(std::function<std::int64_t()> get,
                                        std::function<void(std::int64_t)> set, std::int64_t end, float d) {
  return To<std::int64_t>(std::move(get), std::move(set), end, d);
}

/// A value from `from` to `to` handed to `set` (no getter: the start is given).
template <class T>
Ref<ValueTween<T>> Value(T from, T to, float duration, std::function<void(T)> set) {
  auto t = To<T>(nullptr, std::move(set), to, duration);
  t->From(from);
  return t;
}

/// A member value of an engine object, through its getter and setter: anchored
/// positions, sizes, colours, alphas, material floats.
template <class T, class O, class Get, class Set>
Ref<ValueTween<T>> Property(const Ref<O>& target, Get get, Set set, T end, float duration) {
  Weak<O> weak(target);
  auto t = To<T>([weak, get] { return weak ? static_cast<T>(std::invoke(get, *weak.Raw())) : T{}; },
                 [weak, set](T v) {
                   if (weak) std::invoke(set, *weak.Raw(), v);
                 },
                 end, duration);
  if (!target.IsEmpty()) t->SetTarget(*target);
  return t;
}

/// Along a path of points through a getter and setter (transform_tweens.h has the transform form).
Ref<PathTween> Path(PathTween::Getter get, PathTween::Setter set, std::vector<glm::vec3> waypoints,
                    float duration, PathType type = PathType::CatmullRom, int resolution = 10);
/// A shake of a vector value through a getter and setter.
Ref<ShakeTween> Shake(ShakeTween::Getter get, ShakeTween::Setter set, float duration, glm::vec3 strength,
                      int vibrato = 10, bool fadeOut = true);

/// Calls `action` once after `delay` seconds (a tween of a private value from 0 to 1).
Ref<Tween> DelayedCall(float delay, Tween::Callback action);

/// A new empty sequence in the main engine.
Ref<Sequence> MakeSequence();

}  // namespace engine::tweens
