// Both transports against real sockets: the downloads and picture fetches of each,
// the engine transport's POST and its queue, and the retry rounds that end a hopeless
// cycle with the connection-problem handler.
#include <gtest/gtest.h>

#include <chrono>

#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/render/image.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "loopback.h"
#include "net/a_mono_post_task.h"
#include "net/lib_down_task.h"
#include "net/lib_http_util.h"
#include "net/mono_http_util.h"
#include "scripted_http_server.h"

namespace Pelorin::Tools {
namespace {

using Match3::Datas::PostRetryType;
using Match3::Tools::SignalBus;
using testing::Act;
using testing::ScriptedHttpServer;

// Runs scripted server replies through the library transport (LibHttpUtil) and the engine
// transport (MonoHttpUtil), mostly by way of the shared IHttpUtil interface. The helpers start a
// request and write its end into an Outcome, which counts callbacks instead of flagging them so
// that a second call shows. Each test then pumps the network and compares the Outcome, the
// requests the server saw and the number of matching log lines. Callbacks hold the Outcome by
// reference, so it must stay alive until the task has ended or been stopped.
struct Outcome {
  int successes = 0, failures = 0;
  // Written by success and failure alike: the body, the error text or, for a picture, the address
  // it came from.
  std::string text;
  std::vector<std::uint8_t> bytes;
  engine::Ref<engine::Texture> texture;
  // Set only by a failure, so it stays 0 after a success.
  int code = 0;
  int Calls() const { return successes + failures; }
};

enum class Transport { Library, Engine };

// Encodes a picture of 3 by 2 pixels; the picture test looks for that width again after decoding.
// Building the string from iterators keeps the zero bytes of the PNG data.
std::string PngBytes() {
  engine::Image image(3, 2, {200, 40, 40, 255});
  const auto png = image.EncodePng();
  return std::string(png.begin(), png.end());
}

class HttpTransportsTest : public ::testing::Test {
 protected:
  // Fresh utilities give each test empty headers and task numbers that begin at 0 again.
  void SetUp() override {
    PLDebug::Init(PLLogLevel::Verbose, 100000);
    LibHttpUtil::Reset();
    MonoHttpUtil::Reset();
  }
  void TearDown() override {
    // Handlers capture local variables of the test that added them, so none may stay on this bus
    // after the test.
    SignalBus::OnHttpFailed.Clear();
    MonoHttpUtil::Reset();
    LibHttpUtil::Reset();
    engine::HttpClient::Shutdown();
    // The timeout is static and the queue test shortens it; without this line the short value
    // would apply to later tests.
    AMonoPostTask::TimeoutSeconds = 5.0f;
    engine::RoutineScheduler::Main().StopAll();
    engine::SceneManager::Shutdown();
  }

  // The engine tests rely on Create handing out one utility until Reset: headers set through one
  // call are sent by the next, and the task numbers run on.
  static engine::Ref<IHttpUtil> Util(Transport transport) {
    return transport == Transport::Library ? LibHttpUtil::Create() : MonoHttpUtil::Create();
  }
  static IHttpUtil::CodeAction Failure(Outcome& outcome) {
    return [&outcome](std::int32_t code, const std::string& text) {
      ++outcome.failures, outcome.code = code, outcome.text = text;
    };
  }
  static engine::Ref<IPostTask> DownText(Transport transport, const std::string& url, Outcome& outcome,
                                         PostRetryType retry) {
    return Util(transport)->DownText(
        url, [&outcome](const std::string& text) { ++outcome.successes, outcome.text = text; },
        Failure(outcome), retry);
  }
  // Asks for TipRetry on purpose: pictures that fail after a single request then prove that
  // fetching them ignores the retry policy.
  static engine::Ref<IPostTask> GetTexture(Transport transport, const std::string& url, Outcome& outcome) {
    return Util(transport)->GetTexture(
        url, "{}",
        [&outcome](engine::Ref<engine::Texture> texture, const std::string& from) {
          ++outcome.successes, outcome.texture = std::move(texture), outcome.text = from;
        },
        Failure(outcome), PostRetryType::TipRetry);
  }

