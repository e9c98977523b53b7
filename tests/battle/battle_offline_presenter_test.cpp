// The offline watch: how long the player was away decides, by battle kind, turn and
// score, whether the battle goes on or ends (and how); the opponent's drop shows a
// countdown only on its own turn; a countdown that runs out settles the player's.
#include "battle/battle_offline_presenter.h"

#include <gtest/gtest.h>

#include "battle/battle_records.h"
#include "battle/config_state_manager.h"
#include "battle/net_service.h"
#include "board_view/battle_fixture.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"

namespace Pelorin::Match3::Presenters {
namespace {

using Datas::BattleInfo;
using Tools::SignalBus;
using Types::PlayType;

// The wall clock at the start of each test, in milliseconds. Tests make time pass by setting the
// clock forward, either from this value or from `NowMs()`, so a drop of 50 s costs no real
// waiting.
constexpr std::int64_t kStartMs = 1'700'000'000'000;

// Puts a live watch on a scene object inside a running three-round battle between "me" and "op",
// and stores what it sends to `OnLeaveBattle`, so a test can tell no settlement from one, and a
// technical loss from a normal end.
class OfflineWatchTest : public Testing::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    engine::Time::SetWallClockMs(kStartMs);
    net = Services::NetService::Instance();
    net->Reset();
    BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::UserInfo->UserId = "me";
    BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::OpInfo->UserId = "op";
    BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
    BattleInfo::InitInfo->rounds = 3;
    BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
    // The watch settles and shows countdowns only while a battle is playing. The tests that need a
    // finished battle set this back to false themselves.
    controller->IsBattlePlaying = true;
    watch = engine::SceneObject::Create("BattleOfflinePresenter")->AddComponent<BattleOfflinePresenter>();
    Steps(1);  // Start: Init, then the handlers
    // Each call is kept as a (concede, normal) pair in order of arrival, so comparing the whole
    // vector also catches a second settlement.
    SignalBus::OnLeaveBattle.Assign(engine::HandlerKey::Of(this), [this](bool concede, bool normal) {
      leaves.emplace_back(concede, normal);
    });
  }
  // The bus slots and the net service outlive the fixture. The leave handler captures `this`, so
  // it must be gone before the fixture is destroyed.
  void TearDown() override {
    SignalBus::OnLeaveBattle.Clear();
    SignalBus::OnTimeoutCountComplete.Clear();
    net->Reset();
    BattleTest::TearDown();
  }
  /// Whose turn and which: the own player moves first, so side 1 is the own turn.
  void Turn(int round, int side, bool selfTurn) {
    BattleInfo::GenInfo->Round = static_cast<std::int16_t>(round);
    BattleInfo::GenInfo->Side = static_cast<std::uint8_t>(side);
    BattleInfo::GenInfo->SidePlayer = selfTurn ? "me" : "op";
    // Possession goes to whoever moves on side 1. Side 2 with the opponent moving gives false ==
    // false, so "me"; side 2 with the own player moving gives true == false, so "op".
    BattleInfo::GenInfo->Possession = selfTurn == (side == 1) ? "me" : "op";
  }
  // One complete drop. The clock has to move between the two calls, because the time away is the
  // difference between them. It moves on from the current time, so repeated calls follow one
  // another.
  void Away(double seconds) {
    watch->HandleUserDisconnected();
    engine::Time::SetWallClockMs(engine::Time::NowMs() + static_cast<std::int64_t>(seconds * 1000));
    watch->HandleUserReconnected();
  }

  engine::Ref<Services::NetService> net;
  engine::Ref<BattleOfflinePresenter> watch;
  std::vector<std::pair<bool, bool>> leaves;
};

