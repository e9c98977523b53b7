// The battle's states whose work is all in their scripts, and the factory that the
// battle graph's description uses to make its tasks. A state's class is the last part
// of its script path ("Game/Battle/FSMStates/CheckInputState"); the compiled code tests
// some states by these names.
#pragma once

#include <string>

#include "battle/fsm/lua_action_task.h"

namespace Pelorin::Match3::FSM {

// clang-format off
class BattleEndState : public LuaActionTask { public: BattleEndState() : LuaActionTask("BattleEndState") {} };
class CheckInputState : public LuaActionTask { public: CheckInputState() : LuaActionTask("CheckInputState") {} };
class CheckMatchAvailableState : public LuaActionTask { public: CheckMatchAvailableState() : LuaActionTask("CheckMatchAvailableState") {} };
class CheckMatchState : public LuaActionTask { public: CheckMatchState() : LuaActionTask("CheckMatchState") {} };
class CheckRoundState : public LuaActionTask { public: CheckRoundState() : LuaActionTask("CheckRoundState") {} };
class CheckSoloGoalState : public LuaActionTask { public: CheckSoloGoalState() : LuaActionTask("CheckSoloGoalState") {} };
class DropCheckMatchState : public LuaActionTask { public: DropCheckMatchState() : LuaActionTask("DropCheckMatchState") {} };
class DropNoneMatchedState : public LuaActionTask { public: DropNoneMatchedState() : LuaActionTask("DropNoneMatchedState") {} };
class DropState : public LuaActionTask { public: DropState() : LuaActionTask("DropState") {} };
class ExecMatchState : public LuaActionTask { public: ExecMatchState() : LuaActionTask("ExecMatchState") {} };
class ExecSpecialState : public LuaActionTask { public: ExecSpecialState() : LuaActionTask("ExecSpecialState") {} };
class GenerateBoardState : public LuaActionTask { public: GenerateBoardState() : LuaActionTask("GenerateBoardState") {} };
class InitDropState : public LuaActionTask { public: InitDropState() : LuaActionTask("InitDropState") {} };
class InitState : public LuaActionTask { public: InitState() : LuaActionTask("InitState") {} };
class MergeSpecialState : public LuaActionTask { public: MergeSpecialState() : LuaActionTask("MergeSpecialState") {} };
class NextRoundState : public LuaActionTask { public: NextRoundState() : LuaActionTask("NextRoundState") {} };
class NextTurnState : public LuaActionTask { public: NextTurnState() : LuaActionTask("NextTurnState") {} };
class NoneMatchedState : public LuaActionTask { public: NoneMatchedState() : LuaActionTask("NoneMatchedState") {} };
class PerksState : public LuaActionTask { public: PerksState() : LuaActionTask("PerksState") {} };
class PlayerEnterState : public LuaActionTask { public: PlayerEnterState() : LuaActionTask("PlayerEnterState") {} };
class PreStartState : public LuaActionTask { public: PreStartState() : LuaActionTask("PreStartState") {} };
class RobotImmediateResultState : public LuaActionTask { public: RobotImmediateResultState() : LuaActionTask("RobotImmediateResultState") {} };
class RoundStartState : public LuaActionTask { public: RoundStartState() : LuaActionTask("RoundStartState") {} };
class ShuffleState : public LuaActionTask { public: ShuffleState() : LuaActionTask("ShuffleState") {} };
class SkillState : public LuaActionTask { public: SkillState() : LuaActionTask("SkillState") {} };
class SurrenderEndState : public LuaActionTask { public: SurrenderEndState() : LuaActionTask("SurrenderEndState") {} };
class TurnStartState : public LuaActionTask { public: TurnStartState() : LuaActionTask("TurnStartState") {} };
// clang-format on

/// The task for a graph description's "task" text: the compiled state named by the
/// path's last part, bound to that path when it is a script's. Empty for an empty text;
/// an unknown name makes a plain script task on the path.
ZIN_HIDDEN engine::Ref<engine::GraphTask> CreateStateTask(const std::string& task);

}  // namespace Pelorin::Match3::FSM
