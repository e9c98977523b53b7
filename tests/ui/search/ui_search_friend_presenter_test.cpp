// The friend battle's search screen: a cancelled search starts nothing when its
// sign-up is answered late, the server's call for the robot is answered, a failed
// cancel gives the button back, a friend battle never falls back to the robot, and a
// found battle's roll ends in the battle scene with the start record's leader.
#include "ui/search/ui_search_friend_presenter.h"

#include <gtest/gtest.h>

#include "battle/battle_records.h"
#include "battle/net_service.h"
#include "core/frame_fixture.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_state.h"
#include "engine/ui/rect_transform.h"
#include "ui/search/ui_roll_polling_player_view.h"

namespace Pelorin::Match3::Views {
namespace {

using Managers::BattleType;

// Runs the presenter against scripted requests, so the tests decide when and how the server
// answers. Answers are given inside the call, so their effects can be checked on the next line
// without stepping frames.
class UISearchFriendPresenterTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    Services::NetService::Instance()->Reset();
    // The requests are replaced: the sign-up's answer is held for the test to give,
    // the cancel answers as `cancelOk` says, and robot requests are counted.
    lua = engine::MakeRef<engine::LuaState>();
    // The three script globals are the controls of the tests: `signedUp` keeps the success
    // callback until a test calls it, `robots` counts robot requests, and `cancelOk` chooses
    // between the success and failure callbacks of a cancel.
    lua->Run(R"(
      signedUp, robots, cancelOk = nil, 0, true
      Native.patch(Native.HttpService, "BattleSignup", function(_, param, ok) signedUp = ok end)
      Native.patch(Native.HttpService, "RequestCancelSearch", function(_, ok, fail)
        if cancelOk then ok() else fail(500, "down") end
      end)
      Native.patch(Native.HttpService, "RequestLocalBattleInitInfo", function() robots = robots + 1 end)
    )",
             "search_patches");
    // The presenter is not handed the cancel button, so the panel and button have to be in the
    // hierarchy before Init runs.
    auto screen = engine::SceneObject::CreateWith<engine::RectTransform>("FriendSearch");
    auto panel = engine::SceneObject::CreateWith<engine::RectTransform>("Panel", screen->GetTransform());
    cancel = engine::SceneObject::CreateWith<engine::RectTransform>("CancelButton", panel->GetTransform())
                 ->AddComponent<engine::Button>();
    presenter = screen->AddComponent<UISearchFriendPresenter>();
    presenter->Init();
  }
  void TearDown() override {
    // Patching with nil takes a replacement away. StartBattle is in the list although only one
    // test patches it, so the clean-up does not depend on which test ran.
    lua->Run(R"(
      for _, name in ipairs({ "BattleSignup", "RequestCancelSearch", "RequestLocalBattleInitInfo" }) do
        Native.patch(Native.HttpService, name, nil)
      end
      Native.patch(Native.BattleScene, "StartBattle", nil)
    )",
             "search_unpatch");
    presenter->GetSceneObject()->DestroyNow();
    Services::NetService::Instance()->Reset();
    // The battle records are static; the start record set by one test would otherwise be seen by
    // the next.
    Datas::BattleInfo::Reset();
    FrameTest::TearDown();
  }
  int Robots() { return lua->RunForTable("return { robots }", "robots")->GetAt<int>(1); }
  // SetUp does not define `battles`, so a test must set it before calling this.
  int Battles() { return lua->RunForTable("return { battles }", "battles")->GetAt<int>(1); }
  engine::Ref<engine::LuaState> lua;
  engine::Ref<engine::Button> cancel;
  engine::Ref<UISearchFriendPresenter> presenter;
};

TEST_F(UISearchFriendPresenterTest, ACancelledSearchStartsNothingWhenItsSignUpIsAnsweredLate) {
  presenter->StartMatching(BattleType::NormalMode);
  // The cancel is answered at once with success, while the sign-up is still open. The answer that
  // comes next therefore meets a search that is already over.
  cancel->onClick();
  EXPECT_TRUE(presenter->_isCanceled);
  lua->Run("signedUp(nil)", "late_answer");
  EXPECT_FALSE(presenter->_localAICountdownTweener) << "no robot countdown";
  // One second past the delay, so a countdown started by mistake would have had time to fire.
  Seconds(presenter->_localAIDelay + 1);
  EXPECT_EQ(Robots(), 0);
}

