// A state machine whose states run tasks and which moves only on named events and on
// its tasks' finishing. An event the current state does not handle is ignored. A state
// may hold a graph of its own; events go to the innermost running graph first. Events
// raised while a transition runs (say, from a task's `OnStart`) are handled after it,
// in the order raised, so a run depends only on its events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ai/graph_task.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

enum class FinishOn { Any, Success, Failure };

class BehaviourGraph : public Object {
 public:
  /// Adds a state. The first state added is the start state unless `SetStartState` says otherwise.
  void AddState(std::string name, Ref<GraphTask> task = nullptr, Ref<BehaviourGraph> subgraph = nullptr);
  void SetStartState(std::string_view name);

  /// On `event` in state `from`, go to `to`. The first transition added for a pair wins.
  void AddTransition(std::string_view from, std::string event, std::string_view to);
  /// On `event` in any state without its own transition for it, go to `to`.
  void AddAnyStateTransition(std::string event, std::string_view to);
  /// When the task of `from` finishes (as `on` says), go to `to`.
  void AddFinishTransition(std::string_view from, std::string_view to, FinishOn on = FinishOn::Any);

  void Start();
  void Stop();
  void Pause();
  /// Continues a paused graph; starts a stopped one.
  void Resume();
  bool IsRunning() const noexcept { return _running; }
  bool IsPaused() const noexcept { return _paused; }

  /// Offers `event` to the running graphs, innermost first. True when one took it.
  bool SendEvent(std::string_view event);
  /// Finishes the innermost current state's task as if it had returned success or failure.
  void EndCurrent(bool success);
  /// One step: updates the current task (innermost first) and follows finish transitions.
  void Update();

  /// The current state's name, in this graph or, with `deep`, in the innermost graph.
  const std::string& CurrentStateName(bool deep = true) const;
  /// The state left by the last transition (same depth rule); empty before the first.
  const std::string& PreviousStateName(bool deep = true) const;

  /// Raised after every transition: (from, to, event or "" for a finish).
  Event<void(const std::string&, const std::string&, const std::string&)> StateChanged;

 protected:
  void OnDestroy() override;

 private:
  struct Transition {
    std::string event;
    int to = -1;
    FinishOn on = FinishOn::Any;
  };
  struct State {
    std::string name;
    Ref<GraphTask> task;
    Ref<BehaviourGraph> subgraph;
    std::vector<Transition> onEvent;
    std::vector<Transition> onFinish;
  };
  int IndexOf(std::string_view name) const;
  int Require(std::string_view name) const;
  BehaviourGraph& Root();
  BehaviourGraph* RunningSubgraph() const;
  const BehaviourGraph& Innermost() const;
  /// Runs `work` as one transition of the whole tree, then the events it raised.
  template <class F>
  void Guarded(F&& work);
  bool TakeEvent(std::string_view event);
  void UpdateTree();
  void Finish(TaskStatus status);
  void Enter(int state);
  void Leave();
  void GoTo(int state, const std::string& event);
  void PauseTree();

  std::vector<State> _states;
  std::vector<Transition> _anyState;
  int _start = -1;
  int _current = -1;
  int _previous = -1;
  bool _running = false;
  bool _paused = false;
  bool _currentFinished = false;     // its task ended and no finish transition took it
  bool _transitioning = false;       // on the root graph only
  std::vector<std::string> _queued;  // on the root graph only
  Weak<BehaviourGraph> _parent;
};

}  // namespace engine
