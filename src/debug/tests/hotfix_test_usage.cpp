#include "debug/tests/hotfix_test_usage.h"

#include "core/pl_debug.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/patch.h"

namespace OrlamEngine::Lua {

using Pelorin::Tools::PLDebug;

namespace {
// The lines are errors on purpose: a tester reads them in any log level.
void Say(const char* line) { PLDebug::LogError(std::string(line)); }
}  // namespace

std::int32_t HotfixTestUsage1::TestHotfix(std::int32_t test) {
  PATCHABLE_STATIC(HotfixTestUsage1, TestHotfix, test);
  PLDebug::Log("TestHotfix " + std::to_string(test) + " -> 1");
  return 1;
}

void HotfixTestUsage1::CallCoroutine(std::function<void()> onComplete) {
  PATCHABLE(CallCoroutine, onComplete);
  _onComplete = std::move(onComplete);
  engine::RoutineScheduler::Main().Start(IETestCoroutine1());
}

engine::Routine HotfixTestUsage1::IETestCoroutine1() {
  PATCHABLE_ROUTINE(IETestCoroutine1);
  Say("IETestCoroutine1");
  co_await engine::WaitSeconds(1);
  Say("IETestCoroutine1 finish");
  co_await IETestCoroutine2();
}

engine::Routine HotfixTestUsage1::IETestCoroutine2() {
  PATCHABLE_ROUTINE(IETestCoroutine2);
  Say("IETestCoroutine2");
  co_await engine::WaitSeconds(2);
  Say("IETestCoroutine2 finish");
  if (_onComplete) _onComplete();
}

void HotfixTestUsage2::TestCoroutine(std::function<void()> onComplete) {
  PATCHABLE_STATIC(HotfixTestUsage2, TestCoroutine, onComplete);
  engine::MakeRef<HotfixTestUsage2>()->CallCoroutine(std::move(onComplete));
}

engine::Routine HotfixTestUsage2::IETestCoroutine1() {
  PATCHABLE_ROUTINE(IETestCoroutine1);
  Say("HotfixTestUsage2");
  co_await engine::WaitSeconds(1);
  Say("HotfixTestUsage2 finish");
  co_await HotfixTestUsage1::IETestCoroutine1();
}

engine::RoutineHandle HotfixTestUsage2::BaseIETestCoroutine1() {
  return engine::RoutineScheduler::Main().Start(HotfixTestUsage1::IETestCoroutine1());
}

}  // namespace OrlamEngine::Lua
