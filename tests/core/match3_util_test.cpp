/*
 * Checks the game's static lookup and parsing helpers against literal inputs. The plain tests need
 * no setup: id ranges, nicknames and prize texts go straight in and values come out. The fixture
 * tests first put rows into the config, login or script singletons that the helpers read, and tear
 * them down afterwards so that no test sees another's rows. Where a helper reports trouble through
 * the log, the test captures the log around the call.
 */
#include "core/match3_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_fixture.h"
#include "config/config_resource_loader.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "net/http_service.h"
#include "records/lua_datas/account_records.h"
#include "records/lua_datas/ladder_records.h"
#include "records/team_result_records.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Utilities {
namespace {

using Datas::IdType;

TEST(Match3Util, GoodsKindsByIdRange) {
  // The rows sit on the edges of the id ranges: 1000 is still None and 1001 a sticker, 148999 a
  // card skin and 149000 None again.
  const std::pair<std::int32_t, IdType> cases[] = {
      {1, IdType::coin},    {3, IdType::Firecount},     {15, IdType::Spin},     {12, IdType::None},
      {200, IdType::None},  {999, IdType::None},        {1000, IdType::None},   {1001, IdType::Stickers},
      {20001, IdType::Box}, {148999, IdType::CardSkin}, {149000, IdType::None}, {0, IdType::None},
  };
  for (auto [id, type] : cases) EXPECT_EQ(Match3Util::GetIdType(id), type) << id;
  EXPECT_EQ(Match3Util::GetFireCountType(2), Datas::FireCountType::FiveFire);
  EXPECT_EQ(Match3Util::GetFireCountType(4), Datas::FireCountType::None);
  EXPECT_TRUE(Match3Util::IsFreePerks(202));
  EXPECT_FALSE(Match3Util::IsFreePerks(203));
  EXPECT_FALSE(Match3Util::IsFreePerks(204)) << "no such perk";
  EXPECT_TRUE(Match3Util::CheckCardCancel(123));
}

TEST(Match3Util, OnlyAnIdThatIsNoPerkIsLoggedAsUndefined) {
  std::vector<std::string> errors;
  const int sink = engine::AddLogSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  // The free move and the double score have no `PerksType` member, but a loadout holds them.
  for (std::int32_t id : {203, 213, 214}) EXPECT_FALSE(Match3Util::IsFreePerks(id)) << id;
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_FALSE(Match3Util::IsFreePerks(204));
  // The sink writes into the local list by reference, so it is removed before the list goes out of
  // scope.
  engine::RemoveLogSink(sink);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("NO Perks Id Defined! -> 204"), std::string::npos) << errors[0];
}

TEST(Match3Util, DefaultNickNameTakesTheLastSixCharacters) {
  EXPECT_EQ(Match3Util::GetDefaultNickName("0123456789"), "用户456789");
  EXPECT_EQ(Match3Util::GetDefaultNickName("4321"), "用户4321");
  // Eight characters in, the last six kept: the cut counts characters, since six bytes would be
  // just two of these.
  EXPECT_EQ(Match3Util::GetDefaultNickName("玩家一二三四五六"), "用户一二三四五六");
  EXPECT_EQ(Match3Util::GetDefaultNickName(""), "");
}

TEST(Match3Util, SmallPrizesOrderedByCups) {
  // Each part reads cups:id,count. The 20-cup part holds two prizes joined by a semicolon and
  // yields no small prize, so four parts give three entries.
  const auto prizes = Match3Util::GetSmallPrize("30:5,2|10:7,1|20:1,1;2,2|10:8,3");
  ASSERT_EQ(prizes.Count(), 3);
  EXPECT_EQ(prizes[0]->cro, 10);
  EXPECT_EQ(prizes[0]->id, 7);
  EXPECT_EQ(prizes[1]->id, 8) << "equal cups keep their order";
  EXPECT_EQ(prizes[2]->cro, 30);
  EXPECT_EQ(prizes[2]->count, 2);
  EXPECT_EQ(Match3Util::GetSmallPrize("").Count(), 0);
  EXPECT_THROW(Match3Util::GetSmallPrize("x:1,2"), engine::ArgumentError);
}

