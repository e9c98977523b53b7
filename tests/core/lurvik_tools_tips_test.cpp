/*
 * Exercises the parts of LurvikTools that meet the player: pointer blocking, the clipboard, script
 * logs, tips, the toast and the loading overlay. Views are built from small Lua layouts in
 * temporary content, and ConfigResourceLoader decides between the two tips: UIMonoTipView appears
 * while no TipPrefab is set, UICommonTipView once there is one. Tests press buttons through
 * onClick.Invoke and then look at which views remain. Destroyed objects go with a frame, so a step
 * stands between closing and counting.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "config/config_fixture.h"
#include "config/config_resource_loader.h"
#include "core/signal_bus.h"
#include "engine/assets/layout_asset.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_file/packed_layout_asset.h"

#include "core/frame_fixture.h"
#include "core/lurvik_tools.h"
#include "engine/core/log.h"
#include "engine/platform/clipboard.h"
#include "engine/script/lua_state.h"
#include "engine/ui/event_system.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Tools {
namespace {

using zintaro::testing::LogCapture;

class LurvikToolsTipsTest : public testing::FrameTest {
 protected:
  void TearDown() override {
    // The pointer switch is global, and a failed ASSERT can leave the blocking test before it
    // switches input on again.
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
  // An ASSERT, because the next line reads lines[0] and must not run on an empty list.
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
  // The log call comes from a named Lua function so that its name can be looked for in the
  // traceback. It has no return in front, so it is not a tail call and Lua keeps the frame of
  // deepest on the stack.
  env->Env()->Run(
      "local function deepest() Native.LurvikTools.Instance():LogWithLuaStack('here') end deepest()",
      "traced");
  engine::RemoveLogSink(sink);
  // The environment is destroyed before the checks, so an ASSERT that ends the test early does not
  // leave it behind for the next one.
  OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("here\nstack traceback:"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("deepest"), std::string::npos) << lines[0];
}

// ---- Tips, the toast and the loading overlay over small stand-in layouts that
// keep the shipped layouts' part names.

constexpr const char* kTipLayout = R"(
local function label(name) return { name = name, text = { value = "" } } end
local function button(name, active)
  return { name = name, active = active, image = {}, button = {},
    children = { { name = "Face", children = { label("Caption") } } } }
end
return { name = "%s", components = { { type = "%s" }%s },
  children = { { name = "Window", children = { { name = "Body", children = {
    label("Title"), label("Message"),
    { name = "Buttons", children = { button("ConfirmButton", true), button("RightButton", false) } } } } } } } }
)";

// The configured tip carries its script, as the shipped one does.
std::string TipLayout(const char* name, const char* view, const char* script = nullptr) {
  // With a script, the third %s of the layout becomes one more entry in the component list, which
  // is why the text brings its own leading comma.
  const std::string behaviour =
      script ? std::string(", { type = 'LuaObjectBehaviour', LuaScriptPath = '") + script + "' }" : "";
  char text[2048];
  // snprintf cuts the text at the buffer size instead of writing past it. A layout that grows
  // beyond 2047 characters would arrive as broken Lua, so the buffer has to grow with it.
  std::snprintf(text, sizeof text, kTipLayout, name, view, behaviour.c_str());
  return text;
}

// Adds content, a Lua environment and the configured prefabs to the plain fixture. TipPrefab stays
// unset, so a test begins with the built-in tip and calls UseCommonTip to change over.
class LurvikToolsTipViewsTest : public LurvikToolsTipsTest {
 protected:
  void SetUp() override {
    LurvikToolsTipsTest::SetUp();
    // Registered ahead of the Layout calls further down, which load layout assets.
    engine::PackedLayoutAsset::RegisterLoader();
    zintaro::testing::OpenContent(
        _dir, {{"Prefabs/MonoTipView.lua", "layout", {}, TipLayout("MonoTipView", "UIMonoTipView")},
               {"Prefabs/TipView.lua",
                "layout",
                {},
                TipLayout("TipView", "UICommonTipView", "Game/UI/CommonTipView")},
               {"Game/UI/CommonTipView.txt",
                "script",
                {"LuaScripts"},
                zintaro::testing::ContentFile("scripts/Game/UI/CommonTipView.lua")},
               {"Prefabs/UITextTips.lua",
                "layout",
                {},
                "return { name = 'UITextTips', components = { { type = 'UITextTips' } },"
                " children = { { name = 'Text', text = { value = '' } } } }"},
               {"Prefabs/LoadingView.lua", "layout", {}, "return { name = 'LoadingView' }"}});
    // TipView's layout carries a script component, so the environment is created before a test can
    // make that tip.
    _env = OrlamEngine::Lua::LuaEnvManager::CreateInstance();
    auto loader = Match3::Services::ConfigResourceLoader::Instance();
    loader->LoadingPrefab = Layout("Prefabs/LoadingView.lua");
    loader->TextTipPrefab = Layout("Prefabs/UITextTips.lua");
    _clicks = 0;
    // Button presses are counted by the sound they ask for. The handler captures this fixture, so
    // TearDown clears the signal before the fixture is gone.
    Match3::Tools::SignalBus::OnPlayAudio.Add([this](std::string name) {
      if (name == "AL_Normal_Click") ++_clicks;
    });
  }
  void TearDown() override {
    Match3::Tools::SignalBus::OnPlayAudio.Clear();
    Match3::Services::ConfigResourceLoader::ResetSingleton();
    OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
    zintaro::testing::CloseContent();
    LurvikToolsTipsTest::TearDown();
  }
  static engine::Ref<engine::LayoutAsset> Layout(const char* address) {
    // The result is taken without stepping a frame, so the load must have finished when Load
    // returns. The address has to be one of those opened in SetUp.
    return engine::Assets::Load<engine::LayoutAsset>(address)->ResultAs<engine::LayoutAsset>();
  }
  static void UseCommonTip() {
    // The loader keeps the prefab until TearDown resets it, so later tips in the same test use the
    // configured layout as well.
    Match3::Services::ConfigResourceLoader::Instance()->TipPrefab = Layout("Prefabs/TipView.lua");
  }
  template <class T>
  static std::vector<engine::Ref<T>> Shown() {
    return engine::SceneObject::FindObjectsOfType<T>();
  }
  engine::testing::TempDir _dir;
  engine::Ref<OrlamEngine::Lua::LuaEnvManager> _env;
  int _clicks = 0;
};

TEST_F(LurvikToolsTipViewsTest, TheBuiltInTipShowsTheTextsAndItsButtonClosesItForGood) {
  auto tools = LurvikTools::Instance();
  std::vector<std::string> calls;
  tools->OpenTip("tip_title", "tip_body", "tip_ok", [&] { calls.push_back("closed"); }, "");
  tools->OpenTipPadding("tip_title", "tip_body", "tip_ok", nullptr, "code 7");
  auto tips = Shown<Match3::Views::UIMonoTipView>();
  ASSERT_EQ(tips.size(), 2u) << "every call makes a new tip";
  EXPECT_EQ(tips[0]->_titleText->Text(), "tip_title");
  EXPECT_EQ(tips[0]->_contentText->Text(), "tip_body");
  EXPECT_EQ(tips[0]->_btnText->Text(), "tip_ok");
  // OpenTip centres its message while OpenTipPadding aligns it left. The extra text, code 7, goes
  // on a line of its own below the message.
  EXPECT_EQ(tips[0]->_contentText->Settings().horizontal, engine::HorizontalAlign::Center);
  EXPECT_EQ(tips[1]->_contentText->Text(), "tip_body\ncode 7");
  EXPECT_EQ(tips[1]->_contentText->Settings().horizontal, engine::HorizontalAlign::Left);

  tips[0]->_btn->onClick.Invoke();
  tips[1]->_btn->onClick.Invoke();  // no close action: only the tip goes
  Steps(1);
  EXPECT_EQ(calls, std::vector<std::string>{"closed"});
  // Both buttons ask for the click sound, though just the first tip was given a close action.
  EXPECT_EQ(_clicks, 2);
  EXPECT_TRUE(Shown<Match3::Views::UIMonoTipView>().empty());
}

TEST_F(LurvikToolsTipViewsTest, TheNetworkTipShowsOnceAndRunsItsActionOnEveryCall) {
  auto tools = LurvikTools::Instance();
  // The same steps run for both tips, since they close differently: the built-in one is destroyed
  // and the configured one hidden.
  for (bool common : {false, true}) {
    SCOPED_TRACE(common ? "configured tip" : "built-in tip");
    if (common) UseCommonTip();
    int retries = 0;
    tools->OpenNetTip("net_title", "net_body", "net_ok", [&] { ++retries; }, "");
    tools->OpenNetTip("net_title", "net_body", "net_ok", [&] { ++retries; }, "");
    tools->OpenNetTip("net_title", "net_body", "net_ok", nullptr, "");
    EXPECT_EQ(retries, 2) << "the action runs at once, even with the tip already up";
    // Counts visible tips of either kind. ActiveSelf is needed because a configured tip that was
    // closed still exists and would be found.
    auto shown = [&] {
      std::size_t n = 0;
      for (const auto& v : Shown<Match3::Views::UIMonoTipView>()) n += v->Owner().ActiveSelf();
      for (const auto& v : Shown<Match3::Views::UICommonTipView>()) n += v->Owner().ActiveSelf();
      return n;
    };
    EXPECT_EQ(shown(), 1u);

    // Closed (the configured tip is only hidden), the next call shows a tip again.
    auto button = common ? Shown<Match3::Views::UICommonTipView>()[0]->_btn
                         : Shown<Match3::Views::UIMonoTipView>()[0]->_btn;
    button->onClick.Invoke();
    Steps(1);
    EXPECT_EQ(shown(), 0u);
    // Showing the tip only once must not outlast the tip: after it was closed, a call has to bring
    // one up again.
    tools->OpenNetTip("net_title", "net_body", "net_ok", nullptr, "");
    Steps(1);
    EXPECT_EQ(shown(), 1u);
    // The new configured tip replaces the hidden one, so there is one view and not two. In the
    // first pass no configured tip was ever made.
    EXPECT_EQ(Shown<Match3::Views::UICommonTipView>().size(), common ? 1u : 0u) << "the hidden one is gone";
    // Takes down the built-in tip of this pass so that the next pass does not find one already up.
    for (const auto& v : Shown<Match3::Views::UIMonoTipView>()) v->Close();
    Steps(1);
  }
}

TEST_F(LurvikToolsTipViewsTest, TheTwoButtonTipNeedsTheConfiguredTip) {
  auto tools = LurvikTools::Instance();
  LogCapture log;
  // No TipPrefab is set at this point, so the call meets the built-in layout. It ends with a log
  // line that names MonoTipView, and no tip remains.
  tools->OpenTipWithTwoBtn("q_title", "q_body", "q_no", nullptr, "q_yes", nullptr, "");
  Steps(1);
  EXPECT_TRUE(log.Has("MonoTipView")) << "the built-in tip has no second button, and says so";
  EXPECT_TRUE(engine::SceneObject::AllRoots().size() <= 1u) << "nothing is left behind";

  UseCommonTip();
  std::vector<std::string> calls;
  // The first text and action belong to _btn, the second pair to _rightBtn.
  tools->OpenTipWithTwoBtn(
      "q_title", "q_body", "q_no", [&] { calls.push_back("left"); }, "q_yes",
      [&] { calls.push_back("right"); }, "why");
  auto tip = Shown<Match3::Views::UICommonTipView>().at(0);
  EXPECT_EQ(tip->_contentText->Text(), "q_body\nwhy");
  EXPECT_EQ(tip->_btnText->Text(), "q_no");
  EXPECT_EQ(tip->_rightBtnText->Text(), "q_yes");
  EXPECT_TRUE(tip->_rightBtn->Owner().ActiveSelf());
  tip->_rightBtn->onClick.Invoke();
  EXPECT_FALSE(tip->Owner().ActiveSelf());
  // A press only hides this tip, so it can be opened again and its other button tried. The right
  // button was pressed first, which gives the order right, left in calls.
  tip->Open();
  tip->_btn->onClick.Invoke();
  EXPECT_FALSE(tip->Owner().ActiveSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"right", "left"}));

  // back() is used on the result because the two-button tip, hidden by now, may still be found
  // along with the new one.
  tools->OpenTip("t", "c", "b", nullptr, "");
  EXPECT_FALSE(Shown<Match3::Views::UICommonTipView>().back()->_rightBtn->Owner().ActiveSelf())
      << "a one-button tip keeps the right button hidden";
}

TEST_F(LurvikToolsTipViewsTest, OneLoadingOverlayAtATime) {
  auto tools = LurvikTools::Instance();
  auto overlays = [] {
    // The loading layout has no view component to search for, so overlays are counted by the name
    // of their root object.
    std::size_t n = 0;
    for (const auto& root : engine::SceneObject::AllRoots()) n += root->Name() == "LoadingView";
    return n;
  };
  // Closing with nothing open is allowed. The two opens that follow must share one overlay.
  tools->CloseLoading();
  tools->OpenLoading();
  tools->OpenLoading();
  Steps(1);
  EXPECT_EQ(overlays(), 1u);
  tools->CloseLoading();
  tools->CloseLoading();
  Steps(1);
  EXPECT_EQ(overlays(), 0u);
}

TEST_F(LurvikToolsTipViewsTest, TheToastIsMadeOnceUnderTheFirstParentAndHidesByItself) {
  auto tools = LurvikTools::Instance();
  auto first = engine::SceneObject::Create("First");
  auto second = engine::SceneObject::Create("Second");
  tools->OpenTextTip("saved", first->GetTransform());
  // The second call reuses the toast: its text changes to sent, but it stays under First although
  // Second was passed.
  tools->OpenTextTip("sent", second->GetTransform());
  EXPECT_TRUE(tools->isShow);
  auto toasts = Shown<Match3::Views::UITextTips>();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->GetTransform()->Parent(), first->GetTransform());
  EXPECT_EQ(toasts[0]->_text->Text(), "sent");
  // The extra tenth carries the clock past the show time. The toast is only deactivated, so it can
  // still be read through toasts[0].
  Seconds(Match3::Views::UITextTips::kShowSeconds + 0.1);
  EXPECT_FALSE(toasts[0]->Owner().ActiveSelf());
}

TEST_F(LurvikToolsTipViewsTest, MissingLayoutsAreReportedAndCostNothing) {
  auto loader = Match3::Services::ConfigResourceLoader::Instance();
  // Both sources of layouts are emptied: the loader's fields, which serve the toast and the
  // overlay, and the content, which holds the built-in tip.
  loader->LoadingPrefab = nullptr;
  loader->TextTipPrefab = nullptr;
  zintaro::testing::CloseContent();
  zintaro::testing::OpenContent(_dir, {});
  auto tools = LurvikTools::Instance();
  LogCapture log;
  int closed = 0;
  // This action waits for a button press, and with no layout there is no button, so it never runs.
  // The network tip's action does not depend on the view and makes closed 1.
  tools->OpenTip("t", "c", "b", [&] { ++closed; }, "");
  tools->OpenNetTip("t", "c", "b", [&] { ++closed; }, "");
  tools->OpenTextTip("hello", nullptr);
  tools->OpenLoading();
  tools->CloseLoading();
  EXPECT_EQ(closed, 1) << "only the network tip's action runs at once";
  EXPECT_TRUE(log.Has("MonoTipView"));
  // The toast's own text reaches the log, so the message is not lost with its view.
  EXPECT_TRUE(log.Has("hello"));
  EXPECT_TRUE(log.Has("loading overlay"));
}

}  // namespace
}  // namespace Pelorin::Tools
