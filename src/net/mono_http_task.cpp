/*
 * Runs a script's request as a routine. Execute starts IEExecute, which sends, sleeps until the
 * client's callback completes a signal, stores the result in `_httpResponse` and calls
 * HandleRequest. That delivers the answer or goes to HandleRetry, which leads back to Execute
 * directly or through the tip's close action. Request, response, send id and routine belong to the
 * current send, and StopHttp clears them together.
 */
#include "net/mono_http_task.h"

#include <map>
#include <memory>

#include <fmt/format.h>

#include "core/coroutine_helper.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"
#include "net/http_helper.h"
#include "net/http_log_redaction.h"

namespace Pelorin::Tools {

namespace {

constexpr int kWholeRequestSeconds = 5;

// Names compare by exact case, so "ETag" and "etag" stay two entries, while two "Set-Cookie" lines
// leave the later value.
std::string EngineHeadersJson(const engine::HttpHeaders& headers) {
  std::map<std::string, std::string> one;  // one value a name: the last one sent wins
  for (const auto& [name, value] : headers) one[name] = value;
  return HttpHelper::Headers2String(one);
}

}  // namespace

engine::HttpRequest MonoHttpTask::BuildRequest() const {
  engine::HttpRequest request = NewRequest();
  // Connecting and the whole exchange share one limit of 5000 ms, so a slow connection leaves less
  // time for the answer.
  request.connectTimeoutMs = kWholeRequestSeconds * 1000;
  request.totalTimeoutMs = kWholeRequestSeconds * 1000;
  request.expectContinue = true;
  request.certificateHandler = engine::MakeRef<WebRequestCert>();
  // The table's headers go after the content type, a same name twice included.
  for (const auto& header : HeaderDict) request.headers.push_back(header);
  return request;
}

void MonoHttpTask::Execute() {
  PATCHABLE(Execute);
  StopHttp();
  RequestState = HttpRequestState::Proccessing;
  _httpRequest = BuildRequest();
  RequestTime = DateTime::Now();
  LogSend();
  // Without a helper instance the main scheduler runs the routine, so a send does not depend on
  // the helper being there.
  if (auto host = CoroutineHelper::GetInstance())
    _ctExecute = host->StartExec(IEExecute());
  else
    _ctExecute = engine::RoutineScheduler::Main().Start(IEExecute());
}

engine::Routine MonoHttpTask::IEExecute() {
  PATCHABLE_ROUTINE(IEExecute);
  // Keeps the task alive while the routine waits, even if its owner lets go of it.
  engine::Ref<MonoHttpTask> self(this);
  auto done = engine::MakeRef<engine::RoutineSignal>();
  // Shared with the callback, as is the signal: a completion that comes after the routine was
  // stopped then still writes to live memory.
  auto response = std::make_shared<engine::HttpResult>();
  self->_sentId =
      engine::HttpClient::Send(*self->_httpRequest, [done, response](const engine::HttpResult& r) {
        *response = r;
        done->Complete();
      });
  co_await engine::Wait::For(done);
  // The send is over, so a later StopHttp must not abort its id.
  self->_sentId = 0;
  if (response->outcome == engine::HttpOutcome::Aborted) co_return;
  // The handler may start the next send, which must not stop this routine under it.
  self->_ctExecute = nullptr;
  self->_httpResponse = std::move(*response);
  self->HandleRequest();
}

// An answer with an empty body yields an empty string, not an absent value, and so still counts as
// downloaded.
std::optional<std::string> MonoHttpTask::DownloadedText() const {
  if (!_httpResponse || !_httpResponse->IsAnswered()) return std::nullopt;
  return _httpResponse->Text();
}

void MonoHttpTask::HandleRequest() {
  PATCHABLE(HandleRequest);
  const engine::HttpResult response = *_httpResponse;  // a resend clears the member
  // An answer that broke off keeps its status, as the engine request reports it.
  const std::int32_t code = response.IsAnswered() ? response.status : response.startedStatus;
  if (!response.IsAnswered())
    return HandleRetry(code, fmt::format("NetworkError  Seq:{0}  Code:{1}  NetworkError", Seq, code));
  // Error statuses are retried under the retrying policies, so a lasting 404 is sent again until
  // the task is stopped.
  if (response.IsHttpError())
    return HandleRetry(code, fmt::format("HttpError  Seq:{0}  Code:{1}  HttpError", Seq, code));
  const auto downloaded = DownloadedText();
  if (code >= 200 && code <= 299) {
    if (Method != HttpMethods::HEAD && !downloaded)
      return HandleRetry(code,
                         fmt::format("DownloadHandler is null  Seq:{0}  Code:{1}\n{2}", Seq, code, Url));
    return DeliverAnswer(code,
                         Method == HttpMethods::HEAD ? EngineHeadersJson(response.headers) : *downloaded);
  }
  // Reached by statuses outside 200 to 299 that IsHttpError does not claim.
  DeliverErrorAnswer(
      code, downloaded ? HttpLogRedaction::Redact(*downloaded) : std::string("ResponseCode returns error"));
}

void MonoHttpTask::HandleRetry(std::int32_t responseCode, const std::string& errorMsg) {
  PATCHABLE(HandleRetry, responseCode, errorMsg);
  if (RetryType == HttpRetryType::NoExtraRetry) {
    auto [time, duration] = GetTimeDuration();
    PLDebug::LogWarning(fmt::format("<HTTPFail>Time:{0}  Duration:{1}  Seq:{2}  Code:{3}\n{4}\nerror:{5}",
                                    time, duration, Seq, responseCode, Url, errorMsg));
    return FinishWithError(responseCode, errorMsg, duration);
  }
  CountRetry(responseCode, errorMsg);
  // Under TipRetry the tip opens at each retry, not at multiples of a count. Without the tools
  // object the resend goes ahead untold.
  auto tools = RetryType == HttpRetryType::TipRetry ? LurvikTools::Instance() : nullptr;
  if (!tools) return Execute();
  // The network tip runs its close action at once, so the resend starts while it shows.
  engine::Ref<MonoHttpTask> self(this);
  tools->OpenNetTip(
      "connect.signalweak.title", "connect.signalweak", "win.btn.yes", [self] { self->Execute(); }, "");
}

void MonoHttpTask::Abort() {
  PATCHABLE(Abort);
  if (_sentId != 0) engine::HttpClient::Abort(_sentId);
  _sentId = 0;
}

void MonoHttpTask::Finish() {
  PATCHABLE(Finish);
  ClearCallbacks();
  StopHttp();
}

void MonoHttpTask::Stop() {
  PATCHABLE(Stop);
  PLDebug::LogWarning(fmt::format("Stop HttpTask---Seq:{0}\n{1}", Seq, Url));
  ClearCallbacks();
  StopHttp();
}

void MonoHttpTask::StopHttp() {
  PATCHABLE(StopHttp);
  // The routine is stopped before the abort, so a completion caused by the abort finds no routine
  // to resume. When HandleRequest leads here, IEExecute has already cleared the handle and is not
  // stopped from within.
  if (_ctExecute) engine::StopRoutine(_ctExecute);
  _ctExecute = nullptr;
  Abort();
  _httpRequest.reset();
  _httpResponse.reset();
}

}  // namespace Pelorin::Tools