  /// Moves the network on until `done` or `limit` of real time; then a little longer,
  /// so that a second callback would have had its chance.
  static bool Pump(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return testing::Pump(done, limit, 20);
  }
  // Counts since the start of the test or the last _log.Clear(), so tests with several cases
  // either clear between them or expect the sum.
  int LogCount(std::string_view piece) const { return _log.Count(piece); }

  testing::CapturedLog _log;
};

TEST_F(HttpTransportsTest, DownloadsDeliverTheBodyOrFailOnceOnEitherTransport) {
  struct Case {
    const char* name;
    Transport transport;
    Act act;
    bool success;
    int code;      // of a failure
    int requests;  // attempts the server saw
  };
  const Case cases[] = {
      {"library text", Transport::Library, Act::Answer(200, "line one\nline two"), true, 0, 1},
      {"engine text", Transport::Engine, Act::Answer(200, "line one\nline two"), true, 0, 1},
      {"library empty body", Transport::Library, Act::Answer(200, ""), false, 200, 1},
      {"engine empty body", Transport::Engine, Act::Answer(200, ""), false, 200, 1},
      // An error page is not the file: the library transport reports its status at once...
      {"library error page", Transport::Library, Act::Answer(404, "<html>not here</html>"), false, 404, 1},
      // ...the engine transport retries it like a lost connection.
      {"engine error page", Transport::Engine, Act::Answer(404, "<html>not here</html>"), false, 404, 1},
  };
  for (const auto& c : cases) {
    ScriptedHttpServer server({c.act});
    Outcome outcome;
    // With NoExtraRetry a failed attempt ends the task, which is why every row expects exactly one
    // request.
    DownText(c.transport, server.Url("/content/notes.txt"), outcome, PostRetryType::NoExtraRetry);
    ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; })) << c.name;
    // Pump runs on a little after the first callback, so a repeated or contradictory one would be
    // counted here.
    EXPECT_EQ(outcome.Calls(), 1) << c.name;
    EXPECT_EQ(outcome.successes == 1, c.success) << c.name;
    if (c.success) EXPECT_EQ(outcome.text, "line one\nline two") << c.name;
    if (!c.success) EXPECT_EQ(outcome.code, c.code) << c.name;
    EXPECT_EQ(static_cast<int>(server.Requests().size()), c.requests) << c.name;
    EXPECT_TRUE(server.Requests().at(0).head.starts_with("GET /content/notes.txt")) << c.name;
  }
  EXPECT_EQ(LogCount("Http Retry----"), 0);  // no retries without a retry policy

  // Bytes arrive as they were sent, on both transports.
  for (Transport transport : {Transport::Library, Transport::Engine}) {
    // The length is given because the text starts with a zero byte; without it the string would be
    // empty.
    const std::string blob("\x00\x01\xff\x7f", 4);
    ScriptedHttpServer server({Act::Answer(200, blob)});
    Outcome outcome;
    Util(transport)->DownBytes(
        server.Url("/content/blob"),
        [&](const std::vector<std::uint8_t>& bytes) { ++outcome.successes, outcome.bytes = bytes; },
        Failure(outcome), PostRetryType::NoExtraRetry);
    ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; }));
    EXPECT_EQ(std::string(outcome.bytes.begin(), outcome.bytes.end()), blob);
  }
  // For a byte download the log names the size and not the content: four bytes, once for each
  // transport.
  EXPECT_EQ(LogCount("~CONTENT->4"), 2);
}

TEST_F(HttpTransportsTest, AnErrorInTheDownloadsCallbackIsLoggedAndNeverAlsoFails) {
  ScriptedHttpServer server({Act::Answer(200, "content")});
  for (const auto transport : {Transport::Library, Transport::Engine}) {
    // Cleared for each transport, so the count of one below belongs to this download alone.
    _log.Clear();
    int successes = 0, failures = 0;
    Util(transport)->DownText(
        server.Url("/content/a.txt"),
        [&](const std::string&) {
          ++successes;
          // The transfer itself was good, so the exception must end in the log. If it were handled
          // as a failed attempt, TipRetry would download again or the failure callback would run
          // as well.
          throw std::runtime_error("the caller broke");
        },
        [&](std::int32_t, const std::string&) { ++failures; }, PostRetryType::TipRetry);
    ASSERT_TRUE(Pump([&] { return successes > 0; }));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(LogCount("~error->the caller broke"), 1);
  }
}

