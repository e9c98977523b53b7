// The piggy bank over the real scripts and a store in memory: won battles fill it by
// their stars up to its level's capacity, a full bank is broken for its price and pays
// its coins out, and the next level starts empty. Every refusal leaves the account as
// it was.
#include <gtest/gtest.h>

#include <string>

#include <boost/json.hpp>

#include "handlers_fixture.h"

namespace zintaro::server {
namespace {

namespace json = boost::json;

// kPiggyBank is the activity id that the bank is asked for by. kPiggyGrant does double duty: it is
// the goods type a break sends to buyGoods and the unReceiveType the answer must carry back.
constexpr std::int64_t kPiggyBank = 14, kPiggyGrant = 33;
constexpr std::int64_t kTooFewCoins = 4103, kNoSuchGoods = 4104, kNotFull = 4106;

// State is read back through the handlers, so the checks see what a client would. Only SetCoins
// and the last-level test write to the stored account directly.
class PiggyHandlers : public testing::OnePlayerTest {
 protected:
  PiggyHandlers() : OnePlayerTest("piggy") {}

  // Asks the server anew on each call, so an object kept from before a battle or a break is out of
  // date. The check is an EXPECT because gtest's ASSERT macros return nothing and cannot stand in
  // a function with a result.
  json::object Bank() {
    auto record = Post("/MatchActivityService/getAssignActivityInfo",
                       R"({"activityId":)" + std::to_string(kPiggyBank) + "}");
    EXPECT_EQ(Code(record), 200);
    return Data(record).at("activityInfo").as_object();
  }
  static std::int64_t Int(const json::object& o, const char* key) { return o.at(key).as_int64(); }
  std::int64_t Coins() {
    return Data(Post("/UserService/getUserBasicInfo")).at("team").at("coin").as_int64();
  }
  // Changes one field and saves the whole document back, so the bank's level and coins survive the
  // edit. Both lookups are dereferenced, so the token must already belong to a stored account.
  void SetCoins(std::int64_t coins) {
    auto account = *_store.FindAccount(*_store.UidOfToken(token));
    auto doc = json::parse(account.doc).as_object();
    doc["coin"] = coins;
    account.doc = json::serialize(doc);
    _store.SaveAccount(account);
  }
  json::value Break(std::int64_t giftId) {
    return Post("/MatchService/buyGoods",
                R"({"type":)" + std::to_string(kPiggyGrant) + R"(,"id":)" + std::to_string(giftId) + "}");
  }
  /// Wins battles by the most stars until the bank is full.
  void FillBank() {
    // 120 is the first level's capacity, so this helper fits level 1 only. One three-star win is
    // worth 3 * 40 = 120 coins and fills an empty bank. The limit of 20 battles ends the loop even
    // if the bank never fills.
    for (int i = 0; i < 20 && Int(Bank(), "userBankCoin") < 120; ++i)
      ASSERT_EQ(Code(SettledBattle(900, 100)), 200);
  }
};

TEST_F(PiggyHandlers, TheBankRunsFromTheFirstLoginAndComesWithTheActivityLists) {
  auto bank = Bank();
  EXPECT_EQ(Int(bank, "userBankLevel"), 1);
  EXPECT_EQ(Int(bank, "userBankCoin"), 0);
  EXPECT_EQ(Int(bank, "giftId"), 7801);
  const auto& rows = bank.at("piggyBankList").as_array();
  // An ASSERT, because the next lines index the first row.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Int(rows[0].as_object(), "maxCoin"), 120);
  EXPECT_EQ(Int(rows[0].as_object(), "starCoin"), 40);

  bool listed = false;
  const auto sync = Post("/UserService/loginSync");
  for (const auto& record : Data(sync).at("activityInfo").at("activityList").as_array())
    listed = listed || record.at("activityId").as_int64() == kPiggyBank;
  EXPECT_TRUE(listed) << "the login sync carries the bank";
}

TEST_F(PiggyHandlers, WonStarsFillTheBankUpToItsCapacityAndLossesAddNothing) {
  auto won = Data(SettledBattle(100, 90));
  ASSERT_EQ(won.at("star").as_int64(), 1);
  EXPECT_EQ(Int(Bank(), "userBankCoin"), 40);
  ASSERT_EQ(Code(SettledBattle(100, 900)), 200);
  EXPECT_EQ(Int(Bank(), "userBankCoin"), 40) << "a lost battle earns no stars";
  // Three stars are worth 120 coins on top of the 40 already there; the sum of 160 is cut to the
  // capacity of 120.
  ASSERT_EQ(Data(SettledBattle(900, 100)).at("star").as_int64(), 3);
  EXPECT_EQ(Int(Bank(), "userBankCoin"), 120) << "capped at the level's capacity";
}

TEST_F(PiggyHandlers, AFullBankBreaksForItsPricePaysItsCoinsAndMovesToTheNextLevel) {
  FillBank();
  // Read after the battles, so that the difference below holds the break alone.
  const auto coins = Coins();
  auto broken = Break(7801);
  ASSERT_EQ(Code(broken), 200);
  const auto& grant = Data(broken);
  EXPECT_EQ(grant.at("unReceiveType").as_int64(), kPiggyGrant);
  EXPECT_EQ(grant.at("productList").at(0).at("count").as_int64(), 120);
  // The price of 30 goes out and the 120 saved coins come in, a net gain of 90. The answer's
  // balance and a fresh read of the account must agree on it.
  EXPECT_EQ(grant.at("userProduct").at("coin").as_int64(), coins - 30 + 120);
  EXPECT_EQ(Coins(), coins - 30 + 120);
  auto bank = Bank();
  EXPECT_EQ(Int(bank, "userBankLevel"), 2);
  EXPECT_EQ(Int(bank, "userBankCoin"), 0);
  EXPECT_EQ(Int(bank, "giftId"), 7802);
  ASSERT_EQ(Code(SettledBattle(900, 100)), 200);
  EXPECT_EQ(Int(Bank(), "userBankCoin"), 3 * 50) << "the next level's coins a star";
}

TEST_F(PiggyHandlers, TheLastLevelRepeatsOnceBroken) {
  Post("/UserService/getUserBasicInfo");
  auto account = *_store.FindAccount(*_store.UidOfToken(token));
  auto doc = json::parse(account.doc).as_object();
  // Puts the bank straight at its third level with enough coins to break, which spares the wins
  // through two earlier levels. After the break the level stays at 3 and only the coins go back to
  // 0.
  doc["piggyBank"] = json::object{{"level", 3}, {"coin", 1200}};
  account.doc = json::serialize(doc);
  _store.SaveAccount(account);
  ASSERT_EQ(Code(Break(7803)), 200);
  auto bank = Bank();
  EXPECT_EQ(Int(bank, "userBankLevel"), 3);
  EXPECT_EQ(Int(bank, "userBankCoin"), 0);
}

TEST_F(PiggyHandlers, ARefusedBreakTakesNothing) {
  // A one-star win leaves 40 of 120 coins, so the right pack is refused for the bank's state and
  // not for its id.
  ASSERT_EQ(Code(SettledBattle(100, 90)), 200);
  const auto coins = Coins();
  EXPECT_EQ(Code(Break(7801)), kNotFull);
  FillBank();
  // Both cases run on a full bank. 7802 is the second level's pack while the bank is on the first,
  // and 29 coins are one short of the price of 30.
  const struct {
    std::int64_t giftId, coins, code;
  } refusals[] = {{7802, coins, kNoSuchGoods}, {7801, 29, kTooFewCoins}};
  for (const auto& r : refusals) {
    SetCoins(r.coins);
    EXPECT_EQ(Code(Break(r.giftId)), r.code) << r.giftId;
    EXPECT_EQ(Coins(), r.coins);
    EXPECT_EQ(Int(Bank(), "userBankCoin"), 120) << "the bank keeps its coins";
    EXPECT_EQ(Int(Bank(), "userBankLevel"), 1);
  }
}

}  // namespace
}  // namespace zintaro::server
