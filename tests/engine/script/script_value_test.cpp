/*
 * Sends values of different kinds from C++ into a Lua table, where Lua asserts check them, then
 * reads a list built in Lua back into C++.
 */
#include "engine/script/script_value.h"

#include <gtest/gtest.h>

#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"

namespace engine {
namespace {

TEST(ScriptValues, EveryKindCrossesBothWays) {
  auto lua = MakeRef<LuaState>();
  auto t = lua->NewTable();
  // If the bits were taken as unsigned, Lua would see 4294967292 here.
  t->Set("negative", std::int32_t{-4});
  // The empty value becomes nil at index 1, so the script reads the list by index and does not
  // rely on its length.
  t->Set("values", std::vector<ScriptValue>{ScriptValue(), ScriptValue(true), ScriptValue(-7),
                                            ScriptValue(2.5), ScriptValue(std::string("text"))});
  lua->Globals()->Set("t", t);
  lua->Run(R"(
    assert(t.negative == -4, "a negative 32-bit integer stays negative: " .. tostring(t.negative))
    local v = t.values
    assert(v[1] == nil and v[2] == true and v[3] == -7 and math.type(v[3]) == "integer", "flags and integers")
    assert(v[4] == 2.5 and v[5] == "text", "numbers and texts")
    t.back = { 1, "two", false, 4.5, { nested = true }, print }
  )",
           "values");
  // Lua's index 1 becomes element 0 of the vector.
  const auto back = t->Get<std::vector<ScriptValue>>("back");
  ASSERT_EQ(back.size(), 6u);
  EXPECT_EQ(back[0], ScriptValue(1));
  EXPECT_EQ(back[1].AsString(), "two");
  EXPECT_TRUE(back[2].IsBool() && !back[2].AsBool());
  EXPECT_DOUBLE_EQ(back[3].AsNumber(), 4.5);
  EXPECT_TRUE(RefCast<LuaTable>(back[4].AsObject())) << "a table comes back as a reference to it";
  EXPECT_TRUE(RefCast<LuaFunction>(back[5].AsObject()));
}

}  // namespace
}  // namespace engine
