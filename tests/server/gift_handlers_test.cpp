// The gift offer handlers over the real scripts and a store in memory, on a settable
// clock: the login lists the rules and the running offers, a rule makes its offer for
// its hours and one offer a type, an ended offer makes room for a new one, and the
// offer's pack is sold through the shared buy action until its buys run out, which ends it.
#include <gtest/gtest.h>

#include <string>

#include <boost/json.hpp>

#include "handlers_fixture.h"
#include "store.h"

namespace zintaro::server {
namespace {

namespace json = boost::json;

// The tests' clock counts in milliseconds: 60 * 60 * 1000 makes one hour. Offer end times are
// checked in the same unit, so adding multiples of this to `now` gives values that compare
// directly with `endTime`.
constexpr std::int64_t kHour = 3'600'000;
// Reply codes shared by the services: creating an offer, claiming a stage and buying a pack are
// all checked against these two.
constexpr std::int64_t kNoSuchGoods = 4104, kSoldOut = 4107;
// An offer type as found in `triggerType`, not a rule id as sent in `giftId`. The two number
// ranges are separate: rule 2, for instance, makes an offer of type 10003.
constexpr std::int64_t kDaily = 10001;

class GiftHandlers : public testing::OnePlayerTest {
 protected:
  GiftHandlers() : OnePlayerTest("gifts") {}

  /// The running offers the login lists, but for the day's login deal, which the login makes.
  json::array Running() {
    // Each call posts a real login, so it may change the store by making the day's deal. That deal
    // is filtered out below, which lets a test expect an empty list when its own offers are over.
    json::array offers;
    const auto login = Post("/GiftBagService/loginGift");
    for (const auto& offer : Data(login).at("list").as_array())
      if (offer.at("triggerType").as_int64() != kDaily) offers.push_back(offer);
    return offers;
  }
  // Reads the balance afresh from the server on each call. Tests compare it before and after a
  // step, so none depends on how many coins the player starts with.
  std::int64_t Coins() {
    return Data(Post("/UserService/getUserBasicInfo")).at("team").at("coin").as_int64();
  }
};

TEST_F(GiftHandlers, TheLoginListsEveryRuleWithItsColumnsAndMakesOnlyTheDaysLoginDeal) {
  auto login = Data(Post("/GiftBagService/loginGift"));
  const auto& rules = login.at("param").as_array();
  // Without a minimum count, an empty rule list would pass the loop below with nothing checked.
  ASSERT_GE(rules.size(), 3u);
  for (const auto& rule : rules) {
    const auto& row = rule.as_object();
    for (const char* column : {"id", "type", "trigger", "trigger_content", "priority", "filter_content"})
      EXPECT_TRUE(row.contains(column)) << column;
    EXPECT_FALSE(row.contains("pack")) << "the server's own columns stay on the server";
  }
  const auto& made = login.at("list").as_array();
  // Asserted rather than expected, because the lines below index the first element.
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].at("triggerType").as_int64(), kDaily);
  EXPECT_EQ(made[0].at("trigger").as_int64(), 2);
  const auto end = made[0].at("endTime").as_int64();
  now += kHour;
  EXPECT_EQ(Data(Post("/GiftBagService/loginGift")).at("list").at(0).at("endTime").as_int64(), end)
      << "a later login keeps the running deal";
  // The clock is set to the end time itself, not past it: at that very millisecond the old deal is
  // already over and the login makes another, ending 24 hours after the first one did.
  now = end;
  EXPECT_EQ(Data(Post("/GiftBagService/loginGift")).at("list").at(0).at("endTime").as_int64(),
            end + 24 * kHour)
      << "the next day's login makes the next";
}

