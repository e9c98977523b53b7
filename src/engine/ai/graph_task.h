// The work of one state of a behaviour graph. Scripts provide most tasks (the binding
// forwards these steps to a script table); a few are compiled. The graph calls
// `OnInit` once before the task first runs, `OnStart` on each entry, `OnUpdate` every
// step while the state is current, `OnPause` when the graph pauses and `OnEnd` on exit.
#pragma once

#include <functional>

#include "engine/core/object.h"

namespace engine {

class BehaviourGraph;

enum class TaskStatus { Running, Success, Failure };

class GraphTask : public Object {
 public:
  virtual void OnInit() {}
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() { return TaskStatus::Running; }
  virtual void OnPause() {}
  virtual void OnEnd() {}

  /// The graph running this task, while it runs.
  Ref<BehaviourGraph> Graph() const { return _graph.Lock(); }

 private:
  friend class BehaviourGraph;
  Weak<BehaviourGraph> _graph;
  bool _initialised = false;
};

/// A task from plain functions, for compiled states and tests. Absent steps do nothing;
/// an absent update keeps running.
class FunctionTask : public GraphTask {
 public:
  std::function<void()> init, start, pause, end;
  std::function<TaskStatus()> update;

  void OnInit() override {
    if (init) init();
  }
  void OnStart() override {
    if (start) start();
  }
  TaskStatus OnUpdate() override { return update ? update() : TaskStatus::Running; }
  void OnPause() override {
    if (pause) pause();
  }
  void OnEnd() override {
    if (end) end();
  }
};

}  // namespace engine
