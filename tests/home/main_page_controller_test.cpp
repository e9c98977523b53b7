/*
 * Checks the home page's controller from the outside: a test sets up account records, preferences
 * or opened views, calls the controller or raises a hub event, and reads the outcome from layers,
 * volumes or pushed popup types. The fixture wakes the page with its start-up held back. Tests
 * that need the popup queue or the finished page call FinishInit() first, and the others work on a
 * controller that has no queue yet. Preferences, service singletons and the signal hub are shared
 * by the whole process, so the fixture resets what the tests touch around each of them.
 */
#include "home/main_page_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/config_resource_loader.h"
#include "core/game_layers.h"
#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "net/http_service.h"
#include "platform/persistent_service.h"
#include "records/lua_datas/data_auto_register.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using Pelorin::Match3::Services::HttpService;
using Pelorin::Match3::Services::PersistentService;
using Pelorin::Match3::Tools::SignalBus;
using Pelorin::Match3::Types::HideType;
using Pelorin::Match3::Types::PopupWindowType;
using Pelorin::Match3::Views::MonoBase;

/// A controller over the least of a home page: a canvas with the main UI, the bottom
/// layer and the parent of opened views.
class HomeController : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    // Views are hidden by moving them to a layer found by name, so the game's layers are
    // registered before the page wakes.
    Pelorin::Match3::Tools::GameLayers::Register();
    // Wiped before the services are made anew, so a stored praise state or sound switch from an
    // earlier test isn't picked up.
    engine::Preferences::DeleteAll();
    PersistentService::ResetSingleton();
    HttpService::ResetSingleton();
    // Entered "from loading": the test starts the set-up itself.
    Pelorin::Match3::Services::ConfigResourceLoader::Instance()->PreSceneName = "MainLoading";
    Pelorin::Match3::Services::ConfigResourceLoader::Instance()->LoadPageResource(nullptr);
    auto root = SceneObject::Create("MainPage");
    // Held inactive until the canvas and its three children exist, so the controller wakes over a
    // complete tree.
    root->SetActive(false);
    auto canvas = SceneObject::Create("Canvas", root->GetTransform());
    SceneObject::Create("MainUI", canvas->GetTransform());
    SceneObject::Create("BottomUI", canvas->GetTransform());
    SceneObject::Create("Windows", canvas->GetTransform());
    home = root->AddComponent<MainPageController>();
    root->SetActive(true);
    // Records each pushed popup type. The handler refers to the fixture, so TearDown() clears the
    // event before the fixture goes.
    SignalBus::OnPushWindow.Add(
        [this](PopupWindowType type, bool, Ref<engine::Object>) { pushed.push_back(type); });
  }
  void TearDown() override {
    // Null if the test destroyed the page itself.
    if (home) home->Owner().DestroyNow();
    SignalBus::OnPushWindow.Clear();
    SignalBus::OnPlayMusic.Clear();
    HttpService::Instance()->LoginResult = nullptr;
    engine::Application::Reset();
    SceneTest::TearDown();
  }
  /// Logs in with these current cups.
  void LogIn(int cups) {
    // The highest cups stay at 0, so a rule about cups can only be met through the current ones.
    lua->Run("login = { team = { g_cup = " + std::to_string(cups) + ", max_cup = 0 } }");
    HttpService::Instance()->LoginResult =
        engine::ReadTableValue<Ref<Pelorin::Match3::LuaDatas::SLoginResult>>(*lua->Globals(),
                                                                             std::string_view("login"));
  }
  /// Runs the start-up to its end (each tab page costs a frame without its script).
  void FinishInit() {
    home->LateStart();
    // Limited to 20 frames, so a start-up that never ends fails the check below instead of hanging
    // the test.
    for (int i = 0; i < 20 && !home->IsInitFinish(); ++i) engine::Application::RunStep();
    ASSERT_TRUE(home->IsInitFinish());
  }

  Ref<engine::LuaState> lua = [] {
    auto state = engine::MakeRef<engine::LuaState>();
    Pelorin::Match3::LuaDatas::DataAutoRegister::Init(state);
    return state;
  }();
  Ref<MainPageController> home;
  std::vector<PopupWindowType> pushed;
};

// The push counts add up over the rows: 699 cups or a lost game push nothing, 700 after a win
// pushes the popup, and 900 after a win leaves the count at 1 because the first showing has been
// stored.
TEST_F(HomeController, RateUsAfterAWinFrom700CupsOnce) {
  const struct {
    int cups;
    bool won;
    std::size_t pushes;
  } cases[] = {{699, true, 0}, {700, false, 0}, {700, true, 1}, {900, true, 1}};
  for (const auto& c : cases) {
    LogIn(c.cups);
    HttpService::Instance()->IsPreWin = c.won;
    home->ShowPraise();
    EXPECT_EQ(pushed.size(), c.pushes) << c.cups << " cups, won " << c.won;
  }
  EXPECT_EQ(pushed.front(), PopupWindowType::Praise);
  EXPECT_EQ(PersistentService::Instance()->LoadPraiseState(), 1) << "the state is stored";
}