TEST_F(GiftHandlers, ARuleMakesOneOfferOfItsTypeUntilThatEnds) {
  auto made = Post("/GiftBagService/createGift", R"({"giftId":2})");
  ASSERT_EQ(Code(made), 200);
  const auto& offer = Data(made).at("gift").as_object();
  EXPECT_EQ(offer.at("triggerType").as_int64(), 10003);
  EXPECT_EQ(offer.at("trigger").as_int64(), 5);
  EXPECT_EQ(offer.at("endTime").as_int64(), now + 12 * kHour);
  EXPECT_EQ(offer.at("gift").at("id").as_int64(), 7003);
  EXPECT_EQ(offer.at("gift").at("rewardList").as_array().size(), 1u);

  now += kHour;
  // Another rule of the same type while the first offer runs: the running offer, unchanged.
  auto again = Data(Post("/GiftBagService/createGift", R"({"giftId":3})")).at("gift").as_object();
  // Had rule 3 made its own offer, it would end 12 hours from now, one hour later than the first.
  // An equal end time therefore shows that the running offer came back and that asking again did
  // not extend it.
  EXPECT_EQ(again.at("endTime").as_int64(), offer.at("endTime").as_int64());
  EXPECT_EQ(again.at("priority").as_int64(), offer.at("priority").as_int64());
  ASSERT_EQ(Running().size(), 1u);

  now = offer.at("endTime").as_int64();
  EXPECT_TRUE(Running().empty()) << "an offer is over at its end time";
  auto next = Data(Post("/GiftBagService/createGift", R"({"giftId":3})")).at("gift").as_object();
  EXPECT_EQ(next.at("priority").as_int64(), 1) << "the ended offer makes room for the new rule's";
  EXPECT_EQ(next.at("endTime").as_int64(), now + 12 * kHour);
}

TEST_F(GiftHandlers, OffersOfTwoTypesRunSideBySide) {
  // Rule 1 makes type 10006 and rule 2 type 10003. Creating them in this order and finding 10003
  // first below shows that the list is ordered by type, not by creation.
  ASSERT_EQ(Code(Post("/GiftBagService/createGift", R"({"giftId":1})")), 200);
  ASSERT_EQ(Code(Post("/GiftBagService/createGift", R"({"giftId":2})")), 200);
  auto running = Running();
  ASSERT_EQ(running.size(), 2u);
  EXPECT_EQ(running[0].at("triggerType").as_int64(), 10003);
  EXPECT_EQ(running[1].at("triggerType").as_int64(), 10006);
  // `Running()` has logged in by now, so the day's deal exists; its 10001 is lower than both 10003
  // and 10006.
  EXPECT_EQ(Data(Post("/GiftBagService/getUserGiftBag")).at("gift").at("triggerType").as_int64(), kDaily)
      << "the bag's offer is the first by type";
}

TEST_F(GiftHandlers, AnUnknownOrMalformedRuleMakesNothing) {
  // An unknown id, a string, a fraction and a missing field all get the same refusal.
  for (const char* body : {R"({"giftId":99})", R"({"giftId":"1"})", R"({"giftId":1.5})", "{}"})
    EXPECT_EQ(Code(Post("/GiftBagService/createGift", body)), kNoSuchGoods) << body;
  EXPECT_TRUE(Running().empty());
}

TEST_F(GiftHandlers, ASoldOutOfferIsOverAndItsRuleMakesNoMore) {
  Post("/GiftBagService/createGift", R"({"giftId":1})");
  const auto coins = Coins();
  auto bought = Post("/MatchService/buyGoods", R"({"type":10006,"id":7005})");
  ASSERT_EQ(Code(bought), 200);
  // The pack costs 250 and gives 500, so the balance in the buy's own reply is up by 250.
  EXPECT_EQ(Data(bought).at("userProduct").at("coin").as_int64(), coins - 250 + 500);
  EXPECT_TRUE(Running().empty()) << "a sold-out offer is over";
  EXPECT_EQ(Code(Post("/MatchService/buyGoods", R"({"type":10006,"id":7005})")), kSoldOut);
  EXPECT_EQ(Coins(), coins - 250 + 500) << "a refused buy takes nothing";
  // Unlike an offer that ran out of time, which makes room for a new one, a sold-out offer keeps
  // its type closed.
  EXPECT_EQ(Code(Post("/GiftBagService/createGift", R"({"giftId":1})")), kSoldOut)
      << "and its rule makes no new one";
}

