// The request pipeline over the real handlers and a store in memory: login and
// tokens, refusals, the repeated Cmd-Seq, one transaction a request, content files.
#include "game_api.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <boost/json.hpp>

#include "handler_scripts.h"
#include "server_test_support.h"
#include "store.h"

namespace zintaro::server {
namespace {

namespace json = boost::json;

class GameApiTest : public ::testing::Test {
 protected:
  explicit GameApiTest(const char* handlers = ZIN_SERVER_HANDLERS)
      : _scripts(handlers, _tables.Path()), _api(_store, _scripts, _content.Path(), [this] { return _now; }) {
    _scripts.Seed(7);
  }

  struct Answer {
    int status = 0;
    json::value envelope;
    std::int64_t Code() const { return envelope.at("code").as_int64(); }
    const json::value& Data() const { return envelope.at("data"); }
  };

  Answer Post(const std::string& path, const std::string& body, const std::string& token = {},
              const std::string& seq = {}) {
    HttpRequestIn request{.method = "POST", .target = path, .headers = {}, .body = body};
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    if (!seq.empty()) request.headers.emplace_back("Cmd-Seq", seq);
    const HttpResponseOut out = _api.Handle(request);
    return {out.status, json::parse(out.body)};
  }

  std::string Login(const std::string& device = "device-1") {
    Answer login = Post("/UserService/login", R"({"deviceId":")" + device + R"("})");
    EXPECT_EQ(login.Code(), 200) << json::serialize(login.envelope);
    return std::string(login.Data().at("token").as_string());
  }

  std::string Account(const std::string& token) { return _store.FindAccount(*_store.UidOfToken(token))->doc; }