TEST_F(HttpTransportsTest, RetryRoundsEndInTheConnectionProblemHandlerUnderTheTipPolicy) {
  // Sixteen resets: four rounds of four attempts, three connection checks between them;
  // then the handler starts the task again and the seventeenth attempt is answered.
  std::vector<Act> script(16, Act::Reset());
  script.push_back(Act::Answer(200, R"({"code":200,"data":"back"})"));
  struct Case {
    const char* name;
    Transport transport;
    bool post;
  };
  for (const auto& c :
       {Case{"library download", Transport::Library, false},
        Case{"engine download", Transport::Engine, false}, Case{"engine post", Transport::Engine, true}}) {
    // The counts at the end of the loop hold for one case, so the lines of the previous one have
    // to go.
    _log.Clear();
    ScriptedHttpServer server(script);
    int handed = 0;
    // The previous case's handler refers to a variable that no longer exists, and a second handler
    // would also start the task twice.
    SignalBus::OnHttpFailed.Clear();
    // Execute on the task handed over starts it afresh with its callbacks intact, so the caller
    // notices only a late success.
    SignalBus::OnHttpFailed.Add([&handed](engine::Ref<IPostTask> task) {
      ++handed;
      task->Execute();
    });
    Outcome outcome;
    if (c.post)
      Util(c.transport)
          ->Post(
              server.Url(), "{}", std::nullopt,
              [&](const std::string& text) { ++outcome.successes, outcome.text = text; }, Failure(outcome),
              PostRetryType::TipRetry);
    else
      DownText(c.transport, server.Url(), outcome, PostRetryType::TipRetry);
    ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; }, std::chrono::seconds(20))) << c.name;
    EXPECT_EQ(outcome.successes, 1) << c.name;
    EXPECT_EQ(outcome.failures, 0) << c.name;
    // A post unwraps the reply and passes on its data, while a download passes on the body as it
    // came.
    EXPECT_EQ(outcome.text, c.post ? "back" : R"({"code":200,"data":"back"})") << c.name;
    EXPECT_EQ(handed, 1) << c.name;
    EXPECT_EQ(server.Requests().size(), 17u) << c.name;
    EXPECT_EQ(LogCount("<HTTP_Connection_Retry>"), 3) << c.name;
    // Each round is one attempt and three retries, so four rounds log 4 x 3 = 12 retries. With the
    // four first attempts that makes the 16 resets, and the restarted task adds the seventeenth
    // request.
    EXPECT_EQ(LogCount("Http Retry----"), 12) << c.name;
    EXPECT_EQ(LogCount("<HTTPFail>"), 4) << c.name;
  }
}

TEST_F(HttpTransportsTest, WithoutAHandlerATipCycleStopsTheTaskAndSilentRoundsGoOn) {
  {
    // The single reset is repeated for every attempt, so this server never gives an answer.
    ScriptedHttpServer server({Act::Reset()});
    Outcome outcome;
    auto task = DownText(Transport::Engine, server.Url(), outcome, PostRetryType::TipRetry);
    ASSERT_TRUE(Pump([&] { return server.Requests().size() >= 16; }, std::chrono::seconds(20)));
    // Pump keeps running briefly after the sixteenth request, so a seventeenth would show here.
    EXPECT_EQ(server.Requests().size(), 16u);
    EXPECT_EQ(outcome.Calls(), 0);
    // The task ends without calling success or failure. Only its state tells that it is over,
    // hence the cast to the engine's task type.
    EXPECT_EQ(engine::RefCast<AMonoPostTask>(task)->GetTaskState(), ETaskState::Finished);
  }
  // Four resets use up the first round and the fifth opens the next, so the answer comes on
  // attempt six. Silent rounds follow each other without asking a handler.
  ScriptedHttpServer server(
      {Act::Reset(), Act::Reset(), Act::Reset(), Act::Reset(), Act::Reset(), Act::Answer(200, "late")});
  Outcome outcome;
  DownText(Transport::Library, server.Url(), outcome, PostRetryType::SilentRetry);
  ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; }));
  EXPECT_EQ(outcome.text, "late");
  EXPECT_EQ(server.Requests().size(), 6u);  // a round of four, then a new round
}

