// The solo HUD hands each operation to its script: the function's name, the arguments
// in order, the result converted back, and the battle HUD's own body still reachable
// from the script.
#include <gtest/gtest.h>

#include "script_host/lua_binder_behaviour.h"
#include "script_host/script_pack_fixture.h"
#include "ui/battle_hud/ui_solo_presenter.h"

namespace Pelorin::Match3::Presenters {
namespace {

using engine::Ref;
using OrlamEngine::Lua::LuaObjectBehaviour;

// Records each call as "name:arg,arg" (callbacks as "fn"); the getters answer values
// that tell them apart, and "GetRoundTimeLeft" asks the battle HUD's own body.
constexpr const char* kSoloHud = R"(
local Hud = {}
Hud.__index = Hud
function Hud.new() return setmetatable({ calls = {} }, Hud) end
local function record(name)
  return function(self, ...)
    local parts = {}
    for i = 1, select("#", ...) do
      local v = select(i, ...)
      parts[i] = type(v) == "function" and "fn" or tostring(v)
    end
    self.calls[#self.calls + 1] = name .. ":" .. table.concat(parts, ",")
  end
end
for _, name in ipairs({ "ShowUserRoundTip", "ShowOpRoundTip", "SetCountdown", "HideWholeMask",
                        "SetUserEnergyInteractable" }) do
  Hud[name] = record(name)
end
function Hud:GetOpStepWorldPos(step) return { x = step, y = 2, z = 3 } end
function Hud:GetFrameBackSize3d() return { x = 4, y = 5 } end
function Hud:GetBottomViewportHeight() return 7.5 end
function Hud:GetRoleScaleFactor() return 0.8 end
function Hud:GetRoundTimeLeft()
  local hud = self.gameObject:GetComponentOfType("UISoloPresenter")
  return Native.base(Native.UIBattlePresenter, "GetRoundTimeLeft", hud)
end
function Hud:Log() return table.concat(self.calls, " ") end
return Hud
)";

class UISoloPresenterTest : public zintaro::testing::ScriptPackTest {
 protected:
  void SetUp() override {
    ScriptPackTest::SetUp();
    MountScripts({{"SoloHud.txt", kSoloHud}});
    auto object = engine::SceneObject::Create("Solo");
    object->SetActive(false);  // the script path is set before the binder wakes
    object->AddComponent<LuaObjectBehaviour>()->SetLuaScriptPath("SoloHud");
    solo = object->AddComponent<UISoloPresenter>();
    object->SetActive(true);
    hud = solo;
  }
  std::string Calls() { return solo->ScriptTable()->CallMethodFor<std::string>("Log"); }

  Ref<UISoloPresenter> solo;
  Ref<UIBattlePresenter> hud;  // as the battle code holds it
};

TEST_F(UISoloPresenterTest, EachOperationPassesItsArgumentsInOrder) {
  hud->ShowUserRoundTip(1, 0, 3, [] {});
  hud->ShowOpRoundTip(2, 1, 3, nullptr);
  hud->SetCountdown(12.5f);
  hud->HideWholeMask(0.25f, [] {});
  hud->SetUserEnergyInteractable(true);
  EXPECT_EQ(Calls(),
            "ShowUserRoundTip:1,0,3,fn ShowOpRoundTip:2,1,3,nil SetCountdown:12.5 HideWholeMask:0.25,fn "
            "SetUserEnergyInteractable:true");
}

TEST_F(UISoloPresenterTest, ResultsComeBackAsTheOperationsTypes) {
  EXPECT_EQ(hud->GetOpStepWorldPos(9), glm::vec3(9.0f, 2.0f, 3.0f));
  EXPECT_EQ(hud->GetFrameBackSize3d(), glm::vec2(4.0f, 5.0f));
  EXPECT_EQ(hud->GetBottomViewportHeight(), 7.5f);
  EXPECT_EQ(hud->GetUserScoreWorldPos(), glm::vec3(0.0f)) << "a function the script lacks answers zero";
  EXPECT_EQ(solo->GetRoleScaleFactor(), 0.8f);
  EXPECT_EQ(hud->RoleScaleFactor, 1.0f) << "the battle HUD's field is untouched";
}

TEST_F(UISoloPresenterTest, TheScriptReachesTheBattleHudsOwnBody) {
  // The battle HUD without its clock answers -1; the solo HUD without a script, 0.
  EXPECT_EQ(hud->GetRoundTimeLeft(), -1.0f);
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters
