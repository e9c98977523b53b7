// The patch slots' test targets: unpatched, the override and its base log their six
// lines in order and call back once; a script that patches the override and yields the
// base's routine still runs the base's steps and the callback.
#include "debug/tests/hotfix_test_usage.h"

#include <gtest/gtest.h>

#include "core/frame_fixture.h"
#include "engine/core/log.h"
#include "engine/script/lua_state.h"

namespace OrlamEngine::Lua {
namespace {

class HotfixTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    _sink = engine::AddLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::RemoveLogSink(_sink);
    FrameTest::TearDown();
  }
  /// The error lines that name one of the routines, in order.
  std::string Routines() const {
    std::string out;
    for (const auto& line : lines)
      for (const char* name : {"HotfixTestUsage2", "IETestCoroutine1", "IETestCoroutine2", "patched"})
        if (line.find(name) != std::string::npos) {
          out += (out.empty() ? "" : ",") + line.substr(line.find(name));
          break;
        }
    return out;
  }
  std::vector<std::string> lines;

 private:
  int _sink = 0;
};

TEST_F(HotfixTest, TheOverrideRunsItsBaseAndCallsBackOnce) {
  int calls = 0;
  HotfixTestUsage2::TestCoroutine([&] { ++calls; });
  Seconds(3.9);
  EXPECT_EQ(calls, 0) << "about four seconds";
  Seconds(0.3);
  EXPECT_EQ(
      Routines(),
      "HotfixTestUsage2,HotfixTestUsage2 finish,IETestCoroutine1,IETestCoroutine1 finish,IETestCoroutine2,"
      "IETestCoroutine2 finish");
  EXPECT_EQ(calls, 1);
  HotfixTestUsage2::TestCoroutine(nullptr);
  Seconds(4.5);
  EXPECT_EQ(HotfixTestUsage1::TestHotfix(7), 1);
}

TEST_F(HotfixTest, APatchedOverrideCanStillReachItsBase) {
  auto lua = engine::MakeRef<engine::LuaState>();
  lua->Run(R"(
    Native.patch(Native.OrlamEngine.Lua.HotfixTestUsage2, "IETestCoroutine1", function(self)
      Native.PLDebug.LogWarning("patched")
      coroutine.yield(self:BaseIETestCoroutine1())
    end)
  )",
           "patch");
  int calls = 0;
  HotfixTestUsage2::TestCoroutine([&] { ++calls; });
  Seconds(3.5);
  lua->Run(R"(Native.patch(Native.OrlamEngine.Lua.HotfixTestUsage2, "IETestCoroutine1", nil))", "unpatch");
  EXPECT_EQ(Routines(),
            "patched,IETestCoroutine1,IETestCoroutine1 finish,IETestCoroutine2,IETestCoroutine2 finish");
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace OrlamEngine::Lua
