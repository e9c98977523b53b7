/*
 * Checks when the ad manager offers an ad, and in which order its callbacks, events, music signals
 * and analytics follow. Lua patches stand in for the game's conditions and for the network's stock
 * of ads, while the tests play the network's part by calling the agent's notices directly. A show
 * goes through the manager, and the agent's close notice then brings the result back to the
 * caller. Two tests use an agent of their own, to check its retry delays and its countdown.
 */
#include "platform/ads/pl_ad_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "analytics_fixture.h"
#include "engine/platform/reachability.h"
#include "engine/script/lua_state.h"
#include "platform/ads/ad_simulator.h"
#include "platform/ads/is_ad_agent.h"
#include "platform/analytics/statistics_types.h"

namespace Pelorin::Tools {
namespace {

using Match3::Tools::SignalBus;

class AdManagerTest : public testing::AnalyticsTest {
 protected:
  // The base fixture comes first, since it sets up the preferences, the record folder and the
  // clock before the manager is initialised.
  void SetUp() override {
    AnalyticsTest::SetUp();
    lua = engine::MakeRef<engine::LuaState>();
    ads = PLADManager::Instance();
    ads->Init();
    SignalBus::OnMusicVolume1.Add([this] { ++musicStarts; });
    SignalBus::OnStopMusic.Add([this] { ++musicStops; });
  }
  void TearDown() override {
    // The patches sit on the classes and not on one object, so they are set back to nil here;
    // otherwise the next test would begin with ads on offer.
    lua->Run(
        "Native.patch(Native.PLADManager, 'CheckRewardExternalCondition', nil)"
        "Native.patch(Native.PLADManager, 'CheckInterExternalCondition', nil)"
        "Native.patch(Native.ISADAgent, 'IsRewardReady', nil)"
        "Native.patch(Native.ISADAgent, 'IsInterReady', nil)");
    // These handlers hold `this` and must go before the fixture does.
    SignalBus::OnMusicVolume1 = nullptr;
    SignalBus::OnStopMusic = nullptr;
    engine::Reachability::SetInternetReachable(true);
    AnalyticsTest::TearDown();
  }
  /// The game's conditions met and the network holding an ad of each kind.
  void OfferAds() {
    lua->Run(
        "Native.patch(Native.PLADManager, 'CheckRewardExternalCondition', "
        "function() return true end)"
        "Native.patch(Native.PLADManager, 'CheckInterExternalCondition', "
        "function() return true end)"
        "Native.patch(Native.ISADAgent, 'IsRewardReady', function() "
        "return true end)"
        "Native.patch(Native.ISADAgent, 'IsInterReady', function() return "
        "true end)");
  }
  IADAgent& Agent() { return *ads->Agent(); }

