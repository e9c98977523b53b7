// The global event hub: a fixed set of named static slots through which the
// subsystems and the scripts talk without holding each other. Each slot is an
// `engine::Event`: handlers are added, removed (the last equal one), assigned or
// cleared, and a raise calls the handlers present when it began, in order; a query
// slot answers with its last handler's result. Raisers test a slot before raising
// it, and several treat a set slot as the flag that its feature is active.
// The slots are listed once, in signal_bus_slots.def; scripts reach each by name.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/signal_bus_types.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/script_marks.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Pelorin::Match3::Tools {

class SignalBus : public engine::Component {
 public:
  SignalBus() = default;

  // Signatures named by their slots. The values passed by reference are shared by
  // every handler of one raise, and the raiser reads what the last one left.
  using PreItemCreateDelegate = void(engine::Ref<Views::CellView> cell, Types::ItemType& itemType,
                                     Types::ColorType& colorType, Types::Direction& direction, int x, int y,
                                     bool isFirst);
  using PreItemInitedDelegate = void(engine::Ref<Views::ItemView> item);
  using DropEndDelegate = void(bool& needDrop);
  using CommidtyReturns = void(Types::CommodityType type,
                               engine::List<engine::Ref<Datas::Commodity>> commodities);

  // Defined in signal_bus.cpp, so that a file that includes the hub builds none of them.
#define SIGNAL_SLOT(number, name, signature) static engine::Event<signature> name;
#define SIGNAL_SLOT_NATIVE(number, name, signature) ZIN_HIDDEN static engine::Event<signature> name;
#include "core/signal_bus_slots.def"
#undef SIGNAL_SLOT
#undef SIGNAL_SLOT_NATIVE

  /// A slot's number and name, for tools and checks.
  struct ZIN_HIDDEN SlotInfo {
    int number;
    const char* name;
    bool scripted;  // false: kept from scripts (it passes values by reference)
  };
  /// Every slot in declaration order.
  ZIN_HIDDEN static const std::vector<SlotInfo>& Slots();
};

}  // namespace Pelorin::Match3::Tools
