// The scripts' HTTP task on the engine's request routine against real sockets: what
// the finish callback receives for each way a send ends, and that an HTTP error
// status goes to the retry policy where the library task hands it over at once.
#include "net/mono_http_task.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/pl_debug.h"
#include "engine/core/json.h"
#include "engine/net/http_client.h"
#include "engine/routine/routine_scheduler.h"
#include "loopback.h"
#include "scripted_http_server.h"

namespace Pelorin::Tools {
namespace {

using testing::Act;
using testing::ScriptedHttpServer;

// One entry per callback, so a repeated answer shows as an extra element. Successes and failures
// both arrive in `results`, as this task has a single finish callback.
struct Finished {
  std::vector<std::string> results;
  std::vector<std::int64_t> seqs;
};

class MonoHttpTaskTest : public ::testing::Test {
 protected:
  void SetUp() override { PLDebug::Init(PLLogLevel::Verbose, 100000); }
  // The client ends its transfers first, then the routines that were waiting on them are stopped;
  // the callbacks write into this fixture, which is still alive here.
  void TearDown() override {
    engine::HttpClient::Shutdown();
    engine::RoutineScheduler::Main().StopAll();
  }

  // The sequence number is fixed at 7, which is the value the seq callback and the error texts are
  // checked against.
  engine::Ref<MonoHttpTask> Task(const std::string& url, HttpMethods method, HttpRetryType retry,
                                 const std::string& body = "") {
    auto headers = AHttpTask::HeaderMap::New();
    headers.Set("Authorization", "Bearer q");
    return engine::MakeRef<MonoHttpTask>(
        url, "Answer", "Test/Module", body,
        [this](const std::string&, const std::string&, const std::string& text) {
          _finished.results.push_back(text);
        },
        7, [this](std::int64_t seq) { _finished.seqs.push_back(seq); }, method, headers, retry,
        HttpRequestType::Multiple);
  }
  // `count` is the total since `_finished` was last emptied, not the number of new answers, so a
  // second task in the same test waits for 2.
  bool PumpUntilFinished(std::size_t count) {
    return testing::Pump([&] { return _finished.results.size() >= count; }, std::chrono::seconds(10), 20);
  }
  // Takes a failure's JSON apart. Text that is not JSON also gives code 0, the same as a network
  // error, but its message tells the two apart.
  static std::pair<std::int64_t, std::string> Error(const std::string& text) {
    auto json = engine::Json::Parse(text);
    if (!json) return {0, "not JSON: " + text};
    return {json->IntOr("code", 0), json->StringOr("error_msg", "")};
  }

  Finished _finished;
};

TEST_F(MonoHttpTaskTest, AnAnswerReachesTheFinishCallbackOnceAsItsBodyOrItsHeaders) {
  ScriptedHttpServer server({Act::Answer(200, R"({"code":200})"), Act::Answer(200, "")});
  auto post = Task(server.Url(), HttpMethods::POST, HttpRetryType::TipRetry, R"({"n":1})");
  post->Execute();
  ASSERT_TRUE(PumpUntilFinished(1));
  EXPECT_EQ(_finished.results, (std::vector<std::string>{R"({"code":200})"}));
  EXPECT_EQ(_finished.seqs, (std::vector<std::int64_t>{7}));
  EXPECT_EQ(post->RequestState, HttpRequestState::Finished);

  // A HEAD reply has no body to hand over, so the finish callback gets the response headers as a
  // JSON object instead.
  auto probe = Task(server.Url(), HttpMethods::HEAD, HttpRetryType::TipRetry);
  probe->Execute();
  ASSERT_TRUE(PumpUntilFinished(2));
  auto headers = engine::Json::Parse(_finished.results.at(1));
  ASSERT_TRUE(headers) << _finished.results.at(1);
  EXPECT_TRUE(headers->Find("Content-Length")) << _finished.results.at(1);

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].body, R"({"n":1})");
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
  EXPECT_EQ(requests[0].Header("Authorization"), "Bearer q");
  // The probe has no body to describe and goes out without the JSON content type.
  EXPECT_EQ(requests[1].Header("Content-Type"), "");
}

TEST_F(MonoHttpTaskTest, AnHttpErrorIsRetriedByThePolicyAndFailsOnceWithoutRetries) {
  // The 404 is not handed to the callback under SilentRetry: it costs one retry, and only the 200
  // is reported.
  ScriptedHttpServer server({Act::Answer(404, "gone"), Act::Answer(200, "back")});
  auto silent = Task(server.Url(), HttpMethods::GET, HttpRetryType::SilentRetry);
  silent->Execute();
  ASSERT_TRUE(PumpUntilFinished(1));
  EXPECT_EQ(_finished.results, (std::vector<std::string>{"back"}));
  EXPECT_EQ(silent->RetryCount, 1);

  // Without this the old answer would satisfy the next wait at once.
  _finished = {};
  ScriptedHttpServer missing({Act::Answer(404, "gone")});
  Task(missing.Url(), HttpMethods::GET, HttpRetryType::NoExtraRetry)->Execute();
  ASSERT_TRUE(PumpUntilFinished(1));
  EXPECT_EQ(_finished.results.size(), 1u);
  EXPECT_EQ(Error(_finished.results.at(0)),
            (std::pair<std::int64_t, std::string>{404, "HttpError  Seq:7  Code:404  HttpError"}));
  EXPECT_EQ(missing.Requests().size(), 1u);
}

TEST_F(MonoHttpTaskTest, ANetworkErrorFailsWithCodeZeroAndAStoppedTaskNeverAnswers) {
  ScriptedHttpServer server({Act::Reset()});
  Task(server.Url(), HttpMethods::GET, HttpRetryType::NoExtraRetry)->Execute();
  ASSERT_TRUE(PumpUntilFinished(1));
  // The same layout as an HTTP error, but with NetworkError and code 0, because the connection
  // ended before any status came.
  EXPECT_EQ(Error(_finished.results.at(0)),
            (std::pair<std::int64_t, std::string>{0, "NetworkError  Seq:7  Code:0  NetworkError"}));

  _finished = {};
  ScriptedHttpServer silent({Act::Silent()});
  auto stopped = Task(silent.Url(), HttpMethods::GET, HttpRetryType::SilentRetry);
  stopped->Execute();
  // The request has to be under way, or the stop would only prove that an unsent one stays silent.
  ASSERT_TRUE(testing::Pump([&] { return !silent.Requests().empty(); }));
  stopped->Stop();
  // No answer is expected, so this wait runs its full ten seconds, long enough for a silent retry
  // to show itself.
  EXPECT_FALSE(PumpUntilFinished(1));
  // Stopping also keeps the seq callback quiet, not just the finish callback.
  EXPECT_TRUE(_finished.seqs.empty());
}

}  // namespace
}  // namespace Pelorin::Tools