  testing::TempDir _tables, _content;
  Store _store{":memory:"};
  HandlerScripts _scripts;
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
  EXPECT_EQ(second.Data().at("uid"), data.at("uid"));
  EXPECT_NE(second.Data().at("token"), data.at("token"));
  // The earlier login is over: its token no longer opens anything.
  EXPECT_EQ(Post("/MatchService/getMatchInitInfo", "{}", std::string(data.at("token").as_string())).Code(),
            401);
  EXPECT_NE(Post("/UserService/login", R"({"deviceId":"d2"})").Data().at("uid"), data.at("uid"));
}

TEST_F(GameApiTest, RefusalsComeAsEnvelopes) {
  const std::string token = Login();
  struct Case {
    const char* name;
    HttpRequestIn request;
    int code;
  };
  const Case cases[] = {
      {"no token", {"POST", "/MatchService/getMatchInitInfo", {}, "{}"}, 401},
      {"wrong token",
       {"POST", "/MatchService/getMatchInitInfo", {{"Authorization", "Bearer nope"}}, "{}"},
       401},
      {"unknown method",
       {"POST", "/MatchService/noSuchThing", {{"Authorization", "Bearer " + token}}, "{}"},
       404},
      {"unknown service",
       {"POST", "/Nope/getMatchInitInfo", {{"Authorization", "Bearer " + token}}, "{}"},
       404},
      {"extra segment",
       {"POST", "/MatchService/getMatchInitInfo/x", {{"Authorization", "Bearer " + token}}, "{}"},
       404},
      {"query",
       {"POST", "/MatchService/getMatchInitInfo?a=1", {{"Authorization", "Bearer " + token}}, "{}"},
       404},
      {"not JSON",
       {"POST", "/MatchService/getMatchInitInfo", {{"Authorization", "Bearer " + token}}, "{"},
       400},
      {"not an object",
       {"POST", "/MatchService/getMatchInitInfo", {{"Authorization", "Bearer " + token}}, "[1]"},
       400},
      {"bad Cmd-Seq",
       {"POST",
        "/MatchService/getMatchInitInfo",
        {{"Authorization", "Bearer " + token}, {"Cmd-Seq", "1x"}},
        "{}"},
       400},
      {"login without device", {"POST", "/UserService/login", {}, "{}"}, 400},
      {"login, device not text", {"POST", "/UserService/login", {}, R"({"deviceId":7})"}, 400},
      {"unreadable HTTP", {}, 400},
      {"GET of the API", {"GET", "/MatchService/getMatchInitInfo", {}, ""}, 404},
  };
  for (const auto& c : cases) {
    const HttpResponseOut out = _api.Handle(c.request);
    const json::value envelope = json::parse(out.body);
    EXPECT_EQ(envelope.at("code").as_int64(), c.code) << c.name;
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
  Answer first = Post("/BattleService/getMatchSettleInfo", settle, token, "2");
  ASSERT_EQ(first.Code(), 200) << json::serialize(first.envelope);
  const std::string afterFirst = Account(token);

  Answer again = Post("/BattleService/getMatchSettleInfo", settle, token, "2");
  EXPECT_EQ(json::serialize(again.envelope), json::serialize(first.envelope));
  EXPECT_EQ(Account(token), afterFirst);
  // The same number for another request is a client fault, not a repeat.
  EXPECT_EQ(Post("/MatchService/getMatchInitInfo", "{}", token, "2").Code(), 409);
  // A new number is a new request: the battle is settled already.
  EXPECT_EQ(Post("/BattleService/getMatchSettleInfo", settle, token, "3").Code(), 4134);
  // A new login numbers from the start again.
  const std::string next = Login();
  EXPECT_EQ(Post("/MatchService/getMatchInitInfo", "{}", next, "2").Code(), 200);
}

TEST_F(GameApiTest, ARobotBattleStartsWithItsRecordAndSettlesCupsAndCoins) {
  const std::string token = Login();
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

  const std::string settle =
      R"({"myScore":500,"oppositeScore":400,"concedeStatus":false,"normalStatus":true,"roomNo":")" +
      std::string(record.at("roomNo").as_string()) + R"("})";
  Answer result = Post("/BattleService/getMatchSettleInfo", settle, token);
  ASSERT_EQ(result.Code(), 200);
  const auto& data = result.Data().as_object();
  EXPECT_TRUE(data.at("win").as_bool());
  EXPECT_EQ(data.at("rewardCup").as_int64(), 30);
  EXPECT_EQ(data.at("cup").as_int64(), 30);
  EXPECT_EQ(data.at("coins").as_int64(), 100);  // the reward, not the balance
  EXPECT_TRUE(data.contains("reawrdRate"));
  EXPECT_EQ(Post("/MatchService/getMatchInitInfo", "{}", token).Data().at("cup").as_int64(), 30);
}

TEST_F(GameApiTest, RobotBattlesAreDealtPlayableModesAndAtMostOneElement) {
  const std::string token = Login();
  const std::set<std::int64_t> playable{401, 413, 415, 417, 421, 425, 426, 429, 430, 431, 437, 438, 441, 485};
  std::set<std::int64_t> modesSeen, elementsSeen;
  for (int battle = 0; battle < 120; ++battle) {
    Answer start =
        Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":101,"itemList":[201,202]})", token);
    ASSERT_EQ(start.Code(), 200);
    const auto& record = start.Data().as_object();
    const json::array modes = json::parse(record.at("modeDescList").as_string()).as_array();
    const auto& ids = record.at("modeList").as_array();
    ASSERT_LE(modes.size(), 2u);
    ASSERT_EQ(ids.size(), modes.size());
    for (std::size_t i = 0; i < modes.size(); ++i) {
      const auto id = modes[i].at("id").as_int64();
      EXPECT_TRUE(playable.contains(id)) << id;
      EXPECT_EQ(ids[i].as_int64(), id);
      for (const char* key : {"ratio", "min", "max"}) EXPECT_TRUE(modes[i].as_object().contains(key));
      modesSeen.insert(id);
    }
    const std::string element(record.at("elementDesc").as_string());
    if (element.empty()) continue;
    const auto id = json::parse(element).at("id").as_int64();
    EXPECT_GE(id, 501);
    EXPECT_LE(id, 511);
    elementsSeen.insert(id);
  }
  EXPECT_EQ(modesSeen.size(), playable.size()) << "every playable mode comes up";
  EXPECT_EQ(elementsSeen.size(), 11u) << "every element comes up";
}

