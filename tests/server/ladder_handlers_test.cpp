// The ladder and contest handlers over the real scripts, the game's tables and a store
// in memory, on a settable clock: the cup road's steps in the login, the ladder event's
// points, claims and ranking, the tournament's windows, entry, bracket rounds, place
// prizes and likes, and the time rank. Every refusal leaves the account as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "players_fixture.h"

namespace zintaro::server {
namespace {

namespace json = boost::json;

// Both are in milliseconds, the unit of the clock and of every startTime and endTime these tests
// compare, so they can be added straight to `now`.
constexpr std::int64_t kHour = 3'600'000, kDay = 24 * kHour;
// 1,767,225,600 seconds are exactly 2922 weeks of 604,800 seconds after the Unix epoch, so this is
// both a UTC midnight and a whole number of weeks. A start moved off that boundary would break the
// tests that expect a time rank's end at kWeekStart + 7 * kDay.
constexpr std::int64_t kWeekStart = 1'767'225'600'000;  // a week of the activities starts here, UTC
// Refusals come back in the envelope's `code`, where 200 means success, so a test can tell which
// rule stopped a request. The same code can serve several cases: kNoSuchGoods also answers an
// unknown waiting reward, and kNoRound also answers a claim for the wrong place.
constexpr std::int64_t kTooFewCoins = 4103, kNoSuchGoods = 4104, kClaimed = 4105, kNotReached = 4106,
                       kBadScore = 4121, kNotRunning = 4122, kJoined = 4123, kTooFewCups = 4124,
                       kBadLike = 4125, kNoRound = 4126, kNoActivity = 4127;
// The modelType of 5 is what turns a battle request into a tournament round. The same request
// without it, as Battle sends, starts an ordinary battle that leaves the bracket alone.
constexpr const char* kRoundBattle = R"({"cardId":101,"itemList":[],"modelType":5})";
// Activity ids as the requests and answers carry them in activityId. The tests also send the time
// rank's 7 as a literal.
constexpr std::int64_t kTournament = 15, kTimeRank = 7, kLadderEvent = 16;

// Tests act through requests and then check twice: the answer for what the client is told, and the
// stored account, through Coins or Doc, for what was really kept. Time moves only when a test
// changes `now`, so a window or a week ends between two requests and never in the middle of one.
class LadderHandlers : public zintaro::server::testing::PlayersTest {
 protected:
  // The clock captures `this` and reads `now` at each call, so a test moves the server's time by
  // assigning the member. `now` belongs to this class and gets its value only after PlayersTest is
  // built, so nothing in the base constructor may ask for the time.
  explicit LadderHandlers(const std::filesystem::path& tables = zintaro::testing::ServerTablesDir())
      : PlayersTest(tables, [this] { return now; }) {
    // A fixed seed, set before the first request, keeps whatever the scripts draw from it the same
    // on every run.
    _scripts.Seed(7);
  }

  // A refusal is recorded as a failure but does not stop the test here. The caller then gets an
  // empty object if the data is no object, and its next at() throws, which ends that test. Use
  // Code instead where a refusal is the expected result.
  json::object Data(const Player& who, const std::string& path, const std::string& body = "{}") {
    auto [code, data] = Post(who, path, body);
    EXPECT_EQ(code, 200) << path << " " << data;
    return data.is_object() ? data.as_object() : json::object{};
  }
  // Hides the base method to give it defaults: 600 cups and 1000 coins, enough to enter a
  // tournament at a ticket of 100. The PlayersTest:: qualifier is needed, since a plain Login
  // would call this method again without end.
  Player Login(const std::string& device, std::int64_t cups = 600, std::int64_t coins = 1000) {
    return PlayersTest::Login(device, cups, coins);
  }
  // Reads the saved account rather than an answer, so it shows what a request really left in the
  // store. The player must have an account, because the lookup's result is dereferenced unchecked.
  std::int64_t Coins(const Player& player) {
    return json::parse(_store.FindAccount(player.uid)->doc).at("coin").as_int64();
  }
  /// Settles one robot battle: a win by far (three stars) or a loss.
  void Battle(const Player& player, bool win) {
    // The order matters: the match is applied for, the start then gives the roomNo, and the
    // settlement must name that room.
    Post(player, "/MatchService/applyMatch", R"({"cardId":101,"itemList":[]})");
    auto start = Data(player, "/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":101,"itemList":[]})");
    const std::string room(start.at("roomNo").as_string());
    const std::string scores =
        win ? R"("myScore":900,"oppositeScore":100)" : R"("myScore":100,"oppositeScore":900)";
    // ASSERT_EQ needs a function returning void and leaves only this helper, so after a failed
    // settlement the calling test still runs on.
    ASSERT_EQ(Code(player, "/BattleService/getMatchSettleInfo",
                   "{" + scores + R"(,"concedeStatus":false,"roomNo":")" + room + "\"}"),
              200);
  }
  /// Settles one battle of the player's next tournament round.
  void RoundBattle(const Player& player, bool win) {
    // Unlike Battle, no match is applied for first: the opponent comes from the bracket. The
    // player must have joined the running window and still be in it, or this start is refused.
    auto start = Data(player, "/MatchMoreService/getMatchBattleInitInfo", kRoundBattle);
    const std::string scores =
        win ? R"("myScore":900,"oppositeScore":100)" : R"("myScore":100,"oppositeScore":900)";
    auto settled = Data(player, "/BattleService/getMatchSettleInfo",
                        "{" + scores + R"(,"concedeStatus":false,"roomNo":")" +
                            std::string(start.at("roomNo").as_string()) + "\"}");
    EXPECT_EQ(settled.at("modelType").as_int64(), 5) << "settled as a tournament round";
  }
  // This is the panel's own read of one activity and it can change the account: the first one
  // after a week's end grants the time rank's prize. Read the coins before it when a test measures
  // that grant.
  json::object Activity(const Player& player, std::int64_t kind) {
    return Data(player, "/MatchActivityService/getAssignActivityInfo",
                R"({"activityId":)" + std::to_string(kind) + "}");
  }

  // Valid only once the player has joined a tournament, because the hall carries no bracket before
  // that. The bracket stays readable after the player is out and after the window has closed, then
  // with a `place`.
  json::object Bracket(const Player& player) {
    auto info = Activity(player, kTournament).at("activityInfo").as_object();
    EXPECT_TRUE(info.contains("bracket"));
    return info.contains("bracket") ? info.at("bracket").as_object() : json::object{};
  }

  // That is 01:00 UTC on the third day of the week. Adding 6 hours gives 07:00, inside the second
  // of the day's four windows, and adding 7 days crosses exactly one week boundary.
  std::int64_t now = kWeekStart + 2 * kDay + 1 * kHour;  // inside the day's first tournament
};

