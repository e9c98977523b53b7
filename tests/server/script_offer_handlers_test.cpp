// Redeem codes, the device's own offer packs and the grand total over the real
// pipeline: a code gives its goods once per player, typed in any case and with spaces
// around it, while an unknown code, a used one and anything that is no code give
// nothing; the double offer's two packs and the select offer's pack are each sold
// once, for their price; battles earn grand-total points, each reached milestone is
// claimed once, and a new week starts without either; each sign-in day is signed on its
// day, a missed one made up for coins, and a new cycle follows the seventh day.
#include "handlers_fixture.h"

namespace zintaro::server {
namespace {

// An unknown code and a used one have refusals of their own, as do a pack already sold and goods
// that do not exist under the type asked for.
constexpr std::int64_t kNoSuchCode = 4150, kCodeUsed = 4151, kSoldOut = 4107, kNoSuchGoods = 4104;

// gtest builds a new fixture object for each test, so each starts with a newly logged-in player
// and no codes, packs or milestones used.
class RedeemHandlers : public testing::HandlersTest {
 protected:
  RedeemHandlers() { token = Login("redeemer").first; }
  // The code is put into the body as raw JSON, so callers bring their own quotes. That lets a test
  // send a number or a null in its place.
  std::pair<std::int64_t, boost::json::value> Redeem(const std::string& code) {
    return Post("/MatchActivityService/redeemReward", R"({"redeemCode":)" + code + "}", token);
  }
  std::int64_t Coins() {
    return Post("/UserService/getUserBasicInfo", "{}", token).second.at("team").at("coin").as_int64();
  }
  std::string token;
};

TEST_F(RedeemHandlers, ACodeGivesItsGoodsOncePerPlayer) {
  const auto before = Coins();
  // Lower case with spaces on both sides still finds WELCOME500, which pays 500 coins.
  auto [code, grant] = Redeem(R"("  welcome500 ")");
  ASSERT_EQ(code, 200);
  EXPECT_EQ(grant.at("productList").as_array().at(0).at("count").as_int64(), 500);
  EXPECT_EQ(grant.at("userProduct").at("coin").as_int64(), before + 500);
  EXPECT_EQ(Coins(), before + 500);

  // The use is remembered for the code itself and not for its spelling, so typing it differently
  // does not pay again.
  EXPECT_EQ(Redeem(R"("WELCOME500")").first, kCodeUsed) << "the same code again, in another case";
  EXPECT_EQ(Coins(), before + 500);

  auto other = Login("other").first;
  EXPECT_EQ(Post("/MatchActivityService/redeemReward", R"({"redeemCode":"WELCOME500"})", other).first, 200)
      << "another player has a use of their own";
}

TEST_F(RedeemHandlers, WhatIsNoKnownCodeGivesNothing) {
  const auto before = Coins();
  // Covers an unknown word, empty and blank text, values that are no strings, and known codes with
  // more text after them: a code must match whole, not by its beginning.
  for (const char* code : {R"("NOPE")", R"("")", R"("   ")", "42", "null", R"("WELCOME500; DROP")",
                           R"("WELCOME500WELCOME500WELCOME500WELCOME500")"})
    EXPECT_EQ(Redeem(code).first, kNoSuchCode) << code;
  // A body without the field gets the same refusal as a wrong code.
  EXPECT_EQ(Post("/MatchActivityService/redeemReward", "{}", token).first, kNoSuchCode);
  EXPECT_EQ(Coins(), before);
}

TEST_F(RedeemHandlers, TheDevicesOfferPacksSellOnceForTheirPriceAndOnlyAsTheirKind) {
  Redeem(R"("WELCOME500")");  // coins enough for both packs
  const auto before = Coins();
  // The type and the id travel separately, so a pack can be asked for under a type it does not
  // belong to.
  auto buy = [this](int type, int id) {
    return Post("/MatchService/buyGoods",
                R"({"type":)" + std::to_string(type) + R"(,"id":)" + std::to_string(id) + "}", token);
  };
  // The id exists, but the type must fit it too. This refusal takes no coins, or the sum below
  // would not hold.
  EXPECT_EQ(buy(10004, 7501).first, kNoSuchGoods) << "the double offer's pack is not a tear offer's";
  auto [code, grant] = buy(45, 7502);
  ASSERT_EQ(code, 200);
  // The pack costs 200 coins and holds 500, so the balance rises by 300.
  EXPECT_EQ(grant.at("userProduct").at("coin").as_int64(), before - 200 + 500);
  EXPECT_EQ(buy(45, 7502).first, kSoldOut);
  EXPECT_EQ(buy(8, 7601).first, 200);
  // The second pack costs 300 and pays no coins, so the balance is back at its starting value:
  // -200 + 500 - 300 = 0. The refused second buy in between must have taken nothing.
  EXPECT_EQ(Coins(), before - 200 + 500 - 300);
}

TEST_F(RedeemHandlers, BattlesEarnGrandTotalPointsAndEachReachedMilestoneIsClaimedOnce) {
  // The item's data field is JSON text inside JSON, so it is parsed a second time. ADD_FAILURE is
  // used because FAIL returns without a value, which a lambda with a result does not allow.
  auto entry = [this] {
    auto [code, list] = Post("/ActivityV2Service/findActivityList", "{}", token);
    for (const auto& item : list.at("items").as_array())
      if (item.at("aid").as_int64() == 18) return boost::json::parse(item.at("data").as_string());
    ADD_FAILURE() << "no grand total in the list";
    return boost::json::value();
  };
  auto claim = [this](int index) {
    return Post("/ActivityV2Service/receiveReward", R"({"aid":18,"index":)" + std::to_string(index) + "}",
                token);
  };
  EXPECT_EQ(entry().at("claim").as_int64(), 0);
  EXPECT_EQ(claim(0).first, 4106) << "not reached";
  // Plays a whole match in the order the server needs: apply, fetch the start, settle. The
  // settlement must name the room that the start handed out. A failed ASSERT here leaves only the
  // lambda, and the test goes on.
  auto battle = [this](bool win) {
    Post("/MatchService/applyMatch", R"({"cardId":101,"itemList":[201,202]})", token);
    auto [code, start] =
        Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":101,"itemList":[201,202]})", token);
    const std::string room(start.at("roomNo").as_string());
    const std::string scores =
        win ? R"("myScore":900,"oppositeScore":100)" : R"("myScore":100,"oppositeScore":900)";
    ASSERT_EQ(Post("/BattleService/getMatchSettleInfo",
                   "{" + scores + R"(,"concedeStatus":false,"roomNo":")" + room + "\"}", token)
                  .first,
              200);
  };
  battle(false);
  battle(true);
  const auto data = entry();
  // One lost and one won battle give 1 + 3 = 4 points, enough for the first milestone and too few
  // for the second.
  EXPECT_EQ(data.at("claim").as_int64(), 4) << "a loss earns 1, a win 3";
  const auto& milestones = data.at("progressRewards").as_array();
  // The statuses seen in this test are 0 for a milestone not reached, 1 for one that can be
  // claimed and 2 for one already claimed.
  EXPECT_EQ(milestones.at(0).at("status").as_int64(), 1);
  EXPECT_EQ(milestones.at(1).at("status").as_int64(), 0);

