// Ending a tween that a view keeps in a field, so that it can start it again later.
#pragma once

#include "engine/tween/tween.h"

namespace engine {

/// Kills the tween in `tween`, if there is one, and empties the field.
inline void KillTween(Ref<Tween>& tween) {
  if (tween) tween->Kill();
  tween = nullptr;
}

}  // namespace engine
