/*
 * Runs a tree of state machines in which states hold tasks and, optionally, nested graphs. Events
 * enter at the root and are offered inwards first, while updates and finishes lead to moves
 * through Finish. State changes go through GoTo, which leaves the old state, enters the new one
 * and then tells listeners. Guarded wraps the outermost operation and holds back events raised
 * during it; its flag and queue live on the root, so the whole tree shares them.
 */
#include "engine/ai/behaviour_graph.h"

#include "engine/core/errors.h"

namespace engine {
namespace {
// The name getters return references, so the empty name needs storage that outlives the call.
const std::string kNone;
}

int BehaviourGraph::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < _states.size(); ++i)
    if (_states[i].name == name) return static_cast<int>(i);
  return -1;
}

// Transitions store indices, so both of their states must be added first. The indices stay valid
// because states are only appended until the graph is destroyed.
int BehaviourGraph::Require(std::string_view name) const {
  const int i = IndexOf(name);
  if (i < 0) throw ArgumentError("BehaviourGraph: no state \"" + std::string(name) + "\"");
  return i;
}

void BehaviourGraph::AddState(std::string name, Ref<GraphTask> task, Ref<BehaviourGraph> subgraph) {
  if (name.empty() || IndexOf(name) >= 0)
    throw ArgumentError("BehaviourGraph: empty or repeated state \"" + name + "\"");
  // The parent owns the subgraph, so the link back is weak; a strong one would keep both alive in
  // a cycle.
  if (subgraph) subgraph->_parent = Weak<BehaviourGraph>(this);
  _states.push_back(State{std::move(name), std::move(task), std::move(subgraph), {}, {}});
  if (_start < 0) _start = static_cast<int>(_states.size()) - 1;
}

void BehaviourGraph::SetStartState(std::string_view name) { _start = Require(name); }

void BehaviourGraph::AddTransition(std::string_view from, std::string event, std::string_view to) {
  const int f = Require(from);
  _states[f].onEvent.push_back({std::move(event), Require(to), FinishOn::Any});
}

void BehaviourGraph::AddAnyStateTransition(std::string event, std::string_view to) {
  _anyState.push_back({std::move(event), Require(to), FinishOn::Any});
}

void BehaviourGraph::AddFinishTransition(std::string_view from, std::string_view to, FinishOn on) {
  const int f = Require(from);
  _states[f].onFinish.push_back({{}, Require(to), on});
}

BehaviourGraph& BehaviourGraph::Root() {
  BehaviourGraph* g = this;
  while (auto* p = g->_parent.Raw()) g = p;
  return *g;
}

BehaviourGraph* BehaviourGraph::RunningSubgraph() const {
  if (_current < 0) return nullptr;
  auto* sub = _states[_current].subgraph.Get();
  return sub && sub->_running ? sub : nullptr;
}

const BehaviourGraph& BehaviourGraph::Innermost() const {
  const BehaviourGraph* g = this;
  while (auto* sub = g->RunningSubgraph()) g = sub;
  return *g;
}

// Only the outermost call on a tree sets the flag and drains the queue. Calls made from inside it,
// such as a subgraph's Start, run their work directly.
template <class F>
void BehaviourGraph::Guarded(F&& work) {
  auto& root = Root();
  Ref<BehaviourGraph> keep(&root);  // a task may drop the last outside reference meanwhile
  if (root._transitioning) return work();
  root._transitioning = true;
  try {
    work();
    // Events raised meanwhile, in the order raised; each may raise more.
    for (std::size_t i = 0; i < root._queued.size(); ++i) {
      // Copied because handling the event may queue more and move the vector's storage. The loop
      // goes by index for the same reason.
      const std::string event = root._queued[i];
      if (root._running && !root._paused) root.TakeEvent(event);
    }
  } catch (...) {
    // Without this reset, a task that throws would leave the flag set, and every later event would
    // be queued and never handled.
    root._queued.clear();
    root._transitioning = false;
    throw;
  }
  root._queued.clear();
  root._transitioning = false;
}

void BehaviourGraph::Enter(int state) {
  _current = state;
  _currentFinished = false;
  auto& s = _states[state];
  // The local reference keeps the task alive through its own calls. Its graph is set before
  // OnInit, so the task can already reach it there.
  if (auto task = s.task) {
    task->_graph = Weak<BehaviourGraph>(this);
    if (!task->_initialised) {
      task->_initialised = true;
      task->OnInit();
    }
    task->OnStart();
  }
  // The task may already have moved the graph on (its events wait, but EndCurrent does not).
  if (_current == state && s.subgraph && _running) s.subgraph->Start();
}

void BehaviourGraph::Leave() {
  if (_current < 0) return;
  auto& s = _states[_current];
  // Inner states end before the outer task does, the reverse of the order in Enter. The current
  // index is left for the caller to change.
  if (s.subgraph) s.subgraph->Stop();
  if (s.task) s.task->OnEnd();
}

