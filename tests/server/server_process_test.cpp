// The real server program: it answers over loopback, and what it confirmed before
// a kill -9 is there after it starts again, repeated Cmd-Seq included.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "build_paths.h"
#include "server_test_support.h"

namespace zintaro::server::testing {
namespace {

namespace json = boost::json;

// Returns an owned value, so the result outlives the parsed temporary. A body that is not JSON, or
// an envelope without "data", throws and fails the test.
json::value Data(const Reply& reply) { return json::parse(reply.body).at("data"); }

TEST(ServerProcessTest, AConfirmedSettlementSurvivesKillNine) {
  TempDir dir;
  const auto store = dir.Path() / "store.db";
  std::string token, settleBody;
  // Token, request body and first answer live outside the block because they must outlast the
  // first server, to be sent and compared again.
  Reply settled;
  {
    ServerProcess server(store, dir.Path());
    Reply login = Exchange(server.Port(), "POST", "/UserService/login", R"({"deviceId":"phone"})");
    ASSERT_EQ(login.status, 200) << login.body;
    token = std::string(Data(login).at("token").as_string());
    const std::vector<std::string> auth = {"Authorization: Bearer " + token, "Cmd-Seq: 4"};
    // The battle start gives the room number that the settlement must name, so it comes first and
    // takes the earlier Cmd-Seq 3; the settlement is 4.
    Reply start = Exchange(server.Port(), "POST", "/MatchMoreService/getMatchBattleInitInfo",
                           R"({"cardId":101})", {"Authorization: Bearer " + token, "Cmd-Seq: 3"});
    settleBody = R"({"myScore":9,"oppositeScore":1,"roomNo":")" +
                 std::string(Data(start).at("roomNo").as_string()) + R"("})";
    settled = Exchange(server.Port(), "POST", "/BattleService/getMatchSettleInfo", settleBody, auth);
    // The settlement's outcome is read from the envelope's code, not from the HTTP status.
    ASSERT_EQ(json::parse(settled.body).at("code").as_int64(), 200) << settled.body;
    // SIGKILL leaves the process no chance to flush or close anything, so whatever the second
    // server knows was in the store before the answer went out.
    server.Kill();
  }
  // Opens the same store under a new process. The client does not log in first, so the token
  // issued before the kill must still be accepted.
  ServerProcess again(store, dir.Path());
  // The answer was lost: the retry gets the first answer, and the cups count once.
  Reply retried = Exchange(again.Port(), "POST", "/BattleService/getMatchSettleInfo", settleBody,
                           {"Authorization: Bearer " + token, "Cmd-Seq: 4", "Cmd-Retry: 1"});
  // Whole bodies are compared, so the retry must return the stored answer itself and not a newly
  // built one that is merely similar.
  EXPECT_EQ(retried.body, settled.body);
  Reply info = Exchange(again.Port(), "POST", "/MatchService/getMatchInitInfo", "{}",
                        {"Authorization: Bearer " + token});
  EXPECT_EQ(Data(info).at("cup").as_int64(), 30);
  Reply relogin = Exchange(again.Port(), "POST", "/UserService/login", R"({"deviceId":"phone"})");
  // The same device id must find the stored account instead of founding a second one.
  EXPECT_FALSE(Data(relogin).at("isNew").as_bool());
}

TEST(ServerProcessTest, AConfirmedPurchaseSurvivesKillNineAndItsRetryIsChargedOnce) {
  TempDir dir;
  const auto store = dir.Path() / "store.db";
  const std::string buy = R"({"type":3,"id":102})";  // one copy of hero 102: 300 of the first 1000 coins
  std::string token;
  Reply bought;
  {
    // Unlike the settlement test, this one passes the real tables; left out, the server would be
    // pointed at the temporary folder, which holds none.
    ServerProcess server(store, dir.Path(), ::zintaro::testing::ServerTablesDir());
    Reply login = Exchange(server.Port(), "POST", "/UserService/login", R"({"deviceId":"phone"})");
    ASSERT_EQ(login.status, 200) << login.body;
    token = std::string(Data(login).at("token").as_string());
    bought = Exchange(server.Port(), "POST", "/MatchService/buyGoods", buy,
                      {"Authorization: Bearer " + token, "Cmd-Seq: 1"});
    ASSERT_EQ(json::parse(bought.body).at("code").as_int64(), 200) << bought.body;
    // 1000 coins at the start less the price of 300 leaves 700.
    ASSERT_EQ(Data(bought).at("userProduct").at("coin").as_int64(), 700) << bought.body;
    server.Kill();
  }
  ServerProcess again(store, dir.Path(), ::zintaro::testing::ServerTablesDir());
  // The confirmation never reached the client, which sends the purchase again.
  Reply retried = Exchange(again.Port(), "POST", "/MatchService/buyGoods", buy,
                           {"Authorization: Bearer " + token, "Cmd-Seq: 1", "Cmd-Retry: 1"});
  EXPECT_EQ(retried.body, bought.body);
  // Cmd-Seq 2 marks this as a new command, apart from the purchase that used 1.
  Reply info = Exchange(again.Port(), "POST", "/MatchService/getMatchInitInfo", "{}",
                        {"Authorization: Bearer " + token, "Cmd-Seq: 2"});
  // Stays 0 when the hero is not listed, so the check below catches a lost purchase as well as a
  // doubled one.
  std::int64_t copies = 0;
  // Kept in a named value because the loop walks an array inside it; a temporary could be gone
  // before the first step.
  const json::value held = Data(info);
  for (const auto& card : held.at("card").as_array())
    if (card.at("id").as_int64() == 102) copies = card.at("count").as_int64();
  EXPECT_EQ(copies, 1) << "the hero was bought once";
  Reply relogin = Exchange(again.Port(), "POST", "/UserService/login", R"({"deviceId":"phone"})");
  // A second charge would show 400 here.
  EXPECT_EQ(Data(relogin).at("team").at("coin").as_int64(), 700) << "and paid for once";
}

