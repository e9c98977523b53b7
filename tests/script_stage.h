#pragma once

// Tests that run one of the game's scripts over a stage: stand-ins of its neighbours,
// written in Lua, run before the test's own code in a state that loads the game's scripts.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "content_scripts.h"
#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"

namespace zintaro::testing {

class ScriptStageTest : public ::testing::Test {
 protected:
  /// A fresh state that loads the game's scripts, with each stage run in order.
  void Stage(std::initializer_list<const char*> stages) {
    _lua = engine::MakeRef<engine::LuaState>();
    _lua->AddLoader([](std::string_view module, std::string&) { return ContentScript(module); });
    for (const char* stage : stages) _lua->Run(stage, "stage");
  }
  void Run(const std::string& code) { _lua->Run(code); }
  /// The value of a Lua expression.
  template <class T>
  T Value(const std::string& expression) {
    _lua->Run("result = " + expression);
    return _lua->Globals()->Get<T>("result");
  }

  engine::Ref<engine::LuaState> _lua;
};

/// The battle's states over a stand-in driver and session, on a network opponent's turn.
/// `queue` holds the relayed operations, `replayed` lists the ones the state took, and
/// `busy` marks a board that still moves. `enter(name)` makes the state
/// "Game/Battle/FSMStates/<name>" and enters it; `enter()` enters the same state again;
/// `step(n)` runs n update steps of it.
inline constexpr const char* kBattleStateStage = R"(
package.preload["Game/Network/BattleSocket"] = function() return { WaitForPeer = function() end } end
package.preload["Game/Perks/RobotPerks"] = function() return { TryUse = function() return false end } end
queue, replayed, busy = {}, {}, false
local net = {
  IsEnergyAvailable = true,
  IsSelfTurn = function() return false end,
  IsLocalAI = function() return false end,
  IsTutorial = function() return false end,
  IsNetwork = function() return true end,
  OperationCount = function() return #queue end,
  HandleNextOperationData = function()
    replayed[#replayed + 1] = table.remove(queue, 1)
    return true
  end,
}
Native = { NetService = { Instance = function() return net end }, SignalBus = {} }
local driver = {
  IsTimeup = false,
  SetIsExtraMoveAvailable = function() end,
  GridPresenter = { ExistingCells = { Count = 0 } },
  CellPresenter = {
    IsDropping = function() return busy end,
    GetIsCheckingSpecial = function() return true end,
  },
}
function enter(name)
  if name then
    state = require("Game/Battle/FSMStates/" .. name).new()
    state.agent = { LevelPresenter = driver, SendEvent = function() end }
  end
  state:OnExecute()
end
function step(n) for _ = 1, n or 1 do state:OnUpdate() end end
)";

}  // namespace zintaro::testing