TEST_F(LadderHandlers, TheLoginListsTheCupRoadStepsWithTheirStates) {
  // With 80 cups the steps at 0 and 60 are reached and the third is not, so after the claim of
  // step 0 one login shows all three states: 2, 1 and 0.
  auto player = Login("road", 80);
  ASSERT_EQ(Code(player, "/BusinessService/receiveNewHighLadderReward", R"({"cro":0})"), 200);
  auto [code, login] = Post({}, "/UserService/login", R"({"deviceId":"road"})");
  ASSERT_EQ(code, 200);
  const auto& steps = login.at("ladderList").as_array();
  // Stops the test before at(2) could throw on a shorter road.
  ASSERT_GE(steps.size(), 3u);
  EXPECT_EQ(steps.at(0).at("cup").as_int64(), 0);
  EXPECT_EQ(steps.at(0).at("status").as_int64(), 2) << "claimed";
  EXPECT_EQ(steps.at(1).at("cup").as_int64(), 60) << "the first step the tutorial points at";
  EXPECT_EQ(steps.at(1).at("status").as_int64(), 1) << "reached, not claimed";
  EXPECT_EQ(steps.at(2).at("status").as_int64(), 0) << "beyond the best cups";
  EXPECT_EQ(login.at("receiveCup").as_int64(), 0);
  player.token = std::string(login.at("token").as_string());  // a login issues a new token

  ASSERT_EQ(Code(player, "/BusinessService/receiveNewHighLadderReward", R"({"cro":60})"), 200);
  // This assignment replaces the value that `steps` refers into, so `steps` must not be used from
  // here on; the checks below go through `login` again.
  login = Post({}, "/UserService/login", R"({"deviceId":"road"})").second;
  EXPECT_EQ(login.at("ladderList").at(1).at("status").as_int64(), 2);
  EXPECT_EQ(login.at("receiveCup").as_int64(), 60);
}

// A reward the account keeps waiting is listed by the login sync and handed out once.
TEST_F(LadderHandlers, AWaitingRewardIsListedAndHandedOutOnce) {
  // 100 coins to start with make the sum easy to follow: the reward's 250 of goods 1 bring the
  // account to 350, and goods 203 leave the coins alone.
  auto player = Login("waiting", 0, 100);
  Edit(player, [](json::object& doc) {
    doc["commonRewards"] =
        json::parse(R"([{"rid":"r1","title":"reward.common.title","claimType":1,"status":0,)"
                    R"("rewardList":[{"id":1,"count":250},{"id":203,"count":2}]}])");
  });
  // `auto` keeps an array of its own; a reference into the temporary answer would dangle after
  // this statement.
  auto waiting = Data(player, "/UserService/loginSync").at("initInfo").at("commonRewardList").as_array();
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting.at(0).at("rid").as_string(), "r1");

  // An unknown rid, a rid that is a number and a missing rid all get the same refusal, and none of
  // them may use up the reward that waits.
  for (const char* body : {R"({"rid":"r2"})", R"({"rid":1})", "{}"})
    EXPECT_EQ(Code(player, "/MatchMoreService/receiveCommonReward", body), kNoSuchGoods) << body;
  EXPECT_EQ(Coins(player), 100) << "refusals grant nothing";
  const auto granted = Data(player, "/MatchMoreService/receiveCommonReward", R"({"type":1,"rid":"r1"})");
  EXPECT_EQ(granted.at("productList").as_array().size(), 2u);
  EXPECT_EQ(granted.at("userProduct").at("coin").as_int64(), 350);
  EXPECT_EQ(Coins(player), 350);
  EXPECT_TRUE(
      Data(player, "/UserService/loginSync").at("initInfo").at("commonRewardList").as_array().empty());
  // A second claim is answered like an unknown rid, not with kClaimed, because a reward handed out
  // is no longer in the waiting list.
  EXPECT_EQ(Code(player, "/MatchMoreService/receiveCommonReward", R"({"type":1,"rid":"r1"})"), kNoSuchGoods)
      << "and only once";
}

