/*
 * Drives state tasks whose behaviour lives in Lua scripts and checks what reaches the scripts and
 * what the tasks let go of. The fixture packs two small scripts, starts the script environment,
 * and gives a controller a graph built from JSON. Most tests put a task in a graph of their own,
 * step it, and read back the log the recorder script kept in its table. One test runs the
 * fixture's graph instead, where a script and a compiled state pass events on to each other. The
 * assets and the environment have to be up before a task runs its first step, since that is when
 * it binds its script.
 */
#include "battle/fsm/lua_action_task.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/fsm/matched_state.h"
#include "battle/fsm/script_states.h"
#include "battle/match3_controller.h"
#include "core/frame_fixture.h"
#include "engine/ai/graph_description.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_fixture.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::FSM {
namespace {

using engine::Ref;
using OrlamEngine::Lua::LuaEnvManager;

// Records the steps it hears; `Arm` gives it an update step only later.
constexpr const char* kRecorder = R"(
local S = {}
S.__index = S
function S.new() return setmetatable({log = {}}, S) end
local function hook(name) return function(self) self.log[#self.log + 1] = name end end
S.OnInit, S.OnExecute, S.OnStop, S.OnPause = hook("Init"), hook("Execute"), hook("Stop"), hook("Pause")
function S:Arm() self.OnUpdate = hook("Update") end
function S:Log() return table.concat(self.log, ",") end
return S
)";
// Reaches its task and the controller the way the flow scripts do.
constexpr const char* kMatcher = R"(
local S = {}
S.__index = S
function S.new() return setmetatable({}, S) end
function S:OnExecute()
  self.taskName = self.luaTask:Name()
  self.agent:SendEvent("Match")
end
return S
)";

// Once Next leaves the first state the rest runs by itself: the script of CheckMatchState sends
// Match on entry, MatchedState sends Next, and PreMatchState has no task, so the graph comes to
// rest there.
constexpr const char* kGraph = R"({
  "start": "CheckInputState",
  "states": [
    {"name": "CheckInputState", "task": "Game/Battle/FSMStates/CheckInputState", "on": {"Next": "CheckMatchState"}},
    {"name": "CheckMatchState", "task": "Game/Battle/FSMStates/CheckMatchState", "on": {"Match": "MatchedState"}},
    {"name": "MatchedState", "task": "MatchedState", "on": {"Next": "PreMatchState"}},
    {"name": "PreMatchState"}
  ]})";

// Sets up a content pack, the script environment, and a controller that owns the graph. The
// controller is the object the scripts receive as their agent.
class LuaActionTaskTest : public ::Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    auto script = [](std::string address, const char* text) {
      return std::pair{engine::testing::Entry(std::move(address), "script", {"LuaScripts"}, text),
                       std::string(text)};
    };
    // The pack's addresses end in .txt while the graph names its tasks without it, so a path given
    // to CreateStateTask is not the full address.
    engine::testing::WritePack(_dir.Path() / "pack", "1.0.0",
                               {script("Game/Battle/FSMStates/CheckInputState.txt", kRecorder),
                                script("Game/Battle/FSMStates/CheckMatchState.txt", kMatcher)});
    ASSERT_TRUE(engine::Assets::Initialise({_dir.Path() / "pack", _dir.Path() / "cache", {}}));
    LuaEnvManager::CreateInstance();
    controller =
        engine::SceneObject::Create("Match3Controller")->AddComponent<Controllers::Match3Controller>();
    std::string error;
    // The graph builder calls CreateStateTask for the task paths in the JSON, so the states get
    // the same tasks that Scripted makes.
    graph = engine::BuildBehaviourGraph(kGraph, &CreateStateTask, &error);
    ASSERT_TRUE(graph) << error;
    controller->FsmOwner = graph;
    Steps(1);
  }
  void TearDown() override {
    // The graph stops while the environment is still alive, so a running state can still reach its
    // script. The environment goes after the controller, and the assets go last.
    if (graph) graph->Stop();
    // A test may have destroyed the scene object already, hence the check.
    if (auto owner = controller->GetSceneObject()) owner->DestroyNow();
    LuaEnvManager::DestroyInstance();
    engine::Assets::Shutdown();
    FrameTest::TearDown();
  }
  static std::string LogOf(const Ref<LuaActionTask>& task) {
    // A task without a table gives a readable text, so a failed comparison shows the cause instead
    // of crashing on a null table.
    return task->Table ? task->Table->CallMethodFor<std::string>("Log") : "(unbound)";
  }

  engine::testing::TempDir _dir;
  Ref<Controllers::Match3Controller> controller;
  Ref<engine::BehaviourGraph> graph;
};

Ref<LuaActionTask> Scripted(const std::string& path) {
  auto task = CreateStateTask(path);
  // The cast gives null when the factory made some other kind of task, and the caller's assertion
  // catches that.
  return Ref<LuaActionTask>(dynamic_cast<LuaActionTask*>(task.Get()));
}

