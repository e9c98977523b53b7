// The POST task against real sockets: every way an attempt can end, each retry
// policy, the headers of first sends and retries, stopping, and what reaches the log.
#include "net/lib_http_post_task.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/pl_timer.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/tween/motion_systems.h"
#include "loopback.h"
#include "net/lib_http_util.h"
#include "scripted_http_server.h"

namespace Pelorin::Tools {
namespace {

using Match3::Datas::PostRetryType;
using testing::Act;
using testing::ScriptedHttpServer;

// Counts rather than flags, so that a second callback for the same call shows. `code` is written
// by failures alone and stays 0 after a success.
struct Outcome {
  int successes = 0, failures = 0;
  std::string text;
  int code = 0;
  int Calls() const { return successes + failures; }
};

class LibHttpPostTaskTest : public ::testing::Test {
 protected:
  // A test relies on its first post carrying sequence 0, as in Cmd-Seq "0" or the timer name
  // cshttp-seq_0, whatever ran before it; hence the reset before the util is created.
  void SetUp() override {
    PLDebug::Init(PLLogLevel::Verbose, 100000);
    LibHttpUtil::Reset();
    _util = LibHttpUtil::Create();
  }
  // By now the locals of the test body are gone, and the callbacks hold references to a local
  // Outcome. The client is therefore shut down first, and nothing here pumps the network.
  void TearDown() override {
    engine::HttpClient::Shutdown();
    LibHttpUtil::Reset();
    // A static that outlives the test. Putting it back here also covers a test that an ASSERT ends
    // early.
    LibHttpPostTask::TimeoutMs = 5000;
    // The timer service and the tips that answers open live on scene objects.
    engine::RoutineScheduler::Main().StopAll();
    engine::SceneManager::Shutdown();
  }

  // Both callbacks write through a reference, so `outcome` has to live until the call has ended or
  // been stopped. The returned task may be dropped, as most tests do.
  engine::Ref<IPostTask> Post(const ScriptedHttpServer& server, PostRetryType retry, Outcome& outcome,
                              const std::string& body = "{}") {
    return _util->Post(
        server.Url(), body, std::nullopt,
        [&outcome](const std::string& text) { ++outcome.successes, outcome.text = text; },
        [&outcome](std::int32_t code, const std::string& text) {
          ++outcome.failures, outcome.code = code, outcome.text = text;
        },
        retry);
  }

  /// Moves the network on until `done` or `limit` of real time; then a little longer,
  /// so that a second callback would have had its chance.
  static bool Pump(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    // Twenty settling turns sleep at least 2 ms each, so every wait that succeeds costs some 40 ms
    // more.
    return testing::Pump(done, limit, 20);
  }
  int LogCount(std::string_view piece) const { return _log.Count(piece); }