// The operator's rewards are left once on every account that logs in while they last,
// beside what the account already keeps waiting; one collected is never left again.
TEST_F(LadderHandlers, TheOperatorsRewardsAreLeftOnceOnEveryAccount) {
  // This login must come before LeaveRewards, so that the account already exists and can receive
  // the reward only through a later sync. The fresh account below covers the other way, at the
  // login itself.
  auto early = Login("early", 0, 100);
  Edit(early, [](json::object& doc) {
    doc["commonRewards"] = json::parse(R"([{"rid":"kept","title":"","claimType":1,"status":0,)"
                                       R"("rewardList":[{"id":1,"count":5}]}])");
  });
  // The first entry has no times and holds at once; the second starts one day after the present
  // `now`. Neither gives a status, so the 0 found later on the stored reward was filled in by the
  // server.
  _scripts.LeaveRewards(R"([{"rid":"welcome","title":"A gift","claimType":1,"rewardList":)"
                        R"([{"id":1,"count":250},{"id":203,"count":2}]},)"
                        R"({"rid":"later","rewardList":[{"id":1,"count":1}],"startTime":)" +
                        std::to_string(now + kDay) + "}]");
  // Not a passive look: every call is a login sync, which is also the moment rewards are left on
  // the account. Calling it twice is therefore what proves that a second sync adds no copy.
  const auto rids = [&](const Player& player) {
    std::vector<std::string> list;
    // The answer needs a name, since the loop runs over an array inside it and a temporary would
    // be gone before the first pass.
    const auto sync = Data(player, "/UserService/loginSync");
    for (const auto& entry : sync.at("initInfo").at("commonRewardList").as_array())
      list.emplace_back(entry.at("rid").as_string());
    return list;
  };
  EXPECT_EQ(rids(early), (std::vector<std::string>{"kept", "welcome"})) << "left at the next sync";
  EXPECT_EQ(rids(early), (std::vector<std::string>{"kept", "welcome"})) << "and only once";
  auto fresh = Login("fresh", 0, 100);
  EXPECT_EQ(rids(fresh), std::vector<std::string>{"welcome"}) << "a new account is given it at its login";
  const auto waiting = Doc(fresh).at("commonRewards").at(0).as_object();
  EXPECT_EQ(waiting.at("title").as_string(), "A gift");
  EXPECT_EQ(waiting.at("status").as_int64(), 0);

  const auto granted = Data(fresh, "/MatchMoreService/receiveCommonReward", R"({"type":1,"rid":"welcome"})");
  EXPECT_EQ(granted.at("userProduct").at("coin").as_int64(), 350);
  // The operator's list still holds the welcome reward at this login, so only what the account
  // remembers can keep it from being left again. The new login also replaces the token that the
  // next calls use.
  fresh.token =
      std::string(Post({}, "/UserService/login", R"({"deviceId":"fresh"})").second.at("token").as_string());
  EXPECT_TRUE(rids(fresh).empty()) << "a collected reward is not left again";

  // The clock now equals the entry's startTime exactly, so this also pins that the start is
  // inclusive.
  now += kDay;  // the later entry's time has come
  EXPECT_EQ(rids(fresh), std::vector<std::string>{"later"});
}

// A list with a bad entry is refused whole, saying which and why, and leaves nothing.
TEST_F(LadderHandlers, ABadListOfOperatorsRewardsIsRefusedWhole) {
  // A valid entry stands ahead of the bad one in several cases. If a list were taken entry by
  // entry, this reward would reach the account that logs in at the end.
  const std::string good = R"({"rid":"good","rewardList":[{"id":1,"count":5}]})";
  // Each pair is a list and a part of the message it must raise. Entries are counted from 1, so a
  // fault in the second is reported as reward 2. The last case has startTime and endTime both 9:
  // an equal end is refused too.
  const std::pair<std::string, std::string> cases[] = {
      {"[" + good + ",", "not JSON"},
      {R"({"rid":"x"})", "must be a list"},
      {"[" + good + R"(,{"rewardList":[{"id":1,"count":5}]}])", "reward 2: rid"},
      {"[" + good + "," + good + "]", "reward 2: rid good is given twice"},
      {R"([{"rid":"r","rewardList":[]}])", "rewardList is empty"},
      {R"([{"rid":"r","rewardList":[{"id":424242,"count":1}]}])", "goods 1: no such goods"},
      {R"([{"rid":"r","rewardList":[{"id":1,"count":0}]}])", "count must be a whole number above 0"},
      {R"([{"rid":"r","rewardList":[{"id":1,"count":1.5}]}])", "count must be"},
      {R"([{"rid":"r","title":7,"rewardList":[{"id":1,"count":1}]}])", "title must be a text"},
      {R"([{"rid":"r","startTime":9,"endTime":9,"rewardList":[{"id":1,"count":1}]}])",
       "endTime must come after"},
  };
  for (const auto& [list, why] : cases) {
    try {
      _scripts.LeaveRewards(list);
      // Reached only when LeaveRewards returned normally. An exception of another type is not
      // caught below and fails the test as well.
      ADD_FAILURE() << "taken: " << list;
    } catch (const ScriptLoadError& refused) {
      EXPECT_NE(std::string(refused.what()).find(why), std::string::npos) << refused.what();
    }
  }
  // The account is made after all the refused lists, so its login and its sync would both pick up
  // anything that one of them had left behind.
  auto player = Login("untouched", 0, 100);
  EXPECT_TRUE(
      Data(player, "/UserService/loginSync").at("initInfo").at("commonRewardList").as_array().empty());
  EXPECT_FALSE(Doc(player).contains("commonRewardsLeft"));
}

