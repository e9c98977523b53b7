// The home widgets' compiled rules: the red-dot holder's order of events, the crown
// fly's swarm sizes and its callback, the fire row, and the protection card's check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "home/cup_road_views.h"
#include "home/home_views.h"
#include "home/onfire_views.h"
#include "home/red_point_manage.h"
#include "net/http_service.h"
#include "records/lua_datas/data_auto_register.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using engine::SceneObject;
using Tools::SignalBus;

// Gives each test a Lua state with the record types registered, and empties the hub events that
// the tests listen to.
class HomeWidgets : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    // Registered before any test body runs, because the protection card's test reads its account
    // record out of a Lua table.
    LuaDatas::DataAutoRegister::Init(lua);
  }
  void TearDown() override {
    // The hub outlives the tests while their handlers hold local variables by reference, so no
    // handler may stay behind.
    SignalBus::OnSetShopRedPointState.Clear();
    SignalBus::OnSetSettingRedPointState.Clear();
    SignalBus::OnSetSignRedPointState.Clear();
    SignalBus::OnSetSpinRedPointState.Clear();
    SignalBus::OnProtectCardTimeOver.Clear();
    SignalBus::OnMainPageFinishCrown.Clear();
    // The service is shared too; without this the next test would start with this one's account
    // record.
    Services::HttpService::Instance()->InitInfo = nullptr;
    engine::Application::Reset();
    SceneTest::TearDown();
  }
  /// Steps the frame loop for `seconds` of game time.
  void Run(float seconds) {
    // One step more than the time needs, so 0.2 s runs 12 + 1 = 13 frames and a wait that ends
    // right on the limit is passed.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }

  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
};

// Setting the sign flag raises two events, first its own with the flag's value and then the shared
// dot's. The dot stays on while either flag used here is set, so switching the sign off still
// reports "dot on" until the friends flag goes as well.
TEST_F(HomeWidgets, AFlagsOwnEventSeesTheOldDotAndTheDotEventTheNew) {
  auto dots = SceneObject::Create("RedPoints")->AddComponent<Tools::RedPointManage>();
  // Both handlers write to one list, so the order between the two events is checked along with
  // their values.
  std::vector<std::string> heard;
  SignalBus::OnSetSignRedPointState.Add(engine::HandlerKey::Of(this), [&](bool on) {
    heard.push_back(std::string("sign ") + (on ? "on" : "off"));
  });
  SignalBus::OnSetSettingRedPointState.Add(engine::HandlerKey::Of(this), [&](bool on) {
    heard.push_back(std::string("dot ") + (on ? "on" : "off"));
  });
  dots->SettingSignRedPointState(true);
  dots->SettingSignRedPointState(true);  // the same value raises both again
  dots->SettingFriendsRedPointState(true);
  dots->SettingSignRedPointState(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"sign on", "dot on", "sign on", "dot on", "dot on", "sign off",
                                             "dot on"}))
      << "the friends flag still holds the dot";
  dots->SettingFriendsRedPointState(false);
  EXPECT_EQ(heard.back(), "dot off");
  dots->Owner().DestroyNow();
}

// Each change of a shop flag reports the joined state: the month card on gives true, no free spin
// still gives true because the card holds it, and the card off gives false. The settings call
// after that adds no fourth entry.
TEST_F(HomeWidgets, TheShopDotFollowsTheFreeSpinOrTheMonthCardOnly) {
  auto dots = SceneObject::Create("RedPoints")->AddComponent<Tools::RedPointManage>();
  std::vector<bool> shop;
  SignalBus::OnSetShopRedPointState.Add(engine::HandlerKey::Of(this), [&](bool on) { shop.push_back(on); });
  dots->ShopHaveMonthCard(true);
  dots->ShopHaveFreeSpin(false);
  dots->ShopHaveMonthCard(false);
  dots->SettingSpinRedPointState(true);  // a settings flag never lights the shop
  EXPECT_EQ(shop, (std::vector<bool>{true, true, false}));
  // The spin flag of the settings and the shop's free spin are separate states; setting the first
  // leaves the second alone.
  EXPECT_FALSE(dots->HasFreeSpin);
  dots->Owner().DestroyNow();
}

// Nothing flies for zero or a loss, ten pieces fly for 1 to 25, and fifteen from 26 on, with 500
// still at fifteen.
TEST_F(HomeWidgets, SwarmsGrowWithTheAmount) {
  const struct {
    int amount, count;
  } cases[] = {{-5, 0}, {0, 0}, {1, 10}, {25, 10}, {26, 15}, {500, 15}};
  for (const auto& c : cases) EXPECT_EQ(UIMainPageCrownFly::CrownCount(c.amount), c.count) << c.amount;
}

