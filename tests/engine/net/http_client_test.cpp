/*
 * Drives the HTTP client against a server on this machine and checks how each kind of ending is
 * reported. Any status the server sends counts as an answer, while refused, broken, timed-out and
 * aborted requests have outcomes of their own. Completions arrive only while the network is
 * stepped on the main thread, so most tests go through Fetch, which sends and then pumps until the
 * result is there. Extra trusted certificates are a process-wide setting, which tests clear again
 * before they check results.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/net/net_settings.h"
#include "engine/platform/main_thread.h"
#include "loopback_server.h"
#include "net_test_support.h"

namespace engine {
namespace {

using testing::LoopbackServer;
using testing::PumpUntil;

// Sends and waits; fails the test when nothing arrives in time.
HttpResult Fetch(HttpRequest request) {
  std::optional<HttpResult> result;
  HttpClient::Send(std::move(request), [&](const HttpResult& r) { result = r; });
  // 15 seconds is longer than any time limit set in this file, so the client's own limit ends a
  // request first.
  EXPECT_TRUE(PumpUntil([&] { return result.has_value(); }, std::chrono::seconds(15)));
  return result.value_or(HttpResult{});
}

HttpRequest Timed(std::string url, int connectMs, int totalMs) {
  auto r = HttpRequest::Get(std::move(url));
  r.connectTimeoutMs = connectMs;
  r.totalTimeoutMs = totalMs;
  return r;
}

TEST(HttpClient, AnswersOfAnyStatusAreAnswers) {
  LoopbackServer server;
  const auto ok = Fetch(HttpRequest::Get(server.HttpBase() + "/ok"));
  EXPECT_EQ(ok.outcome, HttpOutcome::Answered);
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.Text(), "hello");
  EXPECT_EQ(ok.Header("content-type"), "text/plain");

  for (int status : {404, 499, 500}) {
    const auto r = Fetch(HttpRequest::Get(server.HttpBase() + "/status/" + std::to_string(status)));
    EXPECT_EQ(r.outcome, HttpOutcome::Answered);
    EXPECT_EQ(r.status, status);
    // An error status is read from the result; the outcome stays Answered, and the body is still
    // delivered.
    EXPECT_TRUE(r.IsHttpError());
    EXPECT_EQ(r.Text(), "status " + std::to_string(status));
  }
  const auto empty = Fetch(HttpRequest::Get(server.HttpBase() + "/empty"));
  EXPECT_EQ(empty.status, 200);
  EXPECT_TRUE(empty.body.empty());
}

TEST(HttpClient, PostSendsHeadersAndBodyAndDropsInjectedHeaders) {
  LoopbackServer server;
  auto request = HttpRequest::Post(server.HttpBase() + "/echo", "{\"a\":1}", "application/json");
  request.headers.emplace_back("Cmd-Seq", "7");
  // Sent as it stands, the line break would start a second header of the sender's choosing. The
  // header is dropped and the rest of the request still goes out.
  request.headers.emplace_back("X-Bad", "1\r\nInjected: yes");
  request.expectContinue = false;
  const auto r = Fetch(request);
  ASSERT_EQ(r.status, 200);
  const auto text = r.Text();
  EXPECT_TRUE(text.starts_with("POST\n")) << text;
  EXPECT_NE(text.find("Content-Type: application/json"), std::string::npos) << text;
  EXPECT_NE(text.find("Cmd-Seq: 7"), std::string::npos) << text;
  EXPECT_EQ(text.find("Injected"), std::string::npos) << text;
  // The echo puts the body after a blank line, so this shows that it arrived whole and last.
  EXPECT_TRUE(text.ends_with("\n\n{\"a\":1}")) << text;
  // A space becomes a plus, separators inside names and values are escaped, and a non-ASCII
  // character is escaped byte by byte, here as three UTF-8 bytes.
  EXPECT_EQ(HttpRequest::FormEncode({{"na me", "a&b=c"}, {"k", "\xE4\xB8\xAD"}}),
            "na+me=a%26b%3Dc&k=%E4%B8%AD");
}

TEST(HttpClient, TransportFailuresAreNotAnswers) {
  LoopbackServer server;
  const auto refusedPort = [] {  // a port that was just given up: refused
    LoopbackServer gone;
    // The server is destroyed on return, so the number outlives the listener and connecting to it
    // is refused.
    return gone.Port();
  }();
  const std::pair<std::string, const char*> cases[] = {
      {server.HttpBase() + "/reset", "reset"},
      {server.HttpBase() + "/garbage", "garbage"},
      {"http://127.0.0.1:" + std::to_string(refusedPort) + "/", "refused"},
      {"http://example.com/", "plain http off the machine"},
      {"ftp://127.0.0.1/", "other scheme"},
  };
  for (const auto& [url, what] : cases) {
    const auto r = Fetch(HttpRequest::Get(url));
    EXPECT_EQ(r.outcome, HttpOutcome::TransportError) << what;
    // A status of 0 means that no answer was received, so callers must look at the outcome first.
    EXPECT_EQ(r.status, 0) << what;
    EXPECT_EQ(r.startedStatus, 0) << what;
    EXPECT_FALSE(r.error.empty()) << what;
  }
}

TEST(HttpClient, RedirectsGoOnlyToHttps) {
  // An address a peer chose may redirect; only an encrypted web address is followed,
  // never a file, another scheme or plain http (not even back to this machine).
  LoopbackServer server;
  // The plain http target is a live page answering "hello", so following the redirect would show
  // in the text checked below.
  const std::pair<std::string, const char*> cases[] = {
      {"file:///etc/passwd", "a file"},
      {"ftp://127.0.0.1/", "another scheme"},
      {server.HttpBase() + "/ok", "plain http"},
  };
  for (const auto& [to, what] : cases) {
    const auto r = Fetch(HttpRequest::Get(server.HttpBase() + "/redirect?to=" + to));
    EXPECT_EQ(r.outcome, HttpOutcome::TransportError) << what << " " << r.Text();
    EXPECT_EQ(r.Text().find("hello"), std::string::npos) << what;
    EXPECT_EQ(r.Text().find("root:"), std::string::npos) << what;
  }
}

TEST(HttpClient, ConnectAndTotalTimeOutsAreToldApart) {
  LoopbackServer server;
  testing::UnansweredPort unanswered;
  // The connect limit of 300 ms runs out long before the total of 5000, so only the first can be
  // the cause.
  const auto connect = Fetch(Timed("http://127.0.0.1:" + std::to_string(unanswered.Port()) + "/", 300, 5000));
  EXPECT_EQ(connect.outcome, HttpOutcome::ConnectTimeout) << connect.error;

  for (const char* path : {"/silent", "/slow"}) {
    // Here the limits are the other way round: connecting is quick and the total of 400 ms ends
    // the request.
    const auto total = Fetch(Timed(server.HttpBase() + path, 2000, 400));
    EXPECT_EQ(total.outcome, HttpOutcome::TotalTimeout) << path << " " << total.error;
    // Slightly under the 0.4 s limit, to allow for timer inaccuracy.
    EXPECT_GE(total.seconds, 0.35) << path;
    EXPECT_EQ(total.status, 0) << path;
  }
  // The slow answer had begun: its status is kept apart.
  EXPECT_EQ(Fetch(Timed(server.HttpBase() + "/slow", 2000, 400)).startedStatus, 200);
  // Nothing was received here, so no status was ever seen.
  EXPECT_EQ(Fetch(Timed(server.HttpBase() + "/silent", 2000, 400)).startedStatus, 0);
}

TEST(HttpClient, CertificatesAreVerified) {
  LoopbackServer server(LoopbackServer::Tls::SelfSigned);
  const auto refused = Fetch(HttpRequest::Get(server.HttpBase() + "/ok"));
  EXPECT_EQ(refused.outcome, HttpOutcome::TransportError);
  // The handshake failed before any request was sent.
  EXPECT_EQ(server.RequestCount(), 0);

  // Trusting this certificate on purpose proves the refusal was about trust alone.
  NetSettings::SetExtraCaFile(server.CertificateFile());
  const auto trusted = Fetch(HttpRequest::Get(server.HttpBase() + "/ok"));
  // Cleared before the checks, so that later tests do not go on trusting this certificate.
  NetSettings::SetExtraCaFile({});
  EXPECT_EQ(trusted.outcome, HttpOutcome::Answered) << trusted.error;
  EXPECT_EQ(trusted.Text(), "hello");
}

// Records what it was asked and answers as told, or with the platform's verdict.
class RecordingHandler : public CertificateHandler {
 public:
  enum class Answer { Platform, Accept, Refuse };
  explicit RecordingHandler(Answer answer) : _answer(answer) {}
  bool ValidateCertificate(const std::vector<std::uint8_t>& certificateData) override {
    ++asked;
    sawCertificate = !certificateData.empty();
    // Asked in every mode, so a test can compare the platform's verdict with the answer the
    // handler gave.
    platformVerdict = PlatformAccepts(certificateData);
    if (_answer == Answer::Platform) return platformVerdict;
    return _answer == Answer::Accept;
  }
  int asked = 0;
  bool sawCertificate = false;
  bool platformVerdict = false;

 private:
  Answer _answer;
};

HttpRequest Checked(const LoopbackServer& server, Ref<RecordingHandler> handler) {
  auto request = HttpRequest::Get(server.HttpBase() + "/ok");
  request.certificateHandler = std::move(handler);
  return request;
}

// The handler's answer and the standard check must both be favourable. Accept on an untrusted
// certificate still fails, and Refuse on a trusted one fails too.
TEST(HttpClient, ACertificateHandlerCanRefuseMoreButNeverAcceptWhatTheStandardCheckRefused) {
  using Answer = RecordingHandler::Answer;
  LoopbackServer server(LoopbackServer::Tls::SelfSigned);
  auto lenient = MakeRef<RecordingHandler>(Answer::Accept);
  const auto selfSigned = Fetch(Checked(server, lenient));
  EXPECT_EQ(selfSigned.outcome, HttpOutcome::TransportError);
  // The handler was consulted, so the refusal is not due to its being skipped.
  EXPECT_EQ(lenient->asked, 1);
  EXPECT_TRUE(lenient->sawCertificate);
  EXPECT_FALSE(lenient->platformVerdict);
  EXPECT_EQ(server.RequestCount(), 0);

  NetSettings::SetExtraCaFile(server.CertificateFile());
  auto platform = MakeRef<RecordingHandler>(Answer::Platform);
  const auto trusted = Fetch(Checked(server, platform));
  auto strict = MakeRef<RecordingHandler>(Answer::Refuse);
  const auto refused = Fetch(Checked(server, strict));
  NetSettings::SetExtraCaFile({});
  EXPECT_EQ(trusted.outcome, HttpOutcome::Answered) << trusted.error;
  EXPECT_TRUE(platform->platformVerdict);
  EXPECT_EQ(refused.outcome, HttpOutcome::TransportError);
  EXPECT_EQ(strict->asked, 1) << "a fresh connection, so the handler is asked again";
  // Only the trusted request got through; the strict handler stopped its own before it was sent.
  EXPECT_EQ(server.RequestCount(), 1);
}

// Callers can rely on Send returning before its callback runs, even for an address that is refused
// without touching the network.
TEST(HttpClient, CompletionsComeFromPollOnTheMainThreadNeverInsideSend) {
  LoopbackServer server;
  std::vector<std::string> order;
  for (const auto& url : {server.HttpBase() + "/ok", std::string("http://example.com/refused-at-once")}) {
    HttpClient::Send(HttpRequest::Get(url), [&, url](const HttpResult& r) {
      EXPECT_TRUE(MainThread::IsCurrent());
      order.push_back(url);
    });
    order.push_back("sent");
  }
  // Both requests are in flight and neither callback has run, including that of the refused
  // address.
  EXPECT_EQ(order, (std::vector<std::string>{"sent", "sent"}));
  EXPECT_EQ(HttpClient::InFlightCount(), 2u);
  // Two "sent" entries plus two completions.
  ASSERT_TRUE(PumpUntil([&] { return order.size() == 4; }));
  EXPECT_EQ(HttpClient::InFlightCount(), 0u);
}

TEST(HttpClient, AnAbortCompletesOnceAsAbortedOnTheNextPoll) {
  LoopbackServer server;
  std::vector<HttpOutcome> seen;
  // The limits are far off, so within these few steps only the abort can end the request.
  const auto id = HttpClient::Send(Timed(server.HttpBase() + "/silent", 2000, 10000),
                                   [&](const HttpResult& r) { seen.push_back(r.outcome); });
  NetworkSystem::Step();
  EXPECT_TRUE(HttpClient::Abort(id));
  // Abort merely marks the request; its callback waits for the next step.
  EXPECT_TRUE(seen.empty());
  // A request can be aborted once. Later calls return false, both before and after the completion
  // is delivered.
  EXPECT_FALSE(HttpClient::Abort(id));
  NetworkSystem::Step();
  EXPECT_EQ(seen, std::vector<HttpOutcome>{HttpOutcome::Aborted});
  NetworkSystem::Step();
  // A further step must not deliver the completion again.
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_FALSE(HttpClient::Abort(id));
}

}  // namespace
}  // namespace engine
