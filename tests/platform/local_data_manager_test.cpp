/*
 * Checks the small pieces of player state that the manager keeps in the preferences, from ad-card
 * counts and red dots to one-shot names and the coin total. The fixture switches the preferences
 * to an empty file and then makes a new manager, so a test starts as a first launch would. Tests
 * work through the manager, or write a key directly to plant a value it would not store itself.
 * Some results also leave through process-wide signals, and the red dots depend on the engine's
 * wall clock.
 */
#include "platform/local_data_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "config/config_resource_loader.h"
#include "config/datas/config_rows.h"
#include "core/frame_fixture.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Managers {
namespace {

class LocalDataManagerTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The process id in the name keeps test processes that run side by side from sharing one file.
    file = std::filesystem::temp_directory_path() / ("local_data_" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    engine::Preferences::UseFile(file);
    // The old manager is dropped only after the file is switched, so the new one cannot pick up
    // values from the previous store.
    LocalDataManager::ResetSingleton();
    manager = LocalDataManager::Instance();
  }
  void TearDown() override {
    // The handlers capture local variables of a test by reference, so they must not stay installed
    // once that test has returned.
    Tools::SignalBus::OnLogD2Player = nullptr;
    Tools::SignalBus::OnLogD7Player = nullptr;
    Tools::SignalBus::OnRefreshActivityPriority = nullptr;
    Pelorin::Tools::LurvikTools::Destroy();
    std::filesystem::remove(file);
    FrameTest::TearDown();
  }
  std::filesystem::path file;
  engine::Ref<LocalDataManager> manager;
};

TEST_F(LocalDataManagerTest, AdvertCardTipAndDailyCount) {
  // Asking is also what uses the tip up: the first call answers 1 and the next one 0, with no
  // setter in between.
  EXPECT_EQ(manager->GetAdCardTipsState(), 1);
  EXPECT_EQ(manager->GetAdCardTipsState(), 0);
  EXPECT_EQ(manager->GetAdCardTimes(), 3);
  // Each call takes one from the daily three, so two calls leave 1.
  manager->SetAdCardTimes();
  manager->SetAdCardTimes();
  EXPECT_EQ(manager->GetAdCardTimes(), 1);
  manager->ResetAdCardTimes();
  EXPECT_EQ(manager->GetAdCardTimes(), 3);
}

