// The shared shapes of every server call: URLs, bodies, client headers, the reply
// envelope and the log's masking of secrets.
#include "net/http_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "config/config_data_manager.h"
#include "config/config_resource_loader.h"
#include "core/pl_debug.h"
#include "engine/core/log.h"
#include "net/http_log_redaction.h"
#include "net/lib_http_util.h"
#include "net/s_common_result.h"
#include "records/s_common_param.h"
#include "records/s_login_param.h"

namespace Pelorin::Match3::Services {
namespace {

using Datas::SCommonResult;

// Exercises the parts of HttpService that its calls share, without a server: replies are handed
// straight to HandleHttpMsg and HandleLoginSync, and the parked callbacks, the stored login data
// and the log lines are checked afterwards. The service, its HTTP utility and the config manager
// are shared by the whole process, so tests that change them dispose or reset them at the end. Log
// sinks write into local variables and are removed before those go out of scope.
TEST(HttpServiceTest, UrlsJoinTheBaseServiceAndMethod) {
  struct Case {
    const char *service, *method, *url;
  };
  for (const auto& c : {Case{"MatchService", "getMatchInitInfo", "http://h/MatchService/getMatchInitInfo"},
                        Case{"", "getWWWinfo", "http://h/getWWWinfo"},
                        Case{"actuator", "", "http://h/actuator"}, Case{"", "", "http://h/"}}) {
    Datas::SCommonParam param;
    EXPECT_EQ(HttpService::Instance()->SetParam(param, "http://h", c.service, c.method), c.url);
  }
}

TEST(HttpServiceTest, RecordsBecomeJsonBodiesAndAnEmptyRecordIsAnEmptyObject) {
  auto service = HttpService::Instance();
  // SerializeParam returns a pair: the body to send, and a text that is set only when the body was
  // skipped.
  EXPECT_EQ(service->SerializeParam(Datas::SCommonParam()).first, "{}");
  EXPECT_FALSE(service->SerializeParam(Datas::SCommonParam()).second);
  Datas::SLoginParam login;
  login.uType = Datas::UserType::Facebook;
  const auto [body, shown] = service->SerializeParam(login);
  // Enumerations are written as numbers, Facebook as 1.
  EXPECT_NE(body.find(R"("uType":1)"), std::string::npos) << body;
  // With the second argument true the body comes back empty and the JSON moves to the second
  // member, so the caller still has the text.
  const auto skipped = service->SerializeParam(login, true);
  EXPECT_EQ(skipped.first, "");
  EXPECT_EQ(skipped.second, body);
}

TEST(HttpServiceTest, HeadersNeedInitAndGoToTheUtility) {
  Tools::PLDebug::Init(Tools::PLLogLevel::Verbose, 1000);
  std::vector<std::string> errors;
  const int sink = engine::AddLogSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  // Both shared objects are brought to their state before Init, whatever ran earlier in this
  // process.
  HttpService::Instance()->Dispose();
  Tools::LibHttpUtil::Reset();
  HttpService::Instance()->SetHeaders("t", "1.0", "2.0");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(" HttpService is not Init !"), std::string::npos);
  // The refused call must not create the utility as a side effect.
  EXPECT_FALSE(Tools::LibHttpUtil::GetInstance());