TEST_F(GiftHandlers, TheFirstDealIsSoldAsTheIceBreakPackOnce) {
  auto made = Post("/GiftBagService/createGift", R"({"giftId":9})");
  ASSERT_EQ(Code(made), 200);
  const auto& offer = Data(made).at("gift").as_object();
  EXPECT_EQ(offer.at("triggerType").as_int64(), 10014);
  EXPECT_EQ(offer.at("gift").at("id").as_int64(), 7002);
  const auto coins = Coins();
  // The offer's own `triggerType` is refused here, while the other offers in these tests are
  // bought by theirs.
  EXPECT_EQ(Code(Post("/MatchService/buyGoods", R"({"type":10014,"id":7002})")), kNoSuchGoods)
      << "sold by the ice-break pack's commodity type only";
  ASSERT_EQ(Code(Post("/MatchService/buyGoods", R"({"type":25,"id":7002})")), 200);
  // `coins` was read before the refused buy, so this sum also shows that the refusal charged
  // nothing.
  EXPECT_EQ(Coins(), coins - 100 + 300);
  EXPECT_TRUE(Running().empty()) << "one buy sells it out";
  EXPECT_EQ(Code(Post("/GiftBagService/createGift", R"({"giftId":9})")), kSoldOut);
}

TEST_F(GiftHandlers, TheCoinDealIsMadeWhenAskedForAndSoldTwiceByItsOfferType) {
  auto made = Post("/GiftBagService/createGift", R"({"giftId":11})");
  ASSERT_EQ(Code(made), 200);
  const auto& offer = Data(made).at("gift").as_object();
  EXPECT_EQ(offer.at("triggerType").as_int64(), 10015);
  EXPECT_EQ(offer.at("endTime").as_int64(), now + 24 * kHour);
  EXPECT_EQ(offer.at("gift").at("id").as_int64(), 7001);
  EXPECT_EQ(offer.at("gift").at("limit").as_int64(), 2);
  for (int buy = 1; buy <= 2; ++buy) {
    // Read again on each pass, so each buy is checked alone: 200 paid and 600 received, a gain of
    // 400 both times.
    const auto coins = Coins();
    ASSERT_EQ(Code(Post("/MatchService/buyGoods", R"({"type":10015,"id":7001})")), 200) << buy;
    EXPECT_EQ(Coins(), coins - 200 + 600);
  }
  EXPECT_TRUE(Running().empty()) << "two buys sell it out";
  EXPECT_EQ(Code(Post("/MatchService/buyGoods", R"({"type":10015,"id":7001})")), kSoldOut);
  EXPECT_EQ(Code(Post("/GiftBagService/createGift", R"({"giftId":11})")), kSoldOut);
}

TEST_F(GiftHandlers, TheRankingGiftsTwoPacksAreBoughtInAnyOrderAndEndItTogether) {
  auto made = Data(Post("/GiftBagService/createGift", R"({"giftId":10})")).at("gift").as_object();
  EXPECT_EQ(made.at("triggerType").as_int64(), 10012);
  const auto& packs = made.at("multiGift").as_array();
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packs[0].at("id").as_int64(), 7801);
  EXPECT_EQ(packs[1].at("id").as_int64(), 7802);
  // The second pack in the list is bought first, which would fail if the packs had to be taken in
  // order as stages are.
  ASSERT_EQ(Code(Post("/MatchService/buyGoods", R"({"type":10012,"id":7802})")), 200)
      << "the small one first";
  ASSERT_EQ(Running().size(), 1u) << "one pack left, the offer runs";
  EXPECT_EQ(Running()[0].at("multiGift").at(1).at("buyTimes").as_int64(), 1);
  // Buys are counted for each pack: this one is sold out while the offer still runs for the other.
  EXPECT_EQ(Code(Post("/MatchService/buyGoods", R"({"type":10012,"id":7802})")), kSoldOut);
  ASSERT_EQ(Code(Post("/MatchService/buyGoods", R"({"type":10012,"id":7801})")), 200);
  EXPECT_TRUE(Running().empty()) << "both bought, the offer is over";
  EXPECT_EQ(Code(Post("/GiftBagService/createGift", R"({"giftId":10})")), kSoldOut);
}

