// The request pipeline over the real handlers and a store in memory: login and
// tokens, refusals, the repeated Cmd-Seq, one transaction a request, content files.
#include "game_api.h"
#include "build_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include <boost/json.hpp>

#include "handler_scripts.h"
#include "server_test_support.h"
#include "store.h"

namespace zintaro::server {
namespace {

namespace json = boost::json;

// Each test gets its own in-memory store, scripts, clock and empty directories. Requests go
// straight into GameApi::Handle without a network, and the answers come back as parsed envelopes.
// Derived fixtures swap the handler scripts or the tables through the constructor. The members are
// built in the order they are declared, so the directories, store and scripts stand before _api,
// which is given them.
class GameApiTest : public ::testing::Test {
 protected:
  // Without a tables argument the scripts get the empty _tables directory, so the plain tests run
  // without the game's own tables.
  explicit GameApiTest(const std::string& handlers = zintaro::testing::ServerHandlersDir(),
                       const char* tables = nullptr)
      : _scripts(handlers, tables ? std::filesystem::path(tables) : _tables.Path()),
        _api(_store, _scripts, _content.Path(), [this] { return _now; }) {
    // A fixed seed keeps the drawn deals the same from run to run; tests that count modes,
    // elements or prizes over many draws depend on it.
    _scripts.Seed(7);
  }

  // The HTTP status and the envelope's own code are kept apart, because most expectations are
  // about the code.
  struct Answer {
    int status = 0;
    json::value envelope;
    std::int64_t Code() const { return envelope.at("code").as_int64(); }
    // This refers into the envelope, so it must not outlive the Answer. After a call on a
    // temporary, as in Post(...).Data(), the value has to be copied or used within the same
    // statement.
    const json::value& Data() const { return envelope.at("data"); }
  };

  // An empty token or seq leaves its header out altogether, which is how a request before login or
  // one without a number is made.
  Answer Post(const std::string& path, const std::string& body, const std::string& token = {},
              const std::string& seq = {}) {
    HttpRequestIn request{.method = "POST", .target = path, .headers = {}, .body = body};
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    if (!seq.empty()) request.headers.emplace_back("Cmd-Seq", seq);
    const HttpResponseOut out = _api.Handle(request);
    // Parsing throws on a body that is not JSON, so content files, which come back as they are,
    // are fetched through _api.Handle instead.
    return {out.status, json::parse(out.body)};
  }

  // The same device means the same account, and a further login ends the token of the one before.
  // A test that needs a second player has to name another device.
  std::string Login(const std::string& device = "device-1") {
    Answer login = Post("/UserService/login", R"({"deviceId":")" + device + R"("})");
    EXPECT_EQ(login.Code(), 200) << json::serialize(login.envelope);
    return std::string(login.Data().at("token").as_string());
  }

  // The stored document as raw text, so two calls can be compared to show that nothing at all was
  // changed. The token must be a current one, since the results of both lookups are used without a
  // check.
  std::string Account(const std::string& token) { return _store.FindAccount(*_store.UidOfToken(token))->doc; }

  testing::TempDir _tables, _content;
  Store _store{":memory:"};
  HandlerScripts _scripts;
  // The server's clock in milliseconds, which moves only when a test moves it. The start lies
  // 80,000 seconds into its UTC day, so 6,400 seconds remain until midnight; steps shorter than
  // that stay within the day.
  std::int64_t _now = 1'700'000'000'000;
  GameApi _api;
};

TEST_F(GameApiTest, LoginCreatesTheAccountOnceAndEveryLoginGetsANewToken) {
  Answer first = Post("/UserService/login", R"({"deviceId":"d1","uType":0})");
  ASSERT_EQ(first.Code(), 200);
  const auto& data = first.Data().as_object();
  EXPECT_TRUE(data.at("isNew").as_bool());
  EXPECT_EQ(data.at("team").at("create_time").as_string(), "1700000000000");  // text, in milliseconds
  for (const char* key : {"nickName", "payLevel", "fireCount", "totalGameCount", "likeNum"})
    EXPECT_TRUE(data.contains(key)) << key;

  Answer second = Post("/UserService/login", R"({"deviceId":"d1"})");
  EXPECT_FALSE(second.Data().at("isNew").as_bool());
  // The device decides the account, so the uid stays while the token changes.
  EXPECT_EQ(second.Data().at("uid"), data.at("uid"));
  EXPECT_NE(second.Data().at("token"), data.at("token"));
  // The earlier login is over: its token no longer opens anything.
  EXPECT_EQ(Post("/MatchService/getMatchInitInfo", "{}", std::string(data.at("token").as_string())).Code(),
            401);
  EXPECT_NE(Post("/UserService/login", R"({"deviceId":"d2"})").Data().at("uid"), data.at("uid"));
}

TEST_F(GameApiTest, TheServerInformationNeedsNoLoginAndOffersTheSetAppVersion) {
  Answer shipped = Post("/RegionService/getServerInfo", "{}");
  ASSERT_EQ(shipped.Code(), 200) << json::serialize(shipped.envelope);
  EXPECT_EQ(shipped.Data().at("version").as_string(), kDefaultAppVersion);
  // The time comes from the clock passed to _api, which makes an exact comparison possible.
  EXPECT_EQ(shipped.Data().at("systemTime").as_int64(), _now);

  // The setting takes effect with the next answer, without a restart.
  _api.SetAppVersion("1.2.0");
  EXPECT_EQ(Post("/RegionService/getServerInfo", "{}").Data().at("version").as_string(), "1.2.0");
  EXPECT_TRUE(_store.ListAccounts().empty());  // asking made no account
}

TEST_F(GameApiTest, RefusalsComeAsEnvelopes) {
  const std::string token = Login();
  // A POST that carries the login's token, and any further headers.
  auto signedIn = [&token](std::string target, std::string body,
                           std::vector<std::pair<std::string, std::string>> more = {}) {
    // The token goes in front of the further headers, so a case can add its own without repeating
    // the login.
    more.insert(more.begin(), {"Authorization", "Bearer " + token});
    return HttpRequestIn{"POST", std::move(target), std::move(more), std::move(body)};
  };
  struct Case {
    const char* name;
    HttpRequestIn request;
    int code;
  };
  // Most cases differ from a good request in one point, so the code can be put down to that point.
  // An unknown path gives 404, a body or header that cannot be read 400, and a missing or wrong
  // token 401.
  const Case cases[] = {
      {"no token", {"POST", "/MatchService/getMatchInitInfo", {}, "{}"}, 401},
      {"wrong token",
       {"POST", "/MatchService/getMatchInitInfo", {{"Authorization", "Bearer nope"}}, "{}"},
       401},
      {"unknown method", signedIn("/MatchService/noSuchThing", "{}"), 404},
      {"unknown service", signedIn("/Nope/getMatchInitInfo", "{}"), 404},
      {"extra segment", signedIn("/MatchService/getMatchInitInfo/x", "{}"), 404},
      {"query", signedIn("/MatchService/getMatchInitInfo?a=1", "{}"), 404},
      {"not JSON", signedIn("/MatchService/getMatchInitInfo", "{"), 400},
      {"not an object", signedIn("/MatchService/getMatchInitInfo", "[1]"), 400},
      {"bad Cmd-Seq", signedIn("/MatchService/getMatchInitInfo", "{}", {{"Cmd-Seq", "1x"}}), 400},
      {"login without device", {"POST", "/UserService/login", {}, "{}"}, 400},
      {"login, device not text", {"POST", "/UserService/login", {}, R"({"deviceId":7})"}, 400},
      {"unreadable HTTP", {}, 400},
      {"GET of the API", {"GET", "/MatchService/getMatchInitInfo", {}, ""}, 404},
  };
  for (const auto& c : cases) {
    // The request goes to Handle directly, because Post could send neither a GET nor a request
    // without a method.
    const HttpResponseOut out = _api.Handle(c.request);
    const json::value envelope = json::parse(out.body);
    EXPECT_EQ(envelope.at("code").as_int64(), c.code) << c.name;
    // A refusal carries a text where a success carries its data, so a reader has to look at the
    // code first.
    EXPECT_TRUE(envelope.at("data").is_string()) << c.name;
  }
}

TEST_F(GameApiTest, ARepeatedCmdSeqGetsTheFirstAnswerAndChangesNothingMore) {
  const std::string token = Login();
  Answer start =
      Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":101,"itemList":[201]})", token, "1");
  ASSERT_EQ(start.Code(), 200);
  const std::string settle =
      R"({"myScore":900,"oppositeScore":300,"concedeStatus":false,"normalStatus":true,"roomNo":")" +
      std::string(start.Data().at("roomNo").as_string()) + R"("})";
  // The number 2 is bound to this request from here on, and the cases below vary one thing at a
  // time: the same request, another request, another number, another login.
  Answer first = Post("/BattleService/getMatchSettleInfo", settle, token, "2");
  ASSERT_EQ(first.Code(), 200) << json::serialize(first.envelope);
  const std::string afterFirst = Account(token);

  Answer again = Post("/BattleService/getMatchSettleInfo", settle, token, "2");
  EXPECT_EQ(json::serialize(again.envelope), json::serialize(first.envelope));
  // The settlement pays cups and coins, so running it a second time would show in the document.
  EXPECT_EQ(Account(token), afterFirst);
  // The same number for another request is a client fault, not a repeat.
  EXPECT_EQ(Post("/MatchService/getMatchInitInfo", "{}", token, "2").Code(), 409);
  // A new number is a new request: the battle is settled already.
  EXPECT_EQ(Post("/BattleService/getMatchSettleInfo", settle, token, "3").Code(), 4134);
  // A new login numbers from the start again.
  const std::string next = Login();
  // The number 2 was used before, yet it is accepted with the new token: used numbers belong to a
  // login and not to the account.
  EXPECT_EQ(Post("/MatchService/getMatchInitInfo", "{}", next, "2").Code(), 200);
}

