/*
 * Checks how log lines are split between the engine console and three replaceable hooks. The
 * fixture's sink and hooks write into two lists, with a letter for the severity in front, so a
 * test can compare exact text and order. Level, cut length and hooks are static state, so the
 * fixture sets the level and length before each test and resets them, along with the hooks, after
 * it.
 */
#include "core/pl_debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/script/lua_state.h"

namespace Pelorin::Tools {
namespace {

// Records what reaches the engine console and each hook.
class PLDebugTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _sink = engine::AddLogSink([this](engine::LogLevel level, std::string_view text) {
      console.push_back(Tag(level) + std::string(text));
    });
    PLDebug::Init(PLLogLevel::Verbose, 1000);
  }
  // The hooks capture this fixture, so they are cleared before it is destroyed; a later log line
  // would otherwise call into a dead object.
  void TearDown() override {
    engine::RemoveLogSink(_sink);
    PLDebug::Init(PLLogLevel::Verbose, 1000);
    PLDebug::OnLog = nullptr;
    PLDebug::OnWarning = nullptr;
    PLDebug::OnError = nullptr;
  }
  void InstallHooks() {
    PLDebug::OnLog = [this](std::string line) { hooks.push_back("L" + line); };
    PLDebug::OnWarning = [this](std::string line) { hooks.push_back("W" + line); };
    PLDebug::OnError = [this](std::string line) { hooks.push_back("E" + line); };
  }
  static std::string Tag(engine::LogLevel level) {
    return level == engine::LogLevel::Error ? "E" : level == engine::LogLevel::Warning ? "W" : "L";
  }
  static std::string Frame() { return "[" + std::to_string(engine::Time::FrameCount()) + "]"; }
  void LogAll() {
    PLDebug::Log(std::string("l"));
    PLDebug::LogWarning(std::string("w"));
    PLDebug::LogError(std::string("e"));
  }

  std::vector<std::string> console, hooks;

 private:
  int _sink = 0;
};

TEST_F(PLDebugTest, TheLevelRoutesEachSeverity) {
  // The frame number is taken once, as no frame passes during the test.
  const auto f = Frame();
  const struct {
    int level;
    std::vector<std::string> console, hooks;
  } cases[] = {
      {0, {"L" + f + "l", "W" + f + "w", "E" + f + "e"}, {}},
      {1, {"W" + f + "w", "E" + f + "e"}, {"L" + f + "l"}},
      {2, {"E" + f + "e"}, {"L" + f + "l", "W" + f + "w"}},
      {3, {}, {"L" + f + "l", "W" + f + "w", "E" + f + "e"}},
      {7, {}, {"L" + f + "l", "W" + f + "w", "E" + f + "e"}},
      {-1, {}, {"L" + f + "l", "W" + f + "w", "E" + f + "e"}},
  };
  InstallHooks();
  // A severity at or above the level goes to the console, a lower one to its hook, never both. At
  // level 1 the warning and error are printed and the plain line is handed over; 3, 7 and -1 print
  // nothing.
  for (const auto& c : cases) {
    console.clear();
    hooks.clear();
    PLDebug::Init(static_cast<PLLogLevel>(c.level), 1000);
    LogAll();
    EXPECT_EQ(console, c.console) << "level " << c.level;
    EXPECT_EQ(hooks, c.hooks) << "level " << c.level;
  }
}

TEST_F(PLDebugTest, WithoutHooksALineKeptOffTheConsoleIsDropped) {
  PLDebug::Init(PLLogLevel::None, 1000);
  LogAll();
  PLDebug::LogErrorFormat("{0}", {"x"});
  EXPECT_TRUE(console.empty());
}

TEST_F(PLDebugTest, PlainMessagesAreCutFormatMessagesAreNot) {
  InstallHooks();
  const std::string longText(1500, 'a');
  PLDebug::Log(longText);
  ASSERT_EQ(console.size(), 1u);
  // The limit applies to the message before the frame prefix is added, so 1000 characters remain
  // behind it.
  EXPECT_EQ(console[0], "L" + Frame() + std::string(1000, 'a'));

  PLDebug::LogFormat(longText, {});
  EXPECT_EQ(console.back(), "L" + Frame() + longText);

  PLDebug::Init(PLLogLevel::Verbose, -1);
  PLDebug::Log(longText);
  EXPECT_EQ(console.back(), "L" + Frame() + longText) << "a length of 0 or less cuts nothing";

  PLDebug::Init(PLLogLevel::Verbose, 2);
  PLDebug::Log(std::string("日本語"));
  EXPECT_EQ(console.back(), "L" + Frame() + "日本") << "the cut counts characters, not bytes";

  PLDebug::Log(std::nullopt);
  EXPECT_EQ(console.back(), "L" + Frame()) << "no message still writes the frame";
}

TEST_F(PLDebugTest, FormatVariantsFillNumberedPlaces) {
  InstallHooks();
  // Places are filled by index, doubled braces become single ones, and {5} stays as written
  // because there are just two arguments.
  PLDebug::LogWarningFormat("{1} then {0}, {{kept}} and {5}", {"a", "b"});
  EXPECT_EQ(console.back(), "W" + Frame() + "b then a, {kept} and {5}");
  PLDebug::Init(PLLogLevel::None, 1000);
  PLDebug::LogFormat("hook {0}", {"x"});
  EXPECT_EQ(hooks.back(), "L" + Frame() + "hook x");
}

TEST_F(PLDebugTest, AssertionsDoNothing) {
  InstallHooks();
  PLDebug::Assert(false);
  PLDebug::Assert(false, std::string("m"));
  PLDebug::AssertFormat(false, "{0}", {"m"});
  PLDebug::LogAssertion(std::string("m"));
  PLDebug::LogAssertionFormat("{0}", {"m"});
  EXPECT_TRUE(console.empty());
  EXPECT_TRUE(hooks.empty());
}

TEST_F(PLDebugTest, ScriptsLogAndReplaceHooks) {
  auto lua = engine::MakeRef<engine::LuaState>();
  // With the level at Error the warning goes to the script's hook, and the final Log(nil) has no
  // hook to go to and is dropped, so the console holds two lines.
  lua->Run(R"(
    local D = Native.PLDebug
    D.Log("from a script")
    D.LogErrorFormat("{0}-{1}", { "a", "b" })
    got = {}
    D.OnWarning = function(line) got[#got + 1] = line end
    D.Init(Native.PLLogLevel.Error, 1000)
    D.LogWarning("kept off")
    assert(#got == 1 and got[1]:find("kept off$"), tostring(got[1]))
    D.Log(nil)
  )",
           "pl_debug");
  ASSERT_EQ(console.size(), 2u);
  EXPECT_EQ(console[0], "L" + Frame() + "from a script");
  EXPECT_EQ(console[1], "E" + Frame() + "a-b");
}

}  // namespace
}  // namespace Pelorin::Tools
