// The advert stage ladder's popup over a popup built as its layout is: which stages are
// locked, ready, cooling down or taken, the cool-down's end on the settable clock, and
// the reset, whose expired answer is asked of the server again only after a delay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "home/offers/ui_ad_stage_reward.h"
#include "net/http_service.h"
#include "offer_stage.h"
#include "records/lua_datas/data_auto_register.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using Tools::SignalBus;

using testing::kNow;
// Milliseconds, the unit of the wall clock and of the ladder's `lockTime` and `cdTime`, so `60 *
// kMinute` is an hour ahead.
constexpr std::int64_t kMinute = 60'000;

// Some tests answer the server's stage-reward call through a script patch, so the
// records are registered in the scripts' own environment as well.
class AdStageRewardPopup : public testing::OfferStage {
 protected:
  // The base stage is set up first. The script environment has to exist before the records can be
  // registered in it, and that has to happen before `Ladder` reads a record back.
  void SetUp() override {
    OfferStage::SetUp();
    env = OrlamEngine::Lua::LuaEnvManager::CreateInstance();
    LuaDatas::DataAutoRegister::Init(env->Env());
    SignalBus::OnRefreshAdStageBtn.Add(engine::HandlerKey::Of(this), [this] { ++buttonRefreshes; });
  }
  void TearDown() override {
    // Setting the patch to nil takes the replacement off again. It has to run while the
    // environment still exists, and it does no harm in the tests that patched nothing.
    env->Env()->Run(R"(Native.patch(Native.HttpService, "GetStageReward", nil))", "unpatch");
    SignalBus::OnRefreshAdStageBtn.Remove(engine::HandlerKey::Of(this));
    // The service is a singleton that outlives the test. It may still hold a ladder read from this
    // environment's tables, so the reference goes before the environment does.
    Services::HttpService::Instance()->AdStageReward = nullptr;
    // The state table test destroys its popups itself and leaves this null.
    if (root) root->DestroyNow();
    // The fixture's own reference is given up before the singleton is destroyed.
    env = nullptr;
    OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
    engine::Time::UseSystemClock();
    engine::Application::Reset();
    OfferStage::TearDown();
  }

  static Ref<SceneObject> Node(const char* name, const Ref<SceneObject>& parent) {
    return SceneObject::CreateWith<RectTransform>(name, parent->GetTransform());
  }
  /// The popup with its six stages, as the layout names the parts the code reads.
  Ref<UIAdStageReward> Popup() {
    // The root stays inactive while the tree is built, so the popup and its items first become
    // active with all their parts in place.
    root = SceneObject::CreateWith<RectTransform>("UIAdStageReward");
    root->SetActive(false);
    auto window = Node("Window", root);
    Node("CloseButton", window)->AddComponent<engine::Button>();
    Node("ResetTime", window)->AddComponent<engine::UiText>();
    auto stages = Node("Stages", window);
    // Stage names and `_itemIndex` count from 1, while `itemList` is read from 0 in the tests:
    // `itemList[2]` is Stage3.
    for (int k = 1; k <= 6; ++k) {
      auto stage = Node(("Stage" + std::to_string(k)).c_str(), stages);
      auto button = Node("WatchButton", stage);
      button->AddComponent<engine::Button>();
      Node("Caption", Node("Face", button))->AddComponent<engine::UiText>();
      Node("Lock", stage);
      Node("Claimed", stage);
      stage->AddComponent<UIAdStageRewardItem>()->_itemIndex = k;
    }
    auto popup = root->AddComponent<UIAdStageReward>();
    root->SetActive(true);
    return popup;
  }
  // Both times are absolute instants in milliseconds, not durations. Each call assigns a fresh
  // table to the script global `Ladder`. A record handed out earlier keeps its own values, while a
  // script that looks the global up later sees the new ones.
  Ref<LuaDatas::AdStageRewardData> Ladder(int claimIndex, std::int64_t lockTime, std::int64_t cdTime) {
    env->Env()->Run("Ladder = { claimIndex = " + std::to_string(claimIndex) +
                        ", lockTime = " + std::to_string(lockTime) + ", cdTime = " + std::to_string(cdTime) +
                        ", type = 6, reward = { {id=1,count=50}, {id=4,count=1}, {id=1,count=100}, "
                        "{id=203,count=2}, {id=2,count=1}, {id=1,count=200} } }",
                    "ladder");
    return engine::ReadTableValue<Ref<LuaDatas::AdStageRewardData>>(*env->Env()->Globals(),
                                                                    std::string_view("Ladder"));
  }
  // The ladder is put in place before `Open`, so the popup opens on these values.
  Ref<UIAdStageReward> OpenWith(const Ref<LuaDatas::AdStageRewardData>& ladder) {
    auto popup = Popup();
    popup->rewardData = ladder;
    popup->Open(true);
    return popup;
  }
  // Counts sixty frames to a second and adds one for the fraction the cast drops: 1.1 seconds
  // gives 66 + 1 = 67 frames.
  static void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }
  // Moving the clock runs no frame by itself, so the frames that follow are what let the popup
  // notice the new time. They also have to cover a once-a-second refresh, hence the 1.1 seconds
  // the callers pass.
  static void Advance(std::int64_t ms, float seconds) {
    engine::Time::SetWallClockMs(engine::Time::NowMs() + ms);
    RunFor(seconds);
  }
  static bool Ready(const Ref<UIAdStageRewardItem>& item) { return item->_uiWatchAdBtn->interactable; }
  // A missing part counts as not shown.
  static bool Shown(const Ref<SceneObject>& part) { return part && part->ActiveSelf(); }
  static std::string Caption(const Ref<UIAdStageRewardItem>& item) { return item->_uiBtnTxt->Text(); }
  static std::string Localized(const char* key) {
    return ::Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key);
  }

  // Held for the whole test, since the ladders are read from its globals.
  Ref<OrlamEngine::Lua::LuaEnvManager> env;
  Ref<SceneObject> root;
  // Counts `OnRefreshAdStageBtn`, the signal the home button listens to.
  int buttonRefreshes = 0;
};