TEST_F(GameApiTest, TheLoginSyncAndTheBasicInfoAnswerFromTheAccount) {
  const std::string token = Login();
  Answer sync = Post("/UserService/loginSync", "{}", token);
  ASSERT_EQ(sync.Code(), 200);
  const auto& initInfo = sync.Data().at("initInfo").as_object();
  EXPECT_EQ(initInfo.at("card").as_array().at(0).at("id").as_int64(), 101);
  EXPECT_TRUE(initInfo.at("spins").is_array());
  Answer basic = Post("/UserService/getUserBasicInfo", "{}", token);
  EXPECT_EQ(basic.Data().at("team").at("coin").as_int64(), 1000);
  EXPECT_FALSE(basic.Data().as_object().contains("token"));  // only the login hands one out
}

TEST_F(GameApiTest, BattlesNeedOwnedHeroesAndPerksAndTheirOwnRoom) {
  const std::string token = Login();
  EXPECT_EQ(Post("/MatchService/applyMatch", R"({"cardId":999})", token).Code(), 4102);
  EXPECT_EQ(Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":999})", token).Code(), 4102);
  EXPECT_EQ(
      Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":101,"itemList":[555]})", token).Code(),
      4102);
  EXPECT_EQ(
      Post("/BattleService/getMatchSettleInfo", R"({"myScore":1,"oppositeScore":0,"roomNo":"x"})", token)
          .Code(),
      4134);
}

TEST_F(GameApiTest, ContentFilesAreServedFromThePackOnly) {
  std::filesystem::create_directories(_content.Path() / "files");
  std::ofstream(_content.Path() / "files" / "a.json") << R"({"ok":true})";
  std::ofstream(_tables.Path() / "secret.txt") << "outside";
  const auto get = [this](const std::string& target) {
    return _api.Handle({.method = "GET", .target = target, .headers = {}, .body = {}});
  };
  EXPECT_EQ(get("/content/files/a.json").body, R"({"ok":true})");
  for (const std::string& bad :
       std::vector<std::string>{"/content/../" + _tables.Path().filename().string() + "/secret.txt",
                                "/content/files/../../x", "/content//etc/passwd", "/content/files/%2e%2e/x",
                                "/content/files/missing.json", "/content/files"})
    EXPECT_EQ(get(bad).status, 404) << bad;
}

class PipelineTest : public GameApiTest {
 protected:
  PipelineTest() : GameApiTest(ZIN_SERVER_FIXTURES "/handlers") {}
};

TEST_F(PipelineTest, AFailedHandlerChangesNothingAndAnErrorCodeKeepsTheDocumentToo) {
  const std::string token = Login();
  const std::string before = Account(token);
  Answer broken = Post("/Wallet/spendThenFail", "{}", token, "1");
  EXPECT_EQ(broken.Code(), 500);
  EXPECT_EQ(broken.status, 500);
  Answer refused = Post("/Wallet/refuse", "{}", token, "2");
  EXPECT_EQ(refused.Code(), 4102);
  EXPECT_EQ(refused.Data().as_string(), "not owned");
  EXPECT_EQ(Account(token), before);
  EXPECT_EQ(Post("/Wallet/spend", R"({"amount":30})", token, "3").Data().at("coin").as_int64(), 70);
}

TEST_F(PipelineTest, JsonKeepsListsNullsAndNumbers) {
  const std::string token = Login();
  Answer echo = Post("/Wallet/echo", R"({"list":[],"n":5,"f":1.5,"big":9007199254740993,"s":"a\"b"})", token);
  EXPECT_EQ(
      json::serialize(echo.Data()),
      R"({"body":{"big":9007199254740993,"f":1.5E0,"list":[],"n":5,"s":"a\"b"},"empty":[],"null":null})");
}

}  // namespace
}  // namespace zintaro::server
