/*
 * Checks how signals become analytics records and forwarded Firebase events. Init installs the
 * handlers, a test fires a signal, and the outcome is read back from the local report: forwarded
 * events as "channel" records, analytics events as "track" records. Destroying the manager's scene
 * object closes the session, so a second Start plays the part of the next launch over the same
 * preferences. Account age flags, the clock and the preference file are shared state that tests
 * set directly.
 */
#include "platform/analytics/pl_statistics_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "analytics_fixture.h"
#include "engine/scene/scene_object.h"
#include "net/http_service.h"
#include "platform/analytics/adjust_agent.h"
#include "platform/analytics/brindle_sdk_environment.h"
#include "platform/analytics/event_analytics_manager.h"

namespace Pelorin::Tools {
namespace {

using Match3::Tools::SignalBus;
using E = StatisticsEventType;

class StatisticsManagerTest : public testing::AnalyticsTest {
 protected:
  engine::Ref<PLStatisticsManager> Start() {
    auto manager = PLStatisticsManager::Instance();
    manager->Init();
    return manager;
  }
  /// The Firebase events that reached the local report, in order.
  std::vector<std::string> Firebase() const { return Names("channel"); }
  static StatisticsParams Params(std::initializer_list<std::pair<std::string, std::string>> entries) {
    auto params = StatisticsParams::New();
    for (const auto& [key, value] : entries) params.Set(key, value);
    return params;
  }
};

TEST_F(StatisticsManagerTest, InitReportsEachAgentsStartUpAndInstallsTheHandlers) {
  Start();
  std::vector<std::string> steps;
  for (const auto& record : Records("track"))
    if (record.StringOr("event", "") == "convert_event")
      steps.push_back(Prop(record, "event_id") + " " + Prop(record, "network"));
  // Each agent reports a request and then its success, and the Adjust agent comes before Firebase;
  // the comparison fixes that order too.
  EXPECT_EQ(steps, (std::vector<std::string>{R"("SDKAdjustInit" "Request")", R"("SDKAdjustInit" "Success")",
                                             R"("SDKFirebaseLogEvent" "Request")",
                                             R"("SDKFirebaseLogEvent" "Success")"}));
  const auto record = Last("track", "convert_event");
  EXPECT_NE(Prop(record, "ram"), "<absent>");
  EXPECT_NE(Prop(record, "system_code"), "<absent>");
  // A signal tests as true once a handler is attached, so these lines show which ones Init fills.
  EXPECT_TRUE(SignalBus::OnLogConstant);
  EXPECT_TRUE(SignalBus::OnLogD7Player);
  EXPECT_FALSE(SignalBus::OnLogShop);  // no handler of this manager
}

TEST_F(StatisticsManagerTest, TypedEventsReachFirebaseThroughTheAttributionTable) {
  Start();
  // The table can send an event under another name: doublecoin goes in and triplecoin comes out.
  // With null parameters the value "1" and the currency "USD" are filled in.
  SignalBus::OnLogConstant(StatisticsType::Adjust, E::lvgame_doublecoin_click, nullptr);
  const auto record = Last("channel", "lvgame_triplecoin_click");
  EXPECT_EQ(Prop(record, "currency"), R"("USD")");
  EXPECT_EQ(Prop(record, "value"), R"("1")");

  // Unmapped, purchase and unregistered channels give nothing.
  SignalBus::OnLogConstant(StatisticsType::Adjust, E::lvgame_playround_morethan13, nullptr);
  SignalBus::OnLogConstant(StatisticsType::Adjust, E::iap_success, nullptr);
  SignalBus::OnLogConstant(StatisticsType::Brindles, E::lvgame_freecard_click, nullptr);
  SignalBus::OnLogConstant(StatisticsType::Facebook, E::lvgame_freecard_click, nullptr);
  // Of the five signals only the first got through; the others leave no record and raise no error.
  EXPECT_EQ(Firebase(), (std::vector<std::string>{"lvgame_triplecoin_click"}));
}

TEST_F(StatisticsManagerTest, OneShotEventsAreForwardedOncePerInstallation) {
  Start();
  // In the second round the event ending in _once is held back while the ordinary one goes out
  // again, which gives three records and not four.
  for (int i = 0; i < 2; ++i) {
    SignalBus::OnLogD1Player(E::lv_sent_invite1_once);
    SignalBus::OnLogD1Player(E::lv_jointeam1);
  }
  EXPECT_EQ(Firebase(), (std::vector<std::string>{"lv_sent_invite1_once", "lv_jointeam1", "lv_jointeam1"}));
}

TEST_F(StatisticsManagerTest, TheCallersMapIsCopiedAndItsOwnValueAndCurrencyKept) {
  Start();
  const auto params = Params({{"value", "4.99"}, {"currency", "EUR"}});
  SignalBus::OnLogConstant(StatisticsType::Adjust, E::lv_first_purchase_submit1_once, params);
  // Counted after the call, so an entry that forwarding added to the caller's own map would show
  // up here.
  EXPECT_EQ(params.Count(), 2);
  const auto record = Last("channel", "lv_first_purchase_submit1_once");
  EXPECT_EQ(Prop(record, "value"), R"("4.99")");
  EXPECT_EQ(Prop(record, "currency"), R"("EUR")");
}

TEST_F(StatisticsManagerTest, CohortEventsFollowTheAccountsAge) {
  Start();
  auto http = Match3::Services::HttpService::Instance();
  // Only the two-day flag is set, so of the three cohort signals below only the D2 one passes.
  http->Is1DayUser = false;
  http->Is2DayUser = true;
  http->Is7DayUser = false;
  SignalBus::OnLogNewD1Player(E::lvgame_freecard_click);
  SignalBus::OnLogD2Player(E::lv_jointeam1);
  SignalBus::OnLogD7Player(E::lv_jointeam2);
  EXPECT_EQ(Firebase(), (std::vector<std::string>{"lv_jointeam1"}));
  // The flags live on the shared HTTP service. The other two were left false, so this is the only
  // one to put back.
  http->Is2DayUser = false;
}

TEST_F(StatisticsManagerTest, DurationBuckets) {
  // Upper bounds belong to the lower bucket: 60 is still in the first and 60.5 is in the next,
  // just as 1800 and 1800.5 fall on either side of the last bound. Zero and negative times have no
  // bucket.
  const std::pair<double, const char*> cases[] = {{-3, ""},
                                                  {0, ""},
                                                  {0.5, "Duration_1_Min"},
                                                  {60, "Duration_1_Min"},
                                                  {60.5, "Duration_1_5_Min"},
                                                  {300, "Duration_1_5_Min"},
                                                  {400, "Duration_5_10_Min"},
                                                  {1200, "Duration_10_20_Min"},
                                                  {1800, "Duration_20_30_Min"},
                                                  {1800.5, "Duration_30+_Min"}};
  for (const auto& [seconds, name] : cases)
    EXPECT_EQ(PLStatisticsManager::DurationBucket(seconds).value_or(""), name) << seconds;

  auto manager = Start();
  manager->LogGameTime(400.0, "Battle");
  manager->LogGameTime(0.0, "Battle");
  // The signal takes a start time in milliseconds, not a length. 100,000 ms before now is 100
  // seconds, which falls in the 1 to 5 minute bucket.
  SignalBus::OnLogGameTime(kStartMs - 100'000, "Battle");
  EXPECT_EQ(Firebase(), (std::vector<std::string>{"Battle_Duration_5_10_Min", "Battle_Duration_1_5_Min"}));
}

TEST_F(StatisticsManagerTest, AKilledSessionIsReportedOnceAtTheNextStart) {
  auto manager = Start();
  Seconds(131);  // stored every five seconds: 130 s when the process dies
  // The default of 1 is the opposite of the expected 0, so a missing key would fail the check. 0
  // marks a session that has not been reported yet.
  EXPECT_EQ(engine::Preferences::GetInt(PLStatisticsManager::_lastDurationUploaded, 1), 0);
  EXPECT_NEAR(engine::Preferences::GetFloat(PLStatisticsManager::_gameDuration), 130.0f, 0.5f);
  // The kill: the process ends without its closing report, so the next start finds
  // the preference file as it was last saved.
  const auto saved = folder / "killed.json";
  // The copy is taken before the manager is destroyed, because destroying it reports the session
  // and marks it as done in the live file.
  std::filesystem::copy_file(engine::Preferences::FilePath(), saved);
  manager->GetSceneObject()->DestroyNow();
  // The closing report of the first manager would otherwise be counted together with what the next
  // start sends.
  std::filesystem::remove_all(folder / "reports");
  engine::Preferences::UseFile(saved);

  manager = Start();
  // The stored 130 seconds are reported by the start itself, in the 1 to 5 minute bucket.
  EXPECT_EQ(Firebase(), (std::vector<std::string>{"Duration_1_5_Min"}));
  // A normal close reports this session and leaves nothing for the next start.
  Seconds(20);
  manager->GetSceneObject()->DestroyNow();
  EXPECT_EQ(Firebase(), (std::vector<std::string>{"Duration_1_5_Min", "Duration_1_Min"}));
  // Here the default is 0, so the 1 must really have been stored by the normal close. It is what
  // keeps the next Start from reporting the session again.
  EXPECT_EQ(engine::Preferences::GetInt(PLStatisticsManager::_lastDurationUploaded, 0), 1);
  Start();
  EXPECT_EQ(Firebase().size(), 2u);
}

TEST_F(StatisticsManagerTest, ClientAndTutorialStepsCountFromTheFirstOfTheirKind) {
  Start();
  SignalBus::OnLogFront("1001");
  // The first client step reads 0 and the second counts from it in milliseconds, so two seconds
  // give 2000.
  Seconds(2);
  SignalBus::OnLogFront("1999");
  SignalBus::OnLogTutorial("2001");
  // This signal goes out as http_interval, the only one of these records that carries IsSuccess.
  SignalBus::OnLogFrontDuration("getMatchInitInfo", true, 0.25f);
  std::vector<std::string> steps;
  for (const auto& record : Records("track")) {
    const auto name = record.StringOr("event", "");
    if (name == "client_start")
      steps.push_back(Prop(record, "client_event_id") + " " + Prop(record, "duration"));
    else if (name == "new_guide" || name == "http_interval")
      steps.push_back(name + " " + Prop(record, "guide_event_id") + " " + Prop(record, "IsSuccess"));
  }
  EXPECT_EQ(steps, (std::vector<std::string>{R"("1001" 0)", R"("1999" 2000)", R"(new_guide "2001" <absent>)",
                                             R"(http_interval <absent> true)"}));
}

TEST_F(StatisticsManagerTest, RetentionDaysCountFromTheFirstStart) {
  // Day 1 maps to retention_1, but the later events count the first day as well: 6 days after the
  // start is retention_7, 13 is retention_14 and 29 is retention_30. The days between give
  // nothing.
  const std::pair<int, const char*> cases[] = {
      {0, ""}, {1, "retention_1"}, {2, ""}, {6, "retention_7"}, {13, "retention_14"}, {29, "retention_30"}};
  for (const auto& [days, name] : cases) {
    const auto event = AdjustAgent::RetentionEventOf(days);
    EXPECT_EQ(event ? std::string(Match3::Types::StatisticsEventName(*event)) : "", name) << days;
  }
  Start();  // the first start writes the date
  EXPECT_TRUE(Firebase().empty());
  const std::string firstDay = engine::Preferences::GetString(AdjustAgent::DateNowKey);
  PLStatisticsManager::Instance()->GetSceneObject()->DestroyNow();
  // The clock moves exactly one day past the first start, so the second Start finds a difference
  // of 1.
  engine::Time::SetWallClockMs(kStartMs + 86'400'000);
  Start();
  EXPECT_EQ(Firebase(), (std::vector<std::string>{"retention_1"}));
  // The first date must not be rewritten by later starts, or the day count would begin again each
  // time.
  EXPECT_EQ(engine::Preferences::GetString(AdjustAgent::DateNowKey), firstDay);
}

TEST_F(StatisticsManagerTest, TheAttributionTableMapsOneHundredSixtyEventsWithDistinctTokens) {
  std::set<std::string> tokens;
  // Walks the whole enum by number, so a new event is covered without editing the test. Events
  // without a token are passed over.
  for (int i = 0; i < Match3::Types::kStatisticsEventTypeCount; ++i)
    if (auto token = AdjustAgent::TokenOf(static_cast<E>(i))) {
      EXPECT_EQ(token->size(), 6u);
      tokens.insert(*token);
    }
  // A set drops duplicates, so two events sharing one token would bring the size below 160. Adding
  // or removing a mapped event means changing this number.
  EXPECT_EQ(tokens.size(), 160u);
  EXPECT_FALSE(AdjustAgent::FirebaseNameOf(E::lvgame_crown_morethan70));
  EXPECT_EQ(AdjustAgent::FirebaseNameOf(E::lvgame_crown_morethan200), "lvgame_crown_morethan200");
}

TEST_F(StatisticsManagerTest, TheDeviceIdFileIsMadeOnceAndReadAsItStands) {
  BrindleSDKEnvironment env(folder.generic_string(), "android");
  const auto id = env.GetDeviceId();
  ASSERT_TRUE(id);
  EXPECT_EQ(id->size(), 36u);
  // A second object finds the file written by the first and returns the same id, so the id lasts
  // beyond the object that made it.
  EXPECT_EQ(BrindleSDKEnvironment(folder.generic_string(), "android").GetDeviceId(), id);

  // The text comes back as it is, with its line break and without a check of its length. The
  // earlier object keeps the id it has already read, while a new object reads the changed file.
  std::ofstream(folder / "brindlesdk-cs" / "deviceid.txt", std::ios::trunc) << "kept-id\n";
  EXPECT_EQ(BrindleSDKEnvironment(folder.generic_string(), "android").GetDeviceId(), "kept-id\n");
  EXPECT_EQ(env.GetDeviceId(), id);  // read once per process
}

}  // namespace
}  // namespace Pelorin::Tools