// The season road the client stores, asked for or carried by the login sync: the
// ladder table's rows, one configuration for every league.
TEST_F(LadderHandlers, TheSeasonRoadIsTheLadderTableAskedForOrInTheLoginSync) {
  auto player = Login("road-config");
  // The same directory the fixture loads its tables from by default, so the answer is compared
  // with the very file the server reads. A missing file gives an empty text, which json::parse
  // rejects by throwing.
  std::ifstream file(std::filesystem::path(zintaro::testing::ServerTablesDir()) / "Configs" /
                     "hight_ladder_config.json");
  const auto table = json::parse(std::string(std::istreambuf_iterator<char>(file), {})).as_array();
  ASSERT_FALSE(table.empty());
  const auto asked = Data(player, "/MatchMoreService/getMatchConfigInfo", R"({"configType":1,"id":14})");
  // Array equality covers the rows, their fields and their order.
  EXPECT_EQ(asked.at("configs").as_array(), table);
  // The sync must carry the whole answer, not just its rows, so both ways give the client the same
  // object.
  EXPECT_EQ(Data(player, "/UserService/loginSync").at("matchConfig").as_object(), asked);
  for (const char* body :
       {R"({"configType":2,"id":14})", R"({"configType":1})", R"({"configType":1,"id":"14"})"})
    EXPECT_EQ(Code(player, "/MatchMoreService/getMatchConfigInfo", body), 400) << body;
}

TEST_F(LadderHandlers, TheLadderEventAddsABattlesPointsAndGrantsItsStepsInOrder) {
  auto player = Login("climber");
  auto event = Data(player, "/ClimbLadder/getClimbLadderActivityInfo");
  EXPECT_EQ(event.at("activityId").as_int64(), kLadderEvent);
  EXPECT_EQ(event.at("activityInfo").at("rewards1").as_array().size(), 5u);
  EXPECT_EQ(event.at("activityInfo").at("rewards2").as_array().size(), 4u);
  EXPECT_FALSE(event.at("activityInfo").at("tasks").as_array().empty());

  // One value below the range, one above it, a fraction, a number sent as text, and no score at
  // all. None may add points, which the refused claim of step 1 right after confirms.
  const struct {
    const char* body;
  } badScores[] = {
      {R"({"score":-1})"}, {R"({"score":201})"}, {R"({"score":1.5})"}, {R"({"score":"9"})"}, {"{}"}};
  for (const auto& bad : badScores)
    EXPECT_EQ(Code(player, "/ClimbLadder/matchLadder", bad.body), kBadScore) << bad.body;
  EXPECT_EQ(Code(player, "/ClimbLadder/receiveReward", R"({"level":1})"), kNotReached);

  ASSERT_EQ(Code(player, "/ClimbLadder/matchLadder", R"({"score":55})"), 200);
  EXPECT_EQ(Data(player, "/ClimbLadder/getClimbLadderInfo").at("integral").as_int64(), 55);
  // 55 points are enough for step 2, as its claim succeeds below with no points added. The refusal
  // here comes from the order alone: step 1 has not been taken yet.
  EXPECT_EQ(Code(player, "/ClimbLadder/receiveReward", R"({"level":2})"), kNotReached) << "step 1 first";
  const auto coins = Coins(player);
  ASSERT_EQ(Code(player, "/ClimbLadder/receiveReward", R"({"level":1})"), 200);
  EXPECT_EQ(Coins(player), coins + 100);
  EXPECT_EQ(Code(player, "/ClimbLadder/receiveReward", R"({"level":1})"), kClaimed);
  EXPECT_EQ(Code(player, "/ClimbLadder/receiveReward", R"({"level":99})"), kNoSuchGoods);
  EXPECT_EQ(Code(player, "/ClimbLadder/receiveReward", R"({"level":2})"), 200);
  // `receive` holds the last step taken, and the refused claim of level 99 has not moved it.
  EXPECT_EQ(Data(player, "/ClimbLadder/getClimbLadderInfo").at("receive").as_int64(), 2);

  // Both the points and the claimed steps go back to 0, so the same steps can be earned again.
  now += 7 * kDay;  // a new week starts the climb again
  auto fresh = Data(player, "/ClimbLadder/getClimbLadderInfo");
  EXPECT_EQ(fresh.at("integral").as_int64(), 0);
  EXPECT_EQ(fresh.at("receive").as_int64(), 0);
}

