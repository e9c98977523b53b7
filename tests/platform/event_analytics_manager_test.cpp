/*
 * Drives the analytics manager and the deep-link lookup through their public calls and checks the
 * records that reach the local log. A test logs an event, then finds it again by record type and
 * event name and compares single properties as JSON text, so a string keeps its quotes. The
 * manager, the SDK settings and the launch URL are shared by the whole process, so a change made
 * by one test can reach the next unless it is undone.
 */
#include "platform/analytics/event_analytics_manager.h"

#include <gtest/gtest.h>

#include "analytics_fixture.h"
#include "engine/core/errors.h"
#include "engine/platform/deep_link.h"
#include "engine/script/lua_state.h"
#include "engine/script/lua_table_value.h"
#include "net/http_service.h"
#include "platform/sdk/pl_sdk_manager.h"
#include "records/lua_datas/battle_records.h"
#include "records/lua_datas/data_auto_register.h"
#include "records/lua_datas/shop_records.h"

namespace Pelorin::Tools {
namespace {

using engine::ScriptValue;

class EventAnalyticsManagerTest : public testing::AnalyticsTest {
 protected:
  void TearDown() override {
    // NoDeepLinkGivesNone expects no link at all, so a URL set by another test must not outlive
    // that test.
    engine::DeepLink::SetLaunchUrl(std::nullopt);
    AnalyticsTest::TearDown();
  }
  engine::Ref<EventAnalyticsManager> manager = nullptr;
  void SetUp() override {
    AnalyticsTest::SetUp();
    manager = EventAnalyticsManager::Instance();
  }
};

TEST_F(EventAnalyticsManagerTest, RegionClusters) {
  // JP, US and the empty code have no cluster of their own and fall back to EU, so an unknown
  // country still gets a valid answer.
  const std::pair<const char*, const char*> cases[] = {{"DE", "EU"}, {"CN", "SG"}, {"UA", "RU"}, {"IN", "IN"},
                                                       {"JP", "EU"}, {"US", "EU"}, {"", "EU"}};
  for (const auto& [country, cluster] : cases) EXPECT_EQ(EventAnalyticsManager::ClusterOf(country), cluster);
}

TEST_F(EventAnalyticsManagerTest, StartIdentifiesTheDeviceAndLeavesTheAppIdOutOfEveryRecord) {
  SDKSettings::Instance()->AnalyticsEndpointEU = "https://eu.example";
  manager->AnalyticsAppId = "0123456789abcdef0123456789abcdef";
  manager->StartAnalytics();
  EXPECT_EQ(manager->DeviceId.size(), 36u);
  EXPECT_TRUE(engine::EventTracker::IsTrackingEnabled());
  manager->LogEvent("page_show");
  const auto record = Last("track", "page_show");
  EXPECT_EQ(record.StringOr("distinct_id", ""), manager->DeviceId);
  // Prop answers "<absent>" for a missing property, so this checks that the region is there
  // without fixing its value, which depends on the machine.
  EXPECT_NE(Prop(record, "ta_local_region"), "<absent>");
  // Starting logs the install event by itself, so it stands ahead of page_show, the first event
  // the test sends.
  EXPECT_EQ(Names("track").front(), "ta_app_install");
  // The whole log is dumped into one string so that the search covers nested fields and every
  // record, not only the one looked up above.
  const auto text = engine::Json(engine::Json::Array(engine::RecordLog::ReadAll("analytics"))).Dump();
  EXPECT_EQ(text.find(manager->AnalyticsAppId), std::string::npos);
}

TEST_F(EventAnalyticsManagerTest, LoginKeepsTheFirstAccountAndReportsTheDeepLink) {
  manager->Create("u1", "Ann");
  const std::string session = manager->GUID;
  manager->Login("u1", "Ann", true);
  EXPECT_EQ(manager->GUID, session);  // a new account keeps the session of its creation
  // The account id stays with u1, while the nickname and the session follow the latest login.
  manager->Login("u2", "Bob", false);
  EXPECT_EQ(manager->UID, "u1");
  EXPECT_EQ(manager->NickName, "Bob");
  EXPECT_NE(manager->GUID, session);
  // One Create and two Logins: each login adds role_login and then app_start, so the list holds 1
  // + 2 * 2 = 5 names in call order.
  EXPECT_EQ(Names("track"),
            (std::vector<std::string>{"role_create", "role_login", "app_start", "role_login", "app_start"}));
  const auto start = Last("track", "app_start");
  EXPECT_EQ(Prop(start, "from_deeplink"), "false");
  EXPECT_EQ(Prop(start, "deeplink_type"), R"("")");
  EXPECT_EQ(Prop(start, "account_id"), R"("u1")");  // the dynamic super properties
  EXPECT_EQ(Prop(start, "role_name"), R"("Bob")");
  EXPECT_EQ(Prop(start, "session_id"), "\"" + manager->GUID + "\"");
  EXPECT_EQ(Prop(start, "role_cup"), "0");
  EXPECT_EQ(Records("user_set").size(), 2u);
}

TEST_F(EventAnalyticsManagerTest, FixedRecords) {
  // The list is split at commas and keeps empty parts, so "a,,b" gives three entries. Text without
  // a comma gives a list of one.
  manager->LogShopEvent("gift", "a,,b");
  manager->LogShopEvent("gift", "single");
  manager->LogLotteryTicketEvent(3, 4, 1, 2, 501, 6);
  manager->LogAdEvent("ad_show_event", "SpinView", "ShopSpin", "g-1", "");
  // The indexes below follow the order of the calls: 0 and 1 are the shop events, 2 the lottery
  // ticket, 3 the ad.
  auto shops = Records("track");
  EXPECT_EQ(Prop(shops[0], "shop_content_list"), R"(["a","","b"])");
  EXPECT_EQ(Prop(shops[1], "shop_content_list"), R"(["single"])");
  EXPECT_EQ(Prop(shops[2], "luck_way_reward_info"), R"({"item_id":501,"item_cnt":6})");
  EXPECT_EQ(Prop(shops[3], "eventTargetId"), R"("SpinView")");
  EXPECT_EQ(Prop(shops[3], "ad_placement_name"), R"("ShopSpin")");
}

TEST_F(EventAnalyticsManagerTest, ListValuesMayNotRepeatAKey) {
  auto props = AnalyticsProps::New();
  props.Set("a", ScriptValue(std::int32_t{1}));
  auto lists = AnalyticsListProps::New();
  auto list = engine::List<ScriptValue>::New();
  list.Add(ScriptValue(std::string("x")));
  lists.Set("b", list);
  manager->LogEvent("with_lists", props, lists);
  EXPECT_EQ(Prop(Last("track", "with_lists"), "b"), R"(["x"])");
  // The same two maps are passed again and "b" is now refused as a repeat: the first call added
  // its list entries to the caller's props. Code that logs twice needs fresh props.
  EXPECT_THROW(manager->LogEvent("twice", props, lists), engine::ArgumentError);
  // The exception comes before anything is written, so a refused event leaves no partial record.
  EXPECT_TRUE(Last("track", "twice").IsNull());
}

TEST_F(EventAnalyticsManagerTest, ScriptsBuildEventsWithCustomLog) {
  auto lua = engine::MakeRef<engine::LuaState>();
  // StartLog and AddLog return the log, which is what lets the calls chain. EndLog does not clear
  // it, so the second EndLog sends the same event again, and a repeated key raises a Lua error
  // that pcall turns into false.
  lua->Run(R"(
    local log = Native.EventAnalyticsManager.CustomLog()
    log:StartLog("scripted"):AddLog("n", 3):AddLog("s", "t")
    log:EndLog()
    log:EndLog()
    assert(not pcall(function() log:AddLog("n", 4) end))
  )",
           "custom log");
  EXPECT_EQ(Names("track"), (std::vector<std::string>{"scripted", "scripted"}));
  EXPECT_EQ(Prop(Last("track", "scripted"), "n"), "3");
}

TEST_F(EventAnalyticsManagerTest, MonthCardDaysLeft) {
  // Read from the init info's month card: whole days to its end, plus one, never below 0.
  const std::pair<std::int64_t, int> cases[] = {
      {36 * 3'600'000LL, 2}, {-12 * 3'600'000LL, 1}, {-3 * 86'400'000LL, 0}};
  auto lua = engine::MakeRef<engine::LuaState>();
  Match3::LuaDatas::DataAutoRegister::Init(lua);
  // 36 hours hold one whole day, plus one gives 2. Minus 12 hours is cut towards zero, so 0 + 1
  // gives 1. Minus three days gives -3 + 1 = -2, which is raised to 0.
  for (const auto& [offsetMs, days] : cases) {
    lua->Run("info = { monthlyCard = { expireTime = " + std::to_string(kStartMs + offsetMs) + " } }", "card");
    Match3::Services::HttpService::Instance()->InitInfo =
        engine::ReadTableValue<engine::Ref<Match3::LuaDatas::SInitInfoResult>>(*lua->Globals(),
                                                                               std::string_view("info"));
    const auto props = EventAnalyticsManager::DynamicProp().GetDynamicSuperProperties();
    EXPECT_EQ(props.Find("month_card")->AsInteger(), days) << offsetMs;
  }
  // The init info sits on the shared service, so the last card would otherwise stay visible to
  // later tests.
  Match3::Services::HttpService::Instance()->InitInfo = nullptr;
}

// ---- deep links

TEST_F(EventAnalyticsManagerTest, DeepLinkParametersMatchTheirWholeName) {
  // The link holds near misses on purpose: "uid" ends in "id" and comes first, "type" begins with
  // "ty", "flag" has no equals sign, and the value of x contains a second one, at which the answer
  // stops.
  engine::DeepLink::SetLaunchUrl("zintaro://open?uid=7&type=team&id=42&flag&x=1=2");
  auto sdk = PLSDKManager::Instance();
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"id", "42"},        {"uid", "7"},           {"type", "team"},
      {"x", "1"},          {"flag", std::nullopt}, {"missing", std::nullopt},
      {"ty", std::nullopt}};
  for (const auto& [key, value] : cases) EXPECT_EQ(sdk->GetDeeplinkDataParemer(key, '&'), value) << key;

  engine::DeepLink::Activate("zintaro://open?type=invite");
  EXPECT_EQ(sdk->GetDeeplinkDataParemer("type", '&'), "invite");
  // A manager made by a later scene gives way; the first keeps the link.
  auto later = engine::SceneObject::Create("later")->AddComponent<PLSDKManager>();
  // A frame has to pass before the later component is gone; its reference then tests as false.
  Steps(1);
  EXPECT_FALSE(later);
  EXPECT_EQ(PLSDKManager::Instance()->deeplinkURL, "zintaro://open?type=invite");
}

TEST_F(EventAnalyticsManagerTest, NoDeepLinkGivesNone) {
  EXPECT_EQ(PLSDKManager::Instance()->GetDeeplinkDataParemer("type", '&'), std::nullopt);
}

}  // namespace
}  // namespace Pelorin::Tools
