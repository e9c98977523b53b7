// The season handlers over the real scripts and a store in memory, on a settable
// clock: the pass's claims and premium unlock, the season's end, the win streak's
// ladder and lock, the rich man's tickets and claim, the lottery's scratch cards, the
// super sale, the watched-advert rewards and the month card's daily prize.
// Every refusal leaves the account as it was.
#include <gtest/gtest.h>

#include <string>

#include <boost/json.hpp>

#include "handlers_fixture.h"
#include "store.h"

namespace zintaro::server {
namespace {

namespace json = boost::json;

// Milliseconds, the same unit as the test clock and the times in the answers, so all of them can
// be added and compared directly.
constexpr std::int64_t kDay = 86'400'000;
constexpr std::int64_t kSeasonStart = 1'767'225'600'000;  // the first season's start, UTC
// Codes of the handlers' refusals.
constexpr std::int64_t kTooFewCoins = 4103, kClaimed = 4105, kNotReached = 4106, kPremiumLocked = 4108,
                       kNoSeasonEnd = 4109, kNotLocked = 4111, kStillRuns = 4112, kNoMoreToday = 4114;

// The clock starts three days into the first season, so a season is running from the first request
// on. Tests move it by changing now.
class SeasonHandlers : public testing::OnePlayerTest {
 protected:
  SeasonHandlers() : OnePlayerTest("season", kSeasonStart + 3 * kDay) {}