  engine::Ref<IHttpUtil> _util;
  // A member of the fixture, which is built anew for each test, so counts start at zero per test
  // but add up over the rounds of a loop unless the test clears them.
  testing::CapturedLog _log;
};

TEST_F(LibHttpPostTaskTest, EveryReplyEndsInExactlyOneCallback) {
  struct Case {
    const char* name;
    Act act;
    bool success;
    int code;  // of a failure
    std::string text;
  };
  // The envelope's code decides, not the HTTP status: a 500 with code 200 succeeds. Without an
  // envelope the failure carries the HTTP status, as in 500 or 200 with "Result is null". An
  // envelope without a code fails with 0 and hands over the whole body. String data arrives
  // without its quotes, other data as JSON text, and missing or null data as an empty string.
  const Case cases[] = {
      {"object data", Act::Answer(200, R"({"code":200,"data":{"a":1}})"), true, 0, R"({"a":1})"},
      {"string data", Act::Answer(200, R"({"code":200,"data":"hi"})"), true, 0, "hi"},
      {"no data", Act::Answer(200, R"({"code":200})"), true, 0, ""},
      {"null data", Act::Answer(200, R"({"code":200,"data":null})"), true, 0, ""},
      {"500 with a good envelope", Act::Answer(500, R"({"code":200,"data":[1,2]})"), true, 0, "[1,2]"},
      {"500 without envelope", Act::Answer(500, "Internal Server Error"), false, 500, "Result is null"},
      {"empty body", Act::Answer(200, ""), false, 200, "Result is null"},
      {"the text null", Act::Answer(200, "null"), false, 200, "Result is null"},
      {"a failure code", Act::Answer(200, R"({"code":4102,"data":"not owned"})"), false, 4102, "not owned"},
      {"a failure without data", Act::Answer(200, R"({"code":4102})"), false, 4102, ""},
      {"no code", Act::Answer(200, R"({"data":1})"), false, 0, R"({"data":1})"},
      {"kicked off", Act::Answer(499, R"({"code":499,"data":"bye"})"), false, 499, "bye"},
  };
  for (const auto& c : cases) {
    ScriptedHttpServer server({c.act});
    Outcome outcome;
    auto task = Post(server, PostRetryType::NoExtraRetry, outcome);
    ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; })) << c.name;
    EXPECT_EQ(outcome.Calls(), 1) << c.name;
    EXPECT_EQ(outcome.successes == 1, c.success) << c.name;
    // The success callback receives no code, so the 0 in the successful rows is only a filler and
    // is not compared.
    if (!c.success) EXPECT_EQ(outcome.code, c.code) << c.name;
    EXPECT_EQ(outcome.text, c.text) << c.name;
    // Finished means that the call has ended, not that it went well: failed rows expect it too.
    EXPECT_EQ(engine::RefCast<ALibPostTask>(task)->GetTaskState(), ETaskState::Finished) << c.name;
    // The script holds one answer, and one request shows that no row, not even a 500, was sent
    // again.
    EXPECT_EQ(server.Requests().size(), 1u) << c.name;
  }
  // Status 499 and envelope code 499 each show the forced-quit tip.
  EXPECT_EQ(LogCount("Tip: error.kickoff.tittle"), 2);
  // The log runs through all twelve rows, so this is a total: the other rows that end in "Result
  // is null" do not add a line of their own.
  EXPECT_EQ(LogCount("~Result Can Not Deserialize"), 1);
}

TEST_F(LibHttpPostTaskTest, WithoutRetriesATransportFailureGoesToTheCallerOnce) {
  for (const Act& act : {Act::Reset(), Act::Garbage()}) {
    ScriptedHttpServer server({act});
    Outcome outcome;
    Post(server, PostRetryType::NoExtraRetry, outcome);
    ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; }));
    EXPECT_EQ(outcome.failures, 1);
    // Code 0 marks a call that got no usable HTTP status. The text is only checked for being
    // there, not for its wording.
    EXPECT_EQ(outcome.code, 0);
    EXPECT_FALSE(outcome.text.empty());
  }
  EXPECT_EQ(LogCount("<HTTPFail>"), 2);
}

TEST_F(LibHttpPostTaskTest, ASilentServerTimesOutIntoTheRetryPolicy) {
  // Replaces the usual 5000 ms so that the silent attempts below end quickly; TearDown restores
  // it.
  LibHttpPostTask::TimeoutMs = 300;
  {
    ScriptedHttpServer server({Act::Silent()});
    Outcome outcome;
    Post(server, PostRetryType::NoExtraRetry, outcome);
    ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; }));
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.code, 0);
    // SEQ is 0 because this is the first post of the test, CODE is 0 because no reply came. Only
    // the start is compared, as more text may follow the line break.
    EXPECT_TRUE(outcome.text.starts_with("Processing the request Time Out----SEQ->0~CODE->0\n"))
        << outcome.text;
  }
  // The first request runs into the timeout and the second gets the answer, so two requests and
  // one retry are expected.
  ScriptedHttpServer server({Act::Silent(), Act::Answer(200, R"({"code":200,"data":"late"})")});
  Outcome outcome;
  Post(server, PostRetryType::SilentRetry, outcome);
  ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; }));
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.text, "late");
  EXPECT_EQ(server.Requests().size(), 2u);
  // The log was not cleared after the block above, so a total of 1 also shows that the call
  // without retries logged none.
  EXPECT_EQ(LogCount("<HTTPRetry>"), 1);
}

