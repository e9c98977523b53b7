// The shop, reward, sign-in, advert, redeem and compensation requests against a
// loopback server: each posts on its own path and logs its own failure line, after its
// caller heard (one logs first), in the form its caller takes (code and text, the text
// alone, or nothing); the coin request's caller always hears, even of an answer without
// its total; the shop read answers from the login sync; the wheels' stars come from the
// init info without a request.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/defines.h"
#include "loopback.h"
#include "net/http_service.h"
#include "net/http_service_post.h"
#include "net/login_sync_data.h"
#include "requests_fixture.h"
#include "scripted_http_server.h"

namespace Pelorin::Match3::Services {
namespace {

using Tools::testing::Act;
using Tools::testing::Pump;
using Tools::testing::ScriptedHttpServer;

// Adds the callback shared by the requests that report a code and a text on failure.
class RewardRequestsTest : public RequestsTest {
 protected:
  // The code and text become one event: 4104 and "no" are noted as "heard 4104 no". The callback
  // captures the fixture, so it must run before the test ends.
  HttpService::CodeFailure WithCode() {
    return [this](std::int32_t code, const std::string& text) { Heard(std::to_string(code) + " " + text); };
  }
};

// Runs every request against the same refusal and checks four things for each: the log line, what
// the caller was given, which of the two came first, and the path posted to.
TEST_F(RewardRequestsTest, EachRequestPostsOnItsPathAndLogsItsLineInItsOrder) {
  // One act is enough for the whole table, since the server repeats its last one for each later
  // request.
  ScriptedHttpServer server({Act::Answer(200, R"({"code":4104,"data":"no"})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  auto ad = engine::MakeRef<Datas::SWatchAdParam>();
  const struct {
    std::function<void()> call;
    std::string path, line, heard;
    // True where the failure line must stand before the caller's note in the event list; only
    // RequestConfirmReward expects that.
    bool logsFirst;
  } cases[] = {
      {[&] { _http->RequestShopInfo({}, WithCode()); }, "/MatchService/getShopInfo",
       "RequestShopInfo Error:4104\nno", "heard 4104 no", false},
      {[&] {
         _http->RequestCopperCoin(engine::MakeRef<Datas::SGetCopperCoinParam>(), {},
                                  [this](const std::string& text) { Heard(text); });
       },
       "/MatchService/getCopperCoin", "RequestCopperCoin Error:4104\nno", "heard no", false},
      {[&] { _http->RequestAddCoin(5, "share", {}, [this] { Heard("nothing"); }); },
       "/TeamService/addUserItem", "RequestAddCoin Error:4104\nno", "heard nothing", false},
      {[&] { _http->RequestBoxCoin(engine::MakeRef<Datas::SGetRewardDataParam>(), {}, WithCode()); },
       "/MatchService/receiveReward", "RequestRewardData Error:4104\nno", "heard 4104 no", false},
      {[&] { _http->RequestRewardData(engine::MakeRef<Datas::SGetRewardDataParam>(), {}, WithCode()); },
       "/MatchService/receiveReward", "RequestRewardData Error:4104\nno", "heard 4104 no", false},
      {[&] {
         _http->ReOpenCard(engine::MakeRef<Datas::SReOpenBoxParam>(), {}, [this] { Heard("nothing"); });
       },
       "/MatchService/openBox", "ReOpenCard Error:4104\nno", "heard nothing", false},
      {[&] { _http->RequestConfirmReward(engine::MakeRef<Datas::SConfirmRewardParam>(), {}, WithCode()); },
       "/MatchService/confirmReward", "RequestConfirmReward Error:4104\nno", "heard 4104 no", true},
      {[&] { _http->RequestNewSpinPrize(engine::MakeRef<Datas::SGetNewSpinPrizeParam>(), {}, WithCode()); },
       "/MatchMoreService/openSpinV2", "RequestSpinPrize Error:4104\nno", "heard 4104 no", false},
      {[&] { _http->GetWatchAdByType(ad, {}, WithCode()); }, "/BusinessService/getReward",
       "GetWatchAdByType Error:4104\nno", "heard 4104 no", false},
      {[&] { _http->GetWatchAdRewardByType(ad, {}, WithCode()); }, "/BusinessService/receiveReward",
       "GetWatchAdByType Error:4104\nno", "heard 4104 no", false},
      {[&] { _http->RequestSignInfo({}, WithCode()); }, "/MatchMoreService/getSignInfo",
       "RequestSignInfo Error:4104\nno", "heard 4104 no", false},
      {[&] { _http->RequestSign(1, 3, -1, {}, WithCode()); }, "/MatchMoreService/sign",
       "RequestSignPrize Error:4104\nno", "heard 4104 no", false},
      {[&] { _http->ReceiveCompensateReward({}, WithCode()); }, "/MatchMoreService/receiveCompensateReward",
       "ReceiveCompensateReward Error:4104\nno", "heard 4104 no", false},
      {[&] { _http->GetRedeemReward(engine::MakeRef<Datas::SRedeemCodeInfoParam>(), {}, WithCode()); },
       "/MatchActivityService/redeemReward", "GetRedeemReward Error:4104\nno", "heard 4104 no", false},
      {[&] { _http->ReceiveCommonReward(engine::MakeRef<Datas::SReceiveCommonParme>(), {}, WithCode()); },
       "/MatchMoreService/receiveCommonReward", "ReceiveCommonReward Error:4104\nno", "heard 4104 no", false},
  };
  // Running total of posts the server should have seen, raised by one for each case.
  std::size_t posted = 0;
  for (const auto& c : cases) {
    // Some cases share a log line, such as RequestBoxCoin and RequestRewardData. Without clearing,
    // the second would find the first one's events and pass without waiting for its own.
    _events.clear();
    c.call();
    // Waits for both events, because their order differs between cases and stopping at the first
    // could leave the other index at -1.
    ASSERT_TRUE(Pump([&] { return Find(c.line) >= 0 && Find("heard") >= 0; })) << c.line;
    EXPECT_EQ(_events[Find("heard")].text, c.heard) << c.line;
    // Both indices are known to be 0 or more here, so the comparison is purely about order.
    EXPECT_EQ(Find(c.line) < Find("heard"), c.logsFirst) << c.line;
    const auto requests = server.Requests();
    // Exactly one more request than before: a refusal with code 4104 must not have been posted
    // again by the time both events are in.
    ASSERT_EQ(requests.size(), ++posted);
    // Position 0 ties the match to the start of the request line, and the space after the path
    // keeps a longer path with the same beginning from matching.
    EXPECT_EQ(requests.back().head.find("POST " + c.path + " "), 0u) << c.path;
  }
}

// The first answer carries a total and the second has the success code but no data, so the two
// calls must end in different callbacks.
TEST_F(RewardRequestsTest, TheCoinRequestSendsItsReasonAndItsCallerAlwaysHears) {
  ScriptedHttpServer server(
      {Act::Answer(200, R"({"code":200,"data":{"coin":740}})"), Act::Answer(200, R"({"code":200})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  // No coin total is negative here, so -1 means that the success callback has not run.
  std::int32_t total = -1;
  int failures = 0;
  _http->RequestAddCoin(40, "share", [&](std::int32_t coins) { total = coins; }, [&] { ++failures; });
  ASSERT_TRUE(Pump([&] { return total >= 0; }));
  EXPECT_EQ(total, 740);
  // Only the first request has been sent at this point, so index 0 is the one with 40 coins and
  // the reason "share".
  const auto body = server.Requests().at(0).body;
  EXPECT_NE(body.find(R"("coin":40)"), std::string::npos);
  EXPECT_NE(body.find(R"("type":"share")"), std::string::npos);

  // Back to the unset mark, so that a late success with any total would show in the check below.
  total = -1;
  _http->RequestAddCoin(40, "share", [&](std::int32_t coins) { total = coins; }, [&] { ++failures; });
  // The counter is not reset between the calls, so reaching 1 here also shows that the first call
  // did not report a failure.
  ASSERT_TRUE(Pump([&] { return failures == 1; })) << "an answer without the total is a failure";
  EXPECT_EQ(total, -1);
  // The answer itself says 200, yet the failure line carries code 0.
  EXPECT_GE(Find("RequestAddCoin Error:0"), 0);
}

// Neither part needs the network: the server is there only to prove, by its empty request list,
// that nothing was posted.
TEST_F(RewardRequestsTest, TheShopReadAnswersFromTheLoginSyncAndTheStarsFromTheInitInfo) {
  ScriptedHttpServer server({Act::Answer(200, R"({"code":200,"data":{}})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  // An empty product list is still a shop, so the read must answer with an object and not fall
  // through to a request.
  _http->LuaLoginSyncData = LoginSyncData::Parse(R"({"code":200,"data":{"shop":{"shopProduct":[]}}})");
  int answers = 0;
  // A null shop would add 100, so a final value of 1 means one answer, and that one not null.
  _http->RequestShopInfo([&](engine::Ref<LuaDatas::SGetCommodityResult> shop) { answers += shop ? 1 : 100; },
                         {});
  // Checked without pumping, so the callback must have run inside the call.
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(server.Requests().empty());

  EXPECT_EQ(_http->GetSpinStar(4), 0) << "no init info yet";
  // Wheel 4 is listed twice, with 3 and then 9 stars, to fix which entry counts. Wheel 5 has a
  // count of 0, which must not hide its 7 stars.
  _http->InitInfo = ReadLuaAnswer<LuaDatas::SInitInfoResult>(
      R"({"spins":[{"id":4,"count":1,"spinStar":3},{"id":5,"count":0,"spinStar":7},{"id":4,"spinStar":9}]})",
      "init info");
  ASSERT_TRUE(_http->InitInfo);
  EXPECT_EQ(_http->GetSpinStar(4), 3) << "the first entry of the wheel";
  EXPECT_EQ(_http->GetSpinStar(5), 7);
  // A wheel that is not listed gives 0, the same as having no init info at all.
  EXPECT_EQ(_http->GetSpinStar(6), 0);
  EXPECT_TRUE(server.Requests().empty());
}

// The two answers differ in the shape of their data: a plain string first, then an object that can
// be read as an error record.
TEST_F(RewardRequestsTest, ASignUpFailureHandsOverTheServersErrorRecordOrNone) {
  ScriptedHttpServer server({Act::Answer(200, R"({"code":4101,"data":"not your hero"})"),
                             Act::Answer(200, R"({"code":4102,"data":{"code":7}})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  std::vector<std::pair<std::int32_t, std::int32_t>> heard;  // the code, and the record's code or -1
  // Each call takes one act from the script. A repeated post of the first sign-up would use up the
  // 4102 answer meant for the second.
  auto signUp = [&] {
    _http->BattleSignup(
        engine::MakeRef<Datas::SBattleSignupParam>(), {},
        [&](std::int32_t code, engine::Ref<Datas::RErrCode> error) {
          // A missing record is stored as -1, which keeps it apart from the 7 that the second
          // answer carries.
          heard.push_back({code, error ? error->code : -1});
        },
        Datas::PostRetryType::NoExtraRetry);
  };
  signUp();
  // Waits for the callback and the log line together, so the test does not depend on which comes
  // first.
  ASSERT_TRUE(Pump([&] { return heard.size() == 1 && Find("BattleSignup Error:4101\nnot your hero") >= 0; }));
  EXPECT_EQ(heard[0], (std::pair<std::int32_t, std::int32_t>{4101, -1})) << "a text that is no record: none";
  signUp();
  ASSERT_TRUE(Pump([&] { return heard.size() == 2 && Find("BattleSignup Error:4102") >= 0; }));
  // 4102 is the code of the answer as a whole, while 7 comes from the record inside its data.
  EXPECT_EQ(heard[1], (std::pair<std::int32_t, std::int32_t>{4102, 7}));
}

}  // namespace
}  // namespace Pelorin::Match3::Services
