#include <gtest/gtest.h>

#include "core/frame_fixture.h"
#include "core/lurvik_tools.h"
#include "engine/core/log.h"
#include "engine/platform/clipboard.h"
#include "engine/script/lua_state.h"
#include "engine/ui/event_system.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Tools {
namespace {

class LurvikToolsTipsTest : public testing::FrameTest {
 protected:
  void TearDown() override {
    engine::EventSystem::SetPointerInputEnabled(true);
    LurvikTools::Destroy();
    FrameTest::TearDown();
  }
};

TEST_F(LurvikToolsTipsTest, InputBlockingLogsAndSwitchesTheDispatcher) {
  auto tools = LurvikTools::Instance();
  std::vector<std::string> lines;
  const int sink =
      engine::AddLogSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  tools->SetEventSystemEnable(false);
  engine::RemoveLogSink(sink);
  EXPECT_FALSE(engine::EventSystem::PointerInputEnabled());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("~~~enabled----> False"), std::string::npos);
  tools->SetEventSystemEnable(true);
  EXPECT_TRUE(engine::EventSystem::PointerInputEnabled());

  tools->CopyString2Clipboard("invite 42");
  EXPECT_EQ(engine::Clipboard::GetText(), "invite 42");
}

TEST_F(LurvikToolsTipsTest, ScriptLogsCarryTheScriptStack) {
  auto env = OrlamEngine::Lua::LuaEnvManager::CreateInstance();
  std::vector<std::string> lines;
  const int sink =
      engine::AddLogSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  env->Env()->Run(
      "local function deepest() Native.LurvikTools.Instance():LogWithLuaStack('here') end deepest()",
      "traced");
  engine::RemoveLogSink(sink);
  OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("here\nstack traceback:"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("deepest"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace Pelorin::Tools
