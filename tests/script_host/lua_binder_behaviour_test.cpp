/*
 * Checks how views bind to Lua instances, how parameters reach the script table, and what happens
 * when a view ends. Views are created on inactive objects, so a test can set their path and
 * parameters, bind with InitBinder and then activate the object for the awake hook. One script,
 * View, serves the tests and records calls, awakes and constructor arguments in its own table.
 * Binder views, bare binders and instance behaviours pass parameters by different rules, and the
 * last tests set these apart.
 */
#include "script_host/lua_binder_behaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "script_host/lua_env_manager.h"
#include "script_host/lua_script_instance_behaviour.h"
#include "script_host/script_pack_fixture.h"

namespace OrlamEngine::Lua {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::ScriptValue;

// A view script that counts its hooks; its "new" presets a field the binder may override.
constexpr const char* kView = R"(
local View = {}
View.__index = View
function View.new(...) return setmetatable({ args = { ... }, awakes = 0, keep = "from new" }, View) end
function View:DoAwake() self.awakes = self.awakes + 1 end
function View:Ping(n) self.pinged = n end
function View:ArgCount() return #self.args end
function View:CloseAndAnswer() self.gameObject:DestroyNow() return true end
return View
)";

// Every test mounts the same script, so a difference in outcome comes from the binder's set-up and
// not from the Lua side.
class Binders : public zintaro::testing::ScriptPackTest {
 protected:
  void SetUp() override {
    ScriptPackTest::SetUp();
    MountScripts({{"View.txt", kView}});
  }
  /// A view on an inactive object: its creation hook waits for the first activation.
  template <class T = LuaObjectBehaviour>
  Ref<T> Make(const std::string& name, const std::string& path = "View") {
    auto o = SceneObject::Create(name);
    // Deactivation comes before AddComponent; on an active object the creation hook would run
    // before the script path is set.
    o->SetActive(false);
    auto b = o->AddComponent<T>();
    b->SetLuaScriptPath(path);
    return b;
  }
  static LuaParam Object(std::string name, Ref<engine::Object> target) {
    return {.name = std::move(name), .paramType = LuaParamType::UObject, .uObject = std::move(target)};
  }
  static LuaParam Int(std::string name, int v) {
    return {.name = std::move(name), .paramType = LuaParamType::Integer, .intValue = v};
  }
};

TEST_F(Binders, NoCallBindsFirstAndAwakeComesOnceLater) {
  auto view = Make("Popup");
  // A call on an unbound view reports false and leaves it unbound; it does not bind on demand.
  EXPECT_FALSE(view->CallAction("Ping"));
  EXPECT_FALSE(view->GetTable());
  EXPECT_TRUE(view->InitBinder());
  view->CallAction("Ping", 4);
  EXPECT_EQ(view->GetTable()->Get<int>("pinged"), 4);
  EXPECT_EQ(view->GetTable()->Get<int>("awakes"), 0);
  view->GetSceneObject()->SetActive(true);
  // Binding again after activation must not repeat DoAwake, hence one awake and not two.
  view->InitBinder();
  EXPECT_EQ(view->GetTable()->Get<int>("awakes"), 1);
}

TEST_F(Binders, AViewBoundWhileInactiveGoesWholeWhenDestroyedUnseen) {
  // A page whose start-up step asked for its table, left before it was ever shown.
  engine::Weak<LuaObjectBehaviour> gone;
  {
    // The strong reference lives only in this block, so afterwards the weak handle shows whether
    // anything else kept the view.
    auto view = Make("Page");
    gone = view;
    ASSERT_TRUE(view->InitBinder());
    view->GetSceneObject()->DestroyNow();
    EXPECT_FALSE(view->IsValid()) << "its script instance has ended";
  }
  // References held by Lua values are released when the collector runs, so a full collection has
  // to come before the check.
  LuaEnvManager::GetInstance()->Env()->Run("collectgarbage()", "test");
  EXPECT_EQ(gone.Raw(), nullptr) << "nothing holds the view any more";
}

TEST_F(Binders, EveryCopyOfAViewBindsAScriptInstanceOfItsOwn) {
  auto original = Make("Card");
  std::vector<Ref<LuaObjectBehaviour>> copies;
  for (int i = 0; i < 3; ++i) {
    // The source is still unbound when it is copied, so each copy starts without a table and makes
    // one in its own InitBinder.
    auto copy = SceneObject::Instantiate(Ref<SceneObject>(original->GetSceneObject()), nullptr, false);
    copies.push_back(copy->GetComponent<LuaObjectBehaviour>());
    copies.back()->InitBinder();
    // Each copy records its own index. With one shared table the last call would win and every
    // copy would read 2.
    copies.back()->CallAction("Ping", i);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(copies[static_cast<std::size_t>(i)]->GetTable()->Get<int>("pinged"), i);
    EXPECT_EQ(copies[static_cast<std::size_t>(i)]->GetTable()->Get<Ref<SceneObject>>("gameObject"),
              copies[static_cast<std::size_t>(i)]->GetSceneObject());
  }
  EXPECT_FALSE(original->GetTable()) << "the original stays unbound";
  for (auto& copy : copies) copy->GetSceneObject()->DestroyNow();
}

