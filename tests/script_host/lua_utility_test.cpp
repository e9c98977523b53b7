/*
 * Checks the string, path, number and color helpers that scripts share with compiled code. Most
 * cases call the static functions directly with literal input and need no setup, so they pin the
 * exact result or the exception type for input that does not fit. The last test runs a Lua chunk
 * that reaches the same functions through the Native table, and reads the answers back from the
 * table it returns.
 */
#include "script_host/lua_utility.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/script/lua_ref.h"

namespace OrlamEngine::Lua {
namespace {

TEST(LuaUtility, ScriptPathsMapBothWays) {
  EXPECT_EQ(LuaUtility::GetScriptPath(R"(Assets\_Project\LuaScripts\Game\Launcher.txt)"), "Game/Launcher");
  EXPECT_EQ(LuaUtility::GetScriptAssetPath("Game/Launcher"), "Assets/_Project/LuaScripts/Game/Launcher.txt");
  // Empty input gives the result's empty state, which a caller can test, and does not throw.
  EXPECT_FALSE(LuaUtility::GetScriptPath(""));
  EXPECT_EQ(LuaUtility::GetLuaPath("Assets/_Project/LuaScripts/Game/UI/Home/UIHomeView.txt"),
            "Game/UI/Home/UIHomeView");
  EXPECT_THROW(LuaUtility::GetLuaPath("NoFolder.txt"), std::out_of_range);
}

TEST(LuaUtility, TextOperations) {
  EXPECT_EQ(LuaUtility::StringFormat("{0} has {1}", {"a", "b"}), "a has b");
  EXPECT_EQ(LuaUtility::StringFormat("only {1}", {"a", "b"}), "only {1}");
  EXPECT_EQ(LuaUtility::StringSplit("a,,b;c", ",;"), (std::vector<std::string>{"a", "", "b", "c"}));
  EXPECT_EQ(LuaUtility::StringTrim("  x y \n"), "x y");
  EXPECT_EQ(LuaUtility::StringTrim("   "), "");
  // The replacement contains the search text, so inserted text must not be searched again: two X
  // become four and the pass ends.
  EXPECT_EQ(LuaUtility::ReplaceString("aXbX", "X", "XX"), "aXXbXX");
}

TEST(LuaUtility, ConversionsRefuseWhatDoesNotFit) {
  EXPECT_EQ(LuaUtility::StringConvertToInt32(""), 0);
  EXPECT_EQ(LuaUtility::StringConvertToInt32("-42"), -42);
  EXPECT_EQ(LuaUtility::StringConvertToInt64("9000000000"), 9000000000);
  for (const char* bad : {"4.5", "x1", "1x", "+"})
    EXPECT_THROW(LuaUtility::StringConvertToInt32(bad), std::exception);
  // The same text fits 64 bits above, but is beyond the 32-bit maximum of 2147483647.
  EXPECT_THROW(LuaUtility::StringConvertToInt32("9000000000"), std::out_of_range);

  const glm::vec4 orange = LuaUtility::HexToColor("#FF8000");
  EXPECT_EQ(LuaUtility::HexToColor("ff8000"), orange);
  EXPECT_FLOAT_EQ(orange.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(orange.a, 1.0f);
  EXPECT_THROW(LuaUtility::HexToColor("#FF80"), std::invalid_argument);
  // The length is right in these, so the characters themselves must be checked; number parsers
  // commonly accept a sign or skip a blank.
  for (const char* bad : {"GG0000", "-F0000", "00-F00", "0000 F"})
    EXPECT_THROW(LuaUtility::HexToColor(bad), std::invalid_argument) << bad;

  struct Case {
    engine::ScriptValue value;
    std::int64_t integer;
  };
  // Halves round to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
  const Case cases[] = {
      {{}, 0}, {true, 1}, {false, 0}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {std::string("12"), 12}};
  for (const auto& c : cases) EXPECT_EQ(LuaUtility::ObjectConvertToIn32(c.value), c.integer);
  EXPECT_EQ(LuaUtility::ObjectConvertToIn64(engine::ScriptValue(9e12)), 9'000'000'000'000);
  EXPECT_THROW(LuaUtility::ObjectConvertToIn32(engine::ScriptValue(9e12)), std::out_of_range);
  // The low 32 bits of 2^40 are all zero, so a plain narrowing cast would quietly return 0.
  EXPECT_THROW(LuaUtility::ObjectConvertToIn32(engine::ScriptValue(std::int64_t{1} << 40)),
               std::out_of_range);
  EXPECT_THROW(LuaUtility::ObjectConvertToIn32(engine::ScriptValue(std::string("1.5"))),
               std::invalid_argument);

  // The literal is the next float above 1, so a plain == would fail here.
  EXPECT_TRUE(LuaUtility::Approximately(1.0f, 1.0000001f));
  EXPECT_FALSE(LuaUtility::Approximately(1.0f, 1.001f));
}

TEST(LuaUtility, ScriptsReachItByName) {
  auto lua = engine::MakeRef<engine::LuaState>();
  auto result = lua->RunForTable(R"(
    local U = Native.LuaUtility
    return {path = U.GetScriptPath("Assets/_Project/LuaScripts/Game/Launcher.txt"), n = U.StringConvertToInt32("7"),
            rounded = U.ObjectConvertToIn32(3.5)}
  )");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Get<std::string>("path"), "Game/Launcher");
  EXPECT_EQ(result->Get<int>("n"), 7);
  EXPECT_EQ(result->Get<int>("rounded"), 4);
}

}  // namespace
}  // namespace OrlamEngine::Lua