// A test run holds the server's clock away from the real one: the days and weeks go by
// the moved clock, which the server's information reports.
TEST(ServerProcessTest, AClockOffsetMovesTheServersTime) {
  using namespace std::chrono;
  // Three days and five seconds back: -259,200,000 - 5,000 = -259,205,000 ms.
  constexpr std::int64_t kOffsetMs = -3 * 86'400'000LL - 5'000;
  TempDir dir;
  ServerProcess server(dir.Path() / "store.db", dir.Path(), {},
                       {"--clock-offset", std::to_string(kOffsetMs)});
  // The two readings enclose the request, so the server's own reading must fall between them and
  // no tolerance is needed. With 1,000,000,000 read before, the reported time must be at least
  // 740,795,000.
  const auto before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  Reply info = Exchange(server.Port(), "POST", "/RegionService/getServerInfo", "{}");
  const auto after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  ASSERT_EQ(info.status, 200) << info.body;
  const std::int64_t serverTime = Data(info).at("systemTime").as_int64();
  EXPECT_GE(serverTime, before + kOffsetMs);
  EXPECT_LE(serverTime, after + kOffsetMs);
}

// A rewards file the server cannot take stops it before it listens, saying why.
TEST(ServerProcessTest, ABadRewardsFileStopsTheServerBeforeItStarts) {
  // Runs the program through a shell pipe and not through ServerProcess, which would wait for a
  // port file, throw, and give neither the output nor the exit code.
  TempDir dir;
  const auto file = dir.Path() / "rewards.json";
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // server reads it.
  std::ofstream(file) << R"([{"rid":"r","rewardList":[{"id":1,"count":-5}]}])";
  // Quotes keep each path one shell word, and 2>&1 brings the error output into the pipe that is
  // read below.
  const std::string command = std::string(zintaro::testing::ServerBinary()) + " --port 0 --store '" +
                              (dir.Path() / "store.db").string() + "' --rewards '" + file.string() + "' 2>&1";
  FILE* run = popen(command.c_str(), "r");
  ASSERT_NE(run, nullptr);
  std::string said;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, run)) said += buffer;
  // Called after the output is read to its end; it waits for the program and returns a wait
  // status, which needs the W macros to give the exit code.
  const int status = pclose(run);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_NE(said.find("reward 1: goods 1: count must be a whole number above 0"), std::string::npos) << said;
  EXPECT_EQ(said.find("listening"), std::string::npos) << said;
  // The rewards must be checked before the store is opened, or a refused start would leave a new
  // store file behind.
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "store.db")) << "no store is made";
}

TEST(ServerProcessTest, UnreadableHttpIsAnsweredWithAnEnvelope) {
  TempDir dir;
  ServerProcess server(dir.Path() / "store.db", dir.Path());
  // The target lacks its leading slash, and the extra header follows the Content-Length: 0 that
  // Exchange writes itself, so the request is malformed in two ways.
  Reply reply = Exchange(server.Port(), "POST", "no-slash", "", {"Content-Length: x"});
  EXPECT_EQ(reply.status, 400);
  // Even a request that cannot be parsed gets a JSON body whose code repeats the HTTP status.
  EXPECT_EQ(json::parse(reply.body).at("code").as_int64(), 400);
}

}  // namespace
}  // namespace zintaro::server::testing
