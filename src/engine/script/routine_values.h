// Routines seen from scripts: a routine that a bound method returns starts on the
// main scheduler and scripts get its handle, which a patched routine can yield to
// wait for it.
#pragma once

#include "engine/core/value_type.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/lua_value.h"

namespace engine {

template <>
struct ValueTypeTraits<Routine> {
  static ValueType Make() {
    ValueType vt;
    vt.kind = ValueKind::Object;
    vt.type = [] { return TypeInfo::Of(typeid(RoutineState)); };
    vt.push = [](lua_State* L, const void* v) {
      // Scripts receive routines only as results, which are the binding's own to start.
      RoutineHandle handle =
          RoutineScheduler::Main().Start(std::move(*static_cast<Routine*>(const_cast<void*>(v))));
      lua::PushObject(L, handle.Get(), TypeInfo::Of(typeid(RoutineState)));
    };
    return vt;
  }
};

}  // namespace engine