TEST_F(UISearchFriendPresenterTest, TheRobotPlaysAfterTheDelayOrWhenTheServerSaysSo) {
  presenter->StartMatching(BattleType::NormalMode);
  lua->Run("signedUp(nil)", "answer");
  // Stops one second short of the delay; the next wait of 1.5 s ends half a second beyond it.
  // Together they show that the request comes neither early nor missing.
  Seconds(presenter->_localAIDelay - 1);
  EXPECT_EQ(Robots(), 0);
  Seconds(1.5);
  EXPECT_EQ(Robots(), 1) << "the fallback fires after its delay";

  // A second search on the same presenter. The counter is not reset, so the robot's request now
  // has to bring it from 1 to 2.
  presenter->StartMatching(BattleType::NormalMode);
  lua->Run("signedUp(nil)", "answer");
  // No time passes between this call and the check, so the second request cannot come from the
  // countdown.
  Services::NetService::Instance()->OnMatchAI();
  EXPECT_EQ(Robots(), 2) << "the server's robot call is answered at once";
  // Once the robot battle has been asked for, the search can no longer be cancelled.
  EXPECT_FALSE(cancel->interactable);
}

TEST_F(UISearchFriendPresenterTest, AFriendBattleNeverFallsBackToTheRobot) {
  presenter->StartMatching(BattleType::FriendBattleMode);
  lua->Run("signedUp(nil)", "answer");
  // The flag is raised for a friend battle as well. It does not mean by itself that a robot
  // request will follow; the wait below shows that none does.
  EXPECT_TRUE(presenter->_isLocalAvailable);
  Seconds(presenter->_localAIDelay + 1);
  EXPECT_EQ(Robots(), 0);
}

TEST_F(UISearchFriendPresenterTest, AFailedCancelGivesTheButtonBack) {
  lua->Run("cancelOk = false", "failing_cancel");
  presenter->StartMatching(BattleType::FriendBattleMode);
  // The patched cancel calls its failure callback within this click, so the button's state can be
  // read right after it.
  cancel->onClick();
  EXPECT_FALSE(presenter->_isCanceled);
  EXPECT_TRUE(cancel->interactable) << "the screen's only way out still works";
}

TEST_F(UISearchFriendPresenterTest, AFoundBattlesRollEndsInTheBattleWithTheStartRecordsLeader) {
  auto roll = engine::SceneObject::CreateWith<engine::RectTransform>("Roll", presenter->GetTransform())
                  ->AddComponent<UIRollPollingPlayerView>();
  // The roll is added after the fixture's Init, so it is assigned by hand and Init is run a second
  // time with it in place.
  presenter->_rollPollingPlayerView = roll;
  presenter->Init();  // whose closing stops the roll, which forgets its end handler
  lua->Run(R"(
    battles = 0
    Native.patch(Native.BattleScene, "StartBattle", function() battles = battles + 1; return true end)
  )",
           "battle_patch");
  Datas::BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
  // Set to the value that would be lost if starting the battle made this client the leader.
  Datas::BattleInfo::GenInfo->IsFirst = false;

  presenter->StartMatching(BattleType::FriendBattleMode);
  // The next line calls the handler, so the test must end here if it is missing.
  ASSERT_TRUE(roll->OnRollingEnded) << "each search binds the roll's end again";
  // Called directly in place of a whole roll and end drop, so that only the wait after the roll is
  // measured.
  roll->OnRollingEnded();
  Seconds(1.5);
  EXPECT_EQ(Battles(), 0) << "the versus moment lasts two seconds";
  // 2.5 s have now passed since the roll's end, half a second more than the versus moment.
  Seconds(1);
  EXPECT_EQ(Battles(), 1);
  EXPECT_FALSE(Datas::BattleInfo::GenInfo->IsFirst) << "the other client leads, as the start record says";
}

}  // namespace
}  // namespace Pelorin::Match3::Views
