// The scripts' HTTP channel against real sockets: the queue of single requests, the
// requests that start at once, header probes, stopping, and what reaches the script
// function for every way a request can end.
#include "net/http_lua_util.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/pl_debug.h"
#include "core/pl_timer.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/script/lua_state.h"
#include "loopback.h"
#include "script_host/lua_env_manager.h"
#include "scripted_http_server.h"

namespace Pelorin::Tools {
namespace {

using testing::Act;
using testing::ScriptedHttpServer;

// Sends requests through HttpLuaUtil and reads the outcome back out of Lua. The fixture registers
// a Lua module whose Answer function appends each text to the global table Got. The tests name
// that module and function when they issue a request, pump until Got is long enough, then compare
// it with what the loopback server recorded. This constant has to equal the package.loaded key in
// SetUp's Lua text, or the answers would not reach Got.
constexpr const char* kModule = "Test/HttpAnswers";

class HttpLuaUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PLDebug::Init(PLLogLevel::Verbose, 100000);
    // Lua's require returns an entry of package.loaded without searching for a file, so the module
    // needs no script on disk and lives only as long as this environment.
    _env = OrlamEngine::Lua::LuaEnvManager::CreateInstance();
    // The answers' module: its one function records every text it gets.
    _env->Env()->Run(R"(
      Got = {}
      package.loaded["Test/HttpAnswers"] = {
        Answer = function(text) Got[#Got + 1] = text end,
      }
    )",
                     "answers");
    _util = HttpLuaUtil::Create();
  }
  // The utility and the HTTP client go down while the Lua environment still exists, so a request a
  // test left open has no destroyed environment to answer into. The fixture drops its own
  // reference before the instance is destroyed.
  void TearDown() override {
    _util->Destroy();
    engine::HttpClient::Shutdown();
    _env = nullptr;
    OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
    engine::RoutineScheduler::Main().StopAll();
    engine::SceneManager::Shutdown();
  }

  // Copies the Lua table into a vector so that tests can compare it whole. Lua arrays count from
  // 1, hence the loop bounds; a missing table gives an empty vector.
  std::vector<std::string> Got() const {
    std::vector<std::string> texts;
    auto got = _env->Env()->Globals()->GetTable("Got");
    for (int i = 1; got && i <= got->Length(); ++i) texts.push_back(got->GetAt<std::string>(i));
    return texts;
  }
  static bool Pump(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return testing::Pump(done, limit, 20);
  }
  /// The error record's members, or none when the text is not one.
  static std::optional<std::pair<std::int64_t, std::string>> ErrorRecord(const std::string& text) {
    // Only "error_msg" marks an error record. The body {"code":200} parses and has a code, yet
    // gives none here, so a script's ordinary JSON answer is not taken for a failure.
    auto json = engine::Json::Parse(text);
    if (!json || !json->Find("error_msg")) return std::nullopt;
    return std::pair{json->IntOr("code", 0), json->StringOr("error_msg", "")};
  }

  engine::Ref<OrlamEngine::Lua::LuaEnvManager> _env;
  engine::Ref<HttpLuaUtil> _util;
};

TEST_F(HttpLuaUtilTest, SingleRequestsRunOneAfterTheOtherInTheOrderIssued) {
  ScriptedHttpServer server({Act::Answer(200, "one"), Act::Answer(200, "two"), Act::Answer(200, "three")});
  _util->SetHeaders({"Authorization", "Bearer q"});
  for (const char* body : {R"({"n":1})", R"({"n":2})", R"({"n":3})"})
    _util->RequestJson(server.Url(), "Answer", body, kModule, HttpRetryType::NoExtraRetry,
                       HttpRequestType::Single);
  // Nothing has been pumped yet, and the request at the front counts as queued too: three issued,
  // three counted.
  EXPECT_EQ(_util->QueueCount(), 3);
  ASSERT_TRUE(Pump([&] { return Got().size() == 3; }));
  EXPECT_EQ(Got(), (std::vector<std::string>{"one", "two", "three"}));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].body, R"({"n":1})");
  EXPECT_EQ(requests[2].body, R"({"n":3})");
  EXPECT_EQ(requests[1].Header("Authorization"), "Bearer q");
  // SetHeaders named only Authorization; the JSON content type comes with RequestJson itself.
  EXPECT_EQ(requests[1].Header("Content-Type"), "application/json");
  EXPECT_EQ(_util->TaskCount(), 0);
  EXPECT_EQ(_util->QueueCount(), 0);
}