// The rows sit on both sides of the limits. A robot battle goes on after 44 s and is a technical
// loss after 46 s, while a network battle ends normally at exactly 45 s. On the last own turn a
// lead ends the battle after any drop listed here, even 1 s; on the opponent's last turn even 90 s
// changes nothing.
TEST_F(OfflineWatchTest, TheTimeAwayDecidesByBattleTurnAndScore) {
  using Leave = std::optional<bool>;  // the settlement's normal flag, or no settlement
  const struct {
    const char* what;
    PlayType play;
    bool lastTurn, selfTurn, ahead;
    double seconds;
    // Three outcomes: nullopt expects no call at all, false a technical loss, true a normal end.
    Leave leave;
  } cases[] = {
      {"robot, 44 s", PlayType::LocalAI, false, true, false, 44, std::nullopt},
      {"robot, 46 s: technical loss", PlayType::LocalAI, false, true, false, 46, false},
      {"robot, last own turn ahead", PlayType::LocalAI, true, true, true, 1, true},
      {"robot, last turn behind, 46 s", PlayType::LocalAI, true, true, false, 46, false},
      {"network, last own turn ahead, 10 s", PlayType::NetPlayer, true, true, true, 10, true},
      {"network, last own turn behind, 10 s", PlayType::NetPlayer, true, true, false, 10, std::nullopt},
      {"network, last own turn behind, 45 s", PlayType::NetPlayer, true, true, false, 45, true},
      {"network, last opponent's turn, 90 s", PlayType::NetPlayer, true, false, false, 90, std::nullopt},
      {"network, 45 s", PlayType::NetPlayer, false, false, false, 45, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts the allowance afresh for each row. Without it the first two rows would add up to 90
    // s, and a battle settled by one row could not be settled again by the next.
    watch->Init();
    leaves.clear();
    net->PlayType = c.play;
    // With `rounds` at 3, round 3 side 2 is the last turn; the other rows use round 1 side 1, far
    // from the end.
    Turn(c.lastTurn ? 3 : 1, c.lastTurn ? 2 : 1, c.selfTurn);
    BattleInfo::UserInfo->SetScore(c.ahead ? 500 : 100);
    BattleInfo::OpInfo->SetScore(300);
    Away(c.seconds);
    if (c.leave) {
      ASSERT_EQ(leaves.size(), 1u);
      // The concede flag is false in each settlement: being away too long is not the same as
      // giving up.
      EXPECT_EQ(leaves[0], std::make_pair(false, *c.leave));
    } else {
      EXPECT_TRUE(leaves.empty());
    }
  }
}

// The robot allowance of 45 s covers the whole battle, not one drop. The first 30 s leave 15, so
// the next 16 s bring the total to 46 and lose the battle, though neither drop would do so alone.
TEST_F(OfflineWatchTest, TheAllowanceAddsUpOverSeveralDropsAndShowsWhatIsLeft) {
  net->PlayType = PlayType::LocalAI;
  Turn(1, 1, true);
  Away(30);
  EXPECT_FLOAT_EQ(watch->_totalUserDiscDuration, 30);
  // Called directly rather than through `Away`, so the countdown can be checked while the player
  // is still gone.
  watch->HandleUserDisconnected();
  EXPECT_TRUE(driver->IsUserTimeoutCountdown) << "15 s left are shown";
  engine::Time::SetWallClockMs(engine::Time::NowMs() + 16000);
  watch->HandleUserReconnected();
  EXPECT_FALSE(driver->IsUserTimeoutCountdown);
  EXPECT_EQ(leaves, (std::vector<std::pair<bool, bool>>{{false, false}}));

  leaves.clear();
  watch->HandleUserReconnected();  // no drop recorded: nothing changes
  EXPECT_TRUE(leaves.empty());
}

TEST_F(OfflineWatchTest, TheOpponentsDropShowsACountdownOnlyOnItsTurn) {
  net->PlayType = PlayType::NetPlayer;
  Turn(1, 1, true);
  // The drop is recorded on either turn, with the offline flag and the time left; only the
  // countdown display depends on whose turn it is. The argument is the time the opponent has to
  // return, in seconds.
  watch->HandleOpDisconnected(45);
  EXPECT_TRUE(BattleInfo::OpInfo->IsOffline);
  EXPECT_FALSE(driver->IsOpTimeoutCountdown) << "not during the own turn";
  engine::Time::SetWallClockMs(kStartMs + 5400);
  EXPECT_EQ(watch->GetOpTimeLeft(), 40);  // 39.6 rounds to 40
  watch->HandleOpReconnected();
  EXPECT_FALSE(BattleInfo::OpInfo->IsOffline);
  EXPECT_EQ(watch->GetOpTimeLeft(), 0);

  Turn(1, 2, false);
  watch->HandleOpDisconnected(45);
  EXPECT_TRUE(driver->IsOpTimeoutCountdown);
  watch->HandleOpReconnected();
  EXPECT_FALSE(driver->IsOpTimeoutCountdown);
}

TEST_F(OfflineWatchTest, RobotBattlesIgnoreTheOpponentAndRunOutCountdownsSettle) {
  net->PlayType = PlayType::LocalAI;
  Turn(1, 2, false);
  // A robot cannot lose its link, so even the offline flag stays unset here.
  watch->HandleOpDisconnected(45);
  EXPECT_FALSE(BattleInfo::OpInfo->IsOffline);

  // The argument tells whose count ran out. In a robot battle the opponent's (false) is ignored,
  // and the player's (true) ends the battle as a normal one, unlike the technical loss for
  // returning too late.
  SignalBus::OnTimeoutCountComplete(false);
  EXPECT_TRUE(leaves.empty());
  SignalBus::OnTimeoutCountComplete(true);
  EXPECT_EQ(leaves, (std::vector<std::pair<bool, bool>>{{false, true}}));
}

// The count ran out and settled the robot battle; coming back after it, or once the
// battle is over, only adds up the time away.
TEST_F(OfflineWatchTest, ARobotBattleIsSettledOnceWhateverEndsIt) {
  net->PlayType = PlayType::LocalAI;
  Turn(1, 1, true);
  watch->HandleUserDisconnected();
  engine::Time::SetWallClockMs(engine::Time::NowMs() + 46000);
  // The count completes before the player returns, so its normal settlement must be the only
  // entry: the later return at 46 s may not add a {false, false}.
  SignalBus::OnTimeoutCountComplete(true);
  watch->HandleUserReconnected();  // 46 s away: a technical loss, were it not settled
  EXPECT_EQ(leaves, (std::vector<std::pair<bool, bool>>{{false, true}}));

  watch->Init();
  leaves.clear();
  watch->HandleUserDisconnected();
  // Changed between the drop and the return, so the drop begins inside the battle and ends outside
  // it. The 50 s still go into the total, but nothing is settled.
  controller->IsBattlePlaying = false;  // the battle ended meanwhile
  engine::Time::SetWallClockMs(engine::Time::NowMs() + 50000);
  watch->HandleUserReconnected();
  EXPECT_TRUE(leaves.empty());
  EXPECT_FLOAT_EQ(watch->_totalUserDiscDuration, 50);
}

TEST_F(OfflineWatchTest, LeavesTheCountdownSlotEmptyWhenDestroyed) {
  // Shows that the watch filled the slot when it started; otherwise the empty slot below would
  // prove nothing. A handler left behind would call into a destroyed component.
  ASSERT_TRUE(SignalBus::OnTimeoutCountComplete);
  watch->GetSceneObject()->DestroyNow();
  EXPECT_FALSE(SignalBus::OnTimeoutCountComplete);
}

TEST_F(OfflineWatchTest, APauseInARobotBattleCountsAsTimeAway) {
  net->PlayType = PlayType::LocalAI;
  Turn(1, 1, true);
  // Pausing and resuming act like a drop and a return: 50 s exceed the 45 s allowance, so the
  // battle is a technical loss.
  watch->AppPause(true);
  engine::Time::SetWallClockMs(kStartMs + 50000);
  watch->AppPause(false);
  EXPECT_EQ(leaves, (std::vector<std::pair<bool, bool>>{{false, false}}));

  controller->IsBattlePlaying = false;
  leaves.clear();
  watch->HandleUserDisconnected();
  EXPECT_FALSE(driver->IsUserTimeoutCountdown) << "outside a battle it only logs";
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters
