// Targets for trying the script patch slots: a static method, a chain of routines with
// nested waits, and a routine override that runs its base. Scripts patch them; left
// alone, `HotfixTestUsage2::TestCoroutine` logs its six lines over about four seconds
// and then calls back.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"

namespace OrlamEngine::Lua {

class HotfixTestUsage1 : public engine::Object {
 public:
  std::function<void()> _onComplete;

  /// Echoes `test` in the log and answers 1.
  static std::int32_t TestHotfix(std::int32_t test);
  /// Keeps the callback and runs the first routine (an override's, when there is one).
  void CallCoroutine(std::function<void()> onComplete);
  virtual engine::Routine IETestCoroutine1();
  engine::Routine IETestCoroutine2();
};

class HotfixTestUsage2 : public HotfixTestUsage1 {
 public:
  static void TestCoroutine(std::function<void()> onComplete);
  engine::Routine IETestCoroutine1() override;
  /// Starts the base class's first routine, for a script that patches the override and
  /// still wants the base's steps: it yields the handle to wait for them.
  engine::RoutineHandle BaseIETestCoroutine1();
};

}  // namespace OrlamEngine::Lua