  const auto before = Coins();
  auto [code, grant] = claim(0);
  ASSERT_EQ(code, 200);
  EXPECT_EQ(grant.at("userProduct").at("coin").as_int64(), before + 300);
  EXPECT_EQ(claim(0).first, 4105) << "claimed once";
  // An index past the list is answered as missing goods and not as a milestone still to be
  // reached.
  EXPECT_EQ(claim(9).first, kNoSuchGoods);
  EXPECT_EQ(entry().at("progressRewards").as_array().at(0).at("status").as_int64(), 2);
  EXPECT_EQ(Coins(), before + 300);
}

TEST_F(RedeemHandlers, AnAdvertsRewardsAreThoseItsClaimGivesAndTodaysCardOnlyOnce) {
  // Only lists what an advert would give. Asking takes nothing, so the claim below can still be
  // made.
  auto offered = [this](int type) {
    return Post("/BusinessService/getReward", R"({"type":)" + std::to_string(type) + R"(,"index":0})", token);
  };
  auto [code, cards] = offered(2);
  ASSERT_EQ(code, 200);
  const auto& items = cards.at("items").as_array();
  ASSERT_FALSE(items.empty());
  // Noted before the claim, because the list of cards is empty once today's card is taken.
  const auto first = items.at(0).at("id").as_int64();
  auto [claimCode, grant] = Post("/BusinessService/receiveReward", R"({"type":2,"index":0})", token);
  ASSERT_EQ(claimCode, 200);
  EXPECT_EQ(grant.at("productList").as_array().at(0).at("id").as_int64(), first) << "the first card offered";
  EXPECT_TRUE(offered(2).second.at("items").as_array().empty()) << "today's card was taken";
  // Taking the card uses up type 2 alone: type 38 still has rewards to offer, while the unknown
  // type 99 is refused.
  EXPECT_FALSE(offered(38).second.at("items").as_array().empty());
  EXPECT_EQ(offered(99).first, kNoSuchGoods);
}