TEST_F(HttpTransportsTest, PicturesAreDecodedOrFailOnceWithoutRetry) {
  const std::string png = PngBytes();
  struct Case {
    const char* name;
    Transport transport;
    Act act;
    bool success;
  };
  // The failures cover different stages: bytes that do not decode, a connection that breaks, and a
  // valid picture under status 500, which is refused for its status.
  const Case cases[] = {
      {"library picture", Transport::Library, Act::Answer(200, png), true},
      {"engine picture", Transport::Engine, Act::Answer(200, png), true},
      {"library four bytes", Transport::Library, Act::Answer(200, "\x89PNG"), false},
      {"engine not a picture", Transport::Engine, Act::Answer(200, "hello there"), false},
      {"library reset", Transport::Library, Act::Reset(), false},
      {"engine error status", Transport::Engine, Act::Answer(500, png), false},
  };
  for (const auto& c : cases) {
    ScriptedHttpServer server({c.act});
    Outcome outcome;
    GetTexture(c.transport, server.Url("/icons/face.png"), outcome);
    ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; })) << c.name;
    EXPECT_EQ(outcome.Calls(), 1) << c.name;
    EXPECT_EQ(server.Requests().size(), 1u) << c.name;
    // An assertion and not an expectation, because the texture is used below and would be null
    // after a failure.
    ASSERT_EQ(outcome.successes == 1, c.success) << c.name;
    if (c.success) {
      EXPECT_EQ(outcome.texture->Width(), 3) << c.name;
      // The texture is named after the last part of the address.
      EXPECT_EQ(outcome.texture->Name(), "face.png") << c.name;
      EXPECT_EQ(outcome.text, server.Url("/icons/face.png")) << c.name;
    }
  }
  // Summed over all rows: only the two bodies that arrived well but could not be decoded are
  // logged this way, not the reset or the 500.
  EXPECT_EQ(LogCount("Texture is null"), 2);
}

TEST_F(HttpTransportsTest, TheEnginePostReadsOnlyAnswersWithoutAnErrorStatus) {
  {
    ScriptedHttpServer server({Act::Answer(200, R"({"code":200,"data":{"a":1}})")});
    Outcome outcome;
    // Set through a separate Create call; that the header arrives at the server shows both calls
    // use the same utility.
    MonoHttpUtil::Create()->SetHeaders({"Authorization", "Bearer abc"});
    MonoHttpUtil::Create()->Post(
        server.Url(), "", std::nullopt,
        [&](const std::string& text) { ++outcome.successes, outcome.text = text; }, Failure(outcome),
        PostRetryType::NoExtraRetry);
    ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; }));
    // The caller gets the data member as JSON text, without the envelope around it.
    EXPECT_EQ(outcome.text, R"({"a":1})");
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.body, "{}");  // an empty body goes as the empty object
    EXPECT_EQ(request.Header("Accept-Encoding"), "gzip, deflate, br");
    EXPECT_EQ(request.Header("Authorization"), "Bearer abc");
    EXPECT_EQ(request.Header("Cmd-Seq"), "");
  }
  struct Case {
    const char* name;
    Act act;
    int code;
    std::string text;
  };
  // The 500 holds a body that would pass for a success, yet its text never reaches the caller. A
  // failure code brings the data as its text. A reply that is no envelope is passed on whole with
  // the HTTP status, and one without a code is passed on whole with 0.
  const Case cases[] = {
      {"500 is retried, not read", Act::Answer(500, R"({"code":200,"data":"x"})"), 500, ""},
      {"a failure code", Act::Answer(200, R"({"code":4102,"data":"not owned"})"), 4102, "not owned"},
      {"no envelope", Act::Answer(200, "plain words"), 200, "plain words"},
      {"no code", Act::Answer(200, R"({"data":1})"), 0, R"({"data":1})"},
      {"kicked off, but no tip here", Act::Answer(200, R"({"code":499,"data":"bye"})"), 499, "bye"},
  };
  for (const auto& c : cases) {
    ScriptedHttpServer server({c.act});
    Outcome outcome;
    MonoHttpUtil::Create()->Post(
        server.Url(), "{}", std::nullopt, [&](const std::string&) { ++outcome.successes; }, Failure(outcome),
        PostRetryType::NoExtraRetry);
    ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; })) << c.name;
    EXPECT_EQ(outcome.failures, 1) << c.name;
    EXPECT_EQ(outcome.code, c.code) << c.name;
    EXPECT_EQ(outcome.text, c.text) << c.name;
    EXPECT_EQ(server.Requests().size(), 1u) << c.name;
  }
  // Covers all the rows above, the 499 among them: this transport reports the code to its caller
  // and shows no tip.
  EXPECT_EQ(LogCount("Tip: error.kickoff"), 0);
}

