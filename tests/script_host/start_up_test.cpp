/*
 * Drives the loading controller from its first frames to the running game script, over an asset
 * pack with a stub updater, a stub game and the layout of the update prompt. SetUp fills the
 * controller while its object is inactive and then wakes it; the tests push login messages in and
 * step the application loop so that the start-up can advance. What the scripts received is read
 * back from Lua globals, while the engine side shows in panels, launcher objects and the local
 * version file. Login flag, preferences, Lua environment, assets and application outlive a single
 * test, so SetUp and TearDown put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/defines.h"
#include "core/pl_timer.h"
#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_fixture.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_info.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_fixture.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/layout_file/packed_layout_asset.h"
#include "engine/ui/widgets/button.h"
#include "home/setting_views.h"
#include "net/http_service.h"
#include "platform/android_bridge.h"
#include "script_host/launchers.h"
#include "script_host/lua_env_manager.h"
#include "script_host/lua_file.h"
#include "script_host/main_loading_controller.h"

namespace Pelorin::Match3::Controllers {
namespace {

using Datas::Defines;
using engine::Ref;
using engine::SceneObject;
using OrlamEngine::Version;

// An updater that reports on its first tick (with the app version the app configuration's
// "offer" names, as a server would) and a game script that records its start.
constexpr const char* kUpdater = R"lua(
local U = {}
local cb
function U.DoStart(app) updaterApp = app end
function U.SetFinishedCallback(f) cb = f end
local function config()
  local offer = updaterApp:match('"offer":"([^"]*)"')
  return offer and ('{"server":"local","app_version":"' .. offer .. '"}') or '{"server":"local"}'
end
function U.DoUpdate() if cb then local f = cb; cb = nil; f(config()) end end
function U.DoDestroy() updaterDestroyed = true end
return U
)lua";
// The update prompt with its two buttons.
constexpr const char* kUpgradeView = R"(
local function button(name) return { name = name, image = { color = "#ffffff" }, button = {} } end
return { name = "UpgradeView", components = { { type = "UIVersionView" } },
  children = { { name = "Window", children = { { name = "Body",
    children = { button("LaterButton"), button("UpdateButton") } } } } } }
)";
// The count after "#" comes from select, so the global tells how many arguments arrived as well as
// their text: two arguments a and b give "a|b#2".
constexpr const char* kGame = R"(
local G = {}
function G.DoStart(...) gameArgs = table.concat({...}, "|") .. "#" .. select("#", ...) end
return G
)";

// Holds one woken controller with stand-alone panels, and the helpers that feed it a version file,
// frames and a look into Lua.
class StartUp : public engine::testing::SceneTest {
 protected:
  // The order matters: the pack has to be open before the controller wakes, and the controller's
  // fields have to be set before its object becomes active.
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();  // the asset system's start-up runs as a routine
    // Passes one text both to the catalogue entry and as the file's content, so the two can't
    // drift apart.
    auto script = [](std::string address, const char* text) {
      return std::pair{engine::testing::Entry(std::move(address), "script", {"LuaScripts"}, text),
                       std::string(text)};
    };
    engine::testing::WritePack(
        _dir.Path() / "pack", "1.0.0",
        {script("Update/UpdateLauncher.txt", kUpdater),
         script("Game/Launcher.txt", kGame),
         {engine::testing::Entry("Prefabs/UpgradeView.lua", "layout", {}, kUpgradeView), kUpgradeView}});
    ASSERT_TRUE(engine::Assets::Initialise({_dir.Path() / "pack", _dir.Path() / "cache", {}}));
    // The flag is static. Left true by an earlier test's login, it would let loading start without
    // any login message, as StaleLocalContentIsDropped does on purpose.
    Defines::HttpVal::isLogin = false;
    // Without the stored agreement the controller shows its agree panel again, which the login
    // test waits for.
    engine::Preferences::DeleteKey("tandrilsdk_agree_state");
    auto o = SceneObject::Create("MainLoading");
    // Keeps the component asleep until its panels, configuration and file name are in place.
    o->SetActive(false);
    controller = o->AddComponent<MainLoadingController>();
    // Four separate objects, so that showing one panel can't be mistaken for showing another.
    for (auto* panel : {&controller->_progressPanel, &controller->_loginPanel, &controller->_loginFailPanel,
                        &controller->_agreePanel})
      *panel = SceneObject::Create("panel");
    controller->_appConfig = R"({"resource_version":"1.2.0"})";
    // The process id keeps test processes that run side by side from reading or removing one
    // another's version file.
    controller->_localResouceSavedFile = "test-resource-" + std::to_string(::getpid()) + ".json";
    o->SetActive(true);
    // The bridge is a singleton and keeps the receiver after the test. A weak reference neither
    // prolongs the controller's life nor dangles: a message that comes too late finds no
    // controller and is dropped.
    engine::Weak<MainLoadingController> weak(controller.Get());
    ::Pelorin::Tools::AndroidBridge::Instance()->SetReceiver(
        [weak](const std::string& method, const std::string& text) {
          if (auto c = weak.Lock()) c->ReceiveAndroidMsg(method, text);
        });
  }
  // Works from the users down to what they use: the file path still needs the controller, and the
  // game launcher goes before the Lua environment and the assets its script came from.
  void TearDown() override {
    std::filesystem::remove(controller->LocalVersionFilePath());
    // Tests that never get as far as the game have no launcher. Where there is one, its end
    // already closes the environment, and the next call then finds none.
    if (auto launcher = SceneObject::Find("GameLauncher")) launcher->DestroyNow();
    OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
    engine::Assets::Shutdown();
    engine::Application::Reset();
    SceneTest::TearDown();
  }
  // Replaces the whole file. The stream is a temporary, so it is flushed and closed when the
  // statement ends and the controller can read the text at once.
  void WriteLocal(const std::string& text) { std::ofstream(controller->LocalVersionFilePath()) << text; }
  static bool Shown(const Ref<SceneObject>& panel) { return panel->ActiveSelf(); }
  // Reads a Lua global as text by running a small chunk that wraps it in a table. Because of
  // tostring, an unset global comes back as "nil" and a boolean as "true".
  std::string Global(const char* name) {
    auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
    return env ? env->Env()
                     ->RunForTable(std::string("return {v = tostring(") + name + ")}")
                     ->Get<std::string>("v")
               : "";
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Application::RunStep();  // platform messages arrive in the frame loop
  }

  engine::testing::TempDir _dir;
  Ref<MainLoadingController> controller;
};

TEST_F(StartUp, VersionsCompareEachPartByItself) {
  struct Case {
    const char* local;
    const char* app;
    bool keeps;
  };
  const Case cases[] = {{"1.2.0", "1.2.0", true}, {"1.4.0", "1.3.9", false}, {"2.0.0", "1.5.3", false},
                        {"1.2", "1.0.0", false},  {"1.0.0", "x.y", true},    {"1..3.4", "1.3.4", true}};
  for (const auto& c : cases) {
    // "x.y" is a marker for a default-built Version and never reaches the parser.
    const Version app = std::string(c.app) == "x.y" ? Version() : Version(c.app);
    EXPECT_EQ(MainLoadingController::LocalVersionPasses(Version(c.local), app), c.keeps)
        << c.local << " vs " << c.app;
  }
  EXPECT_EQ(Version("1.2.3").ToString(), "<major = 1,minor = 2,build = 3>");
  // A part that isn't a number throws here; ReadLocalVersion turns the same failure into "no
  // version", as the next test shows with 1.x.0.
  EXPECT_THROW(Version("1.a.3"), std::exception);
}

TEST_F(StartUp, LocalVersionFileThatDoesNotReadCountsAsNone) {
  EXPECT_FALSE(controller->ReadLocalVersion());
  // Among the cases are broken JSON, an object without the expected key and a version with a
  // letter in it.
  for (const char* corrupt : {"{not json", R"({"other":1})", R"({"resource_version":"1.x.0"})", ""}) {
    WriteLocal(corrupt);
    EXPECT_FALSE(controller->ReadLocalVersion()) << corrupt;
  }
  WriteLocal(R"({"resource_version":"1.3.0"})");
  // The same controller that found no version five times now finds one, so a failed read is not
  // remembered.
  ASSERT_TRUE(controller->ReadLocalVersion());
  EXPECT_EQ(controller->ReadLocalVersion()->Minor, 3);
}

// The message is a list split at semicolons and read by position: user id, token, avatar,
// nickname, open id.
TEST_F(StartUp, TokenFieldsFillTheSdkData) {
  controller->ReceiveAndroidMsgToken("u;t;a;n;o");
  EXPECT_EQ(Defines::SDKData::Uid, "u");
  EXPECT_EQ(Defines::SDKData::Token, "t");
  // There is no field of its own for the union id; the token field fills both.
  EXPECT_EQ(Defines::SDKData::UnionId, "t");
  EXPECT_EQ(Defines::SDKData::Avatar, "a");
  EXPECT_EQ(Defines::SDKData::Nickname, "n");
  EXPECT_EQ(Defines::SDKData::OpenId, "o");
  controller->ReceiveAndroidMsgToken("u2;t2");  // short: the rest keep their values
  EXPECT_EQ(Defines::SDKData::Token, "t2");
  EXPECT_EQ(Defines::SDKData::Nickname, "n");
  const std::string token = ::Pelorin::Tools::AndroidBridge::DesktopToken("device-1");
  EXPECT_EQ(token, ::Pelorin::Tools::AndroidBridge::DesktopToken("device-1"));
  EXPECT_NE(token, ::Pelorin::Tools::AndroidBridge::DesktopToken("device-2"));
  // Four separators make five fields, the same shape as the full message above.
  EXPECT_EQ(std::count(token.begin(), token.end(), ';'), 4);
}

// The scripted answers are used up in order, one for each login request: the announcement gets
// "fail", the first click "cancel" and the second "ok".
TEST_F(StartUp, FailedAndCancelledLoginsShowTheirPanelAndTheButtonAsksAgain) {
  ::Pelorin::Tools::AndroidBridge::Instance()->SetDesktopLoginAnswers({"fail", "cancel", "ok"});
  Steps(2);
  EXPECT_TRUE(Shown(controller->_agreePanel));
  controller->OnClickAgree();
  EXPECT_FALSE(Shown(controller->_agreePanel));
  EXPECT_EQ(engine::Preferences::GetInt("tandrilsdk_agree_state"), 1);

  ::Pelorin::Tools::AndroidBridge::Instance()->AnnounceDesktopLogin();
  // A request only queues its answer. The frame delivers it, so the panels can't be checked before
  // this step.
  Steps(1);
  EXPECT_TRUE(Shown(controller->_loginFailPanel));
  EXPECT_FALSE(controller->IsLoadingStarted());
  controller->OnClickLoginSDK();
  // The click hides the panel at once, before the new answer is in.
  EXPECT_FALSE(Shown(controller->_loginFailPanel));
  Steps(1);
  // A cancelled login has its own panel, apart from the one for failure.
  EXPECT_TRUE(Shown(controller->_loginPanel));
  EXPECT_FALSE(Shown(controller->_loginFailPanel));
  controller->OnClickLoginSDK();
  Steps(1);
  EXPECT_FALSE(Shown(controller->_loginPanel));
  EXPECT_TRUE(Defines::HttpVal::isLogin);
  EXPECT_TRUE(controller->IsLoadingStarted());
  EXPECT_FALSE(Defines::SDKData::Token.empty());
}

TEST_F(StartUp, LoginRunsTheUpdaterThenTheGameScriptOnce) {
  WriteLocal(R"({"resource_version":"1.4.0"})");  // minor part ahead, build part fine: stays
  Steps(2);
  controller->ReceiveAndroidMsgLogin("ok");
  controller->ReceiveAndroidMsgLogin("ok");  // a second success starts nothing more
  EXPECT_TRUE(std::filesystem::exists(controller->LocalVersionFilePath()));
  Steps(2);
  // The updater gets the app configuration as the unchanged text.
  EXPECT_EQ(Global("updaterApp"), controller->_appConfig);
  EXPECT_TRUE(SceneObject::Find("UpdateLauncher"));
  Steps(6);
  EXPECT_EQ(Global("updaterDestroyed"), "true");
  // This configuration has no "offer", so the stub updater reports just the server name. The game
  // gets both texts, in the order app, then server.
  EXPECT_EQ(Global("gameArgs"), controller->_appConfig + "|{\"server\":\"local\"}#2");
  EXPECT_FALSE(SceneObject::Find("UpdateLauncher"));
  EXPECT_TRUE(SceneObject::Find("GameLauncher"));
  // Leaving the update stage is part of the handover, along with the end of the updater's
  // launcher.
  EXPECT_FALSE(OrlamEngine::Lua::LuaEnvManager::GetInstance()->ScriptLoader()->IsUpdateStage());
  EXPECT_EQ(SceneObject::FindObjectsOfType<OrlamEngine::UpdateLauncher>().size(), 0u);
  EXPECT_EQ(SceneObject::FindObjectsOfType<OrlamEngine::Launcher>().size(), 1u);

  // The game launcher's end lets the HTTP service go with the scripts.
  const auto http = Services::HttpService::Instance();
  SceneObject::Find("GameLauncher")->DestroyNow();
  // The game launcher owns the end of the script host: destroying it closes the Lua environment
  // too.
  EXPECT_FALSE(OrlamEngine::Lua::LuaEnvManager::GetInstance());
  EXPECT_NE(Services::HttpService::Instance(), http);
}

TEST_F(StartUp, TheFirstStepsSuitTheDeviceAndPrepareTimersAndTheScene) {
  // SetUp's controller has already set a frame rate. Overwriting it with 1 makes the change by a
  // second controller visible.
  engine::DeviceInfo::RequestTargetFrameRate(1);
  auto other = SceneObject::Create("MainLoading2")->AddComponent<MainLoadingController>();
  EXPECT_NE(engine::DeviceInfo::TargetFrameRate(), 1) << "the device's level sets the frame rate";
  // Removed before any frame runs, so that the step below is the work of the fixture's controller.
  other->GetSceneObject()->DestroyNow();

  ::Pelorin::Tools::PLTimer::DestroyInstance();
  // Cleared first, so that the value checked below must come from the next frame.
  Services::HttpService::Instance()->LastScene = Defines::LastScene::None;
  Steps(1);
  EXPECT_TRUE(::Pelorin::Tools::PLTimer::Instance());
  EXPECT_EQ(Services::HttpService::Instance()->LastScene, "MainLoading");
}

// Unlike the check on local content, this one compares the versions as a whole: 2.0.0 is newer
// than 1.9.9 although two of its parts are lower. An offer that is missing or can't be read counts
// as not newer, and so does any offer to the two-part "1.0".
TEST_F(StartUp, OnlyANewerAppVersionOnOfferCounts) {
  struct Case {
    const char* running;
    const char* offered;  // the server configuration's "app_version"; null for none
    bool newer;
  };
  const Case cases[] = {{"1.0.0", "1.0.1", true}, {"1.0.0", "1.0.0", false}, {"1.2.0", "1.1.9", false},
                        {"1.9.9", "2.0.0", true}, {"1.0.0", nullptr, false}, {"1.0.0", "soon", false},
                        {"1.0", "2.0.0", false}};
  for (const auto& c : cases) {
    const std::string app = std::string(R"({"app_version":")") + c.running + "\"}";
    const std::string server = c.offered ? std::string(R"({"app_version":")") + c.offered + "\"}" : "{}";
    EXPECT_EQ(MainLoadingController::OffersNewerApp(app, server), c.newer)
        << c.running << " vs " << c.offered;
  }
}

TEST_F(StartUp, ANewerAppOnOfferOpensTheUpdatePromptOverTheStartingGame) {
  engine::PackedLayoutAsset::RegisterLoader();
  // The stub updater copies "offer" into the server configuration as the app version. 1.1.0 is
  // above the running 1.0.0, so the prompt opens.
  controller->_appConfig = R"({"resource_version":"1.2.0","app_version":"1.0.0","offer":"1.1.0"})";
  Steps(2);
  controller->ReceiveAndroidMsgLogin("ok");
  Steps(10);
  EXPECT_TRUE(SceneObject::Find("GameLauncher")) << "the game starts behind the prompt";
  const auto prompts = SceneObject::FindObjectsOfType<Views::UIVersionView>();
  ASSERT_EQ(prompts.size(), 1u);
  const auto later = prompts[0]->GetTransform()->Find("Window/Body/LaterButton");
  ASSERT_TRUE(later);
  later->Owner().GetComponent<engine::Button>()->onClick.Invoke();
  // Closing is not immediate; the frames give it time to finish.
  Steps(40);
  EXPECT_TRUE(SceneObject::FindObjectsOfType<Views::UIVersionView>().empty()) << "Later closes it";
}

TEST_F(StartUp, StaleLocalContentIsDropped) {
  WriteLocal(R"({"resource_version":"1.4.0"})");
  // Set after the controller woke and still in time, because versions are compared during its
  // steps. Against SetUp's 1.2.0 the file would stay; against 1.3.9 its last part is too low (0 <
  // 9).
  controller->_appConfig = R"({"resource_version":"1.3.9"})";
  Defines::HttpVal::isLogin = true;  // a second start in the same process needs no login
  Steps(2);
  EXPECT_TRUE(controller->IsLoadingStarted());
  EXPECT_FALSE(std::filesystem::exists(controller->LocalVersionFilePath()));
}

TEST(LuaFile, WritesIntoNewFoldersAndReadsMissingFilesAsEmpty) {
  engine::testing::TempDir dir;
  const std::string file = (dir.Path() / "a" / "b" / "resource.json").string();
  EXPECT_EQ(OrlamEngine::Lua::LuaFile::ReadContent(file), "");
  EXPECT_FALSE(OrlamEngine::Lua::LuaFile::WriteContent(file, ""));
  EXPECT_TRUE(OrlamEngine::Lua::LuaFile::WriteContent(file, "v1"));
  // A second write replaces the content instead of adding to it, or the read below would give
  // "v1v2".
  EXPECT_TRUE(OrlamEngine::Lua::LuaFile::WriteContent(file, "v2"));
  EXPECT_EQ(OrlamEngine::Lua::LuaFile::ReadContent(file), "v2");
  EXPECT_TRUE(OrlamEngine::Lua::LuaFile::Delete(file));
  // The result tells whether a file was removed, so deleting it twice fails the second time.
  EXPECT_FALSE(OrlamEngine::Lua::LuaFile::Delete(file));
  EXPECT_FALSE(OrlamEngine::Lua::LuaFile::IsExist(""));
}

}  // namespace
}  // namespace Pelorin::Match3::Controllers
