/*
 * Checks that typed record views over Lua tables use exact key names, the expected value widths
 * and the expected nesting. The static assertions pin getter types while the code compiles; the
 * tests then run against a fresh Lua state in which the record types have been registered. View
 * stores a table literal in the global `value` and reads it back as a record, so the same table
 * stays within reach of scripts. That lets a test write from compiled code and confirm the result
 * in Lua.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/script/lua_state.h"
#include "records/lua_datas/account_records.h"
#include "records/lua_datas/battle_records.h"
#include "records/lua_datas/data_auto_register.h"
#include "records/lua_datas/ladder_records.h"
#include "records/lua_datas/season_records.h"
#include "records/lua_datas/shop_records.h"
#include "records/lua_datas/team_records.h"
#include "script_host/lua_list.h"

namespace Pelorin::Match3::LuaDatas {
namespace {

using engine::InvalidCastError;
using engine::Ref;

// Keys whose kind differs between records: each record must read its own width.
#define KEY_KIND(Record, key, Type) \
  static_assert(std::is_same_v<decltype(std::declval<const Record&>().key()), Type>, #Record "." #key)
// The comparison is exact, so a getter returning a wider integer, which would convert silently at
// its call sites, stops the build here.
KEY_KIND(SPurchaseCommodityResult, cdTime, std::int32_t);
KEY_KIND(ShopCommodity, cdTime, std::int64_t);
KEY_KIND(AdStageRewardData, cdTime, std::int64_t);
KEY_KIND(UserTeamData, coin, std::int64_t);
KEY_KIND(UserCommodity, coin, std::int32_t);
KEY_KIND(SCreateTeamResponseTeam, coin, std::int32_t);
// Across these records gid is a 32-bit number, a 16-bit number or text, so a gid cannot be passed
// from one record to another without thinking about its range and kind.
KEY_KIND(TeamInfoResult, gid, std::int32_t);
KEY_KIND(SGetTeamItemsResult, gid, std::int16_t);
KEY_KIND(ResultTeamRank, gid, Text);
KEY_KIND(SPapaUserData, gid, Text);
KEY_KIND(SLoginResult, gid, std::int32_t);
KEY_KIND(SCreateTeamResponseData, level, Text);
KEY_KIND(TeamListMember, level, std::int32_t);
KEY_KIND(ActivityInfo, id, Text);
KEY_KIND(ActivityInfoListV2, id, std::int64_t);
KEY_KIND(PapaReward, schedule, float);
KEY_KIND(SServerInfoResult, forceUpdate, std::uint8_t);
KEY_KIND(SLoginResult, uType, UserType);
#undef KEY_KIND

class LuaRecordKeys : public ::testing::Test {
 protected:
  // Registration belongs to one LuaState, so each new state needs its own Init before records are
  // looked up in it.
  void SetUp() override {
    env = engine::MakeRef<engine::LuaState>();
    DataAutoRegister::Init(env);
  }
  template <class T>
  Ref<T> View(const std::string& table) {
    // Each call replaces the global. A view from an earlier call keeps its own table, but scripts
    // then see only the newest one.
    env->Run("value = " + table);
    return engine::ReadTableValue<Ref<T>>(*env->Globals(), std::string_view("value"));
  }
  Ref<engine::LuaState> env;
};

TEST_F(LuaRecordKeys, TheLoginResultReadsItsTeamOnlyFromATable) {
  auto login = View<SLoginResult>(
      "{uid = 'u1', isNew = false, team = {tid = 3000000000, g_cup = 12, coin = 5000000000},"
      " avatar = {avatar = 'Avatar_3'}, countyBlackList = {'KR', 'JP'}}");
  ASSERT_TRUE(login);
  auto team = login->team();
  ASSERT_TRUE(team);
  EXPECT_EQ(team->tid(), 3000000000) << "team ids above the 32-bit range read back unchanged";
  EXPECT_EQ(team->coin(), 5000000000);
  EXPECT_EQ(login->avatar()->avatar(), "Avatar_3");
  EXPECT_EQ(login->avatar()->avatarFrame(), std::nullopt);
  // Item counts from 0 while Lua tables count from 1, so Item(1) is the second entry, 'JP'.
  EXPECT_EQ(login->countyBlackList()->Item(1), "JP");
  // An absent number throws, whereas the absent text avatarFrame above reads as nullopt.
  EXPECT_THROW(login->payLevel(), InvalidCastError);

  login->team()->coin(7);  // another view of the same table sees the write
  EXPECT_EQ(team->coin(), 7);
  env->Run("assert(value.team.coin == 7)");

  // A missing record and a number in its place both give null instead of throwing, so callers must
  // test the result before using it.
  EXPECT_FALSE(View<SLoginResult>("{}")->team());
  EXPECT_FALSE(View<SLoginResult>("{team = 4}")->team());
}

TEST_F(LuaRecordKeys, KeysAreMatchedLetterForLetter) {
  auto season = View<SeasonActiveInfo>("{exchangeCoins = 3}");
  EXPECT_THROW(season->exchangeConis(), InvalidCastError);
  // The setter writes the key the getter looks up, so the table now holds two separate keys:
  // exchangeConis = 4 beside the untouched exchangeCoins = 3.
  season->exchangeConis(4);
  env->Run("assert(value.exchangeConis == 4 and value.exchangeCoins == 3)");

  auto team = View<SCreateTeamResponseData>("{service = 'TeamService', Method = 'creatTeamV2'}");
  EXPECT_EQ(team->Service(), std::nullopt);
  EXPECT_EQ(team->Method(), "creatTeamV2");

  auto start = View<SLocalInitInfoResult>("{step = 3, coins = 2}");
  EXPECT_THROW(start->stepNum(), InvalidCastError)
      << "the key is the record's own name, not the link field's";
}

TEST_F(LuaRecordKeys, RankingPrizesReadAsListsOfLists) {
  auto activity = View<ActivityInfo>("{rewardRankList = {{{id = 9, count = 2}}, 5, {}}}");
  auto places = activity->rewardRankList();
  ASSERT_TRUE(places);
  // The 5 still counts as an entry although it reads as null. The empty inner table is a real list
  // with a count of 0, and index 3, past the end, gives null.
  ASSERT_EQ(places->Count(), 3);
  auto first = places->Item(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Item(0)->id(), 9);
  EXPECT_FALSE(places->Item(1)) << "an inner value that is no table reads as null";
  EXPECT_EQ(places->Item(2)->Count(), 0);
  EXPECT_FALSE(places->Item(3));
}

TEST_F(LuaRecordKeys, LadderTasksKeepTheirKindThroughAnyView) {
  auto task = View<PapaTasks>("{id = 1, score = 10, param = 2, type = 6}");
  EXPECT_EQ(task->type(), TasksType::EverySpecialMove);
  task->type(TasksType::EveryColorCleaner);
  // The view is made after the write and still sees it, because the value went into the Lua table
  // and not into the first view.
  auto other = engine::ReadTableValue<Ref<PapaTasks>>(*env->Globals(), std::string_view("value"));
  EXPECT_EQ(other->type(), TasksType::EveryColorCleaner);

  auto ladder = View<SPapaUserData>("{receive = 2}");
  EXPECT_THROW(ladder->integral(), InvalidCastError);
  EXPECT_EQ(ladder->uid(), std::nullopt);
}

TEST_F(LuaRecordKeys, NestedRecordsOfTheGameStateAreViewsOfTheirOwnClass) {
  auto info = View<SInitInfoResult>(
      "{product = {hasBox = true, productList = {{id = 3, count = 1}}, userProduct = {coin = -1}},"
      " sign = {daySignList = {{day = 1, status = 0, rewardList = {{id = 2, count = 5}}}}},"
      " compensation = {compensationGoal = 30}, card = {{id = 1001, count = 1, skins = {}}}}");
  auto product = info->product();
  ASSERT_TRUE(product);
  EXPECT_TRUE(product->hasBox());
  EXPECT_EQ(product->userProduct()->coin(), -1);
  EXPECT_EQ(product->productList()->Item(0)->id(), 3);
  // Equality holds between separately fetched views because both refer to the same Lua table.
  EXPECT_TRUE(product->Equals(*info->product()));
  EXPECT_EQ(info->sign()->daySignList()->Item(0)->rewardList()->Item(0)->count(), 5);
  EXPECT_EQ(info->compensation()->compensationGoal(), 30);
  EXPECT_EQ(info->card()->Item(0)->id(), 1001);
  EXPECT_FALSE(info->monthlyCard());

  auto shop = View<ShopCommodity>("{id = 1, costType = 1, type = 'Blindbox'}");
  EXPECT_EQ(shop->costType(), CostType::Coin);
  // An enumeration may arrive as a number or as a member name: costType came in as 1, type as
  // 'Blindbox'.
  EXPECT_EQ(shop->type(), ShopCommodityType::Blindbox);
  EXPECT_FALSE(shop->productList()) << "an absent list is null, not empty";
  EXPECT_THROW(shop->money(), InvalidCastError);
}

TEST_F(LuaRecordKeys, EveryRecordAndListTypeIsRegistered) {
  // 86 records, 38 list types and the ranking prizes' list of lists.
  EXPECT_EQ(DataAutoRegister::RegisteredTypeCount(), 125);
  // The state must hold as many views as Init claims to register, so adding a record or list type
  // means updating both totals.
  EXPECT_EQ(env->ViewCount(), 125);
  // Totals alone would miss one type registered in place of another, so a sample of records and
  // lists is looked up by type.
  for (const std::type_info* type :
       {&typeid(SLoginResult), &typeid(UserTeamData), &typeid(TournamentPlayModeConfig),
        &typeid(ActivityInfo), &typeid(OrlamEngine::Lua::LuaList<OrlamEngine::Lua::LuaList<PrizeItem>>),
        &typeid(OrlamEngine::Lua::LuaList<RewardActivityResult>),
        &typeid(OrlamEngine::Lua::LuaList<TeamHelpCardItem>), &typeid(OrlamEngine::Lua::LuaList<Text>),
        &typeid(MatchInfo), &typeid(OrlamEngine::Lua::LuaList<BattleUserInfo>)})
    EXPECT_NE(env->FindView(*type), nullptr) << type->name();
}

}  // namespace
}  // namespace Pelorin::Match3::LuaDatas