TEST_F(HttpLuaUtilTest, AMultipleRequestDoesNotWaitAndAStoppedOneNeverAnswers) {
  ScriptedHttpServer silent({Act::Silent()});
  // One scripted answer is enough for this server: it serves all three requests that reach it in
  // this test.
  ScriptedHttpServer quick({Act::Answer(200, "quick")});
  // This request never gets an answer, so it holds up the single requests behind it until it is
  // stopped.
  const auto held = _util->RequestConfig(silent.Url(), "Answer", kModule, HttpRetryType::SilentRetry,
                                         HttpRequestType::Single);
  const auto queued = _util->RequestConfig(quick.Url("/second"), "Answer", kModule,
                                           HttpRetryType::NoExtraRetry, HttpRequestType::Single);
  _util->RequestConfig(quick.Url("/at-once"), "Answer", kModule, HttpRetryType::NoExtraRetry,
                       HttpRequestType::Multiple);
  // The one text can only come from "/at-once": the held request is silent and the other one is
  // queued behind it.
  ASSERT_TRUE(Pump([&] { return Got().size() == 1; }));
  EXPECT_EQ(quick.Requests().at(0).head.substr(0, 12), "GET /at-once");
  EXPECT_EQ(quick.Requests().size(), 1u);  // the second single request still waits

  _util->StopHttpTask(held);  // the next single request starts at once
  ASSERT_TRUE(Pump([&] { return Got().size() == 2; }));
  EXPECT_EQ(quick.Requests().at(1).head.substr(0, 11), "GET /second");
  // Two texts for three requests: the stopped one left nothing, not even an error record.
  EXPECT_EQ(Got().size(), 2u);
  _util->StopHttpTask(queued);  // already finished: only logged
  // StopAll must leave the utility usable, which the request after it shows by being answered.
  _util->StopAll();
  _util->RequestConfig(quick.Url("/after"), "Answer", kModule, HttpRetryType::NoExtraRetry,
                       HttpRequestType::Single);
  ASSERT_TRUE(Pump([&] { return Got().size() == 3; }));
}

TEST_F(HttpLuaUtilTest, EveryEndReachesTheScriptOnceAsTheBodyHeadersOrAnErrorRecord) {
  struct Case {
    const char* name;
    Act act;
    // Chooses the call below: POST goes through RequestJson, GET through RequestConfig, and HEAD
    // through RequestCountryCode.
    HttpMethods method;
    int requests;
    std::optional<std::pair<std::int64_t, std::string>> error;  // none: the body or headers
  };
  // The code in a record is the HTTP status wherever one arrived, so the empty answer and the
  // broken one both carry 200 and differ only in the message. The empty 204 of the probe is no
  // error, because a probe hands on headers and not a body.
  const Case cases[] = {
      {"an answer", Act::Answer(200, R"({"code":200})"), HttpMethods::POST, 1, std::nullopt},
      {"not found, never retried", Act::Answer(404, "<html/>"), HttpMethods::GET, 1,
       std::pair{404, "RespError"}},
      {"an empty answer", Act::Answer(200, ""), HttpMethods::GET, 1,
       std::pair{200, "The server response data is empty"}},
      {"a probe", Act::Answer(204, ""), HttpMethods::HEAD, 1, std::nullopt},
      {"an answer that broke off, never retried", Act::Truncated(200, R"({"code":200,"data":{}})"),
       HttpMethods::GET, 1, std::pair{200, "Error"}},
  };
  for (const auto& c : cases) {
    // The Lua environment is shared by all cases, so the previous text has to go or the wait below
    // would end at once.
    _env->Env()->Run("Got = {}", "reset");
    ScriptedHttpServer server({c.act});
    // The tip policy: only what is not an answer would be retried.
    if (c.method == HttpMethods::POST)
      _util->RequestJson(server.Url(), "Answer", "{}", kModule, HttpRetryType::TipRetry,
                         HttpRequestType::Single);
    else if (c.method == HttpMethods::GET)
      _util->RequestConfig(server.Url(), "Answer", kModule, HttpRetryType::TipRetry, HttpRequestType::Single);
    else
      _util->RequestCountryCode(server.Url(), "Answer", kModule, HttpRetryType::TipRetry,
                                HttpRequestType::Single);
    ASSERT_TRUE(Pump([&] { return !Got().empty(); })) << c.name;
    const auto got = Got();
    ASSERT_EQ(got.size(), 1u) << c.name;
    EXPECT_EQ(ErrorRecord(got[0]), c.error) << c.name << ": " << got[0];
    EXPECT_EQ(static_cast<int>(server.Requests().size()), c.requests) << c.name;
    if (c.method == HttpMethods::HEAD) {
      // Headers reach the script as JSON with a list of values under each name, so a zero length
      // reads "Content-Length":["0"].
      EXPECT_NE(got[0].find(R"("Content-Length":["0"])"), std::string::npos) << got[0];
      EXPECT_EQ(server.Requests().at(0).Header("Content-Type"), "");
    }
  }
}

TEST_F(HttpLuaUtilTest, WithoutRetriesARefusedConnectionAnswersAtOnceWithCodeMinusOne) {
  // The test needs a timer instance of its own to look up the request's timer, and destroys it at
  // the end because TearDown does not.
  auto timer = PLTimer::CreateInstance();
  const auto seq = _util->RequestJson("http://127.0.0.1:1/nobody", "Answer", "{}", kModule,
                                      HttpRetryType::NoExtraRetry, HttpRequestType::Multiple);
  // The timer's key is the prefix followed by the request's sequence number. It exists while the
  // request is open and must be gone once the answer has been delivered.
  EXPECT_TRUE(timer->IsExist("luahttp-seq_" + std::to_string(seq)));
  ASSERT_TRUE(Pump([&] { return !Got().empty(); }));
  const auto error = ErrorRecord(Got().at(0));
  ASSERT_TRUE(error);
  // No HTTP status exists for a connection that was never made, so the record carries -1 in its
  // place.
  EXPECT_EQ(error->first, -1);
  EXPECT_FALSE(timer->IsExist("luahttp-seq_" + std::to_string(seq)));
  PLTimer::DestroyInstance();
}

}  // namespace
}  // namespace Pelorin::Tools