void BehaviourGraph::GoTo(int state, const std::string& event) {
  const int from = _current;
  Leave();
  _previous = from;
  Enter(state);
  // Listeners hear of the move after the new state is entered. If that state's OnStart ends it at
  // once, the nested move is announced first: going A to B with B finishing to C reports B to C,
  // then A to B.
  StateChanged.Invoke(from >= 0 ? _states[from].name : kNone, _states[state].name, event);
}

void BehaviourGraph::Start() {
  if (_running || _start < 0) return;
  Guarded([&] {
    // Set before Enter, which starts a state's subgraph only while this graph is running.
    _running = true;
    _paused = false;
    _previous = -1;
    Enter(_start);
  });
}

void BehaviourGraph::Stop() {
  if (!_running) return;
  Leave();
  _running = false;
  _paused = false;
  _current = -1;
}

void BehaviourGraph::PauseTree() {
  // Subgraphs pause first, so inner tasks get OnPause before the outer one.
  if (auto* sub = RunningSubgraph()) sub->PauseTree();
  if (_current >= 0)
    if (auto& task = _states[_current].task) task->OnPause();
  _paused = true;
}

void BehaviourGraph::Pause() {
  if (_running && !_paused) PauseTree();
}

void BehaviourGraph::Resume() {
  if (!_running) return Start();
  // Clears the flag along the chain of running graphs; tasks get no call on resuming.
  for (BehaviourGraph* g = this; g; g = g->RunningSubgraph()) g->_paused = false;
}

bool BehaviourGraph::TakeEvent(std::string_view event) {
  if (!_running || _paused || _current < 0) return false;
  // If the subgraph takes the event, this graph does not see it. Otherwise the current state's own
  // transitions are tried before the any-state ones, and the first match ends the search.
  if (auto* sub = RunningSubgraph(); sub && sub->TakeEvent(event)) return true;
  for (const auto* list : {&_states[_current].onEvent, &_anyState})
    for (const auto& t : *list)
      if (t.event == event) {
        GoTo(t.to, t.event);
        return true;
      }
  return false;
}

bool BehaviourGraph::SendEvent(std::string_view event) {
  auto& root = Root();
  if (root._transitioning) {
    root._queued.emplace_back(event);
    // True here means queued; whether a state takes the event is only known later.
    return true;
  }
  bool took = false;
  Guarded([&] { took = root.TakeEvent(event); });
  return took;
}

// A transition marked Success matches only success, and one marked Failure matches any other
// status. With no match the state stays current but its task is no longer updated, until an event
// moves the graph on.
void BehaviourGraph::Finish(TaskStatus status) {
  if (_current < 0) return;
  for (const auto& t : _states[_current].onFinish)
    if (t.on == FinishOn::Any || (t.on == FinishOn::Success) == (status == TaskStatus::Success)) {
      GoTo(t.to, {});
      return;
    }
  _currentFinished = true;
}

void BehaviourGraph::EndCurrent(bool success) {
  auto& inner = const_cast<BehaviourGraph&>(Innermost());
  if (!inner._running || inner._current < 0) return;
  Guarded([&] { inner.Finish(success ? TaskStatus::Success : TaskStatus::Failure); });
}

void BehaviourGraph::UpdateTree() {
  if (!_running || _paused || _current < 0) return;
  const int state = _current;
  if (auto* sub = RunningSubgraph()) sub->UpdateTree();
  // The inner step may have moved or stopped this graph, and the remembered state's task must not
  // run then.
  if (_current != state || _currentFinished) return;
  if (auto task = _states[state].task) {
    const TaskStatus status = task->OnUpdate();
    // OnUpdate may itself have moved the graph on, in which case its status belongs to a state
    // already left and is dropped.
    if (status != TaskStatus::Running && _current == state && _running) Finish(status);
  }
}

void BehaviourGraph::Update() {
  // Being guarded, events raised by any task in this step wait until the whole tree has been
  // updated.
  Guarded([&] { UpdateTree(); });
}

const std::string& BehaviourGraph::CurrentStateName(bool deep) const {
  const auto& g = deep ? Innermost() : *this;
  return g._current >= 0 ? g._states[g._current].name : kNone;
}

const std::string& BehaviourGraph::PreviousStateName(bool deep) const {
  const auto& g = deep ? Innermost() : *this;
  return g._previous >= 0 ? g._states[g._previous].name : kNone;
}

void BehaviourGraph::OnDestroy() {
  // The current state is dropped without Leave, so its task gets no OnEnd. With the flags cleared
  // first, tasks destroyed below find a graph that takes no events.
  _running = false;
  _current = -1;
  _previous = -1;
  // The graph owns its states' tasks and subgraphs: destroying them too lets a task whose
  // script holds it back (a script table naming its task) let go of what it binds.
  for (auto& state : _states) {
    if (state.task) state.task->Destroy();
    if (state.subgraph) state.subgraph->Destroy();
  }
  _states.clear();
  _anyState.clear();
  StateChanged.Clear();
}

}  // namespace engine