TEST_F(LadderHandlers, TheLadderRankingOrdersThisWeeksPointsAndShowsTheCallerEvenWithout) {
  // The scores run against the order of login, so a ranking that merely kept the accounts' order
  // would fail. The idle player asks for the list and must still be its third row, with 0 points.
  auto first = Login("first"), second = Login("second"), idle = Login("idle");
  ASSERT_EQ(Code(first, "/ClimbLadder/matchLadder", R"({"score":10})"), 200);
  ASSERT_EQ(Code(second, "/ClimbLadder/matchLadder", R"({"score":30})"), 200);
  auto rank = Data(idle, "/ClimbLadder/getClimbLadderRank").at("friendRank").as_array();
  ASSERT_EQ(rank.size(), 3u);
  EXPECT_EQ(rank.at(0).at("uid").as_string(), second.uid);
  EXPECT_EQ(rank.at(1).at("uid").as_string(), first.uid);
  EXPECT_EQ(rank.at(2).at("uid").as_string(), idle.uid);
  EXPECT_EQ(rank.at(2).at("integral").as_int64(), 0);
  now += 7 * kDay;
  // The one row left is the caller's own: it is shown even with no points in the new week.
  EXPECT_EQ(Data(first, "/ClimbLadder/getClimbLadderRank").at("friendRank").as_array().size(), 1u)
      << "last week's points are gone";
}

TEST_F(LadderHandlers, ATournamentTakesItsTicketOnceAWindowAndDrawsTheEntrantsIntoABracket) {
  // 250 coins pay for two tickets of 100. After the first, 150 are left, so the second attempt in
  // the same window could be paid for and must be refused for having joined already.
  auto rival = Login("rival", 600, 1000), player = Login("entrant", 600, 250);
  auto hall = Activity(player, kTournament).at("activityInfo").as_object();
  // A reference into `hall`, which has to stay alive and unchanged while `list` is used.
  const auto& list = hall.at("tournamentList").as_array();
  ASSERT_EQ(list.size(), 4u) << "the day's four windows";
  EXPECT_EQ(list.at(0).at("startTime").as_int64(), kWeekStart + 2 * kDay);
  EXPECT_EQ(list.at(0).at("ticket").as_int64(), 100);
  EXPECT_FALSE(list.at(0).at("rewardList").as_array().empty());
  EXPECT_TRUE(hall.at("rankList").as_array().empty());
  EXPECT_FALSE(hall.contains("bracket")) << "no bracket before joining";
  EXPECT_EQ(Code(player, "/MatchMoreService/getMatchBattleInitInfo", kRoundBattle), kNotRunning);

  // The rival joins first, because the player's bracket takes in the entrants the window already
  // has.
  ASSERT_EQ(Code(rival, "/MatchActivityService/joinAdvanceRank"), 200);
  ASSERT_EQ(Code(player, "/MatchActivityService/joinAdvanceRank"), 200);
  EXPECT_EQ(Coins(player), 250 - 100);
  EXPECT_EQ(Code(player, "/MatchActivityService/joinAdvanceRank"), kJoined);
  EXPECT_EQ(Coins(player), 150) << "a refused entry takes nothing";

  auto bracket = Bracket(player);
  EXPECT_EQ(bracket.at("players").as_int64(), 8);
  const auto& seats = bracket.at("seats").as_array();
  ASSERT_EQ(seats.size(), 8u);
  EXPECT_EQ(seats.at(0).at("uid").as_string(), player.uid);
  // The eight seats must add up: the player in seat 0, the one rival, and 6 robots for the rest.
  // Only a robot's seat has the `robot` key.
  int rivals = 0, robots = 0;
  for (const auto& seat : seats) {
    if (seat.at("uid").as_string() == rival.uid) ++rivals;
    if (seat.as_object().contains("robot")) ++robots;
  }
  EXPECT_EQ(rivals, 1) << "the window's earlier entrant has a seat";
  EXPECT_EQ(robots, 6);

  // An ordinary battle counts for nothing in the tournament; a round's battle is fought
  // against the bracket's opponent, under its name.
  Battle(player, true);
  // Had the ordinary win counted as a round, the 8 players would now be 4.
  EXPECT_EQ(Bracket(player).at("players").as_int64(), 8);
  auto start = Data(player, "/MatchMoreService/getMatchBattleInitInfo", kRoundBattle);
  EXPECT_EQ(start.at("nickName"), bracket.at("opponent").at("nickName"));

  now += 6 * kHour;  // the next window: a new entry is needed
  EXPECT_TRUE(Activity(player, kTournament).at("activityInfo").at("rankList").as_array().empty());
  ASSERT_EQ(Code(player, "/MatchActivityService/joinAdvanceRank"), 200);
  EXPECT_EQ(Code(player, "/MatchActivityService/joinAdvanceRank"), kJoined);
}