TEST_F(LibHttpPostTaskTest, TipRetryKeepsTheSequenceAndTellsOfAWeakSignalEveryThirdRetry) {
  // Six failed attempts of mixed kinds, then an answer: seven requests, six of them retries.
  // Resets and garbage count alike towards the tip, which is due at every third retry.
  ScriptedHttpServer server({Act::Reset(), Act::Reset(), Act::Garbage(), Act::Reset(), Act::Reset(),
                             Act::Reset(), Act::Answer(200, R"({"code":200,"data":"at last"})")});
  Outcome first;
  // Only here to use up sequence 0, so that the call under test has to keep a number other than
  // the starting one. Its own outcome is not looked at.
  Post(ScriptedHttpServer({Act::Answer(200, R"({"code":200})")}), PostRetryType::NoExtraRetry, first);
  Outcome outcome;
  Post(server, PostRetryType::TipRetry, outcome, R"({"id":7})");
  ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; }, std::chrono::seconds(20)));
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.failures, 0);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 7u);
  for (std::size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].Header("Cmd-Seq"), "1") << i;  // the second task of the process
    // Cmd-Retry is a flag, not a counter: the sixth retry still says "1".
    EXPECT_EQ(requests[i].Header("Cmd-Retry"), i == 0 ? "0" : "1") << i;
    EXPECT_EQ(requests[i].body, R"({"id":7})") << i;
  }
  EXPECT_EQ(LogCount("NetTip: connect.signalweak.title"), 2);  // after the 3rd and the 6th retry
}

TEST_F(LibHttpPostTaskTest, ARefusingPortIsAskedAgainUntilTheOwnerStopsTheCall) {
  // Port 1 on the loopback: nobody listens, so every attempt is refused at once. The
  // pauses between attempts are switched off here; the retrying policies never give
  // up, however many refusals come in a row, and stopping the task is the way out.
  LibHttpPostTask::RefusedPauseSeconds = 0;
  constexpr int kRetries = 12;  // well past any limit a caller could have relied on
  struct Case {
    PostRetryType retry;
    bool retries;
  };
  for (const auto& c : {Case{PostRetryType::TipRetry, true}, Case{PostRetryType::SilentRetry, true},
                        Case{PostRetryType::NoExtraRetry, false}}) {
    // Each policy is judged by its own count of retries and tips, so the lines of the round before
    // must go.
    _log.Clear();
    Outcome outcome;
    auto task = _util->Post(
        "http://127.0.0.1:1/Service/method", "{}", std::nullopt,
        [&outcome](const std::string&) { ++outcome.successes; },
        [&outcome](std::int32_t code, const std::string&) { ++outcome.failures, outcome.code = code; },
        c.retry);
    if (!c.retries) {
      ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; }));
      EXPECT_EQ(outcome.failures, 1);
      EXPECT_EQ(outcome.code, 0);
      EXPECT_EQ(LogCount("<HTTPRetry>"), 0);
      continue;
    }
    ASSERT_TRUE(Pump([&] { return LogCount("<HTTPRetry>") >= kRetries; })) << static_cast<int>(c.retry);
    task->Stop();
    // Read again after the stop, because the pump goes on for twenty turns once the twelfth retry
    // is seen and the count may have grown past it.
    const int retries = LogCount("<HTTPRetry>");
    // The condition never holds, so this simply runs the network for 200 ms, in which a task still
    // alive would retry.
    Pump([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(outcome.Calls(), 0) << static_cast<int>(c.retry);
    EXPECT_EQ(LogCount("<HTTPRetry>"), retries) << "a stopped task sends nothing more";
    // Whole-number division matches a tip at each third retry: 14 retries give 4 tips. Silent
    // retries give none.
    EXPECT_EQ(LogCount("NetTip: connect.signalweak.title"),
              c.retry == PostRetryType::TipRetry ? retries / 3 : 0);
  }
  // TearDown does not touch this static, so the test puts it back itself.
  LibHttpPostTask::RefusedPauseSeconds = 1.0f;
}

TEST_F(LibHttpPostTaskTest, ACallWhoseCallerKeepsNoTaskGoesOnAfterARefusedPause) {
  // Callers drop the task a post returns. While it waits out the pause after a refusal
  // nothing but the pause holds it: the call must go on, not end unheard.
  engine::InstallMotionSystems();
  LurvikTools::Instance();
  // Short but not zero, since the test is about what keeps the task alive during a real pause.
  LibHttpPostTask::RefusedPauseSeconds = 0.05f;
  Outcome outcome;
  auto task = _util->Post(
      "http://127.0.0.1:1/Service/method", "{}", std::nullopt,
      [&outcome](const std::string&) { ++outcome.successes; },
      [&outcome](std::int32_t, const std::string&) { ++outcome.failures; }, PostRetryType::TipRetry);
  // A weak reference lets the test look at the task later without being the one that keeps it
  // alive.
  engine::Weak<IPostTask> weak(task.Get());
  task = nullptr;
  const bool retried = Pump([&] {
    engine::Application::RunStep();  // the pauses run on the game's steps
    // Two retries mean that the call has come through a second pause as well, not just the first.
    return LogCount("<HTTPRetry>") >= 2;
  });
  auto kept = weak.Lock();
  EXPECT_TRUE(retried) << "the call ended in its first pause";
  ASSERT_TRUE(kept);
  // The policy would go on retrying, and the callbacks refer to the local `outcome`, so the task
  // is stopped before the test returns.
  kept->Stop();
  EXPECT_EQ(outcome.Calls(), 0);
  LibHttpPostTask::RefusedPauseSeconds = 1.0f;
  engine::Application::Reset();
}