// `claimIndex` is the number of stages taken, so it is also the zero-based index of the next one.
// With 2, items 0 and 1 are taken, item 2 is next and items 3 to 5 are locked. The next stage is
// ready if `cdTime` has passed and cooling if not. With 6 there is no next stage, so the cool-down
// ahead changes nothing.
TEST_F(AdStageRewardPopup, OnlyTheNextStageIsReadyTheLaterOnesLockedTheEarlierOnesTaken) {
  struct Case {
    int claimIndex;
    std::vector<const char*> states;  // per stage: "ready", "locked", "taken", "cooling"
    std::int64_t cdTime;
  };
  const Case cases[] = {
      {0, {"ready", "locked", "locked", "locked", "locked", "locked"}, kNow - 1},
      {2, {"taken", "taken", "cooling", "locked", "locked", "locked"}, kNow + kMinute},
      {6, {"taken", "taken", "taken", "taken", "taken", "taken"}, kNow + kMinute},
  };
  for (const auto& c : cases) {
    auto popup = OpenWith(Ladder(c.claimIndex, kNow + 60 * kMinute, c.cdTime));
    // Fatal, because the loop below indexes all six items.
    ASSERT_EQ(popup->itemList.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
      const std::string state = c.states[k];
      const auto& item = popup->itemList[k];
      SCOPED_TRACE("claimIndex " + std::to_string(c.claimIndex) + ", stage " + std::to_string(k + 1));
      // A cooling stage is recognised by failing all three of these checks: it is not ready, not
      // locked and not taken. Its caption is a running time, which the next test compares.
      EXPECT_EQ(Ready(item), state == "ready");
      EXPECT_EQ(Shown(item->_uiLock), state == "locked");
      EXPECT_EQ(Shown(item->_uiClaimed), state == "taken");
      if (state == "taken") EXPECT_EQ(Caption(item), Localized("ad.reward.collected"));
      if (state == "ready" || state == "locked") EXPECT_EQ(Caption(item), Localized("ad.reward.button"));
    }
    EXPECT_EQ(Shown(engine::Ref<SceneObject>(&popup->_endTimeTxt->Owner())), c.claimIndex == 6)
        << "the reset time shows once every stage is taken";
    // Each case builds its own popup. The reference is cleared as well, so that `TearDown` does
    // not destroy the last one a second time.
    root->DestroyNow();
    root = nullptr;
  }
}

