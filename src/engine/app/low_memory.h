// The system's notice that it is short of memory and may end the process soon:
// the window module raises it; whoever holds unwritten data listens.
#pragma once

#include "engine/core/event.h"

namespace engine {

class LowMemory {
 public:
  LowMemory() = delete;
  static inline Event<void()> Raised;
};

}  // namespace engine