  engine::Ref<engine::LuaState> lua;
  engine::Ref<PLADManager> ads;
  int musicStarts = 0;
  int musicStops = 0;
};

TEST_F(AdManagerTest, NoAdIsOfferedUntilTheGameSuppliesItsConditions) {
  EXPECT_FALSE(ads->IsRewardReady("Freecard"));
  EXPECT_FALSE(ads->IsInterReady("Freecard"));
  lua->Run(
      "Native.patch(Native.PLADManager, 'CheckRewardExternalCondition', "
      "function() return true end)");
  // Without a network the agent has no video: it is told the placement to load
  // for.
  EXPECT_FALSE(ads->IsRewardReady("Freecard"));
  // The refused question still left its mark: the agent now knows the placement.
  EXPECT_EQ(engine::RefCast<ISADAgent>(ads->Agent())->_rewardPos, "Freecard");
  OfferAds();
  EXPECT_TRUE(ads->IsRewardReady("Freecard"));
  // All patches still answer true, so the lost connection alone withholds the ad.
  engine::Reachability::SetInternetReachable(false);
  EXPECT_FALSE(ads->IsRewardReady("Freecard"));
}

TEST_F(AdManagerTest, InterstitialsKeepTheirIntervalAndOneAtATime) {
  OfferAds();
  EXPECT_TRUE(ads->IsInterReady("Home"));  // an interval of 0 passes at once
  ads->SetInterInterval(120);
  int closes = 0;
  ads->ShowInter("Home", [&] { ++closes; });
  EXPECT_FALSE(ads->IsInterReady("Home"));  // in progress
  // The close notice ends the show and runs the caller's callback; from here the interval alone
  // holds the next ad back.
  Agent().OnInterClose();
  EXPECT_EQ(closes, 1);
  Seconds(119);
  EXPECT_FALSE(ads->IsInterReady("Home"));
  // 119 + 1.5 = 120.5 seconds, just past the interval of 120.
  Seconds(1.5);
  EXPECT_TRUE(ads->IsInterReady("Home"));
  // The interstitial's analytics share one id.
  const auto click = Last("track", "ad_show_event");
  EXPECT_EQ(Prop(click, "ad_type"), R"("interstitial")");
  // Prop returns dumped JSON, so two of the 38 characters are the quotes and the id itself has 36.
  EXPECT_EQ(Prop(click, "eventAdId").size(), 38u);
}

TEST_F(AdManagerTest, ARewardReachesTheScreenAtTheCloseOnlyWhenEarned) {
  OfferAds();
  std::vector<std::string> calls;
  ads->OnRewardComplete.Add([&](engine::Ref<engine::Object>) { calls.push_back("event complete"); });
  ads->OnRewardClose.Add([&](engine::Ref<engine::Object>) { calls.push_back("event close"); });
  ads->SetCustomAdId("ad-1");
  auto show = [&] {
    ads->ShowReward(
        "Freecard1", "CardConfirmView", [&] { calls.push_back("complete"); },
        [&] { calls.push_back("close"); });
  };
  // First round: no reward was earned, so only the close is reported, the event before the
  // caller's callback.
  show();
  Agent().OnRewardClose();  // closed before the reward
  EXPECT_EQ(calls, (std::vector<std::string>{"event close", "close"}));
  calls.clear();
  show();
  Agent().OnRewardComplete();
  // The reward is only remembered at this point; it is handed out at the close, ahead of the close
  // calls.
  EXPECT_TRUE(calls.empty());
  Agent().OnRewardClose();
  EXPECT_EQ(calls, (std::vector<std::string>{"event complete", "complete", "event close", "close"}));
  Steps(1);
  // One stop for each of the two shows.
  EXPECT_EQ(musicStops, 2);
  EXPECT_GE(musicStarts, 2);
  EXPECT_EQ(Prop(Last("track", "ad_finish_event"), "eventAdId"), R"("ad-1")");
}

TEST_F(AdManagerTest, ARewardThatIsNotReadyFailsAtOnceAndBringsTheMusicBack) {
  int closes = 0, completes = 0;
  // OfferAds was not called, so nothing is ready and the close callback runs within this very
  // call.
  ads->ShowReward("Freecard1", "CardConfirmView", [&] { ++completes; }, [&] { ++closes; });
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(completes, 0);
  Steps(1);
  EXPECT_EQ(musicStarts, 1);
  // The failed show must not leave an ad marked as in progress, which would block interstitials.
  EXPECT_TRUE(ads->IsInterAvailable());
}

TEST_F(AdManagerTest, TheBannerCallbackOutlivesHideForThePresentedNotice) {
  int shown = 0;
  ads->ShowBanner("Home", [&] { ++shown; });
  // Hiding comes before the agent's notices, yet the callback is kept, and the two notices
  // together run it once.
  ads->HideBanner();
  Agent().OnBannerDisplayed();
  Agent().OnBannerPresented();
  EXPECT_EQ(shown, 1);
}

TEST_F(AdManagerTest, TheAgentsReloadBackOffCyclesBySix) {
  ISADAgent agent;
  std::vector<int> delays;
  // The delay is five seconds times the attempt, counted modulo 6: the sixth call gives 25 and the
  // seventh starts again at 0. The interstitial counter stays untouched.
  for (int i = 0; i < 7; ++i) delays.push_back(agent.CalculateRetryDuration(true));
  EXPECT_EQ(delays, (std::vector<int>{0, 5, 10, 15, 20, 25, 0}));
  EXPECT_EQ(agent._interRetryAttempt, 0);
}

TEST_F(AdManagerTest, AVideoCountsAsWatchedOnlyAfterItsCountdown) {
  auto agent = engine::MakeRef<ISADAgent>();
  EXPECT_FALSE(agent->IsInterReady());
  EXPECT_FALSE(agent->IsRewardReady());
  agent->InterstitialAdReadyEvent();
  EXPECT_TRUE(agent->IsInterReady());
  // Asking for a new load drops the ad that was ready.
  agent->LoadInterAd();
  EXPECT_FALSE(agent->IsInterReady());

  std::vector<std::string> events;
  agent->OnRewardComplete.Add([&] { events.push_back("complete"); });
  agent->OnRewardClose.Add([&] { events.push_back("close"); });
  agent->RewardedVideoAdStartedEvent();
  agent->RewardedVideoAdClosedEvent();  // at once: the countdown has not run out
  EXPECT_EQ(events, (std::vector<std::string>{"close"}));
  events.clear();
  agent->RewardedVideoAdStartedEvent();
  // The countdown is awaited in real time, not with Seconds: up to 100 naps of 10 ms, about one
  // second at least, before the loop gives up.
  for (int i = 0; i < 100 && !agent->IsCountdownFinished(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  agent->RewardedVideoAdClosedEvent();
  EXPECT_EQ(events, (std::vector<std::string>{"complete", "close"}));
}

TEST_F(AdManagerTest, ComingBackFromALongAbsenceShowsNoInterstitialUnlessSwitchedOn) {
  OfferAds();
  int shows = 0;
  // Counts only records named click_event, which stand for a show here.
  SignalBus::OnLogEvents.Add([&](std::string name, StatisticsParams) { shows += name == "click_event"; });
  ads->OnApplicationPause(true);
  Seconds(301);
  ads->OnApplicationPause(false);
  EXPECT_EQ(shows, 0);
  ads->_isSleepInterAvailable = true;
  ads->OnApplicationPause(true);
  Seconds(301);
  ads->OnApplicationPause(false);
  EXPECT_EQ(shows, 1);
  // The handler refers to the local `shows`, so it is removed before that variable goes out of
  // scope.
  SignalBus::OnLogEvents = nullptr;
}

}  // namespace
}  // namespace Pelorin::Tools
