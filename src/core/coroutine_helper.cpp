/*
 * Starts routines on a component that outlives scene changes and counts the steps of joined tasks.
 * A caller creates a task, adds steps under its id, and each step reports its own end through
 * `FinishTaskStep`; nothing here does that for it. The last report removes the task and runs its
 * callback.
 */
#include "core/coroutine_helper.h"

#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

engine::Ref<CoroutineHelper> CoroutineHelper::GetInstance() {
  PATCHABLE_STATIC(CoroutineHelper, GetInstance);
  return _instance ? _instance.Lock() : nullptr;
}

void CoroutineHelper::Awake() {
  // The latest helper to wake replaces an earlier one.
  _instance = this;
  Owner().DontDestroyOnLoad();
}

engine::RoutineHandle CoroutineHelper::StartExec(engine::Routine routine) {
  return engine::StartRoutine(*this, std::move(routine));
}

void CoroutineHelper::StopExec(const engine::RoutineHandle& routine) {
  PATCHABLE(StopExec, routine);
  engine::StopRoutine(routine);
}

int CoroutineHelper::CreateCoroutineTask(std::function<void()> onComplete) {
  PATCHABLE(CreateCoroutineTask, onComplete);
  const int id = _GenTaskID++;
  _Tasks[id] = CoroutineTask{std::move(onComplete), 0};
  return id;
}

void CoroutineHelper::AddTaskStep(int taskId, const std::function<engine::Routine(int)>& stepFunc) {
  auto it = _Tasks.find(taskId);
  if (it == _Tasks.end()) return;
  // The step is counted before it starts, and `it` is not used afterwards: a step that finishes at
  // once may already have erased the task.
  ++it->second.RemainStep;
  engine::StartRoutine(*this, stepFunc(taskId));
}

void CoroutineHelper::FinishTaskStep(int taskId) {
  PATCHABLE(FinishTaskStep, taskId);
  auto it = _Tasks.find(taskId);
  if (it == _Tasks.end()) return;
  if (--it->second.RemainStep > 0) return;
  // With two steps the count goes 2, 1, 0 and only the second report gets here. The callback is
  // moved out and the task erased first, so the callback sees the task gone and may create new
  // ones.
  auto done = std::move(it->second.OnComplete);
  _Tasks.erase(it);
  if (done) done();
}

bool CoroutineHelper::HasTask(int taskId) const {
  PATCHABLE(HasTask, taskId);
  return _Tasks.contains(taskId);
}

}  // namespace Pelorin::Tools
