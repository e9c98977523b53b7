/*
 * Builds a state task from the text in a graph description. The part after the last slash is
 * looked up in a fixed table of classes, and the full text is then stored as the script path when
 * the result is a script task. That path has to be in place before the task's OnInit, which
 * refuses to bind without one.
 */
#include "battle/fsm/script_states.h"

#include <functional>
#include <string_view>

#include "battle/fsm/matched_state.h"
#include "battle/fsm/pre_match_state.h"

namespace Pelorin::Match3::FSM {

namespace {
using Maker = engine::Ref<engine::GraphTask> (*)();

// Gives every class a maker with the same signature, so that plain function pointers fit in the
// table.
template <class T>
engine::Ref<engine::GraphTask> Make() {
  return engine::MakeRef<T>();
}

struct StateClass {
  std::string_view name;
  Maker make;
};

// One entry per compiled state class.
constexpr StateClass kStateClasses[] = {
    {"BattleEndState", &Make<BattleEndState>},
    {"CheckInputState", &Make<CheckInputState>},
    {"CheckMatchAvailableState", &Make<CheckMatchAvailableState>},
    {"CheckMatchState", &Make<CheckMatchState>},
    {"CheckRoundState", &Make<CheckRoundState>},
    {"CheckSoloGoalState", &Make<CheckSoloGoalState>},
    {"DropCheckMatchState", &Make<DropCheckMatchState>},
    {"DropNoneMatchedState", &Make<DropNoneMatchedState>},
    {"DropState", &Make<DropState>},
    {"ExecMatchState", &Make<ExecMatchState>},
    {"ExecSpecialState", &Make<ExecSpecialState>},
    {"GenerateBoardState", &Make<GenerateBoardState>},
    {"InitDropState", &Make<InitDropState>},
    {"InitState", &Make<InitState>},
    {"MatchedState", &Make<MatchedState>},
    {"MergeSpecialState", &Make<MergeSpecialState>},
    {"NextRoundState", &Make<NextRoundState>},
    {"NextTurnState", &Make<NextTurnState>},
    {"NoneMatchedState", &Make<NoneMatchedState>},
    {"PerksState", &Make<PerksState>},
    {"PlayerEnterState", &Make<PlayerEnterState>},
    {"PreMatchState", &Make<PreMatchState>},
    {"PreStartState", &Make<PreStartState>},
    {"RobotImmediateResultState", &Make<RobotImmediateResultState>},
    {"RoundStartState", &Make<RoundStartState>},
    {"ShuffleState", &Make<ShuffleState>},
    {"SkillState", &Make<SkillState>},
    {"SurrenderEndState", &Make<SurrenderEndState>},
    {"TurnStartState", &Make<TurnStartState>},
};

// A text without a slash is its own class name, and one ending in a slash gives an empty name. The
// result is a view into the argument and must not outlive it.
std::string_view ClassNameOf(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

engine::Ref<engine::GraphTask> MakeByName(std::string_view name) {
  for (const auto& entry : kStateClasses)
    if (entry.name == name) return entry.make();
  // The name is copied into a string because the task keeps it, while the view only borrows the
  // caller's text.
  return engine::MakeRef<LuaActionTask>(std::string(name));
}
}  // namespace

engine::Ref<engine::GraphTask> CreateStateTask(const std::string& task) {
  if (task.empty()) return nullptr;
  auto made = MakeByName(ClassNameOf(task));
  // The cast is null for MatchedState, which is compiled and has no binder, so its path serves
  // only to choose the class.
  if (auto* scripted = dynamic_cast<LuaActionTask*>(made.Get())) scripted->Binder->scriptPath = task;
  return made;
}

}  // namespace Pelorin::Match3::FSM