TEST_F(LocalDataManagerTest, ARedDotReturnsWhenTheOpenedRunEnds) {
  constexpr std::int64_t kNow = 1'700'000'000'000;
  engine::Time::SetWallClockMs(kNow);
  int refreshes = 0;
  Tools::SignalBus::OnRefreshActivityPriority.Add([&] { ++refreshes; });

  EXPECT_EQ(manager->GetActivityRedPointState(7), 1);
  // Opening an activity stores the end of its run and sends one refresh. The dot stays hidden
  // until the clock passes that end, here at 60,001 ms, one past the stored 60,000.
  manager->SetActivityRedPointState(7, kNow + 60'000);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(manager->GetActivityRedPointState(7), 0);
  engine::Time::SetWallClockMs(kNow + 60'001);
  EXPECT_EQ(manager->GetActivityRedPointState(7), 1);

  // An end time of 0 is long past, yet the dot of 1025 stays hidden, so the expiry seen with
  // activity 7 does not apply here.
  manager->SetActivityRedPointState(1025, 0);
  EXPECT_EQ(manager->GetActivityRedPointState(1025), 0);
  // A stored state of 2 hides the dot without an end time being stored beside it.
  engine::Preferences::SetInt("key_activity_isOpen_8", 2);
  EXPECT_EQ(manager->GetActivityRedPointState(8), 0);
  engine::Preferences::SetInt("key_activity_isOpen_9", 1);
  engine::Preferences::SetString("key_activity_endTime_9", "soon");
  EXPECT_EQ(manager->GetActivityRedPointState(9), 1) << "a damaged end time counts as long past";
}

TEST_F(LocalDataManagerTest, HomePageSlotsComeFromTheIconOrderTable) {
  // This is a reference into the shared config service, so the assignment below replaces the table
  // for every reader until the reset at the end.
  auto& rows = Services::ConfigResourceLoader::Instance()->IconSortConfigs;
  rows = Services::ConfigList<Datas::IconSortConfig>::New();
  for (auto [aid, slot] : {std::pair{13, 1}, std::pair{16, 2}}) {
    auto row = engine::MakeRef<Datas::IconSortConfig>();
    row->make_id = aid;
    row->show_line = slot;
    rows.Add(row);
  }
  EXPECT_EQ(manager->GetIconSortByAid(16), 2);
  // The fallback is 10000 plus the id, so 40 gives 10040 and unlisted activities still sort among
  // themselves by id.
  EXPECT_EQ(manager->GetIconSortByAid(40), 10040) << "no row: after every configured slot";

  engine::Time::SetWallClockMs(1'700'000'000'000);
  // The count is taken first and compared by difference, so the test does not depend on its
  // starting value.
  const auto redDots = Services::HttpService::Instance()->HomeActivityRedPointCount;
  manager->SetActivityRedPointState(13, 1'700'000'060'000);
  EXPECT_EQ(Services::HttpService::Instance()->HomeActivityRedPointCount, redDots - 1);
  EXPECT_EQ(manager->GetActivityRedPointStateByProfire(1), 0) << "slot 1 holds activity 13, opened";
  EXPECT_EQ(manager->GetActivityRedPointStateByProfire(2), 1) << "activity 16, never opened";
  EXPECT_EQ(manager->GetActivityRedPointStateByProfire(3), 0) << "an empty slot";
  Services::ConfigResourceLoader::ResetSingleton();
  Services::HttpService::ResetSingleton();
}

TEST_F(LocalDataManagerTest, TheOneShotRegistryAnswersOncePerName) {
  EXPECT_EQ(manager->GetAdjustEventState("a_once"), 0);
  EXPECT_EQ(manager->GetAdjustEventState("a_once"), 1);
  // Quotes inside a name must survive storing and reading back, and adding this name must not lose
  // the first one.
  EXPECT_EQ(manager->GetAdjustEventState("b \"quoted\"_once"), 0);
  EXPECT_EQ(manager->GetAdjustEventState("b \"quoted\"_once"), 1);
  EXPECT_EQ(manager->GetAdjustEventState("a_once"), 1);

  engine::Preferences::SetString("key_adjust_once_event", "[broken");
  EXPECT_EQ(manager->GetAdjustEventState("a_once"), 0);
  EXPECT_EQ(engine::Preferences::GetString("key_adjust_once_event"), "[broken") << "left unchanged";
}

TEST_F(LocalDataManagerTest, CoinMilestonesReportTheBandOfTheNewTotalOnce) {
  std::vector<std::pair<int, int>> sent;  // (slot, event number)
  Tools::SignalBus::OnLogD2Player.Add([&](Types::StatisticsEventType e) { sent.emplace_back(2, int(e)); });
  Tools::SignalBus::OnLogD7Player.Add([&](Types::StatisticsEventType e) { sent.emplace_back(7, int(e)); });

  manager->SetCoinsOverlay(300);
  EXPECT_TRUE(sent.empty());
  // 300 + 300 = 600 reaches the 500 band and sends one event to each slot. The next 10 make 610,
  // which is still in that band, so nothing more goes out.
  manager->SetCoinsOverlay(300);
  manager->SetCoinsOverlay(10);
  EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{2, 109}, {7, 125}})) << "the 500 band goes once";
  manager->SetCoinsOverlay(440);
  EXPECT_EQ(manager->GetCoinsOverlay(), 1050);
  EXPECT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[2], std::make_pair(2, 110));

  engine::Preferences::DeleteAll();
  sent.clear();
  // The total jumps from 0 to 8000 in one step and only the band it lands in is reported; the
  // bands passed on the way are not sent afterwards.
  manager->SetCoinsOverlay(8000);
  manager->SetCoinsOverlay(100);
  EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{2, 113}, {7, 129}}));
  EXPECT_EQ(manager->GetCoinsOverlay(), 8000) << "past the cap the total stops";

  engine::Preferences::SetString("key_adjust_coin_overlay", "lots");
  EXPECT_EQ(manager->GetCoinsOverlay(), 0);
}

}  // namespace
}  // namespace Pelorin::Match3::Managers
