// The robot battle's calls end to end: the client's request path against the real
// local server, from login to settlement; and a reply whose data does not fit its
// record takes the failure step.
#include <gtest/gtest.h>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "local_server.h"
#include "loopback.h"
#include "net/http_service.h"
#include "requests_fixture.h"
#include "scripted_http_server.h"

namespace Pelorin::Match3::Services {
namespace {

using Datas::PostRetryType;

using Tools::testing::Pump;

// Runs requests through the real client path. A test must point HttpVal::Uri at a running server
// before it calls LogIn or sends a request.
class BattleRequestsTest : public RequestsTest {
 protected:
  BattleRequestsTest() : RequestsTest(false) {}

  /// Logs in as the hall scripts do and sets the client headers with the token.
  void LogIn() {
    // Filled by the success step while Pump runs. The failure step does nothing, so a refused
    // login shows up as a failed wait.
    std::string answer;
    _http->HttpUtil()->Post(
        Datas::Defines::HttpVal::Uri + "/UserService/login", R"({"deviceId":"test-device"})", std::nullopt,
        [&](const std::string& data) { answer = data; }, [](std::int32_t, const std::string&) {},
        PostRetryType::NoExtraRetry);
    ASSERT_TRUE(Pump([&] { return !answer.empty(); }));
    // Later requests carry the token through these headers, so the login must be complete before
    // any battle call.
    _http->SetHeaders(engine::Json::Parse(answer)->StringOr("token", ""), "1.0.0", "1.0.0");
  }
};

TEST_F(BattleRequestsTest, ARobotBattleStartsAndSettlesAgainstTheLocalServer) {
  zintaro::Tools::LocalServer server;
  ASSERT_TRUE(server.Start()) << server.Failure();
  Datas::Defines::HttpVal::Uri = server.Url();
  LogIn();

  auto signup = engine::MakeRef<Datas::SBattleSignupParam>();
  // The card and the item chosen here must come back as the player's own in the start record.
  signup->cardId = 101;
  signup->itemList = {201};
  engine::Ref<Datas::SLocalInitInfoResult> start;
  int failures = 0;
  _http->RequestLocalBattleInitInfo(
      signup, [&](auto record) { start = record; }, [&](std::int32_t, const std::string&) { ++failures; },
      PostRetryType::NoExtraRetry);
  // Either outcome ends the wait, so a failure is reported at once by the next line instead of
  // after a full wait.
  ASSERT_TRUE(Pump([&] { return start || failures; }));
  ASSERT_TRUE(start);
  EXPECT_EQ(start->selfCardId, 101);
  ASSERT_EQ(start->selfItemList.size(), 1u);
  EXPECT_EQ(start->selfItemList[0]->id, 201);
  // Only the lower bound is fixed, and the room number need only be present; the settlement below
  // takes it from this record.
  EXPECT_GE(start->colorNum, 2);
  EXPECT_FALSE(start->roomNo.empty());

  auto settle = engine::MakeRef<Datas::SLocalEndInfoParam>();
  // 800 against 100 is a clear win, which the server settles as three stars and 30 cups at a rate
  // of 1.
  settle->myScore = 800;
  settle->oppositeScore = 100;
  settle->normalStatus = true;
  // Ties the settlement to the battle just started.
  settle->roomNo = start->roomNo;
  engine::Ref<Datas::SLocalEndInfoResult> result;
  _http->RequestLocalBattleEndInfo(
      settle, [&](auto record) { result = record; }, [&](std::int32_t, const std::string&) { ++failures; });
  ASSERT_TRUE(Pump([&] { return result || failures; }));
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->win);
  EXPECT_EQ(result->star, 3);
  EXPECT_EQ(result->rewardCup, 30);
  EXPECT_EQ(result->reawrdRate, 1);
  EXPECT_EQ(failures, 0);

  // The same room cannot be settled twice.
  std::int32_t code = 0;
  // Sends the same record again. The success step does nothing, so a second settlement that was
  // accepted would leave the code at 0 and fail the wait.
  _http->RequestLocalBattleEndInfo(
      settle, [&](auto) {}, [&](std::int32_t c, const std::string&) { code = c; });
  ASSERT_TRUE(Pump([&] { return code != 0; }));
  EXPECT_EQ(code, 4134);
}

TEST_F(BattleRequestsTest, DataThatDoesNotFitTheRecordTakesTheFailureStep) {
  // The HTTP status and the inner code both report success, and the JSON itself is valid. Only
  // reading it into the record can fail, for instance on colorNum, which is text where a number
  // belongs.
  Tools::testing::ScriptedHttpServer server(
      {Tools::testing::Act::Answer(200, R"({"code":200,"data":{"colorNum":"many","rounds":70000}})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  std::vector<std::string> errors;
  // Collects error lines only. The sink writes to a local list, so it must be removed before that
  // list goes out of scope.
  const int sink = engine::AddLogSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  int successes = 0, failures = 0;
  _http->RequestLocalBattleInitInfo(
      engine::MakeRef<Datas::SBattleSignupParam>(), [&](auto) { ++successes; },
      [&](std::int32_t, const std::string&) { ++failures; }, PostRetryType::NoExtraRetry);
  // Waits for whichever step runs first; the checks below then require exactly one failure and no
  // success.
  ASSERT_TRUE(Pump([&] { return successes + failures > 0; }));
  engine::RemoveLogSink(sink);
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, 1);
  // Matches the text anywhere in a line, so whatever the log puts in front of it does not matter.
  const auto starts = [&](std::string_view text) {
    return std::ranges::any_of(errors,
                               [&](const auto& line) { return line.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(starts("RequestLocalBattleInitInfo Data:"));
  EXPECT_TRUE(starts("RequestLocalBattleInitInfo Error:"));
  // Position 0 means the request head begins with this text. It is 45 characters long, so it fits
  // within the 50 that are kept.
  EXPECT_EQ(server.Requests().at(0).head.substr(0, 50).find("POST /MatchMoreService/getMatchBattleInitInfo"),
            0u);
}

}  // namespace
}  // namespace Pelorin::Match3::Services