  std::int64_t Coins() {
    return Data(Post("/UserService/getUserBasicInfo")).at("team").at("coin").as_int64();
  }
  /// Settles one robot battle, won or lost.
  void Battle(bool win) { ASSERT_EQ(Code(SettledBattle(win ? 900 : 100, win ? 100 : 900)), 200); }
  // Takes the first entry of the activity list, so it relies on the win streak standing there. The
  // result is a copy and must be fetched again after each battle.
  json::object Streak() {
    return Data(Post("/MatchActivityService/getActivityInfo"))
        .at("activityList")
        .at(0)
        .at("activityInfo")
        .as_object();
  }
};

// Goes through the pass in order: the free claim, the refusals, the premium unlock, then a battle
// that reaches the next level.
TEST_F(SeasonHandlers, ThePassGrantsEachReachedLevelOnceAndItsPremiumTrackOnlyOnceBought) {
  auto pass = Data(Post("/SeasonPassService/getSeasonInfo"));
  EXPECT_EQ(pass.at("currentLevel").as_int64(), 1);
  EXPECT_EQ(pass.at("activeInfo").at("rewardFreeList").as_array().size(), 10u);
  // The best cups from which the pass is offered, which its lesson waits for.
  EXPECT_EQ(pass.at("userInfo").at("unlockSeasonPass").as_int64(), 200);
  const auto coins = Coins();
  // The pass starts at level 1, so that level's free reward can be claimed before any battle. It
  // pays 100 coins.
  EXPECT_EQ(Code(Post("/SeasonPassService/receiveReward", R"({"level":1,"isVIP":false})")), 200);
  EXPECT_EQ(Coins(), coins + 100);
  // Each case breaks one rule: a level claimed before, a level above the current one, the premium
  // track before it is bought, and a level the pass does not have. The third also shows that the
  // free claim of level 1 does not use up its premium reward.
  const struct {
    const char* body;
    std::int64_t code;
  } refusals[] = {{R"({"level":1,"isVIP":false})", kClaimed},
                  {R"({"level":2,"isVIP":false})", kNotReached},
                  {R"({"level":1,"isVIP":true})", kPremiumLocked},
                  {R"({"level":99,"isVIP":false})", 4104}};
  for (const auto& r : refusals)
    EXPECT_EQ(Code(Post("/SeasonPassService/receiveReward", r.body)), r.code) << r.body;
  EXPECT_EQ(Coins(), coins + 100) << "refusals grant nothing";

  auto unlocked = Post("/SeasonPassService/unlockLevel");
  ASSERT_EQ(Code(unlocked), 200);
  EXPECT_TRUE(Data(unlocked).at("userInfo").at("isVIP").as_bool());
  // The unlock costs 500 coins, and the answer carries the new balance: 100 gained and 500 paid
  // give 400 less than at the start.
  EXPECT_EQ(Data(unlocked).at("coin").as_int64(), coins + 100 - 500);
  EXPECT_EQ(Code(Post("/SeasonPassService/unlockLevel")), kClaimed) << "and takes no coins twice";
  EXPECT_EQ(Coins(), coins + 100 - 500);

  Battle(true);  // a big win: three stars, one level and a half
  pass = Data(Post("/SeasonPassService/getSeasonInfo"));
  // Two stars make a level, so three stars lift the pass from level 1 to 1 + 3 / 2 = 2 in whole
  // numbers, with one star left over.
  EXPECT_EQ(pass.at("userInfo").at("seasonPassStar").as_int64(), 3);
  EXPECT_EQ(pass.at("currentLevel").as_int64(), 2);
  // Now both conditions hold: the premium track is bought and level 2 is reached.
  auto level2 = Post("/SeasonPassService/receiveReward", R"({"level":2,"isVIP":true})");
  ASSERT_EQ(Code(level2), 200);
  EXPECT_EQ(Data(level2).at("productList").at(0).at("id").as_int64(), 4) << "two spins on the premium track";
}

TEST_F(SeasonHandlers, ThePassRefusesAnUnlockItsCoinsDoNotCover) {
  Post("/SeasonPassService/receiveReward", R"({"level":1,"isVIP":false})");
  // The account holds fewer coins than the unlock costs.
  auto account = *_store.FindAccount(*_store.UidOfToken(token));
  // Only the coin field is replaced before the document is saved whole. 400 is below the unlock's
  // price of 500.
  auto doc = json::parse(account.doc).as_object();
  doc["coin"] = 400;
  account.doc = json::serialize(doc);
  _store.SaveAccount(account);
  EXPECT_EQ(Code(Post("/SeasonPassService/unlockLevel")), kTooFewCoins);
  EXPECT_EQ(Coins(), 400);
  // The refusal must leave the premium flag unset as well as the coins untouched.
  EXPECT_FALSE(Data(Post("/SeasonPassService/getSeasonInfo")).at("userInfo").at("isVIP").as_bool());
}

TEST_F(SeasonHandlers, ASeasonEndsForAPlayerWhoPlayedItAndSettlesOnce) {
  // A missing activityInfo means there is no season end to show. Here the player has not played
  // yet, and after the battle the season is still running.
  EXPECT_FALSE(Data(Post("/SeasonResetService/getPlayerSeason")).contains("activityInfo"));
  Battle(true);
  EXPECT_FALSE(Data(Post("/SeasonResetService/getPlayerSeason")).contains("activityInfo")) << "still running";
  // Moves the clock from day 3 to day 31 of the first season, past its end.
  now += 28 * kDay;
  auto ended = Data(Post("/SeasonResetService/getPlayerSeason"));
  ASSERT_TRUE(ended.contains("activityInfo"));
  // The one battle won before the clock moved left a best of 30 for that season.
  EXPECT_EQ(ended.at("activityInfo").at("maxCrown").as_int64(), 30);
  const auto coins = Coins();
  auto reset = Post("/SeasonResetService/resetSeason");
  ASSERT_EQ(Code(reset), 200);
  EXPECT_EQ(Coins(), coins + 100);
  // The reset has settled the season, so a second call finds no end to settle and cannot pay the
  // 100 coins again.
  EXPECT_EQ(Code(Post("/SeasonResetService/resetSeason")), kNoSeasonEnd);
  EXPECT_FALSE(Data(Post("/SeasonResetService/getPlayerSeason")).contains("activityInfo"));
}

TEST_F(SeasonHandlers, TheStreakClimbsWithWinsLocksAfterThreeLossesAndUnlocksForCoins) {
  // Without a win not even the first step of the ladder can be claimed.
  EXPECT_EQ(Code(Post("/MatchActivityService/receiveWinsReward")), kNotReached);
  Battle(true);
  EXPECT_EQ(Streak().at("winCount").as_int64(), 1);
  const auto coins = Coins();
  auto claim = Post("/MatchActivityService/receiveWinsReward");
  ASSERT_EQ(Code(claim), 200);
  EXPECT_EQ(Data(claim).at("unReceiveType").as_int64(), 32);
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_EQ(Code(Post("/MatchActivityService/receiveWinsReward")), kNotReached)
      << "the next step needs 2 wins";
  // Unlocking is refused while the streak is not locked, so the player cannot pay for nothing.
  EXPECT_EQ(Code(Post("/MatchActivityService/unlockWinsActivity")), kNotLocked);

  // Three losses in a row set winsType to 1. The win that follows leaves winCount at 1, so a
  // locked streak ignores battles won.
  for (int i = 0; i < 3; ++i) Battle(false);
  EXPECT_EQ(Streak().at("winsType").as_int64(), 1) << "three losses lock it";
  Battle(true);
  EXPECT_EQ(Streak().at("winCount").as_int64(), 1) << "a locked streak does not climb";
  const auto beforeUnlock = Coins();
  ASSERT_EQ(Code(Post("/MatchActivityService/unlockWinsActivity")), 200);
  // The unlock costs 100 coins and clears the losses but keeps the wins: the next battle takes
  // winCount from 1 to 2 and not from 0 to 1.
  EXPECT_EQ(Coins(), beforeUnlock - 100);
  EXPECT_EQ(Streak().at("failCount").as_int64(), 0);
  Battle(true);
  EXPECT_EQ(Streak().at("winCount").as_int64(), 2);

  now += 7 * kDay;
  EXPECT_EQ(Streak().at("winCount").as_int64(), 0) << "a new week starts a new streak";
}

TEST_F(SeasonHandlers, TheRichManCountsWonBattlesAsTicketsAndPaysThemOnceAfterItsEnd) {
  Battle(true);
  Battle(false);
  auto entry = Data(Post("/ActivityV2Service/findActivity", R"({"aid":17})"));
  auto data = json::parse(entry.at("data").as_string()).as_object();
  // One battle won and one lost leave a single ticket, as a loss earns none.
  EXPECT_EQ(data.at("claim").as_int64(), 1);
  EXPECT_EQ(Code(Post("/ActivityV2Service/receiveReward", R"({"aid":17,"type":41})")), kStillRuns);
  // One second past the end that the entry itself gives, so the test does not need to know how
  // long the activity runs.
  now = entry.at("endTime").as_int64() + 1000;
  const auto coins = Coins();
  auto claim = Post("/ActivityV2Service/receiveReward", R"({"aid":17,"type":41})");
  ASSERT_EQ(Code(claim), 200);
  // The single ticket pays 200 coins. A second claim is refused as already made.
  EXPECT_EQ(Coins(), coins + 200);
  EXPECT_EQ(Code(Post("/ActivityV2Service/receiveReward", R"({"aid":17,"type":41})")), kClaimed);
}

TEST_F(SeasonHandlers, TheLotterySellsScratchCardsForTicketsAndARefusalTakesNone) {
  constexpr std::int64_t kNoTickets = 4113, kNoSuchGoods = 4104, kOver = 4115;
  // Reads the count from the server each time. The data object below is a snapshot taken before
  // any card is bought and does not follow later changes.
  auto tickets = [this] {
    auto entry = Data(Post("/ActivityV2Service/findActivity", R"({"aid":21})"));
    return json::parse(entry.at("data").as_string()).as_object().at("claim").as_int64();
  };
  auto entry = Data(Post("/ActivityV2Service/findActivity", R"({"aid":21})"));
  // The entry's id stands for the running week and has to be sent with every scratch, so a request
  // for another week can be told apart.
  const auto week = entry.at("id").as_int64();
  auto data = json::parse(entry.at("data").as_string()).as_object();
  EXPECT_EQ(data.at("claim").as_int64(), 5) << "a week starts with a few tickets";
  EXPECT_EQ(data.at("minRewards").as_array().size(), 4u);
  const auto scratch = [&](std::int64_t id, int bigWinId) {
    return Post(
        "/ActivityV2Service/receiveBigWinReward",
        R"({"aid":21,"id":)" + std::to_string(id) + R"(,"bigWinId":)" + std::to_string(bigWinId) + "}");
  };
  // Card 1 costs more than the 5 tickets at hand, week + 1 is not the running week, and there is
  // no card 2. Each case is wrong in one way only, so its code points to the rule that refused it.
  const struct {
    std::int64_t id;
    int bigWinId;
    std::int64_t code;
  } refused[] = {{week, 1, kNoTickets}, {week + 1, 0, kOver}, {week, 2, kNoSuchGoods}};
  for (const auto& c : refused) EXPECT_EQ(Code(scratch(c.id, c.bigWinId)), c.code) << c.bigWinId;
  EXPECT_EQ(tickets(), 5) << "refusals take no ticket";

  // Card 0 costs all 5 starting tickets, which leaves 0, and the same request is then refused for
  // lack of tickets.
  auto card = scratch(week, 0);
  ASSERT_EQ(Code(card), 200);
  const auto& prize = Data(card).at("productList").at(0).as_object();
  // The prize is drawn, so the test does not expect a fixed one. It must equal a row of the small
  // list in both id and count, as a match in one alone could be a different prize.
  bool listed = false;
  for (const auto& row : data.at("minRewards").as_array())
    listed = listed || (row.at("id") == prize.at("id") && row.at("count") == prize.at("count"));
  EXPECT_TRUE(listed) << "the prize comes from the small list";
  EXPECT_EQ(tickets(), 0);
  EXPECT_EQ(Code(scratch(week, 0)), kNoTickets);
  Battle(true);
  EXPECT_EQ(tickets(), 1) << "a won battle earns a ticket";
}

TEST_F(SeasonHandlers, TheSuperSaleRunsAllWeekWithItsShare) {
  // Copied into a local array, because sale points at one of its items. The array must stay
  // unchanged for as long as the pointer is used.
  auto list = Data(Post("/ActivityV2Service/findActivityList")).at("items").as_array();
  const json::object* sale = nullptr;
  for (const auto& item : list)
    if (item.at("aid").as_int64() == 19) sale = &item.as_object();
  // An ASSERT, since the lines below dereference the pointer.
  ASSERT_NE(sale, nullptr);
  EXPECT_LE(sale->at("startTime").as_int64(), now);
  EXPECT_GT(sale->at("endTime").as_int64(), now);
  // The sale's share in percent, which the shop test below uses in its sum.
  EXPECT_EQ(json::parse(sale->at("data").as_string()).at("claim").as_int64(), 30);
  EXPECT_EQ(Code(Post("/ActivityV2Service/receiveReward", R"({"aid":19})")), 4104) << "nothing to claim";
}

TEST_F(SeasonHandlers, TheSuperSaleAddsItsShareToTheShopsCoinOffersPastItsCupGate) {
  // Fetches the shop anew and takes its first coin offer, so each call shows the sale and the buy
  // count as they are at that moment.
  auto smallBag = [&] { return Data(Post("/MatchService/getShopInfo")).at("coinProduct").at(0).as_object(); };
  auto bag = smallBag();
  const auto plain = bag.at("coins").as_int64(), price = bag.at("money").as_int64();
  EXPECT_EQ(bag.at("saleCoins").as_int64(), plain) << "a new player is under the gate";

  auto account = *_store.FindAccount(*_store.UidOfToken(token));
  auto doc = json::parse(account.doc).as_object();
  // The gate looks at the best cups, so raising maxCup alone is enough to open it.
  doc["maxCup"] = 350;
  account.doc = json::serialize(doc);
  _store.SaveAccount(account);
  // The share is worked out in whole numbers with the multiplication first: 100 coins become 130,
  // and 105 become 105 + 3150 / 100 = 136. Dividing first would turn 30 / 100 into 0.
  const auto boosted = plain + plain * 30 / 100;
  EXPECT_EQ(smallBag().at("saleCoins").as_int64(), boosted) << "at the gate the sale counts";

  const auto coins = Coins();
  const auto body = R"({"type":2,"id":)" + std::to_string(bag.at("id").as_int64()) + "}";
  // Buys up to the offer's own limit. Each purchase pays the boosted amount and takes the price,
  // so after the second the balance is coins + 2 * (boosted - price).
  for (std::int64_t i = 0; i < bag.at("limit").as_int64(); ++i) {
    auto bought = Post("/MatchService/buyGoods", body);
    ASSERT_EQ(Code(bought), 200) << json::serialize(bought);
    EXPECT_EQ(Data(bought).at("userProduct").at("coin").as_int64(), coins + (i + 1) * (boosted - price));
  }
  EXPECT_EQ(Code(Post("/MatchService/buyGoods", body)), 4107) << "sold out";
  // The refused extra purchase is not counted.
  EXPECT_EQ(smallBag().at("buyCount"), bag.at("limit"));
}

TEST_F(SeasonHandlers, WatchedAdvertsGiveOneOfferedCardADayAndAFewOnFireRewards) {
  auto offer = Data(Post("/BusinessService/getAdRewardInfo"));
  ASSERT_EQ(offer.at("cards").at("items").as_array().size(), 3u);
  // Index 1 is the second of the three cards, so a claim that ignored the index and gave the first
  // would show. The id is noted before the claim, which empties the list.
  const auto picked = offer.at("cards").at("items").at(1).at("id").as_int64();
  auto card = Post("/BusinessService/receiveReward", R"({"type":2,"index":1})");
  ASSERT_EQ(Code(card), 200);
  EXPECT_EQ(Data(card).at("productList").at(0).at("id").as_int64(), picked);
  // Another index does not help: the limit is one card a day, not one for each place in the offer.
  EXPECT_EQ(Code(Post("/BusinessService/receiveReward", R"({"type":2,"index":0})")), kClaimed);
  EXPECT_TRUE(Data(Post("/BusinessService/getAdRewardInfo")).at("cards").at("items").as_array().empty());

  // Type 38 has a count of its own: three claims pass in a day and the fourth is refused, although
  // today's card was taken before them.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Code(Post("/BusinessService/receiveReward", R"({"type":38})")), 200);
  EXPECT_EQ(Code(Post("/BusinessService/receiveReward", R"({"type":38})")), kNoMoreToday);
  // Both limits go by the day, so one day later the advert reward and the card can be claimed
  // again.
  now += kDay;
  EXPECT_EQ(Code(Post("/BusinessService/receiveReward", R"({"type":38})")), 200) << "a new day, new watches";
  EXPECT_EQ(Code(Post("/BusinessService/receiveReward", R"({"type":2,"index":0})")), 200);
}

TEST_F(SeasonHandlers, TheMonthCardsDailyClaimGivesCoinsAndAProtectionCardToTheDaysEnd) {
  constexpr auto kClaimMonthCard = R"({"type":10})";
  EXPECT_EQ(Code(Post("/BusinessService/receiveReward", kClaimMonthCard)), kNotReached)
      << "no month card runs";
  // The purchase starts the month card and counts as that day's claim, so the first separate claim
  // can only come the next day.
  ASSERT_EQ(Code(Post("/MatchService/buyGoods", R"({"type":43,"id":22})")), 200);
  EXPECT_EQ(Code(Post("/BusinessService/receiveReward", kClaimMonthCard)), kClaimed)
      << "the buy took today's";

  // The next day, late in it: the card is valid to 23:59:59 UTC of that day.
  const auto nextDay = (now / kDay + 1) * kDay;
  // 23:00 on that day. A card that ran for 24 hours from its claim would end well after midnight,
  // so the late hour tells the two rules apart.
  now = nextDay + 23 * 3'600'000;
  const auto coins = Coins();
  const auto claim = Post("/BusinessService/receiveReward", kClaimMonthCard);
  ASSERT_EQ(Code(claim), 200);
  const auto& prizes = Data(claim).at("productList").as_array();
  // The daily claim holds two prizes: coins, 100 by the balance below, and the protection card at
  // index 1.
  ASSERT_EQ(prizes.size(), 2u);
  EXPECT_EQ(prizes.at(1).at("id").as_int64(), 23) << "the protection card";
  EXPECT_EQ(Coins(), coins + 100);
  const auto card = Data(Post("/UserService/loginSync")).at("initInfo").at("protectionCard");
  EXPECT_EQ(card.at("count").as_int64(), 1);
  // One second before the following midnight, whatever the hour of the claim.
  EXPECT_EQ(card.at("expireTime").as_int64(), nextDay + kDay - 1000);
  EXPECT_EQ(Code(Post("/BusinessService/receiveReward", kClaimMonthCard)), kClaimed) << "once a day";

  // Exactly midnight, one second after the expiry time. The card was never spent, so the count of
  // 0 comes from its running out.
  now = nextDay + kDay;
  const auto gone = Data(Post("/UserService/loginSync")).at("initInfo").at("protectionCard");
  EXPECT_EQ(gone.at("count").as_int64(), 0) << "an unspent card runs out with its day";
}

}  // namespace
}  // namespace zintaro::server