// Basic specials that pop after every drop and bombs that drop in with every refill
// would refill the board for ever, and the two column multipliers share one row of
// labels: no deal carries both of a pair.
TEST_F(GameApiTest, NoRobotBattleIsDealtModesThatCannotRunTogether) {
  const std::string token = Login();
  // The first pair is the specials and the bombs, the second the two column multipliers.
  const std::pair<std::int64_t, std::int64_t> pairs[] = {{401, 426}, {415, 430}};
  int withModes = 0;
  for (int i = 0; i < 1200; ++i) {
    Answer start =
        Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":101,"itemList":[201,202]})", token);
    ASSERT_EQ(start.Code(), 200);
    const auto& modes = start.Data().at("modeList").as_array();
    // It refers to the modes of this round's answer and must therefore be made anew for each deal.
    const auto has = [&](std::int64_t mode) {
      return std::any_of(modes.begin(), modes.end(), [&](const auto& id) { return id.as_int64() == mode; });
    };
    for (const auto& [a, b] : pairs)
      EXPECT_FALSE(has(a) && has(b)) << "deal " << i << ": " << a << " and " << b;
    // Counting the deals that had modes guards against an empty proof: if none were ever dealt,
    // the pair checks would pass without testing anything.
    withModes += modes.empty() ? 0 : 1;
  }
  EXPECT_GT(withModes, 0);
}

TEST_F(GameApiTest, ARobotBattleStartsWithItsRecordAndSettlesCupsAndCoins) {
  const std::string token = Login();
  // Applying for a match is not what opens the battle; the room number comes with the start record
  // of the next request.
  EXPECT_EQ(Post("/MatchService/applyMatch", R"({"cardId":101,"itemList":[201,202]})", token).Code(), 200);
  Answer start =
      Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":101,"itemList":[201,202]})", token);
  ASSERT_EQ(start.Code(), 200);
  const auto& record = start.Data().as_object();
  for (const char* key :
       {"roomNo", "random", "leader", "rounds", "time", "stepNum", "elementDesc", "modeDescList", "uid",
        "nickName", "cardId", "charge", "selfCharge", "robotLevel", "systemTime"})
    EXPECT_TRUE(record.contains(key)) << key;
  EXPECT_GE(record.at("colorNum").as_int64(), 2);
  EXPECT_LE(record.at("colorNum").as_int64(), 6);
  EXPECT_EQ(record.at("selfItemList").as_array().size(), 2u);
  EXPECT_TRUE(record.at("modeList").is_array());

  // The settlement names the room from the start record; a room that was not started, or was
  // settled before, is refused with 4134.
  const std::string settle =
      R"({"myScore":500,"oppositeScore":400,"concedeStatus":false,"normalStatus":true,"roomNo":")" +
      std::string(record.at("roomNo").as_string()) + R"("})";
  Answer result = Post("/BattleService/getMatchSettleInfo", settle, token);
  ASSERT_EQ(result.Code(), 200);
  const auto& data = result.Data().as_object();
  EXPECT_TRUE(data.at("win").as_bool());
  EXPECT_EQ(data.at("rewardCup").as_int64(), 30);
  // The account began without cups, so the reward and the new count are both 30 here.
  EXPECT_EQ(data.at("cup").as_int64(), 30);
  EXPECT_EQ(data.at("coins").as_int64(), 100);  // the reward, not the balance
  // The key is looked up in exactly this spelling, so correcting the letters on the server alone
  // would break the answer.
  EXPECT_TRUE(data.contains("reawrdRate"));
  // A second request reads the cups back, which shows that they were stored and not just reported.
  EXPECT_EQ(Post("/MatchService/getMatchInitInfo", "{}", token).Data().at("cup").as_int64(), 30);
  EXPECT_EQ(data.at("totalCup").as_int64(), 30);
  // The total is compared with the stored document, because coins holds just what this battle
  // paid.
  EXPECT_EQ(data.at("totalCoins").as_int64(), json::parse(Account(token)).at("coin").as_int64());
  const auto& summaries = data.at("userSummaries").as_object();
  EXPECT_EQ(summaries.size(), 2u);
  // The robot's score is the oppositeScore that the player sent.
  EXPECT_EQ(summaries.at("robot").at("score").as_int64(), 400);
}

TEST_F(GameApiTest, RobotBattlesAreDealtPlayableModesAndAtMostOneElement) {
  const std::string token = Login();
  // These are the 18 modes a robot battle may deal. A mode added to the server's draw needs adding
  // here, and one removed needs removing, since the test demands that each of them comes up.
  const std::set<std::int64_t> playable{401, 402, 408, 413, 415, 417, 421, 424, 425,
                                        426, 428, 429, 430, 431, 437, 438, 441, 485};
  std::set<std::int64_t> modesSeen, elementsSeen;
  // With at most two modes and one element in a deal, 120 seeded battles have to cover 18 modes
  // and 11 elements. A change in the order or number of draws can therefore make the test fail
  // with sound rules.
  for (int battle = 0; battle < 120; ++battle) {
    Answer start =
        Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":101,"itemList":[201,202]})", token);
    ASSERT_EQ(start.Code(), 200);
    const auto& record = start.Data().as_object();
    // The descriptions travel as JSON text inside the JSON answer, hence the second parse.
    const json::array modes = json::parse(record.at("modeDescList").as_string()).as_array();
    const auto& ids = record.at("modeList").as_array();
    ASSERT_LE(modes.size(), 2u);
    // The plain ids and the descriptions must run in parallel, the same mode at the same index.
    ASSERT_EQ(ids.size(), modes.size());
    for (std::size_t i = 0; i < modes.size(); ++i) {
      const auto id = modes[i].at("id").as_int64();
      EXPECT_TRUE(playable.contains(id)) << id;
      EXPECT_EQ(ids[i].as_int64(), id);
      for (const char* key : {"ratio", "min", "max"}) EXPECT_TRUE(modes[i].as_object().contains(key));
      modesSeen.insert(id);
    }
    const std::string element(record.at("elementDesc").as_string());
    // An empty text means no element; it becomes 0, so the colour check below also covers deals
    // without one and expects five colours for them.
    const auto id = element.empty() ? 0 : json::parse(element).at("id").as_int64();
    // The monsters take over sixth-colour items: with them the board deals six colours.
    EXPECT_EQ(record.at("colorNum").as_int64(), id == 503 ? 6 : 5) << id;
    if (element.empty()) continue;
    EXPECT_GE(id, 501);
    EXPECT_LE(id, 511);
    elementsSeen.insert(id);
  }
  // Every mode seen was checked against the list above, so equal sizes mean that none is missing.
  // The elements work the same way: 501 to 511 makes 11.
  EXPECT_EQ(modesSeen.size(), playable.size()) << "every playable mode comes up";
  EXPECT_EQ(elementsSeen.size(), 11u) << "every element comes up";
}