TEST_F(LadderHandlers, EachWonRoundHalvesTheBracketAndTheFinalsWinnerClaimsTheFirstPlacesPrize) {
  auto player = Login("champion", 600, 1000);
  ASSERT_EQ(Code(player, "/MatchActivityService/joinAdvanceRank"), 200);
  // Players left after each win: 8 become 4, then 2. The third win is the final and is fought
  // after the loop, since it leaves a place instead of an opponent.
  for (const std::int64_t left : {4, 2}) {
    RoundBattle(player, true);
    auto bracket = Bracket(player);
    EXPECT_EQ(bracket.at("players").as_int64(), left);
    EXPECT_TRUE(bracket.contains("opponent"));
  }
  RoundBattle(player, true);
  auto bracket = Bracket(player);
  EXPECT_EQ(bracket.at("place").as_int64(), 1);
  EXPECT_EQ(bracket.at("rewardList"), json::parse(R"([{"id":1,"count":800},{"id":5,"count":1}])"));
  auto own = Activity(player, kTournament).at("activityInfo").at("selfRank");
  EXPECT_EQ(own.at("value").as_int64(), 9) << "three wins of three stars";
  EXPECT_EQ(own.at("totalValue").as_int64(), 3);
  EXPECT_EQ(Code(player, "/MatchMoreService/getMatchBattleInitInfo", kRoundBattle), kNoRound)
      << "no fourth round";

  // Read after the three battles, so whatever they paid stays out of the difference and only the
  // prize of 800 is measured.
  const auto coins = Coins(player);
  // The rank must be the place really won. Asking for the second place is refused and does not use
  // up the claim, which succeeds on the next line.
  EXPECT_EQ(Code(player, "/MatchActivityService/receiveTournamentReward", R"({"rank":2})"), kNoRound);
  auto claim = Data(player, "/MatchActivityService/receiveTournamentReward", R"({"rank":1})");
  EXPECT_EQ(claim.at("userProduct").at("coin").as_int64(), coins + 800);
  EXPECT_EQ(Coins(player), coins + 800);
  EXPECT_EQ(Code(player, "/MatchActivityService/receiveTournamentReward", R"({"rank":1})"), kClaimed);
  EXPECT_EQ(Coins(player), coins + 800);
}

TEST_F(LadderHandlers, ALostRoundPutsThePlayerOutAtThatRoundsPlace) {
  // A lost round leaves half of its players ahead, and the place is the next one. Of 8 players 4
  // go on, so a loss without a win is place 5; of 4, 2 go on, giving place 3; in the final 1 does,
  // giving place 2. The coins are that place's prize.
  const struct {
    int wins;
    std::int64_t place, coins;
  } cases[] = {{0, 5, 100}, {1, 3, 300}, {2, 2, 500}};
  for (const auto& c : cases) {
    // A device of its own gives each case a new account and a new entry, as an account can join a
    // window only once.
    auto player = Login("out-" + std::to_string(c.wins), 600, 1000);
    ASSERT_EQ(Code(player, "/MatchActivityService/joinAdvanceRank"), 200);
    for (int i = 0; i < c.wins; ++i) RoundBattle(player, true);
    RoundBattle(player, false);
    auto bracket = Bracket(player);
    EXPECT_EQ(bracket.at("place").as_int64(), c.place) << c.wins << " wins";
    EXPECT_FALSE(bracket.contains("opponent"));
    EXPECT_EQ(Code(player, "/MatchMoreService/getMatchBattleInitInfo", kRoundBattle), kNoRound);
    const auto coins = Coins(player);
    ASSERT_EQ(Code(player, "/MatchActivityService/receiveTournamentReward",
                   R"({"rank":)" + std::to_string(c.place) + "}"),
              200);
    EXPECT_EQ(Coins(player), coins + c.coins) << c.wins << " wins";
  }
}

TEST_F(LadderHandlers, TheWindowsEndPutsAPlayerStillInOutAndKeepsItsPrizeUntilItIsTaken) {
  auto player = Login("late", 600, 1000);
  ASSERT_EQ(Code(player, "/MatchActivityService/joinAdvanceRank"), 200);
  RoundBattle(player, true);  // in the semi-finals when the window closes
  // The clock moves from 01:00 to 07:00, past the first window's end. No request closes the
  // bracket: the next read finds it closed and gives the place.
  now += 6 * kHour;
  auto bracket = Bracket(player);
  EXPECT_EQ(bracket.at("place").as_int64(), 3) << "the round it did not fight counts as lost";
  EXPECT_FALSE(bracket.at("claimed").as_bool());
  EXPECT_EQ(Code(player, "/MatchMoreService/getMatchBattleInitInfo", kRoundBattle), kNotRunning);

  // Joining the next window grants the prize that was never taken, then the ticket.
  const auto coins = Coins(player);
  // The net change is +200: the unclaimed 300 of place 3 is added and the ticket of 100 taken off.
  // The answer's productList names the prize alone.
  auto joined = Data(player, "/MatchActivityService/joinAdvanceRank");
  EXPECT_EQ(joined.at("productModel").at("productList").at(0).at("count").as_int64(), 300);
  EXPECT_EQ(Coins(player), coins + 300 - 100);
  EXPECT_EQ(Bracket(player).at("players").as_int64(), 8) << "a new bracket";
}

