// A tween of one value through a getter and a setter: numbers, vectors, colours,
// material floats. The getter is asked once, when the tween begins. Integers round
// to the nearest whole value on the way and stand exactly on the end value at the end.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>

#include "engine/tween/tween.h"

namespace engine {

template <class T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTween(Getter get, Setter set, T end, float duration)
      : Tween(duration), _get(std::move(get)), _set(std::move(set)), _endGiven(end) {}

  /// Starts from `start` instead of the value the getter finds.
  ValueTween& From(T start) {
    _from = start;
    _hasFrom = true;
    return *this;
  }
  T StartValue() const { return _start; }
  T EndValue() const { return _end; }

 protected:
  void Begin() override {
    _start = _hasFrom || !_get ? (_hasFrom ? _from : T{}) : _get();
    _end = IsRelative() ? static_cast<T>(_start + _endGiven) : _endGiven;
  }
  double Distance() const override {
    if constexpr (std::is_arithmetic_v<T>)
      return std::abs(static_cast<double>(_end) - static_cast<double>(_start));
    else
      return static_cast<double>(glm::length(_end - _start));
  }
  void Apply(float t, std::int64_t loop, Exact exact) override {
    const std::int64_t inc = IncrementOf(loop);
    if (inc == 0 && exact == Exact::End) return _set(_end);
    if (inc == 0 && exact == Exact::Start) return _set(_start);
    _set(Lerp(static_cast<double>(inc) + t));
  }

 private:
  T Lerp(double t) const {
    if constexpr (std::is_integral_v<T>)
      return static_cast<T>(static_cast<double>(_start) + std::round(static_cast<double>(_end - _start) * t));
    else if constexpr (std::is_floating_point_v<T>)
      return static_cast<T>(_start + (_end - _start) * static_cast<T>(t));
    else
      return _start + (_end - _start) * static_cast<float>(t);
  }

  Getter _get;
  Setter _set;
  T _endGiven;
  T _from{};
  bool _hasFrom = false;
  T _start{};
  T _end{};
};

}  // namespace engine