// The stage gift: its stages are taken in order, the free one claimed and the others
// bought; a stage out of order, a claim of a paid stage or a second claim takes nothing.
TEST_F(GiftHandlers, TheStageGiftsStagesAreTakenInOrder) {
  constexpr std::int64_t kNotReached = 4106;
  auto offer = Data(Post("/GiftBagService/createGift", R"({"giftId":6})")).at("gift").as_object();
  // A copy, so it does not change when `offer` is assigned again further down.
  const auto stages = offer.at("multiGift").as_array();
  ASSERT_EQ(stages.size(), 3u);
  EXPECT_EQ(offer.at("receiveStage").as_int64(), 0);
  EXPECT_EQ(stages[0].at("productId").as_string(), "0") << "the first stage is free";
  EXPECT_NE(stages[1].at("productId").as_string(), "0");
  const auto coins = Coins();
  // The cases run one after another against the same untouched offer. None may move the stage on,
  // or the claim of 7301 after them would fail.
  const struct {
    const char* path;
    const char* body;
    std::int64_t code;
  } refused[] = {
      {"/MatchService/buyGoods", R"({"type":10002,"id":7302})", kNotReached},  // before the free stage
      {"/GiftBagService/receiveMultiGift", R"({"giftId":7302})",
       kNoSuchGoods},                                                           // a paid stage is not claimed
      {"/MatchService/buyGoods", R"({"type":10002,"id":7301})", kNoSuchGoods},  // a free one is not bought
      {"/GiftBagService/receiveMultiGift", R"({"giftId":"7301"})", kNoSuchGoods},
  };
  for (const auto& c : refused) EXPECT_EQ(Code(Post(c.path, c.body)), c.code) << c.path << " " << c.body;
  EXPECT_EQ(Coins(), coins) << "refusals take nothing";

  ASSERT_EQ(Code(Post("/GiftBagService/receiveMultiGift", R"({"giftId":7301})")), 200);
  EXPECT_EQ(Coins(), coins + 200);
  EXPECT_EQ(Code(Post("/GiftBagService/receiveMultiGift", R"({"giftId":7301})")), kSoldOut);
  ASSERT_EQ(Code(Post("/MatchService/buyGoods", R"({"type":10002,"id":7302})")), 200);
  // The claim gave 200, then the second stage cost 100 and gave 600: 700 more than at the start.
  EXPECT_EQ(Coins(), coins + 200 - 100 + 600);
  // The offer still runs, so asking for it again makes nothing new and serves to read its present
  // state.
  offer = Data(Post("/GiftBagService/createGift", R"({"giftId":6})")).at("gift").as_object();
  // Counts the stages taken and so is also the index of the open one: 0 stood for 7301, and after
  // one claim and one buy 2 stands for 7303.
  EXPECT_EQ(offer.at("receiveStage").as_int64(), 2);
  EXPECT_EQ(offer.at("gift").at("id").as_int64(), 7303) << "the open stage";

  // The last stage takes two buys, where a single buy was enough to pass the second.
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(Code(Post("/MatchService/buyGoods", R"({"type":10002,"id":7303})")), 200);
  EXPECT_EQ(Code(Post("/GiftBagService/createGift", R"({"giftId":6})")), kSoldOut) << "every stage taken";
}

}  // namespace
}  // namespace zintaro::server
