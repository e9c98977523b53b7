/*
 * Follows the Lua environment manager from creation to destruction: starting an entry script,
 * ticking it, loading modules and converting lists. The fixture mounts three scripts and reads
 * results back by evaluating Lua expressions as text. Shutting the bridge down ends the ticks and
 * hooks but keeps the Lua state with its modules, whereas destroying the manager closes the state.
 * Path tests cover both the mounted pack and a plain folder as the source of modules.
 */
#include "script_host/lua_env_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/script/lua_state.h"
#include "script_host/script_pack_fixture.h"

namespace OrlamEngine::Lua {
namespace {

using engine::Ref;

// An entry script that records what the compiled side hands it, and two plain modules.
constexpr const char* kBoot = R"(
local Boot = {}
log = {}
function Boot.DoStart(...) log[#log + 1] = "start:" .. table.concat({...}, ",") .. ":" .. select("#", ...) end
function Boot.DoUpdate(dt, u) log[#log + 1] = string.format("update:%.4f:%.4f", dt, u) end
function Boot.DoLateUpdate(dt) log[#log + 1] = string.format("late:%.4f", dt) end
function Boot.DoDestroy() log[#log + 1] = "destroy" end
function CreateScriptInstanceByManager(manager, path) return {manager = manager, path = path} end
function OnPostCreateScriptInstance(manager, t) t.posted = manager end
return Boot
)";
// The loads global counts how often the body really runs. The script also makes a global Counter
// distinct from the table it returns, so the two ways of fetching a table can be told apart.
constexpr const char* kCounter = R"(
loads = (loads or 0) + 1
Counter = {name = "global"}
local M = {}
function M.new(a, b) return {a = a, b = b} end
return M
)";

class LuaEnvManagerTest : public zintaro::testing::ScriptPackTest {
 protected:
  void SetUp() override {
    ScriptPackTest::SetUp();
    MountScripts({{"Boot.txt", kBoot}, {"Game/Counter.txt", kCounter}, {"Empty.txt", "return 5"}});
  }
  // Joins the script's log with bars and splits it again, so an entry must not contain a bar
  // itself. "a|b" gives "a" with the bar at 1, then "b" from index 2, where find returns npos and
  // the loop ends. An empty log gives one empty line.
  std::vector<std::string> Log() {
    std::vector<std::string> lines;
    std::string all = Run("table.concat(log, '|')");
    for (std::size_t start = 0, bar = 0; bar != std::string::npos; start = bar + 1) {
      bar = all.find('|', start);
      lines.push_back(all.substr(start, bar == std::string::npos ? bar : bar - start));
    }
    return lines;
  }
  // The expression is pasted into a chunk and passed through tostring, so a missing global is
  // compared as the text "nil".
  std::string Run(const std::string& expr) {
    return _env->Env()->RunForTable("return {value = tostring(" + expr + ")}")->Get<std::string>("value");
  }
};

TEST_F(LuaEnvManagerTest, BridgeStartsTicksEveryThirdFrameAndShutsDownKeepingModules) {
  EXPECT_EQ(LuaEnvManager::CreateInstance(), _env) << "one manager per process";
  EXPECT_EQ(Run("DataPath"), _env->DataPath());
  EXPECT_EQ(Run("LuaScriptPath"), _env->DataPath() + "/_Project/LuaScripts");
  // Loaded before the bridge starts, so the count at the end spans a whole start and shut-down.
  _env->Require("Game/Counter");

  _env->Startup("Boot", {"app", "server"});
  _env->Startup("Boot", {"again"});  // running: ignored
  ASSERT_TRUE(_env->IsRunning());
  ASSERT_TRUE(_env->BridgeTable());
  // Six frames give two update and late-update pairs, on the third and the sixth.
  for (int i = 0; i < 6; ++i) Step();
  EXPECT_EQ(Log(), (std::vector<std::string>{"start:app,server:2", "update:0.0500:0.0500", "late:0.0500",
                                             "update:0.0500:0.0500", "late:0.0500"}));
  // The entry script defines the creation hooks as globals; the manager name and path come back in
  // the table it builds.
  auto made = _env->CreateScriptInstanceByLuaManager("CardManager", "Hero/A");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Get<std::string>("path"), "Hero/A");
  _env->OnPostCreateScriptInstanceByLuaManager("CardManager", made);
  EXPECT_EQ(made->Get<std::string>("posted"), "CardManager");
  _env->DestroyScriptInstanceByLuaManager("CardManager", made);  // no script global: passes silently

  _env->Shuntdown();
  EXPECT_FALSE(_env->IsRunning());
  EXPECT_FALSE(engine::SceneObject::Find("Lua Env Behaviour"));
  // Three frames would have brought another update if the bridge were still ticking, so "destroy"
  // staying last proves the stop.
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(Log().back(), "destroy") << "no ticks after shut-down";
  EXPECT_THROW(_env->OnPostCreateScriptInstanceByLuaManager("CardManager", made), LuaEnvInvalidException)
      << "the hooks go with the bridge";
  _env->Require("Game/Counter");
  EXPECT_EQ(Run("loads"), "1") << "modules stay loaded across the restart";
}

TEST_F(LuaEnvManagerTest, RequireFormsAndInstances) {
  // The global table is looked up by the last part of the path, here Counter, not by what the
  // module returns.
  auto global = _env->RequireAndGetGlobalTable("Game/Counter");
  ASSERT_TRUE(global);
  EXPECT_EQ(global->Get<std::string>("name"), "global");
  EXPECT_FALSE(_env->RequireAndGetLocalTable("Empty")) << "a module that returns a number has no table";
  // The extra values go to the module's new function in order, giving a = "x" and b = "y".
  auto instance = _env->RequireAndInstanceLocalTable("Game/Counter", {"x", "y"});
  ASSERT_TRUE(instance);
  EXPECT_EQ(instance->Get<std::string>("a"), "x");
  EXPECT_EQ(instance->Get<std::string>("b"), "y");
  // Two requests for the same module ran its body once; the second was served from the loaded
  // modules.
  EXPECT_EQ(Run("loads"), "1");
  // A slash at the very start does not separate a name, so the text comes back whole.
  EXPECT_EQ(LuaEnvManager::ScriptNameOf("/Counter"), "/Counter");
}

TEST_F(LuaEnvManagerTest, ModulePathsAreValuesAndNeverLeaveTheScriptRoot) {
  EXPECT_THROW(_env->Require(""), std::invalid_argument);
  // A path is handed to require as a value: text that would close a pasted string runs nothing.
  EXPECT_THROW(_env->Require(R"(x") injected = true --)"), engine::ScriptError);
  EXPECT_EQ(Run("injected"), "nil");
  // Parent steps at the front, in the middle and behind backslashes, and an absolute path, are
  // each refused by the check and by Require.
  for (const char* path : {"../Boot", "Game/../../etc/passwd", "/etc/passwd", "Game\\..\\Boot"}) {
    EXPECT_FALSE(ALuaScriptLoader::IsSafeModulePath(path)) << path;
    EXPECT_THROW(_env->Require(path), engine::ScriptError) << path;
  }
  // The part "..x" merely begins with two dots, so parts must be compared whole and not by prefix.
  EXPECT_TRUE(ALuaScriptLoader::IsSafeModulePath("Game/UI/..x/Ok"));
  EXPECT_EQ(Run("package.path .. package.cpath"), "") << "no files beside the game's loader";

  // The folder loader joins the same checked path to its folder.
  std::filesystem::create_directories(_dir.Path() / "scripts" / "Game");
  std::ofstream(_dir.Path() / "scripts" / "Game" / "Local.lua") << "return {from = 'folder'}";
  // This module really exists one level above the loader's folder, so the failing Require at the
  // end is due to the path and not to a missing file.
  std::ofstream(_dir.Path() / "outside.lua") << "return {from = 'outside'}";
  _env->UseScriptLoader(engine::MakeRef<FileScriptLoader>((_dir.Path() / "scripts").string(), ".lua"));
  auto local = _env->RequireAndGetLocalTable("Game/Local");
  ASSERT_TRUE(local);
  EXPECT_EQ(local->Get<std::string>("from"), "folder");
  EXPECT_THROW(_env->Require("../outside"), engine::ScriptError);
}

TEST_F(LuaEnvManagerTest, ListsBecomeArrayTablesAndComeBackAsListsOfTheirType) {
  auto list = engine::List<std::int32_t>::New();
  for (int v : {3, 5, 8}) list.Add(v);
  _env->Global()->Set("list", list);
  // The first conversion returns the table and the list type that the way back needs. Setting t[2]
  // to 6 afterwards must not reach back, which still holds 5. Lists count from 0 and tables from
  // 1. Each refused call returns no values at all, so select gives 0 five times.
  _env->Env()->Run(R"(
    local t, listType = cslist_to_lua(list)
    shape = #t .. ":" .. table.concat(t, ",")
    back = lualist_to_cs(t, listType)
    t[2] = 6
    copy = back.Count .. ":" .. back[0] .. "," .. back[1] .. "," .. back[2]
    refused = select("#", cslist_to_lua(t)) .. select("#", cslist_to_lua(nil)) ..
              select("#", lualist_to_cs(list, listType)) .. select("#", lualist_to_cs(t, {})) ..
              select("#", lualist_to_cs(t))
    wrongElement = not pcall(lualist_to_cs, {"x"}, listType)
  )");
  EXPECT_EQ(Run("shape"), "3:3,5,8");
  EXPECT_EQ(Run("copy"), "3:3,5,8") << "a new list, apart from the table";
  EXPECT_EQ(Run("refused"), "00000") << "anything but a list, or a table with a list's type, gives nothing";
  EXPECT_EQ(Run("wrongElement"), "true");
  const auto back = _env->Global()->Get<engine::List<std::int32_t>>("back");
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back[2], 8);
  // A different body shows that the round trip made a second list and did not hand back the first.
  EXPECT_NE(back.Body(), list.Body());
}

TEST_F(LuaEnvManagerTest, DestroyedManagerIsGoneAndAFreshOneStartsClean) {
  _env->Startup("Boot", {});
  // Holding the state separately lets the test ask whether it was closed once the manager is gone.
  auto state = _env->Env();
  LuaEnvManager::DestroyInstance();
  EXPECT_FALSE(LuaEnvManager::GetInstance());
  EXPECT_FALSE(state->IsOpen());
  // The fixture's reference keeps the object in memory, but it no longer counts as valid and
  // refuses to load modules.
  EXPECT_FALSE(_env->IsValid());
  EXPECT_THROW(_env->Require("Boot"), LuaEnvInvalidException);
  _env->FullGC();  // nothing to collect, no error

  // Run goes through _env, so it must point to the new manager before the next expression is
  // evaluated.
  _env = LuaEnvManager::CreateInstance();
  EXPECT_EQ(Run("log"), "nil");
  EXPECT_FALSE(_env->IsRunning());
}

}  // namespace
}  // namespace OrlamEngine::Lua
