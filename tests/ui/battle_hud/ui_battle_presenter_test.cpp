// The HUD presenter's battle duties: steps after a swap, the result opening once,
// a result panel that cannot be made still leading home, and a refused tutorial skip
// that can be tried again.
#include <gtest/gtest.h>

#include "battle/battle_records.h"
#include "battle/link/battle_link_records.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "config/battle_resource_loader.h"
#include "core/defines.h"
#include "core/frame_fixture.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/net/http_client.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "net/http_service.h"
#include "net/lib_http_util.h"
#include "net/loopback.h"
#include "net/scripted_http_server.h"
#include "platform/persistent_service.h"
#include "ui/battle_hud/ui_battle_presenter.h"
#include "ui/battle_hud/ui_solo_presenter.h"
#include "ui/rewards/user_gift_local_manager.h"

namespace Pelorin::Match3::Presenters {
namespace {

using Datas::BattleInfo;
using engine::MakeRef;
using engine::Ref;
using Tools::SignalBus;

// Drives a HUD presenter and its controller, built as bare scene objects, through SignalBus
// signals and direct calls. SetUp fills the static BattleInfo records for "me" and "robot" with
// three steps each before the HUD is initialised. Tests then read those records back, or count how
// often a signal fires through a lambda hooked on it. Signals, battle records and services outlive
// a single test, so TearDown clears what the tests hook or set there, and tests that touch stored
// or network state put it back themselves.
class UIBattlePresenterTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    Pelorin::Tools::LurvikTools::Instance();
    BattleInfo::UserInfo = MakeRef<Datas::PlayerData>();
    BattleInfo::UserInfo->UserId = "me";
    BattleInfo::UserInfo->Step = 3;
    BattleInfo::OpInfo = MakeRef<Datas::PlayerData>();
    BattleInfo::OpInfo->UserId = "robot";
    BattleInfo::OpInfo->Step = 3;
    BattleInfo::GenInfo = MakeRef<Datas::BattleGenInfo>();
    // The side to move is found by matching this id, so the first swap of a test is charged to
    // UserInfo.
    BattleInfo::GenInfo->SidePlayer = "me";
    auto root = engine::SceneObject::Create("Match3Controller");
    controller = root->AddComponent<Controllers::Match3Controller>();
    hud = engine::SceneObject::Create("Hud", root->GetTransform())->AddComponent<UIBattlePresenter>();
    controller->UIBattlePresenter = hud;
    hud->Init();
  }
  void TearDown() override {
    // The tests hook lambdas that capture their own locals by reference. Left on the bus, they
    // would write to dead variables when a later test raises the signal.
    SignalBus::OnStepDecrease.Clear();
    SignalBus::OnBattleNetEnd.Clear();
    SignalBus::OnResult.Clear();
    // The lock sits on a singleton. Left on, it would make the swaps of later tests cost nothing.
    Services::NetService::Instance()->IsStepLocked = false;
    BattleInfo::Reset();
    FrameTest::TearDown();
  }

  Ref<Controllers::Match3Controller> controller;
  Ref<UIBattlePresenter> hud;
};

TEST_F(UIBattlePresenterTest, ASwapCostsTheSideToMoveOneStep) {
  SignalBus::OnSwipeSuccess();
  EXPECT_EQ(BattleInfo::UserInfo->Step, 2);
  BattleInfo::GenInfo->SidePlayer = "robot";
  SignalBus::OnSwipeSuccess();
  EXPECT_EQ(BattleInfo::OpInfo->Step, 2);
  // The first swap took the player from 3 to 2. The second went to the other side only, so this
  // must still read 2.
  EXPECT_EQ(BattleInfo::UserInfo->Step, 2);
}

TEST_F(UIBattlePresenterTest, FreeMovesAndLockedStepsCostNothing) {
  int freeMoves = 0;
  // A handler on this signal takes the place of the charge: the swap calls it and leaves Step
  // alone.
  SignalBus::OnStepDecrease.Add([&] { ++freeMoves; });
  SignalBus::OnSwipeSuccess();
  EXPECT_EQ(freeMoves, 1);
  // With the handler gone, only the lock can spare the step on the second swap.
  SignalBus::OnStepDecrease.Clear();
  Services::NetService::Instance()->IsStepLocked = true;
  SignalBus::OnSwipeSuccess();
  // Read once at the end, the untouched 3 covers both the free and the locked swap.
  EXPECT_EQ(BattleInfo::UserInfo->Step, 3);
}

TEST_F(UIBattlePresenterTest, TheResultOpensOnceAndNeedsThePlayersRecord) {
  int ended = 0;
  SignalBus::OnBattleNetEnd.Add([&] { ++ended; });
  SignalBus::OnOpenResult();
  SignalBus::OnOpenResult();  // the match-over banner and the delay both ask
  EXPECT_EQ(ended, 1);
}

TEST_F(UIBattlePresenterTest, WithoutThePlayersRecordTheResultIsSkipped) {
  int ended = 0;
  SignalBus::OnBattleNetEnd.Add([&] { ++ended; });
  BattleInfo::UserInfo = nullptr;
  SignalBus::OnOpenResult();
  EXPECT_EQ(ended, 0);
}