TEST(Match3Util, NextPrizesTakeTheDefaultCupsAndComeOrderedByCups) {
  // The second part names no cups and takes the default 20, which sorts it ahead of the part for
  // 40.
  const auto steps = Match3Util::GetNextPrize("40:7,1|1,100;4,2", 20);
  ASSERT_EQ(steps.Count(), 2);
  EXPECT_EQ(steps[0]->cro, 20);
  ASSERT_EQ(steps[0]->prize.Count(), 2);
  EXPECT_EQ(steps[0]->prize[1]->id, 4);
  EXPECT_EQ(steps[0]->prize[1]->count, 2);
  EXPECT_EQ(steps[1]->cro, 40);
  EXPECT_EQ(steps[1]->prize[0]->id, 7);
  EXPECT_EQ(Match3Util::GetNextPrize("", 20).Count(), 0);
  zintaro::testing::LogCapture log;
  EXPECT_THROW(Match3Util::GetNextPrize("40:x,1", 20), engine::ArgumentError);
  EXPECT_TRUE(log.Has("40:x,1")) << "the whole text is logged";
}

class Match3UtilPlayers : public ::testing::Test {
 protected:
  // The singletons outlive a test, so the rows and login data put into them are dropped here.
  void TearDown() override {
    Services::ConfigResourceLoader::ResetSingleton();
    Services::HttpService::ResetSingleton();
    OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
  }
  static engine::Ref<Datas::CardConfig> Card(std::int32_t id, std::int32_t quality) {
    auto card = engine::MakeRef<Datas::CardConfig>();
    card->id = id;
    card->cardQuality = quality;
    return card;
  }
};

TEST_F(Match3UtilPlayers, GradeLimitsBoundTheCardsQuality) {
  Services::ConfigResourceLoader::Instance()->CardConfigs = {Card(101, 2)};
  struct Case {
    std::int32_t card, minLv, maxLv;
    bool within;
  };
  // A limit of 0 is not applied: quality 2 passes 2..0 as a minimum alone. With no limits even the
  // unknown card 999 passes, with 1..2 it does not.
  const Case cases[] = {{999, 0, 0, true}, {101, 2, 0, true},  {101, 3, 0, false},
                        {101, 1, 2, true}, {101, 3, 4, false}, {999, 1, 2, false}};
  for (const auto& c : cases)
    EXPECT_EQ(Match3Util::IsCardBetweenGradeLimit(c.card, c.minLv, c.maxLv), c.within)
        << c.card << " " << c.minLv << ".." << c.maxLv;
}

TEST_F(Match3UtilPlayers, BoxKindsByFixedRangesThenByTheIdTable) {
  auto row = [](std::int32_t id, std::int32_t type) {
    auto r = engine::MakeRef<Datas::IdConfig>();
    r->id = id;
    r->type = type;
    return r;
  };
  // 20032 and 20099 carry the same type 1, but just the first comes out as a prop box: a row alone
  // does not decide the kind.
  Services::ConfigResourceLoader::Instance()->IdConfigs = {row(20052, 6), row(20032, 1), row(20099, 1)};
  using Datas::BoxType;
  const std::pair<std::int32_t, BoxType> cases[] = {
      {20001, BoxType::CardsBigBox}, {20012, BoxType::CardsBigBox}, {20046, BoxType::CardsBigBox},
      {20051, BoxType::CardsBigBox}, {20053, BoxType::CardsBigBox}, {20054, BoxType::CardsBigBox},
      {20103, BoxType::CardsBigBox}, {20104, BoxType::CardsBigBox}, {20013, BoxType::CardBlind},
      {20021, BoxType::CardBlind},   {20052, BoxType::StickersBox}, {20032, BoxType::PropBox},
      {20042, BoxType::CardBlind},   {20099, BoxType::None},        {20105, BoxType::None},
  };
  zintaro::testing::LogCapture log;
  for (auto [id, type] : cases) EXPECT_EQ(Match3Util::GetBoxType(id), type) << id;
  EXPECT_TRUE(log.Has("NO Box Id Defined! -> 20105"));
}

