// A shake: the value jumps around where it stood when the shake began, `vibrato`
// times a second, within `strength` on each axis, and comes back to that value
// exactly at the end. The offsets come from the engine's own random source, never
// the battle's: a shake looks different on the two clients and changes no state.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/tween.h"

namespace engine {

class ShakeTween final : public Tween {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(glm::vec3)>;

  /// `fadeOut`: the offsets shrink to nothing over the shake.
  ShakeTween(Getter get, Setter set, float duration, glm::vec3 strength, int vibrato = 10,
             bool fadeOut = true);

 protected:
  void Begin() override;
  void Apply(float t, std::int64_t loop, Exact exact) override;

 private:
  Getter _get;
  Setter _set;
  glm::vec3 _strength;
  int _vibrato;
  bool _fadeOut;
  glm::vec3 _origin{0};
  std::vector<glm::vec3> _offsets;  // one per shake, the first and last zero
};

}  // namespace engine