TEST_F(LibHttpPostTaskTest, HeadersComeInOrderAndDefaultsReplaceOursOfTheSameName) {
  // Names and values alternate in one flat list. The Cmd-Retry given here wins over the "0" that a
  // first send otherwise carries.
  _util->SetHeaders({"Authorization", "Bearer t0k3n", "Cmd-Retry", "7"});
  _util->SetHeaders({"x-client-os", "Windows"});
  // A list without a full pair is reported in the log, and the headers set before it stay in
  // force.
  _util->SetHeaders({"odd"});
  ScriptedHttpServer server({Act::Answer(200, R"({"code":200})")});
  Outcome outcome;
  Post(server, PostRetryType::NoExtraRetry, outcome);
  ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; }));
  const auto request = server.Requests().at(0);
  EXPECT_TRUE(request.head.starts_with("POST /Service/method HTTP/1.1"));
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
  EXPECT_EQ(request.Header("Cmd-Seq"), "0");
  EXPECT_EQ(request.Header("Cmd-Retry"), "7");
  EXPECT_EQ(request.Header("Authorization"), "Bearer t0k3n");
  // The task's own headers come first, then the defaults in the order in which they were set.
  EXPECT_LT(request.head.find("Cmd-Seq"), request.head.find("Authorization"));
  EXPECT_LT(request.head.find("Authorization"), request.head.find("x-client-os"));
  EXPECT_EQ(LogCount("SetHeaders Error! headerString count is not multiple of 2"), 1);
  // The header values went out with the request, but no log line may show the token.
  for (const auto& line : _log.Lines()) EXPECT_EQ(line.find("t0k3n"), std::string::npos) << line;
}

TEST_F(LibHttpPostTaskTest, ARequestRefusedForATokenReplacedMeanwhileGoesAgainUnderTheNewOne) {
  // A login on its way when the request went: its answer (the new token) may come before
  // the refusal or after it. The looks for a new token run on the game's steps.
  engine::InstallMotionSystems();
  LurvikTools::Instance();
  // Each check of the condition also runs one game step. The settling turns after it do not, as
  // they move only the network and the main thread's queue.
  const auto pump = [](const std::function<bool()>& done) {
    return Pump([&] {
      engine::Application::RunStep();
      return done();
    });
  };
  const std::string refused = R"({"code":401,"data":"log in first"})";
  LibHttpPostTask::LoginWaitSeconds = 60;  // longer than any test waits
  for (const bool tokenFirst : {true, false}) {
    ScriptedHttpServer server({Act::Answer(401, refused), Act::Answer(200, R"({"code":200,"data":"ok"})")});
    _util->SetHeaders({"Authorization", "Bearer before"});
    Outcome outcome;
    Post(server, PostRetryType::NoExtraRetry, outcome);
    // Set before anything is pumped, yet the first request is still expected to carry "Bearer
    // before": the headers of a send are fixed when it is posted.
    if (tokenFirst) _util->SetHeaders({"Authorization", "Bearer after"});
    ASSERT_TRUE(pump([&] { return !server.Requests().empty(); })) << tokenFirst;
    if (!tokenFirst) {
      ASSERT_TRUE(pump([&] { return LogCount("CODE->401") > 0; }));  // the refusal is in
      for (int step = 0; step < 30; ++step) engine::Application::RunStep();
      EXPECT_EQ(outcome.Calls(), 0) << "the refusal waits for the login";
      _util->SetHeaders({"Authorization", "Bearer after"});
    }
    ASSERT_TRUE(pump([&] { return outcome.Calls() > 0; })) << tokenFirst;
    EXPECT_EQ(outcome.successes, 1) << tokenFirst;
    EXPECT_EQ(outcome.text, "ok") << tokenFirst;
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u) << tokenFirst;
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer before");
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer after");
    // The second send is the same call under a new token, so it keeps its sequence number, and the
    // caller hears one success even without a retry policy.
    EXPECT_EQ(requests[1].Header("Cmd-Seq"), requests[0].Header("Cmd-Seq"));
  }
  // No login comes: the caller hears of the refusal, and nothing goes again.
  LibHttpPostTask::LoginWaitSeconds = 0.3f;
  ScriptedHttpServer server({Act::Answer(401, refused)});
  Outcome outcome;
  // Even under TipRetry a refusal is not retried like a transport failure: once the wait for a
  // login is over, code 401 and the envelope's data go to the caller.
  Post(server, PostRetryType::TipRetry, outcome);
  ASSERT_TRUE(pump([&] { return outcome.Calls() > 0; }));
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.code, 401);
  EXPECT_EQ(outcome.text, "log in first");
  EXPECT_EQ(server.Requests().size(), 1u);
  LibHttpPostTask::LoginWaitSeconds = 3.0f;
  engine::Application::Reset();
}