TEST_F(LadderHandlers, TheTournamentRefusesTooFewCoinsAndUnknownActivitiesAreNotRunning) {
  auto poor = Login("poor", 600, 50);
  EXPECT_EQ(Code(poor, "/MatchActivityService/joinAdvanceRank"), kTooFewCoins);
  EXPECT_EQ(Coins(poor), 50);
  EXPECT_EQ(Code(poor, "/MatchActivityService/getAssignActivityInfo", R"({"activityId":99})"), kNoActivity);
  // 600 cups do not open the time rank, and a closed activity gets the same answer as the unknown
  // id 99.
  EXPECT_EQ(Code(poor, "/MatchActivityService/getAssignActivityInfo", R"({"activityId":7})"), kNoActivity)
      << "the time rank opens at 1400 cups";
}

TEST_F(LadderHandlers, ALikeGoesToAnotherRowOfTheRunningTournamentOnce) {
  auto player = Login("liker"), other = Login("liked"), outsider = Login("outsider");
  ASSERT_EQ(Code(player, "/MatchActivityService/joinAdvanceRank"), 200);
  EXPECT_EQ(Code(outsider, "/MatchActivityService/likeAdvanceRank", R"({"likeUid":")" + player.uid + "\"}"),
            kNotRunning)
      << "only entrants like";
  ASSERT_EQ(Code(other, "/MatchActivityService/joinAdvanceRank"), 200);
  const auto coins = Coins(player);
  const std::string like = R"({"likeUid":")" + other.uid + "\"}";
  auto liked = Data(player, "/MatchActivityService/likeAdvanceRank", like);
  EXPECT_EQ(liked.at("productModel").at("userProduct").at("coin").as_int64(), coins + 10);
  EXPECT_EQ(Code(player, "/MatchActivityService/likeAdvanceRank", like), kClaimed);
  // The player itself, someone who never joined, and a uid that is no text. The bodies are
  // std::string because the uids are known only at run time.
  const struct {
    std::string body;
  } bad[] = {{R"({"likeUid":")" + player.uid + "\"}"},
             {R"({"likeUid":")" + outsider.uid + "\"}"},
             {R"({"likeUid":5})"}};
  for (const auto& b : bad)
    EXPECT_EQ(Code(player, "/MatchActivityService/likeAdvanceRank", b.body), kBadLike) << b.body;
  // Only the first like paid its 10 coins; the repeat and the three bad ones added nothing.
  EXPECT_EQ(Coins(player), coins + 10);
  auto rows = Activity(other, kTournament).at("activityInfo").at("rankList").as_array();
  for (const auto& row : rows)
    if (row.at("uid").as_string() == other.uid) EXPECT_EQ(row.at("likeNum").as_int64(), 1);
}

TEST_F(LadderHandlers, TheTimeRankCountsEveryBattleOfThePlayersPastItsCups) {
  // Both win one battle, so the cups are the only difference that matters: 1500 is past the rank's
  // 1400 and 900 is not, which leaves one row with 3 stars.
  auto player = Login("ranked", 1500), low = Login("low", 900);
  Battle(player, true);
  Battle(low, true);
  auto record = Activity(player, kTimeRank);
  EXPECT_EQ(record.at("endTime").as_int64(), kWeekStart + 7 * kDay);
  const auto& rows = record.at("activityInfo").at("rankList").as_array();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.at(0).at("uid").as_string(), player.uid);
  EXPECT_EQ(rows.at(0).at("value").as_int64(), 3);
  EXPECT_EQ(record.at("activityInfo").at("rewardRankList").as_array().size(), 5u);
  auto all = Data(player, "/MatchActivityService/getActivityInfo").at("activityList").as_array();
  EXPECT_EQ(all.size(), 7u) << "win streak, ladder event, tournament, time rank, the card-select deal, the "
                               "league and the piggy bank";
}

TEST_F(LadderHandlers, AWeekGoneGrantsTheTimeRanksPlacePrizesOnceAndRanksTiesByAge) {
  // The order of login sets the accounts' ages, and ages decide ties. The stars come to 3, 6 and
  // 3, so the second player leads and the first stands before the third.
  auto first = Login("first", 1500), second = Login("second", 1500), third = Login("third", 1500);
  Battle(first, true);
  Battle(second, true);
  Battle(second, true);
  Battle(third, true);  // as many stars as the first, but a younger account
  now += 7 * kDay;
  const struct {
    Player who;
    std::int64_t place, coins;
  } cases[] = {{second, 1, 1000}, {first, 2, 600}, {third, 3, 400}};
  for (const auto& c : cases) {
    // The coins must be read before Activity, because that call is the first to notice the week
    // has gone and pays the prize: 1000, 600 or 400 coins by place.
    const auto coins = Coins(c.who);
    auto last = Activity(c.who, kTimeRank).at("activityInfo").at("lastRank");
    EXPECT_EQ(last.at("place").as_int64(), c.place) << c.who.uid;
    EXPECT_EQ(Coins(c.who), coins + c.coins) << c.who.uid;
    EXPECT_EQ(last.at("productModel").at("userProduct").at("coin").as_int64(), coins + c.coins);
    auto again = Activity(c.who, kTimeRank).at("activityInfo").at("lastRank").as_object();
    EXPECT_FALSE(again.contains("productModel")) << "the grant flies home once";
    EXPECT_EQ(Coins(c.who), coins + c.coins) << "and is granted once";
  }
  // Kept in a variable so that the answer outlives the loop over its rows.
  const auto week = Activity(first, kTimeRank);
  for (const auto& row : week.at("activityInfo").at("rankList").as_array())
    EXPECT_EQ(row.at("value").as_int64(), 0) << "the new week starts from nothing";
}