TEST_F(Binders, RegisteredValuesTurnOtherViewsIntoTheirTables) {
  auto other = Make("Other");
  auto plain = Make<LuaBinderBehaviour>("Plain");
  auto gone = SceneObject::Create("Gone");
  auto view = Make("Main");
  // Four cases in one list: a view with a script table, a plain binder, an object about to be
  // destroyed, and a number.
  view->registParams = {Object("other", other), Object("plain", plain), Object("keep", gone), Int("n", 5)};
  // Destroyed after it was stored, so the parameter still has a reference but yields no value, and
  // the "from new" preset survives.
  gone->DestroyNow();
  view->InitBinder();
  const auto& t = view->GetTable();
  ASSERT_TRUE(other->GetTable()) << "the referred view was bound at once";
  // The test never binds other itself; binding view did it, which is why both names lead to the
  // same table.
  EXPECT_TRUE(t->GetTable("other")->SameAs(*other->GetTable()));
  EXPECT_EQ(t->Get<Ref<LuaBinderBehaviour>>("plain"), plain) << "a plain binder stays a component";
  EXPECT_EQ(t->Get<std::string>("keep"), "from new") << "a value-less parameter leaves the key alone";
  EXPECT_EQ(t->Get<int>("n"), 5);
}

TEST_F(Binders, GroupsBecomeArraysWithHolesKept) {
  auto view = Make("Main");
  // The single value and the group below share the name "items"; the group must win.
  view->registParams = {Int("items", 1)};
  view->registParamGroups = {
      {"items", {Int("", 10), {.paramType = static_cast<LuaParamType>(9)}, Int("", 30)}}, {"", {Int("", 1)}}};
  // Counted just before binding, so the difference covers this InitBinder alone.
  const auto errors = engine::ErrorLogCount();
  view->InitBinder();
  EXPECT_EQ(engine::ErrorLogCount(), errors + 1) << "the nameless group is reported";
  auto items = view->GetTable()->GetTable("items");
  ASSERT_TRUE(items) << "the group replaced the parameter of its name";
  _env->Env()->Globals()->Set("items", items);
  // The slots are checked one by one because Lua does not promise a length of 3 for a table with a
  // hole. The unknown parameter type gives nil at index 2, and 30 keeps index 3.
  _env->Env()->Run("assert(items[1] == 10 and items[2] == nil and items[3] == 30)", "holes");
}

TEST_F(Binders, BinderParamsAreFieldsButGetInstanceGivesThemToNew) {
  auto other = Make("Other");
  auto view = Make("Main");
  // These values go through the binder and not through registParams, so peer arrives as the
  // component and its view stays unbound.
  view->m_Binder->paramValues = {Object("peer", other), Int("n", 2)};
  view->InitBinder();
  EXPECT_EQ(view->GetTable()->Get<Ref<LuaObjectBehaviour>>("peer"), other)
      << "only registered values become tables";
  EXPECT_FALSE(other->GetTable());
  // The values were written as fields after construction, so new received no arguments.
  EXPECT_EQ(view->CallFunc<int>("ArgCount"), 0);

  LuaBinder binder("View");
  binder.paramValues = {Int("a", 1), Int("b", 2)};
  auto made = binder.GetInstance();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->CallMethodFor<int>("ArgCount"), 2);
  // GetInstance reads the list at each call, so the next instance is built with no arguments while
  // the first one had two.
  binder.paramValues.clear();
  EXPECT_EQ(binder.GetInstance()->CallMethodFor<int>("ArgCount"), 0);
}

TEST_F(Binders, AFunctionThatEndsItsOwnViewStillAnswers) {
  // A back key that closes its popup: the view and its table go during the call.
  auto view = Make("Popup");
  view->Owner().SetActive(true);
  ASSERT_TRUE(view->InitBinder());
  // The script destroys its own object before returning true, so the answer has to outlive the
  // table and the view it came from.
  EXPECT_TRUE(view->CallFunc<bool>("CloseAndAnswer"));
  // The handle is still held here, but a reference to a destroyed component tests false.
  EXPECT_FALSE(view);
}

TEST_F(Binders, ScriptsCallBindersByName) {
  auto view = Make("Main");
  _env->Env()->Globals()->Set("view", view);
  // The object stays inactive, so binding leaves awakes at 0. The array { 8 } is spread, so Ping
  // gets the number 8 and not a table.
  _env->Env()->Run(R"(
    assert(not view:IsValid())
    view:InitBinder()
    assert(view:IsValid() and view.Table.awakes == 0)
    view:CallActionWith("Ping", { 8 })
    assert(view.Table.pinged == 8, "an array of values goes as separate arguments")
    assert(view:CallFunc_Bool("Missing") == false)
  )",
                   "binder calls");
}

TEST_F(Binders, InstanceBehavioursWriteParamsConfigAndEditorFields) {
  auto o = SceneObject::Create("Hero");
  // Inactive while the fields are filled; the activation below builds the instance from them.
  o->SetActive(false);
  auto hero = o->AddComponent<LuaScriptInstanceBehaviour>();
  hero->LuaScriptPath = "View";
  // The empty "keep" clears the value preset by new, unlike a registered parameter on a binder
  // view, which leaves the key as it was.
  hero->LuaParamValues = {Int("n", 3), Object("keep", nullptr)};
  // Only the id record is filled, so the script sees configID as 12 and no name or path beside it.
  hero->LuaConfig.IDInfo = Int("", 12);
  o->SetActive(true);
  const auto& t = hero->Helper()->Table();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Get<int>("n"), 3);
  EXPECT_FALSE(t->HasFunction("keep"));
  _env->Env()->Globals()->Set("t", t);
  _env->Env()->Run(R"(
    assert(t.keep == nil, "a parameter without a value clears its key")
    assert(t.configID == 12 and t.configIDName == nil and t.configPath == nil)
    assert(t.LuaConfig ~= nil, "the configuration record is an editor-set field")
    assert(t.LuaScriptPath == nil and t.LuaManager == nil and t.LuaParamValues == nil)
  )",
                   "instance fields");
}

}  // namespace
}  // namespace OrlamEngine::Lua