TEST_F(LibHttpPostTaskTest, AStoppedTaskCallsNothingAndLeavesNoTimer) {
  auto timer = PLTimer::CreateInstance();
  ScriptedHttpServer server({Act::Silent()});
  Outcome outcome;
  auto task = Post(server, PostRetryType::TipRetry, outcome);
  const std::string name = engine::RefCast<ALibPostTask>(task)->GetTimerName();
  EXPECT_EQ(name, "cshttp-seq_0");
  EXPECT_TRUE(timer->IsExist(name));
  // Waits until the request has reached the server, so that the stop hits a transfer under way and
  // not one still to be sent.
  ASSERT_TRUE(Pump([&] { return server.Requests().size() == 1; }));
  task->Stop();
  EXPECT_FALSE(timer->IsExist(name));
  EXPECT_FALSE(Pump([&] { return outcome.Calls() > 0; }, std::chrono::milliseconds(300)));
  // Silence alone could mean that the reply is ignored; this shows that the transfer itself has
  // ended.
  EXPECT_EQ(engine::HttpClient::InFlightCount(), 0u);
  PLTimer::DestroyInstance();
}

TEST_F(LibHttpPostTaskTest, AFailureCallbackMayStartTheTaskAgain) {
  ScriptedHttpServer server(
      {Act::Answer(200, R"({"code":500})"), Act::Answer(200, R"({"code":200,"data":"ok"})")});
  Outcome outcome;
  // Declared before the post because the failure callback captures it by reference and reads it
  // only when it runs, during the pump below.
  engine::Ref<IPostTask> task;
  task = _util->Post(
      server.Url(), "{}", std::nullopt,
      [&](const std::string& text) { ++outcome.successes, outcome.text = text; },
      [&](std::int32_t, const std::string&) {
        // Only the first failure starts the task again, so a second one would show in the count
        // instead of looping.
        if (++outcome.failures == 1) task->Execute();
      },
      PostRetryType::NoExtraRetry);
  // Waits for a success and not for any call, since the failure comes first and would end the wait
  // too early.
  ASSERT_TRUE(Pump([&] { return outcome.successes > 0; }));
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.text, "ok");
}

TEST_F(LibHttpPostTaskTest, TheLogMasksSecretsOfBodiesAndReplies) {
  ScriptedHttpServer server({Act::Answer(200, R"({"code":200,"data":{"token":"s3cr3t","uid":"7"}})")});
  Outcome outcome;
  Post(server, PostRetryType::NoExtraRetry, outcome, R"({"redeemCode":"GIFT-123","pwd":"hunter2"})");
  ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; }));
  EXPECT_EQ(outcome.text, R"({"token":"s3cr3t","uid":"7"})");  // the caller gets it whole
  for (const auto& line : _log.Lines())
    for (const char* secret : {"s3cr3t", "GIFT-123", "hunter2"})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
  // Masking works by field: the harmless uid next to the token stays readable, in a single line.
  EXPECT_EQ(LogCount(R"("uid":"7")"), 1);
}

TEST_F(LibHttpPostTaskTest, LogTimesShowMilliseconds) {
  // One-digit parts show the padding: month 3 becomes 03 and second 4 becomes 04.
  const auto time = DateTime::FromParts(2024, 3, 9, 7, 5, 4, 321).value();
  EXPECT_EQ(LibHttpUtil::FormatTime(time), "2024-03-09_07:05:04.321");
}

}  // namespace
}  // namespace Pelorin::Tools
