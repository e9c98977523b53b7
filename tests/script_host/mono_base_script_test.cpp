// Views hand work to their scripts by function name: which forms bind the script
// first, how values arrive, and the thin views that are shells over their scripts.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/routine/routine_scheduler.h"
#include "script_host/lua_binder_behaviour.h"
#include "script_host/lua_env_manager.h"
#include "script_host/script_pack_fixture.h"
#include "script_host/views/small_views.h"
#include "ui/battle_hud/ui_player_view.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using engine::ScriptValue;
using OrlamEngine::Lua::LuaObjectBehaviour;
using OrlamEngine::Lua::LuaParam;

// Records each call as "name:arg,arg" (the table itself as "self").
constexpr const char* kView = R"(
local View = {}
View.__index = View
function View.new() return setmetatable({ calls = {} }, View) end
local function record(name)
  return function(self, ...)
    local parts = {}
    for i = 1, select("#", ...) do
      local v = select(i, ...)
      if type(v) == "table" then
        parts[i] = v == self and "self" or ("table#" .. #v)
      else
        parts[i] = type(v) == "userdata" and "object" or tostring(v)
      end
    end
    self.calls[#self.calls + 1] = name .. ":" .. table.concat(parts, ",")
  end
end
for _, name in ipairs({ "Ping", "Init", "Open", "Close", "showClickInfo" }) do View[name] = record(name) end
function View:Answer() return 42 end
function View:Log() return table.concat(self.calls, " ") end
return View
)";

// Runs views against the recording script above. The script keeps its calls in order, so comparing
// one Log string checks names, arguments, order and the absence of extra calls together.
class ViewScripts : public zintaro::testing::ScriptPackTest {
 protected:
  void SetUp() override {
    ScriptPackTest::SetUp();
    MountScripts({{"View.txt", kView}});
  }
  /// A view on an inactive object, as a popup is right after it is made.
  template <class V>
  Ref<V> Make(bool withScript = true) {
    auto o = engine::SceneObject::Create("View");
    o->SetActive(false);
    // The path is set before the view is added and while the object is inactive, so the binder
    // knows its script before anything wakes.
    if (withScript) o->AddComponent<LuaObjectBehaviour>()->SetLuaScriptPath("View");
    return o->AddComponent<V>();
  }
  // An unbound view and a bound one with no recorded calls both give "", so a test that must tell
  // them apart has to look at the table itself.
  static std::string Log(const Ref<MonoBase>& view) {
    auto table = view->ScriptTable();
    return table ? table->CallMethodFor<std::string>("Log") : "";
  }
};

TEST_F(ViewScripts, ShortFormsBindFirstLongFormsDoNot) {
  auto view = Make<LUAMonoBase>();
  // With nothing bound yet this call is lost, which is why the log below starts with "Ping:1" and
  // not with four values.
  view->CallLua("Ping", 1, 2, 3, 4);
  EXPECT_FALSE(view->LuaView()->GetTable()) << "four values do not bind";
  view->CallLua("Ping", 1);
  // Seven values do arrive, because the one-value call before has already bound the script.
  view->CallLua("Ping", 1, 2, 3, 4, 5, 6, 7);
  // A list of LuaParam arrives as one table argument ("table#2"), while a list of ScriptValue is
  // spread into separate arguments ("8,true").
  view->CallLuaWith("Ping", std::vector<LuaParam>{{.intValue = 5}, {.intValue = 6}});
  view->CallLuaWith("Ping", std::vector<ScriptValue>{ScriptValue(8), ScriptValue(true)});
  // Answer returns a value and records nothing, so it leaves no entry in the log.
  EXPECT_EQ(view->CallLua<int>("Answer"), 42);
  EXPECT_EQ(Log(view), "Ping:1 Ping:1,2,3,4,5,6,7 Ping:table#2 Ping:8,true");
}

TEST_F(ViewScripts, AViewWithoutScriptCallsNothing) {
  auto view = Make<LUAMonoBase>(false);
  view->CallLua("Ping", 1);
  // Without a script the typed form falls back to 0.
  EXPECT_EQ(view->CallLua<int>("Answer"), 0);
  // The error count is cumulative, so only the difference from this point says something about
  // IEInit.
  const auto errors = engine::ErrorLogCount();
  engine::RoutineScheduler::Main().Start(view->IEInit());
  EXPECT_EQ(engine::ErrorLogCount(), errors + 1) << "IEInit names the missing binder";
}

TEST_F(ViewScripts, TheSignInPopupLeavesItsClosingToTheScript) {
  auto sign = Make<UISignPresenter>();
  // Make leaves the object inactive; it has to be active here, or the check after Close would
  // prove nothing.
  sign->GetSceneObject()->SetActive(true);
  bool closed = false;
  sign->OnClosed = [&] { closed = true; };
  sign->Init();
  sign->Open(true);
  sign->Close();
  EXPECT_TRUE(sign->GetSceneObject()->ActiveSelf()) << "the script did not deactivate it";
  EXPECT_FALSE(closed);
  // Nothing follows the colon of Init and Close, as they pass no arguments; Open hands on its
  // flag.
  EXPECT_EQ(Log(sign), "Init: Open:true Close:");
}

TEST_F(ViewScripts, TheBubbleShowsItsContainerBeforeTheScriptRuns) {
  auto tips = Make<UITipsView>();
  tips->parent = engine::SceneObject::Create("Bubble");
  // The container starts hidden, so finding it active afterwards shows that the call turned it on.
  tips->parent->SetActive(false);
  auto target = engine::SceneObject::Create("Item")->GetTransform();
  // The transform reaches Lua as userdata, logged as "object"; the four numbers follow in the
  // order they are passed here.
  tips->showClickInfo(target, 1001, 3, 1, 2.5f);
  EXPECT_TRUE(tips->parent->ActiveSelf());
  EXPECT_EQ(Log(tips), "showClickInfo:object,1001,3,1,2.5");
}

TEST_F(ViewScripts, APlayerPanelReachesTheScriptOnItsLayoutBinder) {
  // The panel is made inactive, as in the HUD layout, and set up before it wakes.
  auto panel = Make<UIPlayerView>();
  panel->Init(engine::MakeRef<Datas::PlayerData>());
  auto binder = panel->luaView();
  ASSERT_TRUE(binder && binder->GetTable());
  EXPECT_EQ(binder->GetTable()->CallMethodFor<std::string>("Log"), "Init:object");
  // The script's table holds the panel itself under "panel", the same component and not a copy, so
  // the script can call back into it.
  EXPECT_EQ(binder->GetTable()->Get<Ref<UIPlayerView>>("panel"), panel);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