// With no change at all the callback waits a full second and no finish event comes. A loss of 15
// crowns waits only 0.1 s and raises the event once.
TEST_F(HomeWidgets, WithNothingToFlyTheCallbackRunsOnceAndOnlyLossesRaiseTheTotals) {
  const struct {
    int crown, coin;
    float callbackAfter;
    int finishEvents;
  } cases[] = {{0, 0, 1.0f, 0}, {-15, 0, 0.1f, 1}};
  for (const auto& c : cases) {
    auto fly = SceneObject::CreateWith<engine::RectTransform>("CrownFly")->AddComponent<UIMainPageCrownFly>();
    int calls = 0, finished = 0;
    SignalBus::OnMainPageFinishCrown.Add(engine::HandlerKey::Of(this), [&] { ++finished; });
    fly->_onAnimationComplete = [&calls] { ++calls; };
    // The amounts are set before CrownChange(), which picks its path from them.
    fly->_fadeCrown = c.crown;
    fly->_fadeCoin = c.coin;
    fly->CrownChange(7);
    // Stops just short of the wait, and the next run crosses it: 0.95 s and then 1.15 s for the
    // first case, 0.05 s and then 0.25 s for the second.
    Run(c.callbackAfter - 0.05f);
    EXPECT_EQ(calls, 0) << "not before its wait";
    Run(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(finished, c.finishEvents);
    Run(1.5f);
    EXPECT_EQ(calls, 1) << "the callback runs once";
    // The handler refers to this round's `finished`, so it must go before the round ends.
    SignalBus::OnMainPageFinishCrown.Clear();
    fly->Owner().DestroyNow();
  }
}

TEST_F(HomeWidgets, FiresLightUpToThreeAndSkipMissingIcons) {
  auto row = SceneObject::CreateWith<engine::RectTransform>("Fires");
  auto view = row->AddComponent<UIMainPageOnfireCountView>();
  // The middle icon is missing on purpose; SetFire() has to pass over it and still reach the
  // third.
  view->_OnfirePlaybtnImg = {SceneObject::Create("F1"), nullptr, SceneObject::Create("F3")};
  const struct {
    int count;
    std::vector<bool> lit;
  } cases[] = {{5, {true, true}}, {-1, {false, false}}, {2, {true, false}}};
  // `lit` holds the first and third icons. A count of 2 lights the first and the missing second,
  // so the third stays dark. The row starts with 5, so the -1 after it also shows that lit icons
  // are put out.
  for (const auto& c : cases) {
    view->SetFire(c.count);
    EXPECT_EQ(view->_OnfirePlaybtnImg[0]->ActiveSelf(), c.lit[0]) << c.count;
    EXPECT_EQ(view->_OnfirePlaybtnImg[2]->ActiveSelf(), c.lit[1]) << c.count;
  }
  row->DestroyNow();
}

// Hours run past 24 without turning into days: 93,784 s is 26 h, 3 min and 4 s. Time already past
// reads as zero.
TEST_F(HomeWidgets, TheCountdownShowsWholeHours) {
  const struct {
    std::int64_t ms;
    const char* text;
  } cases[] = {{((26 * 60 + 3) * 60 + 4) * 1000LL, "26:03:04"}, {59 * 1000, "0:00:59"}, {-3000, "0:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(UIMainProtectCardView::FormatRemaining(c.ms), c.text);
}

TEST_F(HomeWidgets, TheProtectionCardShowsOnlyWhileBothCardsRunAndAUseIsLeft) {
  // Read once, so that all end times are offsets from the same instant. The half second in 90,500
  // ms leaves room for the few frames that run before the label is read, which must still be 90
  // whole seconds, "0:01:30".
  const auto now = ::Pelorin::Tools::LurvikTools::Instance()->GetTimeStamp(false);
  const struct {
    std::int64_t monthEnds, cardEnds;
    int uses;
    bool shown, overRaised;
  } cases[] = {
      {now + 3600000, now + 90500, 1, true, false},
      {now + 3600000, now + 90500, 0, false, false},  // the ticker runs, the widget hides
      {now + 3600000, now - 1000, 1, false, true},    // the card itself has run out
      {now - 1000, now + 90500, 1, false, false},     // no running month card
  };
  for (const auto& c : cases) {
    // The record is read from a Lua table, so the card gets its data through the same typed reader
    // as a scripted record.
    lua->Run("info = { monthlyCard = { expireTime = " + std::to_string(c.monthEnds) +
             " }, protectionCard = { count = " + std::to_string(c.uses) +
             ", expireTime = " + std::to_string(c.cardEnds) + " } }");
    Services::HttpService::Instance()->InitInfo =
        engine::ReadTableValue<Ref<LuaDatas::SInitInfoResult>>(*lua->Globals(), std::string_view("info"));
    auto root = SceneObject::CreateWith<engine::RectTransform>("ProtectCard");
    SceneObject::CreateWith<engine::RectTransform>("Time", root->GetTransform())
        ->AddComponent<engine::UiText>();
    auto card = root->AddComponent<UIMainProtectCardView>();
    card->Init();
    int over = 0;
    // Listens only after Init(), so just the events raised from the check onwards are counted.
    SignalBus::OnProtectCardTimeOver.Add(engine::HandlerKey::Of(this), [&over] { ++over; });
    SignalBus::OnCheckProtectCardType();
    Run(0.05f);
    EXPECT_EQ(root->ActiveSelf(), c.shown) << c.uses << " uses";
    EXPECT_EQ(over, c.overRaised ? 1 : 0);
    // The ticker depends on the two end times alone. With no uses left it still runs, although the
    // widget is hidden.
    EXPECT_EQ(static_cast<bool>(card->_protectCardTimewDown), c.cardEnds > now && c.monthEnds > now);
    if (c.shown) EXPECT_EQ(card->_timeDown->Text(), "0:01:30");
    SignalBus::OnProtectCardTimeOver.Clear();
    root->DestroyNow();
    // An empty event here also means that the next round starts with its own card as the only
    // listener.
    EXPECT_FALSE(SignalBus::OnCheckProtectCardType) << "the widget stops listening when it goes";
  }
}

// Both ends are left out, so the perks are the ids 201 to 299.
TEST_F(HomeWidgets, PerksAreTheIdsBetween200And300) {
  for (auto [id, perk] :
       std::vector<std::pair<int, bool>>{{200, false}, {201, true}, {299, true}, {300, false}})
    EXPECT_EQ(UIHomeProgressCommonGift::IsPerks(id), perk) << id;
}

}  // namespace
}  // namespace Pelorin::Match3::Views
