/*
 * Exercises the helpers that call functions held in a Lua table, and the typed parameters that can
 * be passed to them. Plain forms pass the table first as self, static forms pass just the
 * arguments, and both exist for separate values, arrays of values and parameter lists. The
 * fixture's script records each call as text, so a test can see what arrived and in which order.
 * The remaining tests check which field a parameter yields and how scripts build one.
 */
#include "script_host/lua_table_extension.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"
#include "script_host/lua_param.h"

namespace OrlamEngine::Lua {
namespace {

using engine::ScriptValue;

class TableCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recorder writes "self" for the table itself, which tells a method call from a static
    // one. It counts arguments with select, so nil arguments are recorded as well.
    t = lua->RunForTable(R"(
      local t = { calls = {} }
      local function record(...)
        local parts = {}
        for i = 1, select("#", ...) do
          local v = select(i, ...)
          parts[i] = v == t and "self" or tostring(v)
        end
        t.calls[#t.calls + 1] = table.concat(parts, ",")
      end
      t.DoStart, t.f = record, record
      function t.Sum(a, b) return (a or 0) + (b or 0) end
      function t:Twice(n) return n * 2 end
      function t.Last() return t.calls[#t.calls] end
      return t
    )");
  }
  // Last is not a recording function, so reading the log does not add to it.
  std::string Last() { return t->CallStaticFor<std::string>("Last"); }

  engine::Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  engine::Ref<engine::LuaTable> t;
};

TEST_F(TableCalls, ArrayFormsSpreadTheirValues) {
  LuaTableExtension::CallStaticActionWithObjects(t, "DoStart",
                                                 {ScriptValue(std::string("a")), ScriptValue(2)});
  EXPECT_EQ(Last(), "a,2");
  // An empty array passes no arguments, not one nil, which would be recorded as "nil".
  LuaTableExtension::CallStaticActionWithObjects(t, "DoStart", {});
  EXPECT_EQ(Last(), "");
  LuaTableExtension::CallActionWithObjects(t, "f", {ScriptValue(true)});
  EXPECT_EQ(Last(), "self,true");
  EXPECT_EQ(LuaTableExtension::CallStaticFuncWithObjects<int>(t, "Sum", {ScriptValue(3), ScriptValue(4)}), 7);
  // Twice takes self first. Were the table left out, 5 would land in self and n would be nil, so
  // 10 proves the order.
  EXPECT_EQ(LuaTableExtension::CallFuncWithObjects<int>(t, "Twice", {ScriptValue(5)}), 10);
}

TEST_F(TableCalls, MissingFunctionsDoNothingAndGiveDefaults) {
  // A missing function gives the zero value of the requested type: false here, 0 for the integer
  // below.
  EXPECT_FALSE(LuaTableExtension::CallFunc<bool>(t, "Nowhere"));
  EXPECT_EQ(LuaTableExtension::CallStaticFuncWithParams<int>(t, "Nowhere", {}), 0);
  LuaTableExtension::CallActionWithObjects(t, "Nowhere", {ScriptValue(1)});
  EXPECT_EQ(t->GetTable("calls")->Length(), 0);
}

TEST_F(TableCalls, ParamsPassTheirValues) {
  // Both value fields are filled, and paramType decides that 7 is passed and the text is not.
  LuaParam n{.name = "n", .paramType = LuaParamType::Integer, .intValue = 7, .strValue = "ignored"};
  LuaParam s{.name = "s", .paramType = LuaParamType::String, .strValue = "hi"};
  LuaTableExtension::CallActionWithParams(t, "f", {n, s});
  EXPECT_EQ(Last(), "self,7,hi");
  LuaTableExtension::CallStaticAction(t, "DoStart", 1, std::string("x"));
  EXPECT_EQ(Last(), "1,x");
  EXPECT_EQ(LuaTableExtension::CallFunc<int>(t, "Twice", 21), 42);
}

TEST_F(TableCalls, ScriptErrorsReachTheCaller) {
  lua->Run("function Fail() error('boom') end");
  auto globals = lua->Globals();
  // The globals table serves as the receiver, so any function defined in a chunk can be called
  // this way. Only a missing function is passed over quietly; one that raises is not.
  EXPECT_THROW(LuaTableExtension::CallStaticActionWithObjects(globals, "Fail", {ScriptValue(1)}),
               std::exception);
}

TEST(LuaParamValue, EachTypeGivesItsOwnField) {
  auto object = engine::SceneObject::Create("Target");
  // Every value field is set to something different, so reading the wrong one for a type would
  // show. Both object types share uObject, and a type outside the known ones gives nil.
  const LuaParam base{
      .intValue = 7, .floatValue = 1.5f, .strValue = "text", .boolValue = true, .uObject = object};
  struct Case {
    LuaParamType type;
    ScriptValue expected;
  };
  const Case cases[] = {
      {LuaParamType::Integer, ScriptValue(7)},
      {LuaParamType::Float, ScriptValue(1.5f)},
      {LuaParamType::String, ScriptValue(std::string("text"))},
      {LuaParamType::Boolean, ScriptValue(true)},
      {LuaParamType::UObject, ScriptValue(object)},
      {LuaParamType::UAsset, ScriptValue(object)},
      {static_cast<LuaParamType>(9), ScriptValue()},
  };
  for (const auto& c : cases) {
    LuaParam p = base;
    p.paramType = c.type;
    EXPECT_EQ(p.GetValue(), c.expected) << "type " << static_cast<int>(c.type);
  }
  LuaParam gone = base;
  gone.paramType = LuaParamType::UObject;
  // The parameter still refers to the object, so GetValue has to notice that it was destroyed.
  object->DestroyNow();
  EXPECT_TRUE(gone.GetValue().IsNil()) << "a destroyed object is nothing";
}

TEST(LuaParamValue, ScriptsBuildAndReadParams) {
  auto lua = engine::MakeRef<engine::LuaState>();
  // 1.5 has an exact float form, so the comparison still holds after the value passes through a
  // float field and back to a Lua number.
  lua->Run(R"(
    local p = Native.LuaParam()
    p.name = "speed"
    p.paramType = Native.LuaParamType.Float
    p.floatValue = 1.5
    assert(p:GetValue() == 1.5 and p:GetName() == "speed")
    local config = Native.LuaConfigParam()
    config.Path = "Configs/Hero"
    local id = Native.LuaParam()
    id.intValue = 3
    config.IDInfo = id
    assert(config.IDInfo:GetValue() == 3 and config.Path == "Configs/Hero")
  )",
           "params");
}

}  // namespace
}  // namespace OrlamEngine::Lua
