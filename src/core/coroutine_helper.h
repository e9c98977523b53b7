// Runs routines for objects that are not components, and joins several routines
// into one task whose callback runs once the last started step has finished. The
// content loaders load their parts side by side with it.
#pragma once

#include <functional>
#include <map>

#include "engine/core/script_marks.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace Pelorin::Tools {

class CoroutineHelper : public engine::Component {
 public:
  struct CoroutineTask {
    std::function<void()> OnComplete;
    int RemainStep = 0;  // steps started and not yet finished
  };

  /// The helper recorded when it was created, or none.
  static engine::Ref<CoroutineHelper> GetInstance();

  ZIN_HIDDEN engine::RoutineHandle StartExec(engine::Routine routine);
  void StopExec(const engine::RoutineHandle& routine);

  /// A new task under the next id (from 1).
  int CreateCoroutineTask(std::function<void()> onComplete);
  /// Counts one more step of a known task and starts the routine that `stepFunc(taskId)` returns.
  ZIN_HIDDEN void AddTaskStep(int taskId, const std::function<engine::Routine(int)>& stepFunc);
  /// Counts one step of a known task as done; at zero the task goes and its callback runs.
  void FinishTaskStep(int taskId);
  /// Whether the task is still waiting for steps.
  bool HasTask(int taskId) const;

  void Awake() override;

 private:
  std::map<int, CoroutineTask> _Tasks;
  int _GenTaskID = 1;
  static inline engine::Weak<CoroutineHelper> _instance;
};

}  // namespace Pelorin::Tools