TEST_F(GameApiTest, TheLoginSyncAndTheBasicInfoAnswerFromTheAccount) {
  const std::string token = Login();
  Answer sync = Post("/UserService/loginSync", "{}", token);
  ASSERT_EQ(sync.Code(), 200);
  const auto& initInfo = sync.Data().at("initInfo").as_object();
  // A new account already owns card 101, which is why the battle tests can start with it without
  // buying anything.
  EXPECT_EQ(initInfo.at("card").as_array().at(0).at("id").as_int64(), 101);
  EXPECT_TRUE(initInfo.at("spins").is_array());
  Answer basic = Post("/UserService/getUserBasicInfo", "{}", token);
  // The opening balance; the purchase tests below work out their sums from these 1000 coins.
  EXPECT_EQ(basic.Data().at("team").at("coin").as_int64(), 1000);
  EXPECT_FALSE(basic.Data().as_object().contains("token"));  // only the login hands one out
}

// The client answers these reads from the login sync for the rest of the session, so
// each member must be what its own request answers; the league's record among the
// activities names the season road's version.
TEST_F(GameApiTest, TheLoginSyncCarriesEveryReadItStandsInForAsItsOwnRequestAnswersIt) {
  const std::string token = Login();
  // The object is copied out, because the Answer it comes from is gone at the end of the line
  // while the members are read until the end of the test.
  const json::object sync = Post("/UserService/loginSync", "{}", token).Data().as_object();
  // One row for each member of the sync with the request it stands in for. matchConfig needs a
  // body that says which configuration is meant; the others ask with an empty object.
  const struct {
    const char* member;
    const char* path;
    const char* body;
  } kReads[] = {
      {"initInfo", "/MatchService/getMatchInitInfo", "{}"},
      {"shop", "/MatchService/getShopInfo", "{}"},
      {"loginGift", "/GiftBagService/loginGift", "{}"},
      {"season", "/SeasonResetService/getPlayerSeason", "{}"},
      {"stageReward", "/BusinessService/getStageReward", "{}"},
      {"invite", "/InviteFriend/getUserInvite", "{}"},
      {"activityList", "/ActivityV2Service/findActivityList", "{}"},
      {"activityInfo", "/MatchActivityService/getActivityInfo", "{}"},
      {"seasonPass", "/SeasonPassService/getSeasonInfo", "{}"},
      {"matchConfig", "/MatchMoreService/getMatchConfigInfo", R"({"configType":1,"id":1})"},
      {"ClimbLadder", "/ClimbLadder/getClimbLadderInfo", "{}"},
  };
  // Equal sizes catch a member that was added to the sync without a row here; the loop then
  // catches one that is missing.
  EXPECT_EQ(sync.size(), std::size(kReads));
  for (const auto& read : kReads) {
    const json::value* member = sync.if_contains(read.member);
    ASSERT_TRUE(member) << read.member;
    // Whole values are compared, times included. That works because the clock stands still between
    // the sync and the single requests.
    EXPECT_EQ(*member, Post(read.path, read.body, token).Data()) << read.member;
  }
  // This points into sync, so it stays valid after the loop; it stays null if activity 1 is not in
  // the list.
  const json::value* league = nullptr;
  for (const auto& record : sync.at("activityInfo").at("activityList").as_array())
    if (record.at("activityId").as_int64() == 1) league = &record.at("activityInfo");
  ASSERT_TRUE(league) << "the league runs";
  EXPECT_EQ(league->at("leagueNum").as_int64(), 1);
  EXPECT_GT(league->at("seasonConfigVersion").as_int64(), 0);
}

// A server that holds the cups settles wins and losses with their coins but no cups.
TEST_F(GameApiTest, HeldCupsStayWhereTheyWereThroughWinsAndLosses) {
  // Cups are held before the account is made, so no battle in this test has been settled under the
  // normal rules.
  _scripts.HoldCups();
  const std::string token = Login();
  // A win, then a loss, on one account: both rewards must be 0, and the count must still be 0
  // after each.
  for (const char* scores :
       {R"("myScore":500,"oppositeScore":400)", R"("myScore":100,"oppositeScore":400)"}) {
    Answer start =
        Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":101,"itemList":[201,202]})", token);
    ASSERT_EQ(start.Code(), 200);
    Answer result =
        Post("/BattleService/getMatchSettleInfo",
             std::string("{") + scores + R"(,"concedeStatus":false,"normalStatus":true,"roomNo":")" +
                 std::string(start.Data().at("roomNo").as_string()) + R"("})",
             token);
    ASSERT_EQ(result.Code(), 200);
    EXPECT_EQ(result.Data().at("rewardCup").as_int64(), 0) << scores;
    EXPECT_EQ(result.Data().at("cup").as_int64(), 0) << scores;
    EXPECT_GT(result.Data().at("coins").as_int64(), 0) << scores;
  }
}

// The settlement's win kind: a battle played out is won or lost on the scores (equal
// scores lose); one given up is a technical loss, whatever the scores.
TEST_F(GameApiTest, RobotSettlementsNameHowTheBattleWasDecided) {
  const std::string token = Login();
  struct Case {
    const char* scores;
    bool concede;
    bool win;
    std::int64_t winType;
  };
  // The kinds seen are 2 for a win, 5 for a loss on the scores and 6 for a battle given up. The
  // last case leads by 500 to 400 and still loses, which shows that giving up is looked at before
  // the scores.
  for (const Case& c : {Case{R"("myScore":500,"oppositeScore":400)", false, true, 2},
                        Case{R"("myScore":100,"oppositeScore":400)", false, false, 5},
                        Case{R"("myScore":300,"oppositeScore":300)", false, false, 5},
                        Case{R"("myScore":0,"oppositeScore":0)", true, false, 6},
                        Case{R"("myScore":500,"oppositeScore":400)", true, false, 6}}) {
    Answer start =
        Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":101,"itemList":[201,202]})", token);
    ASSERT_EQ(start.Code(), 200);
    // The body is put together from pieces because the scores come as ready JSON text and the room
    // number is new for each battle.
    Answer result = Post("/BattleService/getMatchSettleInfo",
                         std::string("{") + c.scores + R"(,"concedeStatus":)" +
                             (c.concede ? "true" : "false") + R"(,"normalStatus":true,"roomNo":")" +
                             std::string(start.Data().at("roomNo").as_string()) + R"("})",
                         token);
    ASSERT_EQ(result.Code(), 200) << c.scores;
    EXPECT_EQ(result.Data().at("win").as_bool(), c.win) << c.scores << " given up " << c.concede;
    EXPECT_EQ(result.Data().at("result").as_int64(), c.winType) << c.scores << " given up " << c.concede;
  }
}

TEST_F(GameApiTest, BattlesNeedOwnedHeroesAndPerksAndTheirOwnRoom) {
  const std::string token = Login();
  // Applying and starting both check the hero, so skipping the first request does not get round
  // the check.
  EXPECT_EQ(Post("/MatchService/applyMatch", R"({"cardId":999})", token).Code(), 4102);
  EXPECT_EQ(Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":999})", token).Code(), 4102);
  // Card 101 is owned here, so this refusal is due to the perk 555.
  EXPECT_EQ(
      Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":101,"itemList":[555]})", token).Code(),
      4102);
  // No battle was started, so the room is unknown; the code is the one a battle that is already
  // settled gets.
  EXPECT_EQ(
      Post("/BattleService/getMatchSettleInfo", R"({"myScore":1,"oppositeScore":0,"roomNo":"x"})", token)
          .Code(),
      4134);
}

