#include "core/signal_bus.h"

namespace Pelorin::Match3::Tools {

#define SIGNAL_SLOT(number, name, signature) decltype(SignalBus::name) SignalBus::name;
#define SIGNAL_SLOT_NATIVE SIGNAL_SLOT
#include "core/signal_bus_slots.def"
#undef SIGNAL_SLOT
#undef SIGNAL_SLOT_NATIVE

const std::vector<SignalBus::SlotInfo>& SignalBus::Slots() {
  static const std::vector<SlotInfo> slots = {
#define SIGNAL_SLOT(number, name, signature) {number, #name, true},
#define SIGNAL_SLOT_NATIVE(number, name, signature) {number, #name, false},
#include "core/signal_bus_slots.def"
#undef SIGNAL_SLOT
#undef SIGNAL_SLOT_NATIVE
  };
  return slots;
}

}  // namespace Pelorin::Match3::Tools
