// The gift offer requests against a loopback server: the login gift from the login-sync
// data without a request, or from the server, read into script records; a claimed
// gift's failure hands its text alone on and logs its line.
#include <gtest/gtest.h>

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

using Tools::testing::Act;
using Tools::testing::Pump;
using Tools::testing::ScriptedHttpServer;

// Two adjacent literals form one JSON object with a list and a param member. The tests use it both
// as the loginGift member of the login-sync data and as the whole data of a server reply, so both
// sources must produce the same record.
constexpr const char* kLoginGift =
    R"({"list":[{"triggerType":10006,"endTime":5,"gift":{"id":7005,"rewardList":[{"id":1,"count":500}]}}],)"
    R"("param":[{"id":1,"type":10006,"trigger":1,"trigger_content":"3:1500","priority":3}]})";

// Adds a log capture and a shared check of the login gift to the request fixture.
class GiftRequestsTest : public RequestsTest {
 protected:
  bool Logged(std::string_view text) const { return _log.Has(text); }
  // Counts are asserted before the first items are read. A failed ASSERT leaves only this helper,
  // and the calling test goes on.
  static void ExpectTheLoginGift(const engine::Ref<LuaDatas::GetGiftReturn>& gift) {
    ASSERT_TRUE(gift);
    ASSERT_EQ(gift->list()->Count(), 1);
    EXPECT_EQ(gift->list()->Item(0)->gift()->id(), 7005);
    ASSERT_EQ(gift->param()->Count(), 1);
    EXPECT_EQ(gift->param()->Item(0)->trigger_content().value_or(""), "3:1500");
  }

  // Keeps lines from warning level up, from the fixture's creation on, so an error logged during a
  // request is there to be found.
  Tools::testing::CapturedLog _log{engine::LogLevel::Warning};
};

TEST_F(GiftRequestsTest, TheLoginSyncDataAnswersTheLoginGiftWithoutARequestAbsentMemberIncluded) {
  // The server has an answer ready although none should be needed: a stray request would be
  // recorded and fail the last check.
  ScriptedHttpServer server({Act::Answer(200, R"({"code":200,"data":{}})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  _http->LuaLoginSyncData =
      LoginSyncData::Parse(std::string(R"({"code":200,"data":{"loginGift":)") + kLoginGift + "}}");
  int answers = 0;
  _http->RequestLoginGift(
      [&](engine::Ref<LuaDatas::GetGiftReturn> gift) {
        ++answers;
        ExpectTheLoginGift(gift);
      },
      {});
  // This data has no loginGift member. The request must still be answered, with a null gift, and
  // must not turn to the server.
  _http->LuaLoginSyncData = LoginSyncData::Parse(R"({"code":200,"data":{"initInfo":{}}})");
  _http->RequestLoginGift(
      [&](engine::Ref<LuaDatas::GetGiftReturn> gift) {
        ++answers;
        EXPECT_FALSE(gift);
      },
      {});
  // There is no Pump before this check, so both callbacks must have run inside the calls
  // themselves.
  EXPECT_EQ(answers, 2) << "both at once";
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(GiftRequestsTest, WithoutLoginSyncDataTheServerAnswersTheLoginGift) {
  // No login-sync data is set in this test, so the request has to go out; here the gift is the
  // reply's whole data.
  ScriptedHttpServer server({Act::Answer(200, std::string(R"({"code":200,"data":)") + kLoginGift + "}")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  engine::Ref<LuaDatas::GetGiftReturn> gift;
  _http->RequestLoginGift([&](engine::Ref<LuaDatas::GetGiftReturn> g) { gift = g; }, {});
  // No failure step is given, so a failed request appears as a failed wait.
  ASSERT_TRUE(Pump([&] { return gift != nullptr; }));
  ExpectTheLoginGift(gift);
  EXPECT_NE(server.Requests().at(0).head.find("/GiftBagService/loginGift"), std::string::npos);
}

TEST_F(GiftRequestsTest, ARefusedGiftClaimHandsOnItsTextAndLogsItsLine) {
  // The refusal is in the body: HTTP status 200, but code 4105 with its text as the data.
  ScriptedHttpServer server({Act::Answer(200, R"({"code":4105,"data":"already claimed"})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  auto param = engine::MakeRef<Datas::GetStageGiftPrizeParam>();
  param->giftId = 7;
  std::string text;
  bool granted = false;
  // Empty text is stored as "(empty)", so the wait below ends even then and the comparison shows
  // what arrived.
  _http->RequestStageGiftPrize(
      param, [&](engine::Ref<Datas::SPurchaseCommodityResult>) { granted = true; },
      [&](const std::string& t) { text = t.empty() ? "(empty)" : t; });
  ASSERT_TRUE(Pump([&] { return !text.empty(); }));
  EXPECT_EQ(text, "already claimed");
  EXPECT_FALSE(granted);
  // The code appears only in the log line; the failure step receives the text without it.
  EXPECT_TRUE(Logged("RequestStageGiftPrize Error:4105"));
  EXPECT_NE(server.Requests().at(0).head.find("/GiftBagService/receiveMultiGift"), std::string::npos);
  EXPECT_NE(server.Requests().at(0).body.find("\"giftId\":7"), std::string::npos);
}

}  // namespace
}  // namespace Pelorin::Match3::Services
