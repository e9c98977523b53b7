#pragma once

// The hub's slots that hold a handler now, by name: what a rule that has been released
// must leave as it found it.

#include <set>
#include <string>

#include "core/signal_bus.h"

namespace Pelorin::Match3::Testing {

inline std::set<std::string> HeardHubSlots() {
  using Tools::SignalBus;
  std::set<std::string> heard;
#define SIGNAL_SLOT(number, name, signature) \
  if (SignalBus::name) heard.insert(#name);
#define SIGNAL_SLOT_NATIVE(number, name, signature) SIGNAL_SLOT(number, name, signature)
#include "core/signal_bus_slots.def"
#undef SIGNAL_SLOT
#undef SIGNAL_SLOT_NATIVE
  return heard;
}

}  // namespace Pelorin::Match3::Testing