TEST_F(GameApiTest, ContentFilesAreServedFromThePackOnly) {
  std::filesystem::create_directories(_content.Path() / "files");
  std::ofstream(_content.Path() / "files" / "a.json") << R"({"ok":true})";
  // A file that exists outside the pack, so that the first path below has something real to aim
  // at.
  std::ofstream(_tables.Path() / "secret.txt") << "outside";
  const auto get = [this](const std::string& target) {
    return _api.Handle({.method = "GET", .target = target, .headers = {}, .body = {}});
  };
  EXPECT_EQ(get("/content/files/a.json").body, R"({"ok":true})");
  // The paths try a step up at the start and in the middle, an absolute path after a double slash,
  // a step up with encoded dots, a missing file and a directory. Joining an absolute path with
  // std::filesystem would drop the base directory, so that form needs its own case.
  for (const std::string& bad :
       std::vector<std::string>{"/content/../" + _tables.Path().filename().string() + "/secret.txt",
                                "/content/files/../../x", "/content//etc/passwd", "/content/files/%2e%2e/x",
                                "/content/files/missing.json", "/content/files"})
    EXPECT_EQ(get(bad).status, 404) << bad;

  // Another pack offered as the download takes the place of the one read, wholly.
  testing::TempDir offer;
  std::ofstream(offer.Path() / "catalogue.hash") << "abc";
  _api.OfferContent(offer.Path());
  EXPECT_EQ(get("/content/catalogue.hash").body, "abc");
  // The file still lies in the first pack, so a 404 shows that the server does not fall back to
  // it.
  EXPECT_EQ(get("/content/files/a.json").status, 404);
}

TEST_F(GameApiTest, TheLoginSaysOnceTheFirstRunWasSettled) {
  // Each call is a real login and ends the token before it, which is why the token for the
  // settlement is fetched after the first call.
  const auto login = [this] {
    return Post("/UserService/login", R"({"deviceId":"d1"})").Data().at("tutorialDone").as_bool();
  };
  EXPECT_FALSE(login());
  // This login ended the lambda's token; its own has to be used before the lambda runs again.
  const std::string token = Login("d1");
  EXPECT_EQ(Post("/MatchService/matchTrainSettle", "{}", token).Code(), 200);
  EXPECT_TRUE(login());
}

TEST_F(GameApiTest, BodiesEncipheredWithThePacksKeyAreReadAndOthersRefused) {
  // A pack whose network settings hold the key, as the client is shipped with it.
  const std::string key = "0123456789abcdefghijklmnopqrstuv";
  std::filesystem::create_directories(_content.Path() / "files");
  // The catalogue leads from the address NetSettings.json to a file named by its sha256 field,
  // here k1, in the files directory. The key is found by that path and not by a fixed file name.
  std::ofstream(_content.Path() / "catalogue.json")
      << R"({"entries":[{"address":"NetSettings.json","kind":"text","sha256":"k1"}]})";
  std::ofstream(_content.Path() / "files" / "k1") << R"({"CipherKey":")" + key + R"("})";
  // A second server is built once the pack is written, as _api was built over an empty one. Both
  // share the store, so a token from a login through _api is good here too.
  GameApi api(_store, _scripts, _content.Path(), [this] { return _now; });
  const std::string token = Login();
  const std::string uid(_store.UidOfToken(token).value());
  const auto post = [&](const std::string& body) {
    HttpRequestIn request{
        .method = "POST", .target = "/UserService/getUserGeneralInfo", .headers = {}, .body = body};
    request.headers.emplace_back("Authorization", "Bearer " + token);
    return json::parse(api.Handle(request).body).at("code").as_int64();
  };
  const std::string plain = R"({"matchUid":")" + uid + R"(","gid":15,"num":3})";
  const auto cipher = BodyCipher::WithKey(key);
  ASSERT_TRUE(cipher);
  // The same request is sent enciphered and plain and must be read both ways: a server with a key
  // still takes plain JSON.
  EXPECT_EQ(post(cipher->Encipher(plain, "abcdefghij012345")), 200);
  EXPECT_EQ(post(plain), 200);
  const auto other = BodyCipher::WithKey("vutsrqponmlkjihgfedcba9876543210");
  // The first body was made with another key, the second is not a proper enciphered body, and the
  // third deciphers well but holds a list. The last shows that the rule that a body must be an
  // object also holds after deciphering.
  for (const std::string& bad :
       {other->Encipher(plain, "abcdefghij012345"), std::string("abcdefghij012345QUJD"),
        cipher->Encipher("[1,2]", "abcdefghij012345")})
    EXPECT_EQ(post(bad), 400) << bad;
  // Without a key in the pack an enciphered body is only text.
  EXPECT_EQ(
      Post("/UserService/getUserGeneralInfo", cipher->Encipher(plain, "abcdefghij012345"), token).Code(),
      400);
}

// Runs the same pipeline over small scripts made for tests, whose Wallet service can fail, refuse
// or echo on demand. That tests the pipeline's own promises apart from the game's rules.
class PipelineTest : public GameApiTest {
 protected:
  // Just the handlers directory is replaced. It has to answer /UserService/login as well, because
  // the tests below still sign in through Login.
  PipelineTest() : GameApiTest(std::string(zintaro::testing::ServerFixturesDir()) + "/handlers") {}
};

TEST_F(PipelineTest, AFailedHandlerChangesNothingAndAnErrorCodeKeepsTheDocumentToo) {
  const std::string token = Login();
  const std::string before = Account(token);
  // A script that breaks gives 500 both as HTTP status and as envelope code, and whatever it had
  // spent by then must be rolled back.
  Answer broken = Post("/Wallet/spendThenFail", "{}", token, "1");
  EXPECT_EQ(broken.Code(), 500);
  EXPECT_EQ(broken.status, 500);
  // A refusal is a normal answer of the script, with its own code and text, but the document is
  // kept as it was all the same.
  Answer refused = Post("/Wallet/refuse", "{}", token, "2");
  EXPECT_EQ(refused.Code(), 4102);
  EXPECT_EQ(refused.Data().as_string(), "not owned");
  EXPECT_EQ(Account(token), before);
  // 30 spent leaves 70, so the balance was still the full 100 after the two failed requests.
  EXPECT_EQ(Post("/Wallet/spend", R"({"amount":30})", token, "3").Data().at("coin").as_int64(), 70);
}

TEST_F(PipelineTest, JsonKeepsListsNullsAndNumbers) {
  const std::string token = Login();
  // Each value is one that a trip through the scripts could spoil: an empty list could turn into
  // an object, 5 into 5.0, and 9007199254740993 is 2^53 + 1, which a double cannot hold.
  Answer echo = Post("/Wallet/echo", R"({"list":[],"n":5,"f":1.5,"big":9007199254740993,"s":"a\"b"})", token);
  // The keys come back in sorted order and not as they were sent, and 1.5 is printed as 1.5E0. The
  // comparison is of text, so both are part of the expectation.
  EXPECT_EQ(
      json::serialize(echo.Data()),
      R"({"body":{"big":9007199254740993,"f":1.5E0,"list":[],"n":5,"s":"a\"b"},"empty":[],"null":null})");
}

// Purchases and skins over the game's own tables (card prices, skin rows, goods ids).
class GoodsTest : public GameApiTest {
 protected:
  GoodsTest() : GameApiTest(zintaro::testing::ServerHandlersDir(), zintaro::testing::ServerTablesDir()) {}