TEST_F(HttpTransportsTest, TheEngineQueueRunsFiveRequestsAtOnce) {
  // Requests to the silent server end only by timeout, so a short one keeps the wait for a free
  // slot brief.
  AMonoPostTask::TimeoutSeconds = 0.6f;
  ScriptedHttpServer server({Act::Silent()});
  Outcome outcomes[6];
  // The callbacks capture the array element behind the loop's reference, so they stay valid after
  // the loop.
  for (auto& outcome : outcomes)
    MonoHttpUtil::Create()->Post(
        server.Url(), "{}", std::nullopt, [&](const std::string&) { ++outcome.successes; }, Failure(outcome),
        PostRetryType::NoExtraRetry);
  // The 400 ms limit lies below the timeout of 600 ms, so no slot can have become free and a sixth
  // request would mean the bound was broken.
  EXPECT_TRUE(Pump([&] { return server.Requests().size() == 5; }, std::chrono::milliseconds(400)));
  EXPECT_EQ(server.Requests().size(), 5u);  // the sixth waits for a free slot
  // The first timeout frees a slot, and only then does the sixth request reach the server.
  ASSERT_TRUE(Pump([&] { return outcomes[0].Calls() > 0; }));
  EXPECT_TRUE(Pump([&] { return server.Requests().size() == 6; }));
  ASSERT_TRUE(Pump([&] { return outcomes[5].Calls() > 0; }));
  for (const auto& outcome : outcomes) EXPECT_EQ(outcome.failures, 1);
}

TEST_F(HttpTransportsTest, StoppedFetchesCallNothingAndTryNoMore) {
  for (Transport transport : {Transport::Library, Transport::Engine}) {
    ScriptedHttpServer server({Act::Silent()});
    Outcome outcome;
    auto task = DownText(transport, server.Url(), outcome, PostRetryType::SilentRetry);
    // Stopping waits until the server has the request, so a transfer under way is cancelled and
    // not one still to start.
    ASSERT_TRUE(Pump([&] { return server.Requests().size() == 1; }));
    task->Stop();
    // The wait is expected to run out. Under SilentRetry a task that was not really stopped would
    // show up as a further request.
    EXPECT_FALSE(Pump([&] { return outcome.Calls() > 0; }, std::chrono::milliseconds(300)));
    EXPECT_EQ(server.Requests().size(), 1u);
    // Stop also takes the transfer out of the HTTP client; it does not merely drop the callbacks.
    EXPECT_EQ(engine::HttpClient::InFlightCount(), 0u);
  }
}

TEST_F(HttpTransportsTest, EveryTaskOfAUtilityTakesTheNextNumber) {
  ScriptedHttpServer server({Act::Answer(200, R"({"code":200})")});
  auto util = MonoHttpUtil::Create();
  Outcome outcome;
  // A post may come without a success callback.
  util->Post(server.Url(), "{}", std::nullopt, nullptr, Failure(outcome), PostRetryType::NoExtraRetry);
  DownText(Transport::Engine, server.Url(), outcome, PostRetryType::NoExtraRetry);
  GetTexture(Transport::Engine, server.Url(), outcome);
  // Nothing is pumped in this test, so these lines are written as the requests are issued.
  for (const char* line : {"<HTTPRequest>", "<HTTPRequest_Down>", "<HTTPRequest_Texture>"})
    EXPECT_EQ(LogCount(line), 1) << line;
  // Post, download and picture draw from one counter, in the order issued. The line break in the
  // pattern keeps a longer number such as 10 from matching 1.
  EXPECT_EQ(LogCount("~SEQ->0\n"), 1);
  EXPECT_EQ(LogCount("~SEQ->1\n"), 1);
  EXPECT_EQ(LogCount("~SEQ->2\n"), 1);
}

}  // namespace
}  // namespace Pelorin::Tools