TEST_F(HomeController, PrizesLeftForTheCommonRewardPopupQueueItAfterABattle) {
  lua->Run("state = { commonRewardList = { { id = 1, count = 50 } } }");
  HttpService::Instance()->InitInfo = engine::ReadTableValue<Ref<Pelorin::Match3::LuaDatas::SInitInfoResult>>(
      *lua->Globals(), std::string_view("state"));
  // Run after the account record is in place, because the start-up itself looks for prizes left
  // over and queues their popup.
  FinishInit();
  // The popup queue, made by the start-up, takes the pushes.
  const auto& queued = home->WindowManager->Windows();
  EXPECT_EQ(std::ranges::count_if(queued,
                                  [](const auto& w) { return w->WinType == PopupWindowType::CommonReward; }),
            1);
  // TearDown() lets go of the login record only, so this test drops the account record itself.
  HttpService::Instance()->InitInfo = nullptr;
}

// An absent music switch counts as on, and of the stored values only 1 is on: 0 and 7 both silence
// the channel.
TEST_F(HomeController, StoredSwitchesSetTheVolumes) {
  std::vector<std::string> music;
  SignalBus::OnPlayMusic.Add([&music](std::string clip) { music.push_back(clip); });
  const struct {
    const char* key;
    int stored;  // -1: absent
    float volume;
  } cases[] = {{"MusicState", -1, 1.0f}, {"MusicState", 1, 1.0f}, {"MusicState", 0, 0.0f},
               {"MusicState", 7, 0.0f},  {"SoundState", 0, 0.0f}, {"SoundState", 1, 1.0f}};
  for (const auto& c : cases) {
    // Each row starts without any stored switch, so only the key it names can affect the result.
    engine::Preferences::DeleteAll();
    if (c.stored >= 0) engine::Preferences::SetInt(c.key, c.stored);
    home->SoundState();
    const auto channel =
        std::string(c.key) == "MusicState" ? engine::AudioChannel::Music : engine::AudioChannel::Sound;
    EXPECT_EQ(engine::Audio::GlobalVolume(channel), c.volume) << c.key << " " << c.stored;
  }
  // The menu music is asked for once on every call, even in the rows where the volume is 0.
  EXPECT_EQ(music.size(), std::size(cases));
  EXPECT_EQ(music.front(), "AL_BGM_menu");
}

TEST_F(HomeController, OpenViewsHideTheMainUiAndTheBottomBar) {
  FinishInit();
  auto& mainUI = *home->MainUI;
  // The main UI is hidden by a change of layer and stays active, while the bottom bar is switched
  // off as an object; the two are therefore checked in different ways.
  EXPECT_EQ(mainUI.Layer(), engine::Layers::NameToLayer("UI"));
  // An active child without a live view does not count.
  SceneObject::Create("Plain", home->MainPageTsfm);
  auto cover = SceneObject::Create("Cover", home->MainPageTsfm);
  // Inactive until Open(), so the first check finds a view that wants to hide the main UI but
  // isn't showing, and changes nothing.
  cover->SetActive(false);
  auto view = cover->AddComponent<MonoBase>();
  view->_hideMainUI = true;
  view->_hideMainType = HideType::HideBottom;
  home->CheckHasUIOpen(HideType::HideBottom);
  EXPECT_EQ(mainUI.Layer(), engine::Layers::NameToLayer("UI"));
  view->Open();  // raises the hub's CheckMainUIShow, which the controller hears
  EXPECT_EQ(mainUI.Layer(), engine::Layers::NameToLayer("HideUI"));
  EXPECT_FALSE(home->BottomUI->ActiveSelf());
  // Closing the only open view brings both parts back without a direct call to the controller.
  view->Close();
  EXPECT_EQ(mainUI.Layer(), engine::Layers::NameToLayer("UI"));
  EXPECT_TRUE(home->BottomUI->ActiveSelf());
}

TEST_F(HomeController, GiftCheckRunsOnceAfterEachArrival) {
  auto http = HttpService::Instance();
  http->LastScene = "MainLoading";
  home->ShouldOpenGiftWindow();
  // The check uses up the arrival: with the last scene set to "None", a second call no longer sees
  // one.
  EXPECT_EQ(http->LastScene, "None");
}

// FinishInit() is left out on purpose, so both calls meet a controller that is only half set up.
TEST_F(HomeController, NothingBeforeTheQueueExists) {
  home->OpenWindow();  // no popup queue yet: nothing happens
  home->CheckHasUIOpen(HideType::HideBottom);
  EXPECT_TRUE(home->BottomUI->ActiveSelf());
  // The early calls must return quietly, without logging an error.
  EXPECT_EQ(NewErrors(), 0);
}

TEST_F(HomeController, TeardownLeavesTheHub) {
  // The start-up is run to its end first, so the page has had its full chance to hook the hub
  // before it is destroyed.
  FinishInit();
  home->Owner().DestroyNow();
  // Cleared so that TearDown() skips the destroyed page.
  home = nullptr;
  // The events outlive the page, so a handler left on one of them would call into a destroyed
  // controller.
  EXPECT_FALSE(static_cast<bool>(SignalBus::OpenWindow));
  EXPECT_FALSE(static_cast<bool>(SignalBus::CheckMainUIShow));
  EXPECT_FALSE(static_cast<bool>(SignalBus::OnHomePageOpenGiftWin));
}

}  // namespace