TEST_F(Match3UtilPlayers, APhotoShowsTheDefaultFirstThenTheBuiltInAvatar) {
  auto profile = engine::MakeRef<Datas::UserPhotoProfile>();
  profile->avatar = "Avatar_3";
  std::vector<std::string> shown;
  auto record = [&](engine::Ref<engine::Sprite>, const std::string& address) {
    shown.push_back("|" + address);
  };
  // Both calls arrive before the function returns, so the list can be checked at once.
  Match3Util::GetUserPhotoSprite("https://pictures.example/p.png", profile, record);
  EXPECT_EQ(shown.size(), 2u) << "the default, then the built-in picture; nothing downloaded";
  shown.clear();
  profile->avatar.clear();
  Match3Util::GetUserPhotoSprite("ftp://pictures.example/p.png", profile, record);
  EXPECT_EQ(shown.size(), 1u) << "only http addresses are fetched";

  zintaro::testing::LogCapture log;
  auto frame = engine::MakeRef<Datas::UserPhotoProfile>();
  frame->avatarFrame = "frame_de_x";
  int calls = 0;
  // The frame name wins over the country argument: FR goes in, but the code in frame_de_x selects
  // DE.
  Match3Util::GetUserCountrySprite("FR", frame, [&](engine::Ref<engine::Sprite>) { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Has("GetCountryFlagSprite---->DE")) << "the flag choice's code, upper-cased";
}

TEST_F(Match3UtilPlayers, LadderStatesFollowTheBestAndTheClaimedCups) {
  auto manager = OrlamEngine::Lua::LuaEnvManager::CreateInstance();
  auto holder =
      manager->Env()->RunForTable("return { login = { receiveCup = 20, team = { max_cup = 30 } } }");
  auto http = Services::HttpService::Instance();
  http->LoginResult = holder->Get<engine::Ref<LuaDatas::SLoginResult>>("login");
  auto row = [](std::int32_t type, std::int32_t crown, std::string item) {
    auto r = engine::MakeRef<Datas::HighLadderConfig>();
    r->n_type = type;
    r->crown = crown;
    r->item = std::move(item);
    return r;
  };
  // A ladder row gives a step at its crown and one for the cups in its item text: 10 with "20:1,5"
  // gives 10 and 20. The type 2 row feeds the season list from its item text alone, with no step
  // for its crown 0.
  Services::ConfigResourceLoader::Instance()->highLadderConfigs = {row(1, 10, "20:1,5"), row(1, 40, ""),
                                                                   row(2, 0, "35:1,1|15:2,2")};
  auto states = [](const engine::List<engine::Ref<LuaDatas::LadderInfo>>& list) {
    std::string out;
    for (const auto& step : list) out += fmt::format("{}:{} ", step->cup(), step->status());
    return out;
  };
  Match3Util::GetHighLasserState();
  // Steps up to the claimed 20 cups have status 2; 40 lies above the best of 30 and has 0.
  EXPECT_EQ(states(http->ladderList), "0:2 10:2 20:2 40:0 ");
  EXPECT_EQ(states(http->seasonList), "15:2 35:0 ") << "ordered by cups";
  Match3Util::GetHighLasserState();
  EXPECT_EQ(states(http->ladderList), "0:2 10:2 20:2 40:0 0:2 ") << "every call adds a start step";
}

}  // namespace
}  // namespace Pelorin::Match3::Utilities