  HttpService::Instance()->Init();
  // Without a token the Authorization header is still sent, as "Bearer " with nothing after the
  // space.
  HttpService::Instance()->SetHeaders(std::nullopt, "1.0", "2.0");
  const auto& headers = Tools::LibHttpUtil::GetInstance()->HeaderDict;
  const std::vector<std::pair<std::string, std::string>> expected = {{"Authorization", "Bearer "},
                                                                     {"x-client-os", "Windows"},
                                                                     {"x-client-version", "1.0"},
                                                                     {"x-client-res-version", "2.0"}};
  EXPECT_EQ(headers, expected);
  HttpService::Instance()->SetHeaders("abc", "1.1", "2.0");
  // The first entry itself has changed, so a second SetHeaders replaces the earlier values; if it
  // appended, the entry at 0 would still read "Bearer ".
  EXPECT_EQ(Tools::LibHttpUtil::GetInstance()->HeaderDict.at(0).second, "Bearer abc");
  // A disposed service comes back without a utility, which outlives it.
  HttpService::Instance()->Dispose();
  EXPECT_FALSE(HttpService::Instance()->HttpUtil());
  EXPECT_TRUE(Tools::LibHttpUtil::GetInstance());
  Tools::LibHttpUtil::Reset();
  engine::RemoveLogSink(sink);
}

TEST(HttpServiceTest, ParkedCallsAnswerOnceAndAFailedRefreshStillReleasesItsWaiter) {
  Tools::PLDebug::Init(Tools::PLLogLevel::Verbose, 1000);
  std::vector<std::string> lines;
  const int sink =
      engine::AddLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  auto service = HttpService::Instance();
  int released = 0;
  // The callback is parked until a message with the matching response name arrives. This one takes
  // no result, so a failed refresh releases it just as a good one would.
  service->UpdateUserBasicInfo([&] { ++released; });
  service->HandleHttpMsg("OnResponseUpdateUserBasicInfo", 500, "server down");
  EXPECT_EQ(released, 1);
  service->HandleHttpMsg("OnResponseUpdateUserBasicInfo", 200, "");  // answered already
  EXPECT_EQ(released, 1);
  // Searches every captured line, whatever its level.
  const auto has = [&](std::string_view piece) {
    return std::ranges::any_of(lines,
                               [&](const auto& line) { return line.find(piece) != std::string::npos; });
  };
  EXPECT_TRUE(has("OnResponseUpdateUserBasicInfo Error:500\nserver down"));
  EXPECT_TRUE(has("No Cached Callback Handlers"));

  int failures = 0, successes = 0;
  auto param = engine::MakeRef<Datas::SLoginParam>();
  // Adding up the codes checks the count as well: one failure gives 4102, a second call would give
  // 8204.
  service->UserLogin(
      param, [&](auto) { ++successes; }, [&](std::int32_t code, const std::string&) { failures += code; });
  // A login's reply goes by the name OnResponseGetUserInfoMatch, not by one made from UserLogin.
  service->HandleHttpMsg("OnResponseGetUserInfoMatch", 4102, "no");
  EXPECT_EQ(failures, 4102);
  EXPECT_EQ(successes, 0);
  engine::RemoveLogSink(sink);
  service->Dispose();
}

TEST(HttpServiceTest, LoginSyncDataFinishesTheLoginWithoutARequest) {
  auto service = HttpService::Instance();
  service->HandleLoginSync(R"({"code":200,"data":{"initInfo":{"cup":3},"ClimbLadder":null}})");
  ASSERT_TRUE(service->LuaLoginSyncData);
  // Members are kept as JSON text. One that is null in the document counts as absent, as
  // ClimbLadder does here.
  EXPECT_EQ(service->LuaLoginSyncData->Member("initInfo"), R"({"cup":3})");
  EXPECT_FALSE(service->LuaLoginSyncData->Member("ClimbLadder"));
  int successes = 0;
  service->UserLogin(engine::MakeRef<Datas::SLoginParam>(), [&](auto) { ++successes; }, nullptr);
  // Checked without any pumping: with login data stored, UserLogin calls success before it
  // returns.
  EXPECT_EQ(successes, 1);
  // The text "null" is accepted and clears the stored data, unlike the broken documents in the
  // next test, which throw.
  service->HandleLoginSync("null");
  EXPECT_FALSE(service->LuaLoginSyncData);
  service->Dispose();
}

TEST(HttpServiceTest, TheLoginSyncDocumentBringsTheSeasonRoadAndRefusesTextThatIsNoJson) {
  auto service = HttpService::Instance();
  auto configs = ConfigDataManager::Instance();
  service->HandleLoginSync(
      R"({"code":200,"data":{"initInfo":{},"matchConfig":{"configs":[{"id":7,"crown":50},{"id":8,"crown":90}]}}})");
  // The rows now come from the document's matchConfig, not from the tables. The handle is kept to
  // tell later whether they were replaced.
  auto rows = configs->HighLadder();
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows.Count(), 2);
  EXPECT_EQ(rows[1]->crown, 90);

