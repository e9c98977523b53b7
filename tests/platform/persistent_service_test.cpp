/*
 * Checks that the service's saved values begin at their defaults, survive a restart and are
 * written no more often than needed. The service answers from a cache once a value is loaded or
 * saved, so tests read and write the preference keys directly to tell the cache from the store.
 * Restart builds a new service over the same file, which shows what was really stored.
 */
#include "platform/persistent_service.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/preferences.h"

namespace Pelorin::Match3::Services {
namespace {

using Pelorin::Tools::DateTime;

class PersistentServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file = std::filesystem::temp_directory_path() /
           ("persistent_service_" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    engine::Preferences::UseFile(file);
    // The cache lives in the singleton, so without this a test would see values loaded by the one
    // before it.
    PersistentService::ResetSingleton();
  }
  void TearDown() override { std::filesystem::remove(file); }

  /// A second start: a new service over what the first one wrote.
  static engine::Ref<PersistentService> Restart() {
    // This has to come before Instance, which would otherwise hand back the old service with its
    // cache still filled.
    PersistentService::ResetSingleton();
    engine::Preferences::UseFile(engine::Preferences::FilePath());
    return PersistentService::Instance();
  }

  std::filesystem::path file;
};

TEST_F(PersistentServiceTest, FirstStartDefaultsWriteOnlyTheRecordsAndTheDay) {
  auto service = PersistentService::Instance();
  EXPECT_EQ(service->LoadTutorialLevel(), 1);
  EXPECT_EQ(service->LoadAdLeft(), 3);
  EXPECT_EQ(service->LoadPlayerBattleCount(), 0);
  EXPECT_EQ(service->LoadPlayerMaxCup(), 0);
  EXPECT_EQ(service->LoadPraiseState(), 0);
  EXPECT_EQ(service->LoadPlayerLogMaxCup(), 60);
  EXPECT_EQ(service->LoadSelectedExpressionsStr(), "[911,912,913,914]");
  // Loading a plain value that is not stored gives its default without writing it, so the keys
  // must still be missing after the loads above.
  for (const char* key : {"TutorialLevel", "AdLeft", "PlayerBattleCount", "PlayerMaxCup", "PraiseState",
                          "PlayerLogMaxCup", "SelectedExpressions"})
    EXPECT_FALSE(engine::Preferences::HasKey(key)) << key;

  // The two records and the ad day behave differently: their first load stores the default at
  // once.
  EXPECT_EQ(service->LoadSLoginParam()->uid, "0");
  EXPECT_EQ(service->LoadTutorialData()->Ladder, 0);
  EXPECT_EQ(service->LoadAdDate(), DateTime{});
  EXPECT_TRUE(engine::Preferences::HasKey("SLoginParam"));
  EXPECT_TRUE(engine::Preferences::HasKey("TutorialStateKey"));
  EXPECT_EQ(engine::Preferences::GetString("AdDate"), "0001-01-01 00:00:00");
}

TEST_F(PersistentServiceTest, SaversSkipUnchangedValuesAndSurviveARestart) {
  auto service = PersistentService::Instance();
  // This load puts 1 in the cache, so the first save of 3 is a change and is written.
  EXPECT_EQ(service->LoadTutorialLevel(), 1);
  service->SaveTutorialLevel(3);
  engine::Preferences::SetInt("TutorialLevel", 7);  // a write behind the cache's back
  // The save is compared with the cached 3, not with the stored 7, so it is skipped and the 7
  // stays.
  service->SaveTutorialLevel(3);
  EXPECT_EQ(engine::Preferences::GetInt("TutorialLevel"), 7) << "an unchanged value is not written";

  service->SaveAdLeft(2);
  service->SaveSelectedExpressionsStr("[1,2,3,4]");
  engine::Preferences::SetInt("PlayerBattleCount", -9999);
  auto next = Restart();
  EXPECT_EQ(next->LoadAdLeft(), 2);
  EXPECT_EQ(next->LoadSelectedExpressionsStr(), "[1,2,3,4]");
  EXPECT_EQ(next->LoadPlayerBattleCount(), 0) << "a stored not-loaded mark reads as absent";
}

TEST_F(PersistentServiceTest, TheLoadedRecordIsTheCachedOneAndIsRewrittenWhole) {
  auto service = PersistentService::Instance();
  // Load hands out the cached object itself, so the edits below change the cache before Save is
  // called. A comparison with the cache would find no difference, which is why a record has to be
  // written on every save.
  auto data = service->LoadTutorialData();
  data->Shop = 4;
  data->AdvanceRank = 2;
  service->SaveTutorialData(data);
  EXPECT_EQ(service->LoadTutorialData(), data);

  auto login = service->LoadSLoginParam();
  login->nickName = "ada";
  login->uType = Datas::UserType::Facebook;
  service->SaveSLoginParam(login);
  // Saving null is ignored: the nickname stored just before is still there after the restart.
  service->SaveSLoginParam(nullptr);

  auto next = Restart();
  EXPECT_EQ(next->LoadTutorialData()->Shop, 4);
  EXPECT_EQ(next->LoadTutorialData()->AdvanceRank, 2);
  EXPECT_EQ(next->LoadSLoginParam()->nickName, "ada");
  EXPECT_EQ(next->LoadSLoginParam()->uType, Datas::UserType::Facebook);
}

TEST_F(PersistentServiceTest, AMissingKeyInAStoredRecordLeavesItsFieldAtZero) {
  // The record is planted before the first load, because a later write would be hidden by the
  // cache.
  engine::Preferences::SetString("TutorialStateKey", R"({"Ladder":5})");
  auto data = PersistentService::Instance()->LoadTutorialData();
  EXPECT_EQ(data->Ladder, 5);
  EXPECT_EQ(data->Perks, 0);
}

TEST_F(PersistentServiceTest, DamagedRecordsAndDaysReadAsTheDefault) {
  // Three kinds of damage: JSON that breaks off, text that is not JSON, and a day that is not in
  // the year-first form the service writes.
  engine::Preferences::SetString("SLoginParam", "{\"uid\":");
  engine::Preferences::SetString("TutorialStateKey", "not json");
  engine::Preferences::SetString("AdDate", "3/4/2026 12:00:00 PM");
  auto service = PersistentService::Instance();
  EXPECT_EQ(service->LoadSLoginParam()->uid, "0");
  EXPECT_EQ(service->LoadTutorialData()->Ladder, 0);
  EXPECT_EQ(service->LoadAdDate(), DateTime{});
  // The first ten characters end with the uid value, so the check does not depend on the fields
  // that follow.
  EXPECT_EQ(engine::Preferences::GetString("SLoginParam").substr(0, 10), R"({"uid":"0")")
      << "the damaged text is replaced by the new record";
}

TEST_F(PersistentServiceTest, TheAdDayIsStoredOncePerDayAtMidnight) {
  auto service = PersistentService::Instance();
  const DateTime morning = *DateTime::FromParts(2026, 3, 4, 9, 15);
  const DateTime evening = *DateTime::FromParts(2026, 3, 4, 21, 40);
  const DateTime midnight = *DateTime::FromParts(2026, 3, 4);
  service->SaveAdDate(morning);
  // The marker shows whether a write took place: if the evening save touched the store, this text
  // would be gone.
  engine::Preferences::SetString("AdDate", "marker");
  service->SaveAdDate(evening);
  EXPECT_EQ(engine::Preferences::GetString("AdDate"), "marker") << "the same day writes once";
  // The stored text is no date at this point, so the answer comes from the cache, with the time of
  // day cut off.
  EXPECT_EQ(service->LoadAdDate(), midnight);

  service->SaveAdDate(*DateTime::FromParts(2026, 3, 3, 23, 0));
  EXPECT_EQ(service->LoadAdDate(), midnight) << "an earlier day changes nothing";
  // One minute past midnight is already a new day, so this is written over the marker. The restart
  // proves it, since the marker itself would read as the default day.
  service->SaveAdDate(*DateTime::FromParts(2026, 3, 5, 0, 1));
  EXPECT_EQ(Restart()->LoadAdDate(), *DateTime::FromParts(2026, 3, 5));
}

}  // namespace
}  // namespace Pelorin::Match3::Services