// The lists of every activity (the home page's, the login sync's) name last week's place;
// the grant flies with the panel's own read, even much later, and then names the
// holdings the player has by then.
TEST_F(LadderHandlers, AWeekGonesGrantFliesWithThePanelsReadAndTheHoldingsOfThen) {
  auto first = Login("ahead", 1500), second = Login("behind", 1500);
  Battle(first, true);
  Battle(first, true);
  Battle(second, true);
  now += 7 * kDay;
  // Returns a copy, so the result does not depend on the list passed in. Both return statements
  // must yield json::value, or the lambda's return type could not be deduced.
  const auto lastWeekOf = [](const json::value& list) {
    for (const auto& record : list.as_array())
      if (record.at("activityId").as_int64() == kTimeRank) return record.at("activityInfo").at("lastRank");
    ADD_FAILURE() << "no time rank in the list";
    return json::value{};
  };
  // Taken before the lists are asked for, as the first of them already rolls the week over and
  // pays the 600 coins.
  const auto coins = Coins(second);
  // Both requests run while the list is being built, before the loop's first pass. Neither may
  // carry the grant, or the panel's read further down would have nothing left to show.
  for (const auto& list : {Data(second, "/MatchActivityService/getActivityInfo").at("activityList"),
                           Data(second, "/UserService/loginSync").at("activityInfo").at("activityList")}) {
    const auto last = lastWeekOf(list);
    EXPECT_EQ(last.at("place").as_int64(), 2);
    EXPECT_FALSE(last.as_object().contains("productModel")) << "a list never flies the grant";
  }
  EXPECT_EQ(Coins(second), coins + 600) << "granted as the week rolled, once";
  // The super spin of second place was turned before the panel opened.
  Edit(second, [](json::object& doc) { doc["spins"].as_object()["5"] = 0; });
  auto flight = Activity(second, kTimeRank).at("activityInfo").at("lastRank").at("productModel");
  EXPECT_EQ(flight.at("productList"), json::parse(R"([{"id":1,"count":600},{"id":5,"count":1}])"));
  EXPECT_EQ(flight.at("userProduct").at("coin").as_int64(), coins + 600);
  EXPECT_EQ(flight.at("userProduct").at("userProductList"), json::parse(R"([{"id":5,"count":0}])"));
  EXPECT_FALSE(
      Activity(second, kTimeRank).at("activityInfo").at("lastRank").as_object().contains("productModel"))
      << "the grant flies home once";
  EXPECT_EQ(Coins(second), coins + 600);
}

/// The game's tables but for one tournament that needs 500 cups, all day long.
const std::filesystem::path& StrictTables() {
  // Static, so the directory and the path returned by reference stay valid for every test that
  // uses them. It must be declared before `written`, whose initializer writes into it.
  static const zintaro::server::testing::TempDir dir;
  // The initializer runs on the first call only, so later fixtures reuse the file instead of
  // writing it again. The bool exists just to hang that work on.
  static const bool written = [] {
    std::filesystem::create_directories(dir.Path() / "Configs");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // path is handed to anyone.
    std::ofstream(dir.Path() / "Configs" / "tournament_config.json")
        << R"([{"id":1,"type":2,"start_hour":0,"hours":24,"cup_limit":500,"ticket":100,"multi_ticket":0,)"
           R"("players":8,"win_reward":50,"modes":"0","min_level":1,"max_level":5}])";
    return true;
  }();
  (void)written;
  return dir.Path();
}

class StrictTournament : public LadderHandlers {
 protected:
  // The argument is evaluated before the base is built, so the tables are on disk by the time the
  // fixture gets their path.
  StrictTournament() : LadderHandlers(StrictTables()) {}
};

TEST_F(StrictTournament, APlayerBelowTheTournamentsCupsCannotJoinIt) {
  // One cup apart on either side of the limit of 500, with coins enough for both: 500 itself is
  // enough to enter and 499 is not.
  auto novice = Login("novice", 499, 1000), veteran = Login("veteran", 500, 1000);
  EXPECT_EQ(Code(novice, "/MatchActivityService/joinAdvanceRank"), kTooFewCups);
  EXPECT_EQ(Coins(novice), 1000);
  EXPECT_EQ(Code(veteran, "/MatchActivityService/joinAdvanceRank"), 200);
  // A player who may not join still sees the tournament, with the limit that keeps it out.
  EXPECT_EQ(
      Activity(novice, kTournament).at("activityInfo").at("tournamentList").at(0).at("cupLimit").as_int64(),
      500);
}

}  // namespace
}  // namespace zintaro::server