  // A card that the account does not own gives an empty object; reading a field of it with at()
  // then throws and fails the test.
  json::object Card(const std::string& token, std::int64_t id) {
    // The answer gets a name because the loop walks through references into it; a temporary in the
    // loop head could be gone before the first round.
    const auto sync = Post("/UserService/loginSync", "{}", token);
    for (const auto& card : sync.Data().at("initInfo").at("card").as_array())
      if (card.at("id").as_int64() == id) return card.as_object();
    return {};
  }
  std::int64_t Coins(const std::string& token) {
    return Post("/UserService/getUserBasicInfo", "{}", token).Data().at("team").at("coin").as_int64();
  }
  /// The record of activity `id` in the account's activity list; empty while none runs.
  json::object Activity(const std::string& token, std::int64_t id) {
    const Answer answer = Post("/MatchActivityService/getActivityInfo", "{}", token);
    for (const auto& record : answer.Data().at("activityList").as_array())
      if (record.at("activityId").as_int64() == id) return record.as_object();
    return {};
  }
  /// Starts and wins `count` robot battles with card 101, 100 coins each.
  void WinRobotBattles(const std::string& token, int count) {
    // Each win adds 100 coins and also counts as a battle played, which the returning player's
    // pack looks at. The settlement's answer is not checked here, so a failure shows later as
    // missing coins.
    for (int battle = 0; battle < count; ++battle) {
      Answer start = Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":101})", token);
      const std::string room(start.Data().at("roomNo").as_string());
      Post("/BattleService/getMatchSettleInfo",
           R"({"myScore":9,"oppositeScore":1,"roomNo":")" + room + R"("})", token);
    }
  }
};

TEST_F(GoodsTest, CoinsBuyCardsAndSkinsAndAnswerGainsAndTotals) {
  const std::string token = Login();
  WinRobotBattles(token, 2);  // 1000 + 2 x 100 coins, the price of five copies of card 102
  // Type 4 buys five copies and type 3 a single one. Five cost 1200 here, while one costs 300, as
  // the second account shows below.
  Answer five = Post("/MatchService/buyGoods", R"({"type":4,"id":102})", token);
  ASSERT_EQ(five.Code(), 200) << json::serialize(five.envelope);
  EXPECT_EQ(json::serialize(five.Data().at("productList")), R"([{"count":5,"id":102}])");
  EXPECT_EQ(json::serialize(five.Data().at("userProduct")),
            R"({"coin":0,"userProductList":[{"count":5,"id":102,"lockTime":0}]})");
  EXPECT_EQ(Card(token, 102).at("count").as_int64(), 5);
  // One copy would cost 300 and the balance is 0, so the purchase is stopped by the coins.
  EXPECT_EQ(Post("/MatchService/buyGoods", R"({"type":3,"id":102})", token).Code(), 4103) << "no coins left";

  // A skin of an owned card: its goods id is the skin id; then it can be worn.
  const std::string other = Login("other");
  ASSERT_EQ(Post("/MatchService/buyGoods", R"({"type":3,"id":102})", other).Code(), 200);
  EXPECT_EQ(Coins(other), 700) << "one copy costs the card's price";
  ASSERT_EQ(Post("/MatchService/buyGoods", R"({"type":39,"id":110101})", other).Code(), 200);
  EXPECT_EQ(Coins(other), 100) << "the skin's goods row holds its price";
  EXPECT_EQ(Card(other, 101).at("skins").as_array().at(0).at("skinId").as_int64(), 110101);
  Answer worn = Post("/SkinService/useSkin", R"({"skinId":110101,"cardId":101})", other);
  ASSERT_EQ(worn.Code(), 200);
  EXPECT_EQ(worn.Data().at("skinId").as_int64(), 110101);
  EXPECT_EQ(Card(other, 101).at("skinId").as_int64(), 110101);
  Answer battle = Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":101})", other);
  EXPECT_EQ(battle.Data().at("selfSkinId").as_int64(), 110101) << "the battle shows the worn skin";
  // Skin 0 stands for no skin: it is accepted for an owned card without being bought and takes the
  // worn one off.
  EXPECT_EQ(
      Post("/SkinService/useSkin", R"({"skinId":0,"cardId":101})", other).Data().at("skinId").as_int64(), 0);
}

TEST_F(GoodsTest, AHerosRegularOfferSellsItsCopiesThroughTheShopAsOftenAsPaid) {
  const std::string token = Login();
  WinRobotBattles(token, 2);  // 1000 + 2 x 100 coins: one copy of hero 111
  // The offer id 61111 sells hero 111; the answer names the hero and not the offer.
  Answer one = Post("/MatchService/buyGoods", R"({"type":2,"id":61111})", token);
  ASSERT_EQ(one.Code(), 200) << json::serialize(one.envelope);
  EXPECT_EQ(json::serialize(one.Data().at("productList")), R"([{"count":1,"id":111}])");
  EXPECT_EQ(one.Data().at("userProduct").at("coin").as_int64(), 0);
  EXPECT_EQ(Card(token, 111).at("count").as_int64(), 1);
  // An offer that has reached its limit gives 4107, so 4103 shows that the coins and not a limit
  // stopped this one.
  EXPECT_EQ(Post("/MatchService/buyGoods", R"({"type":2,"id":61111})", token).Code(), 4103)
      << "no limit, but no coins left";
}

TEST_F(GoodsTest, AHeroWithACooldownRestsAfterABattleUntilPaidOrAnAdvertGrantsACopy) {
  const std::string token = Login();
  ASSERT_EQ(Post("/MatchService/buyGoods", R"({"type":3,"id":103})", token).Code(), 200);  // 600 coins
  // The rest begins when the battle starts; it is not settled here, and the hero is locked at
  // once.
  ASSERT_EQ(Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":103})", token).Code(), 200);
  EXPECT_EQ(Card(token, 103).at("lockTime").as_int64(), _now);
  // 2,700 seconds of the 3,600 are over. The 900 left cost 900 / 3600 x 600 = 150 coins, and the
  // 400 left after buying the hero become 250.
  _now += 2700'000;  // 900 of the 3600 seconds left: a quarter of the 600 coins
  Answer paid = Post("/MatchService/buyGoods", R"({"type":27,"id":103})", token);
  ASSERT_EQ(paid.Code(), 200) << json::serialize(paid.envelope);
  EXPECT_EQ(paid.Data().at("userProduct").at("coin").as_int64(), 250);
  EXPECT_EQ(Card(token, 103).at("lockTime").as_int64(), 0);
  EXPECT_EQ(Post("/MatchService/buyGoods", R"({"type":27,"id":103})", token).Code(), 4101) << "not resting";

  // The hero is sent into battle again just to lock it, so that the advert has a rest to end.
  ASSERT_EQ(Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":103})", token).Code(), 200);
  Answer free = Post("/MatchService/buyGoods", R"({"type":6,"id":103})", token);
  ASSERT_EQ(free.Code(), 200);
  EXPECT_EQ(free.Data().at("userProduct").at("coin").as_int64(), 250);
  const auto card = Card(token, 103);
  // The advert adds a copy to the one bought and clears the lock, while the coins stay at 250.
  EXPECT_EQ(card.at("count").as_int64(), 2);
  EXPECT_EQ(card.at("lockTime").as_int64(), 0);
}