  const auto kept = service->LuaLoginSyncData;
  // The first text breaks off; the second is valid JSON, but its configs is a string and not a
  // list. Both have to be refused before anything is stored, so the login data and the rows stay
  // together.
  for (const char* broken : {"{\"data\":", R"({"code":200,"data":{"matchConfig":{"configs":"none"}}})"}) {
    EXPECT_THROW(service->HandleLoginSync(broken), std::invalid_argument) << broken;
    EXPECT_EQ(service->LuaLoginSyncData, kept) << "a broken document replaces nothing: " << broken;
    EXPECT_EQ(configs->HighLadder(), rows) << broken;
  }

  // Without "matchConfig" the road goes back to the tables' own rows.
  service->HandleLoginSync(R"({"code":200,"data":{"initInfo":{}}})");
  EXPECT_EQ(configs->HighLadder(), ConfigResourceLoader::Instance()->highLadderConfigs);
  service->Dispose();
  // The manager is reset as well, so rows taken from a login document do not carry over into other
  // tests.
  ConfigDataManager::ResetSingleton();
}

TEST(SCommonResultTest, TheEnvelopeHandsItsDataOnAsText) {
  struct Case {
    const char* reply;
    int code;
    const char* data;  // null: absent
  };
  // A string loses its quotes, while numbers, booleans and objects keep their JSON spelling. Null
  // counts as absent, a missing code reads as 0, and members such as "extra" do no harm.
  const Case cases[] = {
      {R"({"code":200,"data":{"a":[1,2]}})", 200, R"({"a":[1,2]})"},
      {R"({"code":200,"data":"plain"})", 200, "plain"},
      {R"({"code":200,"data":12})", 200, "12"},
      {R"({"code":200,"data":true})", 200, "true"},
      {R"({"code":200,"data":null})", 200, nullptr},
      {R"({"data":1,"extra":"x"})", 0, "1"},
      {R"({"code":4129,"inCd":true,"cdSeconds":30,"cipher":"zz"})", 4129, nullptr},
  };
  for (const auto& c : cases) {
    auto result = SCommonResult::Parse(c.reply);
    ASSERT_TRUE(result) << c.reply;
    EXPECT_EQ(result->code, c.code) << c.reply;
    EXPECT_EQ(result->data.has_value(), c.data != nullptr) << c.reply;
    if (c.data) EXPECT_EQ(*result->data, c.data) << c.reply;
  }
  // Text that does not parse and valid JSON that is no object are refused alike.
  for (const char* bad : {"", "null", "[1]", "{", "<html>", "\"text\""})
    EXPECT_FALSE(SCommonResult::Parse(bad)) << bad;
}

TEST(HttpLogRedactionTest, SecretsAreMaskedAndTheRestKept) {
  struct Case {
    const char *text, *masked;
  };
  // The key decides, so "token" as a value stays readable. Keys match with a capital or with
  // spaces before the colon, an escaped quote does not end the value early, and an empty password
  // is masked too, which hides that it was empty.
  const Case cases[] = {
      {R"({"token":"abc","uid":"1"})", R"({"token":"***","uid":"1"})"},
      {R"({"Token" : "a\"b", "nickName":"token"})", R"({"Token" : "***", "nickName":"token"})"},
      {R"({"redeemCode":"X-1","pwd":"p","password":""})",
       R"({"redeemCode":"***","pwd":"***","password":"***"})"},
      {"Authorization: Bearer 0123abc", "Authorization: Bearer ***"},
      {R"({"imUrl":"ws://h/chat/5f3a","uid":"1"})", R"({"imUrl":"***","uid":"1"})"},
      {R"({"code":200,"data":"token"})", R"({"code":200,"data":"token"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tools::HttpLogRedaction::Redact(c.text), c.masked) << c.text;
}

}  // namespace
}  // namespace Pelorin::Match3::Services