TEST_F(UIBattlePresenterTest, NormalAndSpecialBattlesCountAsPlayedFriendBattlesDoNot) {
  auto gifts = Managers::UserGiftLocalManager::Instance();
  // Model types 0 and 1 add one game, 2 and 3 add none, and a battle without a result adds none
  // either.
  const struct {
    bool hasResult;
    std::int16_t modelType;
    int counted;
  } cases[] = {{true, 0, 1}, {true, 1, 1}, {true, 3, 0}, {true, 2, 0}, {false, 0, 0}};
  for (const auto& c : cases) {
    // Cleared on each pass, or the last row, which has no result, would run on the result of the
    // row before it.
    BattleInfo::EndInfo = nullptr;
    if (c.hasResult) {
      BattleInfo::EndInfo = MakeRef<Datas::WBattleOverResult>();
      BattleInfo::EndInfo->modelType = c.modelType;
    }
    // The gift manager's count carries on from row to row, so each row is judged by its difference
    // and not by the total.
    const int before = gifts->GetUserGamePlayed();
    hud->ShowBattleResult();
    EXPECT_EQ(gifts->GetUserGamePlayed() - before, c.counted) << c.modelType;
  }
  BattleInfo::EndInfo = nullptr;
}

TEST_F(UIBattlePresenterTest, AResultPanelThatCannotBeMadeStillLeadsHome) {
  auto result = engine::SceneObject::Create("Result")->AddComponent<Views::UIResultView>();
  int home = 0;
  SignalBus::OnResult.Add([&] { ++home; });
  // No result layout is loaded, so neither panel can be made.
  result->ShowScoreResult(true, 0);
  result->ShowScoreResult(false, 0);
  // One signal for the won and one for the lost panel.
  EXPECT_EQ(home, 2);
}

TEST_F(UIBattlePresenterTest, ARefusedTutorialSkipCanBeTriedAgain) {
  using ::Pelorin::Tools::testing::Act;
  ::Pelorin::Tools::LibHttpUtil::Reset();
  auto http = Services::HttpService::Instance();
  http->Init();
  ::Pelorin::Tools::testing::ScriptedHttpServer server({Act::Answer(200, R"({"code":4106,"data":"no"})")});
  // The address is static, so every request built from it goes to the scripted server until it is
  // cleared below.
  Datas::Defines::HttpVal::Uri = server.Url("");
  auto store = Services::PersistentService::Instance();
  // The level is kept in a persistent store. It is read first and written back at the end so that
  // the test leaves no trace there.
  const std::int32_t levelBefore = store->LoadTutorialLevel();
  store->SaveTutorialLevel(1);
  hud->_tutorialBtn =
      engine::SceneObject::Create("Skip", hud->Owner().GetTransform())->AddComponent<engine::Button>();
  int home = 0;
  SignalBus::OnResult.Add([&] { ++home; });

  hud->OpenSkipTutorial();
  hud->_tutorialBtn->Press();
  EXPECT_FALSE(hud->_tutorialBtn->interactable) << "no second request while the first is out";
  // The reply arrives asynchronously, so Pump has to keep things running until the button comes
  // back or it gives up.
  EXPECT_TRUE(::Pelorin::Tools::testing::Pump([&] { return hud->_tutorialBtn->interactable; }))
      << "the refusal gives the button back";
  EXPECT_EQ(server.Requests().size(), 1u);
  // The server answers HTTP 200 with code 4106 in the body: the request went through, yet the skip
  // was refused, so nothing may lead home.
  EXPECT_EQ(home, 0);
  EXPECT_EQ(store->LoadTutorialLevel(), 1) << "nothing was settled";
  store->SaveTutorialLevel(levelBefore);

  engine::HttpClient::Shutdown();
  http->Dispose();
  ::Pelorin::Tools::LibHttpUtil::Reset();
  // The server ends with this test, and a later request must not be sent to its address.
  Datas::Defines::HttpVal::Uri.clear();
}

TEST_F(UIBattlePresenterTest, TheSceneTakesTheHudAndItsControllerWithIt) {
  // The session outlives the scene; once the scene is gone nothing but this test may
  // hold the HUD or its controller, or the two keep each other alive for ever.
  engine::SceneManager::Shutdown();
  // The one reference left is the fixture's own.
  EXPECT_EQ(controller->RefCount(), 1u);
  // The order matters: while the controller lives, it still holds the HUD, and the count below
  // would be higher than 1.
  controller.Reset();  // the controller's own reference to the HUD goes with it
  EXPECT_EQ(hud->RefCount(), 1u);
}

TEST_F(UIBattlePresenterTest, ASoloHudWithoutItsScriptAnswersZeroes) {
  auto solo = engine::SceneObject::Create("Solo")->AddComponent<UISoloPresenter>();
  Ref<UIBattlePresenter> asHud = solo;
  asHud->Init();  // forwarded: the battle HUD's own set-up does not run
  EXPECT_EQ(asHud->GetUserScoreWorldPos(), glm::vec3(0.0f));
  EXPECT_EQ(asHud->GetOpStepWorldPos(1), glm::vec3(0.0f));
  EXPECT_FALSE(asHud->UserView());
  EXPECT_EQ(asHud->GetRoundTimeLeft(), 0.0f);  // not the -1 of a stopped clock
  EXPECT_EQ(asHud->RoleScaleFactor, 1.0f);
  // The field keeps its default of 1, while the getter asks the absent script and gets 0.
  EXPECT_EQ(solo->GetRoleScaleFactor(), 0.0f);
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters
