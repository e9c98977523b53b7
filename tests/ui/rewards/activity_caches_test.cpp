/*
 * Feeds script tables, read back as typed records, into two activity caches and checks what they
 * answer about ranks, claims, leagues and end times. The first cache is filled through
 * SetAllActivities, while the second works on the list that HttpService holds, so a test can fill
 * that list directly and see edits in it. The clock is fixed and moved by hand, which lets a check
 * stand exactly on an end time.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/script/lua_state.h"
#include "engine/script/lua_value.h"
#include "net/http_service.h"
#include "records/lua_datas/data_auto_register.h"
#include "ui/rewards/activity_manager.h"
#include "ui/rewards/ver2_activity_manager.h"

namespace Pelorin::Match3::Managers {
namespace {

constexpr std::int64_t kNow = 1'772'712'000'000;

class ActivityCaches : public ::testing::Test {
 protected:
  void SetUp() override {
    ActivityManager::ResetSingleton();
    Ver2ActivityManager::ResetSingleton();
    engine::Time::SetWallClockMs(kNow);
    LuaDatas::DataAutoRegister::Init(lua);
    Services::HttpService::Instance()->Uid = "me";
  }
  // The service singleton and the clock outlive the fixture, so anything left in them would reach
  // the next test.
  void TearDown() override {
    Services::HttpService::Instance()->Ver2ActivityInfos = nullptr;
    Services::HttpService::Instance()->Uid.clear();
    engine::Time::UseSystemClock();
  }
  template <class T>
  engine::Ref<T> Record(const std::string& table) {
    // The text must be a Lua expression, since it becomes the right side of an assignment; each
    // call overwrites the same global.
    lua->Run("record = " + table);
    return engine::ReadTableValue<engine::Ref<T>>(*lua->Globals(), std::string_view("record"));
  }
  engine::Ref<ActivityManager> activities = ActivityManager::Instance();
  engine::Ref<Ver2ActivityManager> v2 = Ver2ActivityManager::Instance();
  engine::Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
};

TEST_F(ActivityCaches, RanksClaimsAndEndsOfFirstGenerationActivities) {
  const auto end = std::to_string(kNow);
  // Activity 13 ends exactly at the fixed time and carries a ranking and a reward; activity 1 has
  // neither, so the two cover the full and the bare case.
  activities->SetAllActivities(Record<LuaDatas::RewardActivitysResult>(
      "{ activityList = { { activityId = 13, endTime = " + end +
      ", activityInfo = { state = 1, rankNum = 0, rankList = { { uid = 'other' }, { uid = 'me' } },"
      " rewardList = { { id = 1, count = 5 } } } },"
      " { activityId = 1, endTime = 0, activityInfo = { leagueNum = 3, state = 0 } } } }"));
  EXPECT_EQ(activities->GetActivityCount(), 2);
  EXPECT_EQ(activities->GetActivitySelfRank(13), 0) << "a present rank, even 0";
  EXPECT_EQ(activities->GetActivitySelfRank(2), 50) << "absent";
  EXPECT_TRUE(activities->IsActivityRankContainSelf(13));
  EXPECT_FALSE(activities->IsActivityRankContainSelf(1)) << "no ranking";
  EXPECT_TRUE(activities->IsActivityCanClaim(13));
  EXPECT_FALSE(activities->IsActivityCanClaim(1));
  EXPECT_EQ(activities->GetActivityRewardItems(13)->Count(), 1);
  EXPECT_FALSE(activities->GetActivityRewardFreeItems(13));
  EXPECT_FALSE(activities->IsActivityClosed(13)) << "ending now is still open";
  // The end itself still counts as open time: kNow is open and kNow + 1 is closed.
  engine::Time::SetWallClockMs(kNow + 1);
  EXPECT_TRUE(activities->IsActivityClosed(13));
  EXPECT_TRUE(activities->IsActivityClosed(2)) << "no record";
  EXPECT_EQ(activities->CurrentLeagueId(), 3);
  EXPECT_EQ(activities->NextLeagueId(), 0) << "no next league leaves it";
  activities->RemoveActivityInfo(13);
  EXPECT_EQ(activities->GetActivityCount(), 1);
  EXPECT_FALSE(activities->GetActivityInfoResult(13));
}

TEST_F(ActivityCaches, SecondGenerationEntriesAreReplacedByTheGivenIdAndShownPastTheirEnd) {
  const auto end = std::to_string(kNow);
  Services::HttpService::Instance()->Ver2ActivityInfos =
      Record<LuaDatas::ActivityInfoV2>("{ items = { { aid = 5, endTime = " + end +
                                       ", showTime = 1000 }, { aid = 9, endTime = 0, showTime = 0 } } }");
  EXPECT_EQ(v2->GetActEntTime(5), kNow);
  EXPECT_EQ(v2->GetActEntTime(4), 0);
  EXPECT_FALSE(v2->IsActivityClosed(5));
  engine::Time::SetWallClockMs(kNow + 1);
  EXPECT_TRUE(v2->IsActivityClosed(5)) << "one millisecond after its end";
  EXPECT_TRUE(v2->IsActivityShowTime(5));
  // With an end of kNow and a show time of 1000, the entry is shown at kNow + 1 and gone at kNow +
  // 1000, so the upper bound is exclusive.
  engine::Time::SetWallClockMs(kNow + 1000);
  EXPECT_FALSE(v2->IsActivityShowTime(5)) << "the show time has passed";
  EXPECT_FALSE(v2->IsActivityShowTime(4));

  // The first argument picks the entry, not the record's own aid: 5 is overwritten by a record of
  // 9, leaving 9, 9.
  v2->UpdateActivityInfo(5, Record<LuaDatas::ActivityInfoListV2>("{ aid = 9, endTime = 7, showTime = 0 }"));
  EXPECT_FALSE(v2->GetActivityInfoList(5)) << "the entry of 5 is replaced";
  v2->UpdateActivityInfo(4, Record<LuaDatas::ActivityInfoListV2>("{ aid = 4, endTime = 8, showTime = 0 }"));
  auto items = Services::HttpService::Instance()->Ver2ActivityInfos->items();
  ASSERT_EQ(items->Count(), 3) << "appended";
  EXPECT_EQ(v2->GetActEntTime(9), 7) << "two entries of 9 now, the first answers";
  // Both entries of 9 must go, taking the count from 3 to 1; the list handle fetched earlier sees
  // it because the removal works on that same list.
  v2->RemoveActivityInfo(9);
  v2->RemoveActivityInfo(9);
  ASSERT_EQ(items->Count(), 1);
  EXPECT_EQ(v2->GetActEntTime(4), 8);
  EXPECT_EQ(v2->PrizeCount(100), 10);
  EXPECT_EQ(v2->PrizeCount(101), 20);
}

}  // namespace
}  // namespace Pelorin::Match3::Managers
