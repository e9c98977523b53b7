/*
 * Checks that a behaviour component drives a Lua instance: lifecycle hooks reach the script, calls
 * pass its table first, and failures leave a component that answers with defaults. The hero script
 * lists its hooks in the order they arrive. An instance is built either directly from its path or,
 * when a manager name is set, by global functions of the entry script, which must be started
 * beforehand.
 */
#include <gtest/gtest.h>

#include "script_host/lua_env_manager.h"
#include "script_host/lua_script_instance_behaviour.h"
#include "script_host/script_pack_fixture.h"

namespace OrlamEngine::Lua {
namespace {

using engine::Ref;
using engine::SceneObject;

// A hero script that records its hooks, and a boot script whose manager records what it made.
constexpr const char* kHero = R"(
local Hero = {}
Hero.__index = Hero
function Hero.new() return setmetatable({hooks = {}}, Hero) end
local function hook(name) return function(self) self.hooks[#self.hooks + 1] = name end end
Hero.DoAwake, Hero.DoEnable, Hero.DoStart = hook("Awake"), hook("Enable"), hook("Start")
Hero.DoDisable, Hero.DoDestroy, Hero.__destroy = hook("Disable"), hook("Destroy"), hook("__destroy")
function Hero:Hit(n, who) self.last = who .. n; return self.gameObject:Name() end
function Hero:Hooks() return table.concat(self.hooks, ",") end
return Hero
)";
// The globals are what the managed path calls. Creation stores the manager name, the post-creation
// hook leaves a mark, and destruction is counted, so each can be checked alone.
constexpr const char* kBoot = R"(
made, destroyed = {}, 0
function CreateScriptInstanceByManager(mgr, path) local t = require(path).new(); t.mgr = mgr; return t end
function OnPostCreateScriptInstance(mgr, t) t.posted = true end
function DestroyScriptInstanceByManager() destroyed = destroyed + 1 end
return {}
)";

class ScriptInstance : public zintaro::testing::ScriptPackTest {
 protected:
  void SetUp() override {
    ScriptPackTest::SetUp();
    MountScripts({{"Hero.txt", kHero}, {"Boot.txt", kBoot}});
  }
  // Waking the object is what builds the instance, so path and manager must be in place before the
  // second SetActive.
  Ref<LuaScriptInstanceBehaviour> Make(const std::string& path, const std::string& manager = {}) {
    auto o = SceneObject::Create("HeroView");
    o->SetActive(false);  // fields first, then wake
    auto b = o->AddComponent<LuaScriptInstanceBehaviour>();
    b->LuaScriptPath = path;
    b->LuaManager = manager;
    o->SetActive(true);
    return b;
  }
};

TEST_F(ScriptInstance, HooksReachTheScriptAndCallsPassTheTableFirst) {
  auto hero = Make("Hero");
  // Start comes with the first frame, not with activation, so one step is needed before it shows
  // in the list.
  Step();
  hero->SetEnabled(false);
  EXPECT_EQ(hero->CallFunc<std::string>("Hooks"), "Awake,Enable,Start,Disable");
  // The table goes first as self, then 3 and "boss"; the script stores "boss3" and returns the
  // name of its own object.
  EXPECT_EQ(hero->CallFunc<std::string>("Hit", 3, std::string("boss")), "HeroView");
  EXPECT_EQ(hero->Helper()->GetValue<std::string>("last", ""), "boss3");
  EXPECT_FALSE(hero->CallAction("Missing"));
  hero->Helper()->Table()->CallMethod("Hooks");  // still bound
  // Keeps the script table alive past the component, so the hooks run during destruction can still
  // be read.
  auto table = hero->Helper()->Table();
  hero->GetSceneObject()->DestroyNow();
  // The component was already disabled, so destruction adds no second Disable.
  EXPECT_EQ(table->CallMethodFor<std::string>("Hooks"), "Awake,Enable,Start,Disable,Destroy,__destroy");
  EXPECT_FALSE(hero->Helper()->Table());
}

TEST_F(ScriptInstance, MissesAreCachedAndManagedInstancesGoThroughTheManager) {
  _env->Startup("Boot", {});
  auto hero = Make("Hero", "CardManager");
  ASSERT_TRUE(hero->Helper()->IsValid());
  EXPECT_EQ(hero->Helper()->GetValue<std::string>("mgr", ""), "CardManager");
  EXPECT_TRUE(hero->Helper()->GetValue<bool>("posted", false));
  EXPECT_FALSE(hero->CallAction("Late"));
  // The function goes into the shared class table, which the instance reaches through __index, so
  // a fresh lookup would find it.
  _env->Env()->Run("package.loaded['Hero'].Late = function(self) self.late = true end");
  EXPECT_FALSE(hero->CallAction("Late")) << "a first miss stays a miss";
  // With false as the second argument the lookup finds the new function despite the remembered
  // miss.
  EXPECT_TRUE(hero->Helper()->FindLuaFunc("Late", false));
  hero->GetSceneObject()->DestroyNow();
  EXPECT_EQ(_env->Env()->RunForTable("return {n = destroyed}")->Get<int>("n"), 1);
}

TEST_F(ScriptInstance, EmptyPathOrMissingScriptLeavesTheCompiledBody) {
  auto none = Make("");
  EXPECT_FALSE(none->Helper()->IsValid());
  EXPECT_EQ(none->CallFunc<int>("Anything"), 0);
  // Without a table the caller's fallback comes back, while CallFunc above gives the zero value of
  // its type.
  EXPECT_EQ(none->Helper()->GetValue<int>("x", 7), 7);
  const auto errors = engine::ErrorLogCount();
  auto missing = Make("Nowhere");  // the failed require is reported by the engine's guarded hook
  EXPECT_GT(engine::ErrorLogCount(), errors);
  EXPECT_FALSE(missing->Helper()->IsValid());
  EXPECT_FALSE(missing->CallAction("DoStart"));
  // Done last, because the earlier cases need an environment and the final one must run without
  // it.
  LuaEnvManager::DestroyInstance();
  auto hero = Make("");  // no environment: still only a warning for an empty path
  EXPECT_FALSE(hero->CallAction("DoStart"));
}

}  // namespace
}  // namespace OrlamEngine::Lua