TEST_F(AdStageRewardPopup, AClaimedStageCountsTheNextOneDownUntilItTurnsReadyByItself) {
  // The record is kept because the popup holds the same one: changing it below is how the test
  // plays a granted claim. A cool-down that ended a millisecond ago makes stage 3 ready at once.
  auto ladder = Ladder(2, kNow + 60 * kMinute, kNow - 1);
  auto popup = OpenWith(ladder);
  ASSERT_TRUE(Ready(popup->itemList[2]));
  // What a granted claim of stage 3 leaves: one more stage taken, ten minutes' cool-down.
  ladder->claimIndex(3);
  ladder->cdTime(kNow + 10 * kMinute);
  popup->itemList[2]->PlayAnimation();
  // The result is empty because the ladder was already changed by hand. What is checked is that
  // the popup redraws from the record.
  popup->SendReward(engine::MakeRef<Datas::SPurchaseCommodityResult>());
  EXPECT_EQ(buttonRefreshes, 1) << "the home button hears of it";
  EXPECT_TRUE(Shown(popup->itemList[2]->_uiClaimed));
  const auto& next = popup->itemList[3];
  EXPECT_FALSE(Ready(next));
  // The helper takes the end instant and works out the time left itself. No frame has run since
  // the grant, so both texts are taken at the same clock reading.
  EXPECT_EQ(Caption(next), ::Pelorin::Tools::LurvikTools::Instance()->GetDayHMSTimeLeft(kNow + 10 * kMinute));
  // Five minutes and about a second have gone of the ten, so the stage still cools down.
  Advance(5 * kMinute, 1.1f);
  EXPECT_FALSE(Ready(next));
  // The clock now stands a little past the ten minutes. No call is made on the popup, so the
  // change has to come from its own countdown.
  Advance(5 * kMinute, 1.1f);
  EXPECT_TRUE(Ready(next));
  EXPECT_EQ(Caption(next), Localized("ad.reward.button"));
  EXPECT_TRUE(engine::EventSystem::PointerInputEnabled()) << "input is given back";
}

TEST_F(AdStageRewardPopup, AnExpiredLadderIsAskedOfTheServerAndAStillExpiredAnswerOnlyAfterADelay) {
  env->Env()->Run(R"(
    Asked = {}
    Native.patch(Native.HttpService, "GetStageReward", function(_, ok, fail, askServer)
      Asked[#Asked + 1] = askServer
      ok(Ladder)
    end)
  )",
                  "patch");
  auto popup = OpenWith(Ladder(6, kNow + 2000, kNow));
  Ladder(6, kNow, kNow);  // the server's answer: not yet turned
  auto asked = [this] { return env->Env()->Globals()->GetTable("Asked")->Length(); };
  // The ladder has two seconds to run and just over one passes, so nothing may be asked yet.
  RunFor(1.1f);
  EXPECT_EQ(asked(), 0);
  Advance(2000, 1.1f);
  // Fatal, because the next line reads entry 1, the first in a Lua table.
  ASSERT_EQ(asked(), 1);
  EXPECT_TRUE(env->Env()->Globals()->GetTable("Asked")->GetAt<bool>(1))
      << "the server itself, not the login copy";
  // Stops short of the refetch delay. With the 1.2 seconds after it, the run since the first
  // request comes to the delay plus 0.2 seconds, which allows for exactly one more.
  RunFor(UIAdStageReward::kRefetchDelaySeconds - 1.0f);
  EXPECT_EQ(asked(), 1) << "no asking again at once";
  RunFor(1.2f);
  EXPECT_EQ(asked(), 2);
  // The next answer has turned: a fresh ladder, counted down, asked no more.
  Ladder(0, engine::Time::NowMs() + 60 * kMinute, 0);
  RunFor(UIAdStageReward::kRefetchDelaySeconds + 0.2f);
  EXPECT_EQ(asked(), 3);
  // Two full delays pass without a request, which shows that the fresh ladder ended the retries.
  RunFor(UIAdStageReward::kRefetchDelaySeconds * 2);
  EXPECT_EQ(asked(), 3);
  // The fresh ladder has no stage taken and a `cdTime` of 0, long past, so the first stage is
  // ready at once.
  EXPECT_TRUE(Ready(popup->itemList[0]));
  EXPECT_FALSE(Shown(engine::Ref<SceneObject>(&popup->_endTimeTxt->Owner())));
  EXPECT_TRUE(engine::EventSystem::PointerInputEnabled());
  // The service and the popup hold the same record, so a later change to one is seen by the other.
  EXPECT_EQ(Services::HttpService::Instance()->AdStageReward, popup->rewardData);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