/// The same pipeline on a clock the test moves.
class ClockedHandlers : public testing::OnePlayerTest {
 protected:
  ClockedHandlers() : OnePlayerTest("w") {}

  // Returns the whole list item, because the test needs its start and end times. The data field
  // inside is still text that the caller has to parse.
  boost::json::object Entry() {
    const auto list = Post("/ActivityV2Service/findActivityList", "{}");
    for (const auto& item : list.at("data").at("items").as_array())
      if (item.at("aid").as_int64() == 18) return item.as_object();
    ADD_FAILURE() << "no grand total";
    return {};
  }
  void Battle() { SettledBattle(900, 100); }
};

TEST_F(ClockedHandlers, TheWeeksPointsAndClaimsStartAfreshWithTheNextWeek) {
  Battle();
  auto week = Entry();
  // One big win is worth 3 points, which already reaches the first milestone, so there are both
  // points and a claim for the new week to clear.
  ASSERT_EQ(boost::json::parse(week.at("data").as_string()).at("claim").as_int64(), 3);
  ASSERT_EQ(Post("/ActivityV2Service/receiveReward", R"({"aid":18,"index":0})").at("code").as_int64(), 200);
  const auto end = week.at("endTime").as_int64();
  EXPECT_GT(end, now);

  // The end time is exclusive: one millisecond before it the old week still runs, and at the end
  // itself the next week starts, with no gap or overlap between them.
  now = end - 1;
  EXPECT_EQ(Entry().at("endTime").as_int64(), end) << "the last moment is still the same week";
  now = end;
  const auto next = Entry();
  EXPECT_EQ(next.at("startTime").as_int64(), end);
  const auto data = boost::json::parse(next.at("data").as_string());
  EXPECT_EQ(data.at("claim").as_int64(), 0) << "a new week starts without points";
  EXPECT_EQ(data.at("progressRewards").as_array().at(0).at("status").as_int64(), 0) << "nor claims";
}

TEST_F(ClockedHandlers, EachSignInDayIsSignedOnItsDayAndAMissedOneMadeUpForCoins) {
  constexpr std::int64_t kDay = 86'400'000;
  // A missDay of -1 signs signDay itself. Any other value names the day to be made up, while
  // signDay still carries the current day.
  auto sign = [this](int signDay, int missDay) {
    return Post("/MatchMoreService/sign", R"({"type":1,"signDay":)" + std::to_string(signDay) +
                                              R"(,"missDay":)" + std::to_string(missDay) + "}")
        .at("code")
        .as_int64();
  };
  auto info = [this] { return Post("/MatchMoreService/getSignInfo", "{}").at("data"); };
  auto coins = [this] {
    return Post("/UserService/getUserBasicInfo", "{}").at("data").at("team").at("coin").as_int64();
  };
  EXPECT_EQ(info().at("currentDay").as_int64(), 1);
  EXPECT_EQ(sign(2, -1), 4106) << "not yet the second day";
  EXPECT_EQ(sign(1, -1), 200);
  EXPECT_EQ(sign(1, -1), 4105) << "once a day";

  // Two days after day 1 it is day 3. Day 2 sits at index 1 of the list, and its status of 3 marks
  // it as missed.
  now += 2 * kDay;  // the second day is missed
  auto third = info();
  EXPECT_EQ(third.at("currentDay").as_int64(), 3);
  EXPECT_EQ(third.at("daySignList").as_array().at(1).at("status").as_int64(), 3);
  const auto before = coins();
  // Making up day 2 costs 100 coins and does not sign day 3, which is why day 3 can still be
  // signed below.
  EXPECT_EQ(sign(3, 2), 200) << "the missed day made up";
  EXPECT_EQ(coins(), before - 100);
  EXPECT_EQ(sign(3, 4), 4106) << "a day still to come cannot be made up";
  EXPECT_EQ(sign(3, -1), 200);
  // Days 1, 2 and 3 count, the made-up one included; the refused calls add nothing.
  EXPECT_EQ(info().at("signCount").as_int64(), 3);

  // With the two days above this makes seven since the first sign-in, so the count and the current
  // day start over.
  now += 5 * kDay;  // seven days on: a new cycle
  auto next = info();
  EXPECT_EQ(next.at("currentDay").as_int64(), 1);
  EXPECT_EQ(next.at("signCount").as_int64(), 0);
}

}  // namespace
}  // namespace zintaro::server