TEST_F(LuaActionTaskTest, GraphStepsReachTheScriptWithItsTable) {
  auto task = Scripted("Game/Battle/FSMStates/CheckInputState");
  ASSERT_TRUE(task);
  EXPECT_EQ(task->Name(), "CheckInputState");
  auto own = engine::MakeRef<engine::BehaviourGraph>();
  own->AddState("CheckInputState", task);
  own->AddState("Other");
  own->AddTransition("CheckInputState", "Next", "Other");
  own->Start();
  // The recorder has no OnUpdate yet and never defines a resume hook, so this update and the
  // resume below leave nothing in the log.
  own->Update();
  own->Pause();
  own->Resume();
  own->SendEvent("Next");
  EXPECT_EQ(LogOf(task), "Init,Execute,Pause,Stop");
  // The test's own graph was never given to the controller, yet the script still gets the
  // controller as its agent.
  EXPECT_EQ(task->Table->Get<Ref<Controllers::Match3Controller>>("agent"), controller);
  EXPECT_EQ(task->Table->Get<Ref<LuaActionTask>>("luaTask"), task);
}

TEST_F(LuaActionTaskTest, EndingTheBattleLetsTheStateScriptsGoOfTaskAndController) {
  auto task = Scripted("Game/Battle/FSMStates/CheckInputState");
  auto own = engine::MakeRef<engine::BehaviourGraph>();
  own->AddState("CheckInputState", task);
  own->Start();
  // Keeps the Lua table alive after the task drops it, so that its fields can be looked at below.
  auto table = task->Table;
  ASSERT_TRUE(table);
  own->Stop();
  own->Destroy();
  EXPECT_FALSE(task->Table);
  EXPECT_FALSE(table->Get<Ref<LuaActionTask>>("luaTask"));
  EXPECT_FALSE(table->Get<Ref<Controllers::Match3Controller>>("agent"));
  // The controller's own graph goes with the controller.
  controller->GetSceneObject()->DestroyNow();
  EXPECT_TRUE(graph->IsDestroyed());
  EXPECT_FALSE(controller->FsmOwner);
}

TEST_F(LuaActionTaskTest, AFunctionAddedLaterIsFoundAtTheNextStep) {
  auto task = Scripted("Game/Battle/FSMStates/CheckInputState");
  auto own = engine::MakeRef<engine::BehaviourGraph>();
  own->AddState("CheckInputState", task);
  own->Start();
  own->Update();
  own->Update();
  // Arm puts OnUpdate on the instance. The two earlier updates found no such function and left no
  // entry, so the log holds exactly one Update, which shows that a missing function is looked up
  // again.
  task->Table->CallMethod("Arm");
  own->Update();
  EXPECT_EQ(LogOf(task), "Init,Execute,Update");
}

TEST_F(LuaActionTaskTest, ALostEnvironmentSilencesTheTaskForGood) {
  auto task = Scripted("Game/Battle/FSMStates/CheckInputState");
  auto own = engine::MakeRef<engine::BehaviourGraph>();
  own->AddState("CheckInputState", task);
  own->AddState("Other", Scripted("Game/Battle/FSMStates/CheckInputState"));
  own->AddTransition("CheckInputState", "Next", "Other");
  own->Start();
  ASSERT_TRUE(task->Table);
  LuaEnvManager::DestroyInstance();
  own->Update();
  EXPECT_FALSE(task->VerifyEnv());
  EXPECT_FALSE(task->Table);
  // A new environment is running when OnInit is called again, so the table stays null because of
  // the task and not for want of an environment.
  LuaEnvManager::CreateInstance();
  task->OnInit();
  EXPECT_FALSE(task->Table) << "a task binds once";
}

TEST_F(LuaActionTaskTest, ATaskWithoutScriptPathLogsAndStaysInert) {
  std::vector<std::string> errors;
  const int sink = engine::AddLogSink([&errors](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  // Made directly and not through CreateStateTask, so no script path was ever set.
  auto task = engine::MakeRef<CheckRoundState>();
  task->OnInit();
  task->OnExecute();
  // The sink writes to a local vector, so it is removed before an assertion can leave the test
  // early.
  engine::RemoveLogSink(sink);
  // Two steps ran but only one error was logged: the failed set-up is reported once.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("invalid script path in LuaActionTask, name: CheckRoundState"), std::string::npos);
  EXPECT_FALSE(task->m_IsInited);
  EXPECT_FALSE(task->Table);
}

TEST_F(LuaActionTaskTest, ScriptsAndTheMatchedStateDriveTheBattleGraph) {
  graph->Start();
  controller->SendEvent("Next");
  EXPECT_EQ(graph->CurrentStateName(), "PreMatchState")
      << "the script sent Match, and the matched state moved on with Next";
  EXPECT_EQ(graph->PreviousStateName(), "MatchedState");
}

TEST(StateTaskFactory, MakesTheCompiledClassOfThePath) {
  EXPECT_FALSE(CreateStateTask(""));
  // The last part of the path picks the class, so the full path and the bare name used in the
  // fixture's graph both give a MatchedState.
  EXPECT_TRUE(dynamic_cast<MatchedState*>(CreateStateTask("Game/Battle/FSMStates/MatchedState").Get()));
  auto drop = CreateStateTask("Game/Battle/FSMStates/DropState");
  ASSERT_TRUE(dynamic_cast<DropState*>(drop.Get()));
  // The whole path is kept as the script's path, although only its last part chose the class.
  EXPECT_EQ(static_cast<LuaActionTask*>(drop.Get())->Binder->scriptPath, "Game/Battle/FSMStates/DropState");
  auto odd = CreateStateTask("Game/Battle/FSMStates/IsDroppingState");
  ASSERT_TRUE(dynamic_cast<LuaActionTask*>(odd.Get())) << "an unknown name still runs its script";
  EXPECT_EQ(static_cast<LuaActionTask*>(odd.Get())->Name(), "IsDroppingState");
}

}  // namespace
}  // namespace Pelorin::Match3::FSM