TEST_F(GoodsTest, RefusedPurchasesAndSkinsChangeNothing) {
  const std::string poor = Login("poor");
  const std::string before = Account(poor);
  struct Case {
    const char* path;
    const char* body;
    std::int64_t code;
  };
  // All cases run on one account. None of them may change it, so their order does not matter and
  // one comparison at the end covers them all.
  for (const Case& c : {
           Case{"/MatchService/buyGoods", R"({"type":4,"id":117})", 4103},      // 6000 coins > 1000
           Case{"/MatchService/buyGoods", R"({"type":3,"id":999})", 4101},      // no such card
           Case{"/MatchService/buyGoods", R"({"type":77,"id":101})", 4104},     // no such way to buy
           Case{"/MatchService/buyGoods", R"({"type":3,"id":"101"})", 4101},    // not an id
           Case{"/MatchService/buyGoods", R"({"type":39,"id":110201})", 4102},  // skin of a card not owned
           Case{"/MatchService/buyGoods", R"({"type":39,"id":101})", 4101},     // a card is not a skin
           Case{"/MatchService/buyGoods", R"({"type":2,"id":99})", 4104},       // no such shop offer
           Case{"/MatchService/buyGoods", R"({"type":2,"id":65117})", 4103},   // five of hero 117: 6000 coins
           Case{"/MatchService/buyGoods", R"({"type":2,"id":"1"})", 4104},     // not an offer id
           Case{"/MatchService/buyGoods", R"({"type":13,"id":20001})", 4101},  // not the perks box
           Case{"/SkinService/useSkin", R"({"skinId":110101,"cardId":101})", 4102},  // skin not owned
           Case{"/SkinService/useSkin", R"({"skinId":0,"cardId":102})", 4102},       // card not owned
       })
    EXPECT_EQ(Post(c.path, c.body, poor).Code(), c.code) << c.body;
  // The whole document is compared, so half a purchase, such as coins taken without goods given,
  // would show as well.
  EXPECT_EQ(Account(poor), before);
}

// Totals by id in a purchase answer's userProductList.
std::map<std::int64_t, std::int64_t> Totals(const json::value& data) {
  // These are the balances after the purchase, not what it gave. An id that is not listed reads as
  // 0 through the map's [] operator, so a missing item fails the comparison instead of throwing.
  std::map<std::int64_t, std::int64_t> totals;
  for (const auto& item : data.at("userProduct").at("userProductList").as_array())
    totals[item.at("id").as_int64()] = item.at("count").as_int64();
  return totals;
}

TEST_F(GoodsTest, TheShopSellsItsOffersWithinTheirLimitsAndKeepsWhatWasBought) {
  const std::string token = Login();
  auto offers = Post("/MatchService/getShopInfo", "{}", token).Data().at("shopProduct").as_array();
  ASSERT_GE(offers.size(), 6u);
  for (const auto& offer : offers) EXPECT_EQ(offer.at("buyCount").as_int64(), 0);

  // A hero card for 300 of the 1000 coins, once.
  Answer hero = Post("/MatchService/buyGoods", R"({"type":2,"id":1})", token);
  ASSERT_EQ(hero.Code(), 200) << json::serialize(hero.envelope);
  EXPECT_EQ(hero.Data().at("userProduct").at("coin").as_int64(), 700);
  EXPECT_EQ(Totals(hero.Data())[105], 1);
  // The account still has 700 coins and the card costs 300, so the refusal comes from the limit.
  EXPECT_EQ(Post("/MatchService/buyGoods", R"({"type":2,"id":1})", token).Code(), 4107) << "sold out";

  // Spins, fire and two cards: every total comes back, and the sync holds them after.
  Answer bundle = Post("/MatchService/buyGoods", R"({"type":2,"id":3})", token);
  ASSERT_EQ(bundle.Code(), 200);
  auto totals = Totals(bundle.Data());
  EXPECT_EQ(totals[4], 3) << "spins";
  EXPECT_EQ(totals[2], 5) << "one five-game fire";
  EXPECT_EQ(totals[103], 2);
  EXPECT_EQ(Coins(token), 450);
  // The same goods are read again under the names the sync uses: item 2 as fireCount and item 4 in
  // the spins list.
  const auto sync = Post("/UserService/loginSync", "{}", token).Data().at("initInfo");
  EXPECT_EQ(sync.at("fireCount").as_int64(), 5);
  EXPECT_EQ(sync.at("spins").as_array().at(0).at("count").as_int64(), 3);
  EXPECT_EQ(Card(token, 103).at("count").as_int64(), 2);

  // Too few coins for the box and the four cards; the free gift still comes, a spin in it.
  const std::string before = Account(token);
  // The box costs 500, as the test of the perks box shows, and 450 are left.
  EXPECT_EQ(Post("/MatchService/buyGoods", R"({"type":13,"id":20032})", token).Code(), 4103);
  EXPECT_EQ(Post("/MatchService/buyGoods", R"({"type":2,"id":2})", token).Code(), 4103);
  EXPECT_EQ(Account(token), before);
  Answer free = Post("/MatchService/buyGoods", R"({"type":2,"id":5})", token);
  ASSERT_EQ(free.Code(), 200);
  // The gift pays 300 coins besides its spin, so 450 become 750.
  EXPECT_EQ(free.Data().at("userProduct").at("coin").as_int64(), 750);
  EXPECT_EQ(Totals(free.Data())[4], 4) << "the gift's spin joins the three bought";

  offers = Post("/MatchService/getShopInfo", "{}", token).Data().at("shopProduct").as_array();
  std::map<std::int64_t, std::int64_t> bought;
  for (const auto& offer : offers) bought[offer.at("id").as_int64()] = offer.at("buyCount").as_int64();
  // Offers 2, 4 and 6 stay at 0; the refused attempt at offer 2 was not counted as a purchase.
  EXPECT_EQ(bought, (std::map<std::int64_t, std::int64_t>{{1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}, {6, 0}}));
}

TEST_F(GoodsTest, ThePerksBoxIsABoxOfThreePerksOfOneKind) {
  const std::string token = Login();
  Answer box = Post("/MatchService/buyGoods", R"({"type":13,"id":20032})", token);
  ASSERT_EQ(box.Code(), 200) << json::serialize(box.envelope);
  EXPECT_TRUE(box.Data().at("hasBox").as_bool());
  const auto& entry = box.Data().at("productList").as_array().at(0);
  EXPECT_EQ(entry.at("id").as_int64(), 20032);
  // The box names its content inside its own entry, so the perk that was drawn is read from the
  // answer and not assumed.
  const auto& inside = entry.at("boxProductList").as_array().at(0);
  EXPECT_EQ(inside.at("count").as_int64(), 3);
  // The new total equals the three in the box, so they must be in the account and not just in the
  // answer.
  EXPECT_EQ(Totals(box.Data())[inside.at("id").as_int64()], 3);
  EXPECT_EQ(box.Data().at("userProduct").at("coin").as_int64(), 500);
}

TEST_F(GoodsTest, TheMonthCardGivesItsPrizeOnceAUtcDayWhileItRuns) {
  constexpr std::int64_t kDay = 86'400'000;
  const std::string token = Login();
  // The boards show a running month card as the player's VIP level.
  auto vipLevel = [&] {
    // There is one account in the store, so the first row of the board is this player.
    const Answer board = Post("/MatchService/getUserRankV2", R"({"type":"player"})", token);
    return board.Data().at("rankList").as_array().at(0).at("monthlyCardLevel").as_int64();
  };
  EXPECT_EQ(vipLevel(), 0);
  EXPECT_EQ(Post("/BusinessService/receiveReward", R"({"type":10})", token).Code(), 4106) << "no card yet";
  // The card and the first day's prize come from one purchase, so a claim on the same day is
  // refused further down.
  Answer card = Post("/MatchService/buyGoods", R"({"type":43,"id":22})", token);
  ASSERT_EQ(card.Code(), 200) << json::serialize(card.envelope);
  const auto& granted = card.Data().at("productList").as_array();
  // For the card, lockTime holds the moment it runs out and not the start of a rest, as it does
  // for a hero.
  EXPECT_EQ(granted.at(0).at("lockTime").as_int64(), _now + 30 * kDay) << "the card runs 30 days";
  EXPECT_EQ(card.Data().at("userProduct").at("coin").as_int64(), 1000 - 800 + 100)
      << "today's prize comes with it";
  auto sync = Post("/UserService/loginSync", "{}", token).Data().at("initInfo");
  EXPECT_EQ(sync.at("monthlyCard").at("receiveStatus").as_int64(), 1);
  // The whole division cuts the time down to its day. 1,700,000,000,000 lies in day 19,675; day
  // 19,676 begins at 1,700,006,400,000, and one second less gives 1,700,006,399,000.
  const std::int64_t dayEnd = (_now / kDay + 1) * kDay - 1000;
  EXPECT_EQ(sync.at("protectionCard").at("expireTime").as_int64(), dayEnd) << "valid to 23:59:59 UTC";
  EXPECT_EQ(Post("/BusinessService/receiveReward", R"({"type":10})", token).Code(), 4105) << "claimed today";
  EXPECT_EQ(Post("/MatchService/buyGoods", R"({"type":43,"id":22})", token).Code(), 4107)
      << "one card at a time";
  EXPECT_EQ(vipLevel(), 1) << "the first month card";

  _now += kDay;
  Answer prize = Post("/BusinessService/receiveReward", R"({"type":10})", token);
  ASSERT_EQ(prize.Code(), 200);
  // The second day's prize lifts 300 to 400. The step of exactly one day lands in the next UTC day
  // whatever the hour.
  EXPECT_EQ(prize.Data().at("userProduct").at("coin").as_int64(), 400);
  sync = Post("/UserService/loginSync", "{}", token).Data().at("initInfo");
  EXPECT_EQ(sync.at("protectionCard").at("count").as_int64(), 1) << "yesterday's card ran out";
  // That makes 31 days since the purchase. The answer is 4106, as without a card, and not the 4105
  // of a prize already taken.
  _now += 30 * kDay;
  EXPECT_EQ(Post("/BusinessService/receiveReward", R"({"type":10})", token).Code(), 4106)
      << "the card ran out";
  EXPECT_EQ(vipLevel(), 0) << "no VIP level without a running card";
}

