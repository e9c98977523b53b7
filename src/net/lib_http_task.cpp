/*
 * Sends a script's request and settles what comes back as a delivered answer, a delivered error or
 * another send. Execute ends the previous send, builds the request and starts the guarantee timer;
 * the completion goes to HandleRequest, which sorts by outcome. HandleRetry closes the loop by
 * calling Execute again unless the policy is NoExtraRetry. The id in `_sentId` decides whether a
 * completion still counts.
 */
#include "net/lib_http_task.h"

#include <memory>

#include <fmt/format.h>

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "net/http_helper.h"
#include "net/http_log_redaction.h"
#include "net/util_steps.h"

namespace Pelorin::Tools {

namespace {

// Shorter than the guarantee below, so the client's own time-out has 4 seconds to be reported
// before the safety timer runs out.
constexpr int kTimeoutSeconds = 8;
constexpr int kGuaranteeSeconds = 12;

const char* RetryTypeName(HttpRetryType type) {
  switch (type) {
    case HttpRetryType::TipRetry: return "TipRetry";
    case HttpRetryType::SilentRetry: return "SilentRetry";
    case HttpRetryType::NoExtraRetry: break;
  }
  return "NoExtraRetry";
}

}  // namespace

engine::HttpRequest LibHttpTask::BuildRequest() const {
  engine::HttpRequest request = NewRequest();
  request.keepAlive = true;
  // Reads TimeoutSec, so Execute must set it before building: 8 becomes 8000 ms. Connecting uses
  // up part of the same total.
  request.connectTimeoutMs = TimeoutSec * 1000;
  request.totalTimeoutMs = TimeoutSec * 1000;
  request.expectContinue = false;
  // A header of the table replaces one of the same name.
  for (const auto& [name, value] : HeaderDict) SetHeaderIn(request.headers, name, value);
  return request;
}

void LibHttpTask::Execute() {
  PATCHABLE(Execute);
  StopHttp();
  RequestState = HttpRequestState::Proccessing;
  TimeoutSec = kTimeoutSeconds;
  TimerRetryDuration = kGuaranteeSeconds;
  _httpRequest = BuildRequest();
  RequestTime = DateTime::Now();
  LogSend();
  engine::Ref<LibHttpTask> self(this);
  // The id exists only once Send has returned, after the callback was made, so both share this
  // holder. If send 7 is aborted and 8 follows, a late result of 7 finds 8 in `_sentId` and is
  // dropped.
  auto sentId = std::make_shared<engine::HttpRequestId>(0);
  *sentId = engine::HttpClient::Send(*_httpRequest, [self, sentId](const engine::HttpResult& response) {
    if (self->_sentId != *sentId) return;  // a send the task has already ended
    // Cleared before handling, because a retry inside HandleRequest stores the next send's id,
    // which must not be overwritten afterwards.
    self->_sentId = 0;
    self->HandleRequest(response);
  });
  _sentId = *sentId;
  StartGuaranteeTimer();
}

void LibHttpTask::HandleRequest(const engine::HttpResult& response) {
  StopGuaranteeTimer();
  auto [time, duration] = GetTimeDuration();
  switch (response.outcome) {
    case engine::HttpOutcome::Answered: return HandleAnswer(response);
    case engine::HttpOutcome::TransportError:
      if (response.startedStatus > 0) return HandleBrokenAnswer(response);
      return HandleRetry(ResponseErrorCode_Error, response.error);
    case engine::HttpOutcome::ConnectTimeout:
      return HandleRetry(ResponseErrorCode_Timeout,
                         fmt::format("Connection Timed Out!  Duration:{0}   Seq:{1}  Code:{2}\n{3}", duration,
                                     Seq, ResponseErrorCode_Timeout, Url));
    case engine::HttpOutcome::TotalTimeout:
      return HandleRetry(ResponseErrorCode_ProcessTimeout,
                         fmt::format("Processing the request Time Out  Duration:{0}   Seq:{1}  Code:{2}\n{3}",
                                     duration, Seq, ResponseErrorCode_ProcessTimeout, Url));
    // The task ended this send itself, so there is neither a retry nor a callback.
    case engine::HttpOutcome::Aborted: return;
  }
}

void LibHttpTask::HandleAnswer(const engine::HttpResult& response) {
  // Redirects count as errors here: 204 is delivered as an answer, 304 as an error.
  const bool successful = response.status >= 200 && response.status < 300;
  if (!successful) return DeliverErrorAnswer(response.status, HttpLogRedaction::Redact(response.Text()));
  DeliverAnswer(response.status,
                Method == HttpMethods::HEAD ? HttpHelper::Headers2String(response.headers) : response.Text());
}

// The answer had begun when the transfer failed: it arrived, so it is not retried.
void LibHttpTask::HandleBrokenAnswer(const engine::HttpResult& response) {
  auto [time, duration] = GetTimeDuration();
  const std::int32_t status = response.startedStatus;
  PLDebug::LogWarning(fmt::format("<HTTPError>Time:{0}  Duration:{1}  Seq:{2}  Code:{3}\n{4}\n{5}", time,
                                  duration, Seq, status, Url, response.error));
  // The script gets the fixed text "Error" with the status; the transport's own message goes to
  // the log.
  FinishWithError(status, "Error", duration);
}

void LibHttpTask::HandleRetry(std::int32_t responseCode, const std::string& errorMsg) {
  PATCHABLE(HandleRetry, responseCode, errorMsg);
  StopGuaranteeTimer();
  if (RetryType == HttpRetryType::NoExtraRetry) {
    auto [time, duration] = GetTimeDuration();
    PLDebug::LogWarning(
        fmt::format("<HTTPFail>Time:{0}  Duration:{1}  Seq:{2}  Code:{3}  RetryType:{4}\n{5}\nerror:{6}",
                    time, duration, Seq, responseCode, RetryTypeName(RetryType), Url, errorMsg));
    return FinishWithError(responseCode, errorMsg, duration);
  }
  CountRetry(responseCode, errorMsg);
  Execute();
  // The resend is already under way when the tip opens, hence no close action. With a RetryMax of
  // 3 it opens at counts 3, 6 and 9; RetryMax must not be 0, being the divisor.
  if (RetryType == HttpRetryType::TipRetry && RetryCount % RetryMax == 0)
    if (auto tools = LurvikTools::Instance())
      tools->OpenNetTip("connect.signalweak.title", "connect.signalweak", "win.btn.yes", nullptr, "");
}

void LibHttpTask::Abort() {
  PATCHABLE(Abort);
  if (_sentId != 0) engine::HttpClient::Abort(_sentId);
  _sentId = 0;
}

void LibHttpTask::Finish() {
  PATCHABLE(Finish);
  ClearCallbacks();
  StopHttp();
}

void LibHttpTask::Stop() {
  PATCHABLE(Stop);
  PLDebug::LogWarning(fmt::format("Stop HttpTask---Seq:{0}\n{1}", Seq, Url));
  ClearCallbacks();
  StopHttp();
}

// Leaves the callbacks in place, which lets Execute use it between retries; Finish and Stop clear
// them first.
void LibHttpTask::StopHttp() {
  PATCHABLE(StopHttp);
  Abort();
  _httpRequest.reset();
  StopGuaranteeTimer();
}

}  // namespace Pelorin::Tools
