// A hero's parked step (the hub slot `OnContinueSkill`) runs where the battle has
// settled for it: in the skill state it was parked for, once the board is quiet; a
// perk's state leaves it parked. Run from the states' own scripts over a stand-in board.
#include <gtest/gtest.h>
#include "content_scripts.h"

#include <string>

#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"

namespace {

// `parked` counts the parked step's runs; `busy` marks a board that still moves.
constexpr const char* kStage = R"(
parked, busy = 0, false
local net = { OperationCount = function() return 0 end }
Native = { NetService = { Instance = function() return net end },
           SignalBus = { OnContinueSkill = function() parked = parked + 1 end } }
local driver = {
  GridPresenter = { ExistingCells = { Count = 0 } },
  CellPresenter = {
    IsDropping = function() return busy end,
    GetIsCheckingSpecial = function() return true end,
  },
}
function enter(name)
  state = require("Game/Battle/FSMStates/" .. name).new()
  state.agent = { LevelPresenter = driver, SendEvent = function() end }
  state:OnExecute()
end
function step(n) for _ = 1, n or 1 do state:OnUpdate() end end
)";

class ParkedSkillStep : public ::testing::Test {
 protected:
  void SetUp() override {
    _lua = engine::MakeRef<engine::LuaState>();
    _lua->AddLoader(
        [](std::string_view module, std::string&) { return zintaro::testing::ContentScript(module); });
    _lua->Run(kStage, "stage");
  }
  int Runs() {
    _lua->Run("result = parked");
    return _lua->Globals()->Get<int>("result");
  }
  void Run(const char* code) { _lua->Run(code); }
  engine::Ref<engine::LuaState> _lua;
};

TEST_F(ParkedSkillStep, TheSkillStateRunsItOnceTheBoardHasSettled) {
  Run("busy = true enter('SkillState') step(5)");
  EXPECT_EQ(Runs(), 0);
  Run("busy = false step(5)");
  EXPECT_EQ(Runs(), 1);
}

// A hero that stays for its owner's turn parks its next step for the next move's
// settled board. Run as a perk's state opens, it worked the board while the perk did
// (a colour pulled in while a shuffle moved the items): cells were left without an
// item, the match check failed on them, and the battle never went on.
TEST_F(ParkedSkillStep, APerkLeavesItParked) {
  Run("enter('PerksState') step(30)");
  EXPECT_EQ(Runs(), 0);
}

}  // namespace