TEST_F(GoodsTest, TheCardSelectActivitySellsItsHeroCopiesWithinItsLimit) {
  const std::string token = Login();
  // The record is read anew at each call, so a purchase shows in the next look; an activity that
  // is not running gives an empty object.
  auto activity = [&] {
    const json::object record = Activity(token, 12);
    return record.empty() ? record : record.at("activityInfo").as_object();
  };
  ASSERT_FALSE(activity().empty());
  EXPECT_EQ(activity().at("giftId").as_int64(), 7104);
  EXPECT_EQ(activity().at("buyCount").as_int64(), 0);
  const auto coins = Coins(token);
  // The hero may not be owned yet. Reading count from the empty object would throw, so a missing
  // card is taken as 0 copies.
  const auto copies = Card(token, 105).contains("count") ? Card(token, 105).at("count").as_int64() : 0;
  Answer bought = Post("/MatchService/buyGoods", R"({"type":29,"id":7104})", token);
  ASSERT_EQ(bought.Code(), 200) << json::serialize(bought.envelope);
  EXPECT_EQ(Coins(token), coins - 450);
  EXPECT_EQ(Card(token, 105).at("count").as_int64(), copies + 5);
  EXPECT_EQ(activity().at("buyCount").as_int64(), 1);
  // The gift id is right but the type belongs to another deal, so an offer is found by type and id
  // together.
  EXPECT_EQ(Post("/MatchService/buyGoods", R"({"type":28,"id":7104})", token).Code(), 4104)
      << "sold only as the card-select deal";
}

TEST_F(GoodsTest, TheOnFireDealRunsThroughTheDayForAPlayerWithFireUntilSoldOut) {
  constexpr std::int64_t kDay = 86'400'000;
  const std::string token = Login();
  auto deal = [&] { return Activity(token, 8); };
  EXPECT_TRUE(deal().empty()) << "no fire, no deal";
  // This purchase gives the account its fire, which makes the deal appear.
  ASSERT_EQ(Post("/MatchService/buyGoods", R"({"type":10005,"id":7202})", token).Code(), 200)
      << "fire bought";
  const auto record = deal();
  ASSERT_FALSE(record.empty());
  // The remainder 0 puts the end exactly on a UTC midnight, and the next check makes sure it is
  // one still to come.
  EXPECT_EQ(record.at("endTime").as_int64() % kDay, 0) << "the deal ends with the UTC day";
  EXPECT_GT(record.at("endTime").as_int64(), _now);
  const auto& info = record.at("activityInfo").as_object();
  EXPECT_EQ(info.at("giftId").as_int64(), 7102);
  EXPECT_EQ(info.at("limit").as_int64(), 2);
  // Each buy costs 120 and pays 200 coins, a gain of 80, so the balance cannot run out before the
  // limit of 2 does.
  for (int buy = 1; buy <= 2; ++buy) {
    const auto coins = Coins(token);
    ASSERT_EQ(Post("/MatchService/buyGoods", R"({"type":26,"id":7102})", token).Code(), 200) << buy;
    EXPECT_EQ(Coins(token), coins - 120 + 200);
    // The count is read after the first buy alone, since the second one removes the record.
    if (buy == 1) EXPECT_EQ(deal().at("activityInfo").at("buyCount").as_int64(), 1);
  }
  EXPECT_TRUE(deal().empty()) << "sold out, the deal is over";
  EXPECT_EQ(Post("/MatchService/buyGoods", R"({"type":26,"id":7102})", token).Code(), 4107);
}

// The returning player's pack: a player back after three days without a battle is
// offered it for two days from the first look; a battle and another absence bring it
// back, with the buys the account made of it.
TEST_F(GoodsTest, TheReturningPlayersPackRunsForTwoDaysFromAReturnAfterThreeDaysAway) {
  constexpr std::int64_t kDay = 86'400'000;
  const std::string token = Login();
  auto pack = [&] { return Activity(token, 11); };
  // Four days would be enough absence for an offer, so the empty answer is due to the missing
  // battle.
  _now += 4 * kDay;
  EXPECT_TRUE(pack().empty()) << "a player who never played is not back";
  WinRobotBattles(token, 1);
  // One millisecond short of three days gives nothing, and the next step reaches the limit
  // exactly: three full days count as away.
  _now += 3 * kDay - 1;
  EXPECT_TRUE(pack().empty()) << "not yet three days away";
  _now += 1;
  const std::int64_t back = _now;
  // This look is what starts the two days, so it does more than read: a later first look would
  // move the end.
  auto record = pack();
  ASSERT_FALSE(record.empty());
  EXPECT_EQ(record.at("endTime").as_int64(), back + 2 * kDay);
  const auto& info = record.at("activityInfo").as_object();
  EXPECT_EQ(info.at("giftId").as_int64(), 7101);
  EXPECT_EQ(info.at("limit").as_int64(), 3);
  _now += kDay;
  EXPECT_EQ(pack().at("endTime").as_int64(), back + 2 * kDay) << "a later look keeps the return's end";
  const auto coins = Coins(token);
  // The pack costs 150 and pays 400 coins, which leaves the account 250 richer.
  ASSERT_EQ(Post("/MatchService/buyGoods", R"({"type":28,"id":7101})", token).Code(), 200);
  EXPECT_EQ(Coins(token), coins - 150 + 400);
  // The end itself is no longer part of the offer; at exactly two days the pack is gone.
  _now = back + 2 * kDay;
  EXPECT_TRUE(pack().empty()) << "over two days after the return";

  // The battle starts a new count of the absence, without which the offer would not come back.
  WinRobotBattles(token, 1);
  _now += 3 * kDay;
  record = pack();
  ASSERT_FALSE(record.empty()) << "a new absence, a new return";
  EXPECT_EQ(record.at("endTime").as_int64(), _now + 2 * kDay);
  // The earlier purchase still counts in the new run, so two buys are left of the limit of 3.
  EXPECT_EQ(record.at("activityInfo").at("buyCount").as_int64(), 1);
  for (int buy = 2; buy <= 3; ++buy)
    ASSERT_EQ(Post("/MatchService/buyGoods", R"({"type":28,"id":7101})", token).Code(), 200) << buy;
  EXPECT_TRUE(pack().empty()) << "sold out";
  EXPECT_EQ(Post("/MatchService/buyGoods", R"({"type":28,"id":7101})", token).Code(), 4107);
}

