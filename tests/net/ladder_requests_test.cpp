// The competitive calendar's requests against a loopback server: the reads the login
// sync stands in for answer from it without a request, absent members included; one
// activity's "not running" is a warning that names the activity, any other failure an
// error, each after the caller heard; the failure lines go where each request's goes;
// the ladder-event score's success takes no data; the ladder event's records are read
// into script tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/defines.h"
#include "engine/core/log.h"
#include "loopback.h"
#include "net/http_service.h"
#include "net/login_sync_data.h"
#include "requests_fixture.h"
#include "scripted_http_server.h"

namespace Pelorin::Match3::Services {
namespace {

using Datas::PostRetryType;
using Tools::testing::Act;
using Tools::testing::Pump;
using Tools::testing::ScriptedHttpServer;

// Calls the ladder, season and activity requests of HttpService and checks what the caller
// receives, what the server was asked and what the log says. Each test points the global server
// address at its own loopback server before the first call. Log lines and the caller's failures go
// into one event list, so comparing two positions found by Find tells which came first. Replies
// from a server need pumping; those taken from the login sync do not.
class LadderRequestsTest : public RequestsTest {
 protected:
  HttpService::CodeFailure NoteFailure() {
    return [this](std::int32_t, const std::string&) { _events.push_back({engine::LogLevel::Info, "fail"}); };
  }
};

TEST_F(LadderRequestsTest, TheLoginSyncAnswersItsFiveReadsAtOnceWithoutARequest) {
  ScriptedHttpServer server({Act::Answer(200, R"({"code":200,"data":{}})")});
  // The server would answer with success, so only its request count can show that no call went
  // out.
  Datas::Defines::HttpVal::Uri = server.Url("");
  // Only two of the five members are present; the other three reads have to cope with their
  // absence.
  _http->LuaLoginSyncData = LoginSyncData::Parse(
      R"({"code":200,"data":{"ClimbLadder":{"integral":42,"receive":1},"seasonPass":{"currentLevel":3}}})");
  int answers = 0, failures = 0;
  auto failed = [&](std::int32_t, const std::string&) { ++failures; };
  _http->RequestPapaLadderUserInfo(
      [&](engine::Ref<LuaDatas::SPapaUserData> data) {
        ++answers;
        // Inside a callback a failed assertion leaves only the callback, not the test.
        ASSERT_TRUE(data);
        EXPECT_EQ(data->integral(), 42);
      },
      failed);
  _http->RequestSeasonPass(
      [&](engine::Ref<LuaDatas::SeasonPassResult> pass) {
        ++answers;
        ASSERT_TRUE(pass);
        EXPECT_EQ(pass->currentLevel(), 3);
      },
      failed);
  // Members the login sync lacks are answered as absent, still without a request.
  _http->RequestAllActivityInfo([&](auto all) { answers += all ? 100 : 1; }, failed);
  // Data that should be absent would add 100 instead of 1, so one sum checks both the number of
  // answers and their content: two with data and three without make 5, while one wrong answer
  // would make 104.
  _http->RequestActivityInfoV2([&](auto list) { answers += list ? 100 : 1; }, failed);
  _http->RequestNewSeasonInfo([&](auto season) { answers += season ? 100 : 1; }, failed);
  // No pumping comes before this check, so all the callbacks have run by the time the calls
  // return.
  EXPECT_EQ(answers, 5);
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LadderRequestsTest, WithoutLoginSyncTheLadderEventIsAskedOfTheServer) {
  ScriptedHttpServer server(
      {Act::Answer(200, R"({"code":200,"data":{"configId":1,"integral":7,"resetTime":1767830400000}})"),
       Act::Answer(200,
                   R"({"code":200,"data":{"friendRank":[{"uid":"9","integral":30,"nickName":"Mira"}]}})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  engine::Ref<LuaDatas::SPapaUserData> user;
  engine::Ref<LuaDatas::RecevicePapaRankData> rank;
  _http->RequestPapaLadderUserInfo([&](auto data) { user = data; }, {});
  // The second request is issued only after the first has been answered, which ties each scripted
  // reply to its call.
  ASSERT_TRUE(Pump([&] { return user != nullptr; }));
  EXPECT_EQ(user->integral(), 7);
  // This value does not fit into 32 bits, so a narrower type anywhere along the way would change
  // it.
  EXPECT_EQ(user->resetTime(), 1767830400000);
  _http->RequestPaPaFriendRank([&](auto data) { rank = data; }, {});
  ASSERT_TRUE(Pump([&] { return rank != nullptr; }));
  ASSERT_EQ(rank->friendRank()->Count(), 1);
  // The name is optional, so a missing one would compare as empty text.
  EXPECT_EQ(rank->friendRank()->Item(0)->nickName().value_or(""), "Mira");
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // Position 0 means the request line starts with this text: a POST to exactly this service and
  // method.
  EXPECT_EQ(requests[0].head.find("POST /ClimbLadder/getClimbLadderInfo"), 0u);
  EXPECT_EQ(requests[1].head.find("POST /ClimbLadder/getClimbLadderRank"), 0u);
}

TEST_F(LadderRequestsTest, AnActivityThatDoesNotRunIsAWarningNamingItAndOtherFailuresAreErrors) {
  ScriptedHttpServer server({Act::Answer(200, R"({"code":4127,"data":"the activity does not run"})"),
                             Act::Answer(200, R"({"code":4999,"data":"broken"})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  auto param = engine::MakeRef<Datas::SOneActivityInfoParam>();
  // The same activity appears in two forms: by name in the warning, and as the number 13 in the
  // request body.
  param->activityId = LuaDatas::ActivityType::WinStreak;
  _http->RequestOneActivityInfo(param, {}, NoteFailure(), PostRetryType::NoExtraRetry);
  ASSERT_TRUE(Pump([&] { return Find("WinStreak") >= 0; }));
  // Find gives a position in the event list, and a negative one when nothing matches.
  const int warning = Find("获取指定活动失败WinStreak:4127\nthe activity does not run");
  ASSERT_GE(warning, 0);
  EXPECT_EQ(_events[warning].level, engine::LogLevel::Warning);
  EXPECT_LT(Find("fail"), warning) << "the caller hears first";
  // The warning takes the place of the error line; the two are not both logged.
  EXPECT_LT(Find("RequestOneActivityInfo Error"), 0);

  // Without this, Find would come upon the "fail" of the first call and the order check below
  // would prove nothing.
  _events.clear();
  _http->RequestOneActivityInfo(param, {}, NoteFailure(), PostRetryType::NoExtraRetry);
  // The same request with another code: 4127 alone is softened to a warning, and 4999 stays an
  // error.
  ASSERT_TRUE(Pump([&] { return Find("RequestOneActivityInfo Error:4999\nbroken") >= 0; }));
  EXPECT_EQ(_events[Find("RequestOneActivityInfo Error")].level, engine::LogLevel::Error);
  EXPECT_LT(Find("fail"), Find("RequestOneActivityInfo Error"));
  EXPECT_NE(server.Requests().at(0).body.find(R"("activityId":13)"), std::string::npos);
}

TEST_F(LadderRequestsTest, EachRequestLogsItsOwnFailureLine) {
  ScriptedHttpServer server({Act::Answer(200, R"({"code":4106,"data":"no"})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  // The lines as the requests name them, their misspellings and borrowed names included.
  const struct {
    // The callables refer to the fixture and are run one at a time in the loop, so each log line
    // can be tied to its request.
    std::function<void()> call;
    std::string line;
  } cases[] = {
      {[&] { _http->RequestPapaLadderUserInfo({}, NoteFailure()); }, "RequestPapaLadderPrize Error:4106\nno"},
      {[&] { _http->RequestConfirmLeague({}, NoteFailure()); }, "RequestHighLadderPrize Error:4106\nno"},
      {[&] { _http->RequestSeasonPassLevel({}, NoteFailure()); }, "RequesSeasonPassLeavel Error:4106\nno"},
      {[&] { _http->RequestPaPaFriendRank({}, NoteFailure()); }, "ReceivePaPaFriendRank Error:4106\nno"},
      {[&] { _http->RequestPapaLadderActivityInfo({}, NoteFailure(), PostRetryType::NoExtraRetry); },
       "获取爬梯活动失败 Error:4106\nno"},
      {[&] {
         _http->GetReceiveBigWinReward(engine::MakeRef<Datas::SLotteryTicketParam>(), {}, NoteFailure());
       },
       "GetVer2ActivityReward Error:4106\nno"},
  };
  for (const auto& c : cases) {
    // Each case notes the same "fail", so an earlier one must not stand in for this case's own.
    _events.clear();
    c.call();
    // Waits for the log line and not for the callback, because the line comes last.
    ASSERT_TRUE(Pump([&] { return Find(c.line) >= 0; })) << c.line;
    EXPECT_LT(Find("fail"), Find(c.line)) << c.line;
  }
  // The season reward's claim gives its caller the text alone.
  std::string text;
  // This failure callback takes no code, unlike NoteFailure, so 4106 does not reach the caller
  // here.
  _http->RequestSeasonPrize(engine::MakeRef<Datas::SGetHighLadderPrizeParam>(), {},
                            [&](const std::string& t) { text = t; });
  ASSERT_TRUE(Pump([&] { return !text.empty(); }));
  EXPECT_EQ(text, "no");
}

TEST_F(LadderRequestsTest, TheLadderScoreSucceedsWhateverItsDataAndALikeReadsItsGoods) {
  ScriptedHttpServer server(
      {Act::Answer(200, R"({"code":200,"data":{"integral":99}})"),
       Act::Answer(200, R"({"code":200,"data":{"productModel":{"userProduct":{"coin":510}}}})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  auto score = engine::MakeRef<Datas::SPapaLadderScoreParam>();
  score->score = 12;
  bool scored = false;
  // The success callback has no parameter: the integral of 99 in the reply is not handed on, and
  // the call succeeds all the same.
  _http->RequestBattleEndPapaLadderScore(score, [&] { scored = true; }, {}, PostRetryType::NoExtraRetry);
  ASSERT_TRUE(Pump([&] { return scored; }));

  auto like = engine::MakeRef<Datas::SLikeAdvanceRankParam>();
  like->likeUid = "100002";
  engine::Ref<Datas::AdvanceRankLikeRewardData> liked;
  _http->RequestLikeAdvanceRank(like, [&](auto data) { liked = data; }, {});
  ASSERT_TRUE(Pump([&] { return liked != nullptr; }));
  // The like's reward arrives as a product model, read from the nested member of the reply's data.
  ASSERT_TRUE(liked->productModel);
  // Requests are kept in order of arrival, so index 1 is the like and index 0 the score.
  EXPECT_NE(server.Requests().at(1).body.find(R"("likeUid":"100002")"), std::string::npos);
}

}  // namespace
}  // namespace Pelorin::Match3::Services