TEST_F(GoodsTest, TheAdvertLadderIsClimbedInOrderAfterEachCooldownAndResetsAtUtcMidnight) {
  constexpr std::int64_t kDay = 86'400'000;
  constexpr std::int64_t kCooldown = 600'000;
  const std::string token = Login();
  auto ladder = Post("/BusinessService/getStageReward", R"({"open":false})", token).Data();
  EXPECT_EQ(ladder.at("claimIndex").as_int64(), 0);
  // Dividing and multiplying by the day gives the next UTC midnight, the moment the ladder starts
  // over.
  EXPECT_EQ(ladder.at("lockTime").as_int64(), (_now / kDay + 1) * kDay);
  ASSERT_EQ(ladder.at("reward").as_array().size(), 6u);
  EXPECT_EQ(Post("/BusinessService/receiveStageReward", R"({"index":1})", token).Code(), 4106)
      << "stage 1 comes first";
  // Six stages have the indexes 0 to 5, so 6 is out of range. An index sent as text is refused
  // with the same code.
  EXPECT_EQ(Post("/BusinessService/receiveStageReward", R"({"index":6})", token).Code(), 4104);
  EXPECT_EQ(Post("/BusinessService/receiveStageReward", R"({"index":"0"})", token).Code(), 4104);

  const auto coins = Coins(token);
  Answer first = Post("/BusinessService/receiveStageReward", R"({"index":0})", token);
  ASSERT_EQ(first.Code(), 200) << json::serialize(first.envelope);
  EXPECT_EQ(first.Data().at("cdTime").as_int64(), _now + kCooldown);
  EXPECT_EQ(first.Data().at("reward").at("userProduct").at("coin").as_int64(), coins + 50);
  EXPECT_EQ(Coins(token), coins + 50);
  // Stage 0 is claimed and cooling down at once; 4105 shows that the finished claim is reported
  // before the wait.
  EXPECT_EQ(Post("/BusinessService/receiveStageReward", R"({"index":0})", token).Code(), 4105);
  EXPECT_EQ(Post("/BusinessService/receiveStageReward", R"({"index":1})", token).Code(), 4115)
      << "cooling down";
  // Exactly the cooldown is enough. The 600 seconds also stay within the same UTC day, so the
  // ladder is not reset by this step.
  _now += kCooldown;
  EXPECT_EQ(Post("/BusinessService/receiveStageReward", R"({"index":1})", token).Code(), 200);
  ladder = Post("/BusinessService/getStageReward", "{}", token).Data();
  // The index names the stage to claim next: with 0 and 1 taken it is 2.
  EXPECT_EQ(ladder.at("claimIndex").as_int64(), 2);

  // The clock is set to midnight itself, the first moment of the new day. Both the progress and
  // the running cooldown must be gone by then.
  _now = (_now / kDay + 1) * kDay;
  ladder = Post("/BusinessService/getStageReward", "{}", token).Data();
  EXPECT_EQ(ladder.at("claimIndex").as_int64(), 0) << "a new day, a new ladder";
  EXPECT_EQ(ladder.at("cdTime").as_int64(), 0);
}

TEST_F(GoodsTest, AWheelTurnSpendsASpinAndGrantsTheSlotItStopsOn) {
  constexpr std::int64_t kDay = 86'400'000;
  const std::string token = Login();
  // The slots are copied before the turn, as the index in the turn's answer refers to the wheel
  // the client already has.
  const auto sync = Post("/UserService/loginSync", "{}", token).Data().at("initInfo");
  ASSERT_EQ(sync.at("spin").as_array().size(), 12u) << "the normal wheel's slots";
  ASSERT_EQ(sync.at("superSpin").as_array().size(), 12u);
  const std::string before = Account(token);
  EXPECT_EQ(Post("/MatchService/openSpin", R"({"spinId":4})", token).Code(), 4108) << "no spin";
  EXPECT_EQ(Post("/MatchService/openSpin", R"({"spinId":9})", token).Code(), 4104) << "no such wheel";
  // Neither a wheel without spins nor an unknown one may leave a trace in the account.
  EXPECT_EQ(Account(token), before);

  ASSERT_EQ(Post("/MatchService/buyGoods", R"({"type":2,"id":3})", token).Code(), 200);  // three spins
  Answer turn = Post("/MatchService/openSpin", R"({"spinId":4})", token);
  ASSERT_EQ(turn.Code(), 200) << json::serialize(turn.envelope);
  const auto index = turn.Data().at("index").as_int64();
  ASSERT_GE(index, 0);
  ASSERT_LT(index, 12);
  const auto& slot = sync.at("spin").as_array().at(static_cast<std::size_t>(index));
  const auto& prize = turn.Data().at("productList").as_array().at(0);
  // The prize must be the slot the index points at, in id and count, or the wheel would stop on
  // something other than what is granted.
  EXPECT_EQ(prize.at("id"), slot.at("id"));
  EXPECT_EQ(prize.at("count"), slot.at("count"));
  EXPECT_EQ(Totals(turn.Data())[4], 2) << "the spin left";

  // A watched advert's spin, five a day.
  for (int claim = 0; claim < 5; ++claim)
    ASSERT_EQ(Post("/BusinessService/receiveReward", R"({"type":1})", token).Code(), 200);
  // The daily limit has a code of its own, 4109. The day's change lifts it, and the next claim
  // makes 2 + 5 + 1 = 8 spins.
  EXPECT_EQ(Post("/BusinessService/receiveReward", R"({"type":1})", token).Code(), 4109);
  _now += kDay;
  Answer next = Post("/BusinessService/receiveReward", R"({"type":1})", token);
  ASSERT_EQ(next.Code(), 200);
  EXPECT_EQ(Totals(next.Data())[4], 8);

  // The super pack: one super spin for 300 coins, refused without them.
  const auto coins = Coins(token);
  // The super spin is kept under id 5, apart from the normal spins under id 4, so the spins in
  // hand cannot be used on this wheel.
  Answer pack = Post("/MatchService/buyGoods", R"({"type":7,"id":5})", token);
  ASSERT_EQ(pack.Code(), 200);
  EXPECT_EQ(pack.Data().at("userProduct").at("coin").as_int64(), coins - 300);
  EXPECT_EQ(Totals(pack.Data())[5], 1);
  ASSERT_EQ(Post("/MatchService/openSpin", R"({"spinId":5})", token).Code(), 200);
  // The one super spin is gone, and this refusal comes although normal spins are left.
  EXPECT_EQ(Post("/MatchService/openSpin", R"({"spinId":5})", token).Code(), 4108);
}

TEST_F(GoodsTest, TheDailyModeTurnsAtUtcMidnightAndWaitsForSixtyBestCups) {
  constexpr std::int64_t kDay = 86'400'000;
  const std::string token = Login();
  Answer today = Post("/MatchService/getSpecialUnlockInfo", "{}", token);
  ASSERT_EQ(today.Code(), 200) << json::serialize(today.envelope);
  const auto& state = today.Data();
  // The two states are separate: the mode runs on the server while it is still closed to this
  // player, whose best count of cups is below 60.
  EXPECT_TRUE(state.at("modeStatus").as_bool());
  EXPECT_FALSE(state.at("modeUserStatus").as_bool()) << "a new player has no cups";
  EXPECT_EQ(state.at("modeLimit").as_int64(), 60);
  EXPECT_EQ(state.at("modeUpdateTime").as_int64(), (_now / kDay + 1) * kDay);
  ASSERT_EQ(state.at("modeList").as_array().size(), 1u);
  // The id is copied as a number so that it can be compared with the mode of the next day.
  const auto mode = state.at("modeList").as_array().at(0).as_int64();
  const auto sync = Post("/UserService/loginSync", "{}", token).Data().at("initInfo");
  EXPECT_EQ(sync.at("modeUpdateTime"), state.at("modeUpdateTime")) << "the login carries the same state";

  // A whole day's step keeps the hour but crosses one UTC midnight, so exactly one change of mode
  // lies between the two answers.
  _now += kDay;
  const auto tomorrow = Post("/MatchService/getSpecialUnlockInfo", "{}", token).Data();
  EXPECT_NE(tomorrow.at("modeList").as_array().at(0).as_int64(), mode) << "another mode the next day";
}

}  // namespace
}  // namespace zintaro::server
