/*
 * Runs two kinds of GET task, a file download and a picture fetch, through the same cycle: Execute
 * drops the former request, builds a new one from Url and sends it, and OnComplete sorts the
 * result by its outcome. The download passes transport errors and timeouts to HandleRetry, and
 * delivers an answer only if it has a body and no error status. The picture fetch reports the same
 * errors and timeouts to OnFailure through Fail. An abort is logged and finishes the task without
 * a call to either callback.
 */
#include "net/lib_down_task.h"

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "net/retry_rounds.h"
#include "net/task_steps.h"

namespace Pelorin::Tools {

using Match3::Datas::PostRetryType;

namespace {

// Both tasks use this, so a picture fetch also runs under LibDownTask's limits: by default 20000
// ms for the whole request and 5000 ms for connecting. They are changeable statics read at each
// call, so a new value counts from the next Execute and not for a request already built.
engine::HttpRequest NewGet(const std::string& url) {
  engine::HttpRequest request = engine::HttpRequest::Get(url);
  request.keepAlive = true;
  request.totalTimeoutMs = LibDownTask::TimeoutMs;
  request.connectTimeoutMs = LibDownTask::ConnectTimeoutMs;
  return request;
}

}  // namespace

LibDownTask::LibDownTask(std::string url, bool isResultText, TextAction onText, BytesAction onBytes,
                         CodeAction onFailure, std::int64_t seq, PostRetryType postRetryType) {
  PATCHABLE_CONSTRUCTOR(url, isResultText, onText, onBytes, onFailure, seq, postRetryType);
  // From here the arguments are moved into the task, so url must not be read again; the patch
  // point above needs them whole.
  PrepareTask(*this, std::move(url), seq, postRetryType);
  IsResultText = isResultText;
  OnSuccess = std::move(onText);
  OnBytes = std::move(onBytes);
  OnFailure = std::move(onFailure);
}

void LibDownTask::Execute() {
  PATCHABLE(Execute);
  // Execute may be called again on a running task; without this the earlier request could go on
  // beside the new one.
  StopHttp();
  _httpRequest = NewGet(Url);
  Send();
}

void LibDownTask::ClearCallbacks() {
  PATCHABLE(ClearCallbacks);
  OnSuccess = nullptr;
  OnBytes = nullptr;
  OnFailure = nullptr;
}

void LibDownTask::Stop() {
  PATCHABLE(Stop);
  // The callbacks go first, so that whatever ending the request sets off finds none left to call.
  ClearCallbacks();
  StopHttp();
}

void LibDownTask::HandleRetry(std::int32_t responseCode, const std::string& errorMsg) {
  PATCHABLE(HandleRetry, responseCode, errorMsg);
  RetryInRounds(*this, responseCode, errorMsg);
}

void LibDownTask::HandleConnectionDetection() {
  PATCHABLE(HandleConnectionDetection);
  RestartAfterConnectionCheck(*this);
}

void LibDownTask::OnComplete(const engine::HttpResult& result) {
  switch (result.outcome) {
    case engine::HttpOutcome::Answered: return HandleDownloaded(result);
    // A transport error is passed on as code 0 with the transport's text, while the two timeouts
    // below keep result.status.
    case engine::HttpOutcome::TransportError: return HandleRetry(0, result.error);
    case engine::HttpOutcome::ConnectTimeout:
      return HandleRetry(result.status, fmt::format("Connection Timed Out!----SEQ->{0}~CODE->{1}\n{2}", Seq,
                                                    result.status, Url));
    case engine::HttpOutcome::TotalTimeout:
      return HandleRetry(result.status,
                         fmt::format("Processing the request Timed Out!----SEQ->{0}~CODE->{1}\n{2}", Seq,
                                     result.status, Url));
    case engine::HttpOutcome::Aborted:
      PLDebug::Log(fmt::format("<HTTPFail_Down> Request Aborted!----SEQ->{0}~CODE->{1}\n{2}", Seq,
                               result.status, Url));
      return SetFinished();
  }
}

void LibDownTask::HandleDownloaded(const engine::HttpResult& result) {
  // An empty body counts as a failure whatever the status: a 200 without content reaches OnFailure
  // as 200 with an empty text, so the code alone does not tell success. Neither this case nor an
  // error page goes to HandleRetry, since the server did answer.
  if (result.body.empty()) {
    PLDebug::LogWarning(TaskLine(*this, TaskLines::PictureNoData, result.status));
    return InvokeAction(OnFailure, result.status, std::string());
  }
  // An error page is no download: the caller hears of the status.
  if (result.IsHttpError()) {
    PLDebug::LogWarning(
        TaskLine(*this, TaskLines::Fail, result.status, "HTTP status " + std::to_string(result.status)));
    return InvokeAction(OnFailure, result.status, std::string());
  }
  DeliverDownload(*this, result, IsResultText, OnSuccess, OnBytes);
}

LibHttpGetTextureTask::LibHttpGetTextureTask(std::string url, std::vector<std::uint8_t> rawData,
                                             TextureAction onSuccess, CodeAction onFailure, std::int64_t seq,
                                             PostRetryType postRetryType) {
  PATCHABLE_CONSTRUCTOR(url, rawData, onSuccess, onFailure, seq, postRetryType);
  PrepareTask(*this, std::move(url), seq, postRetryType);
  // The bytes are only stored: NewGet is given the address alone, so they cannot reach the
  // request.
  RawData = std::move(rawData);
  OnSuccess = std::move(onSuccess);
  OnFailure = std::move(onFailure);
}

void LibHttpGetTextureTask::Execute() {
  PATCHABLE(Execute);
  StopHttp();
  _httpRequest = NewGet(Url);
  Send();
}

void LibHttpGetTextureTask::ClearCallbacks() {
  PATCHABLE(ClearCallbacks);
  OnSuccess = nullptr;
  OnFailure = nullptr;
}

void LibHttpGetTextureTask::Stop() {
  PATCHABLE(Stop);
  ClearCallbacks();
  StopHttp();
}

void LibHttpGetTextureTask::HandleRetry(std::int32_t responseCode, const std::string& errorMsg) {
  // Nothing follows the patch point because OnComplete sends its errors to Fail instead. Code that
  // called this expecting a report would leave the caller without one.
  PATCHABLE(HandleRetry, responseCode, errorMsg);
}

void LibHttpGetTextureTask::OnComplete(const engine::HttpResult& result) {
  switch (result.outcome) {
    case engine::HttpOutcome::Answered: return HandlePicture(result);
    case engine::HttpOutcome::TransportError: return Fail(result.status, result.error);
    case engine::HttpOutcome::ConnectTimeout:
      return Fail(result.status, fmt::format("Connection Timed Out!----SEQ->{0}\n{1}", Seq, Url));
    case engine::HttpOutcome::TotalTimeout:
      return Fail(result.status, fmt::format("Processing the request Timed Out!----SEQ->{0}\n{1}", Seq, Url));
    case engine::HttpOutcome::Aborted:
      PLDebug::Log(fmt::format("<HTTPFail_Texture> Request Aborted!----SEQ->{0}\n{1}", Seq, Url));
      return SetFinished();
  }
}

void LibHttpGetTextureTask::HandlePicture(const engine::HttpResult& result) {
  // Unlike HandleDownloaded, this checks neither status nor body itself; DeliverPicture gets the
  // whole result and both callbacks.
  DeliverPicture(*this, result, OnSuccess, OnFailure);
}

void LibHttpGetTextureTask::Fail(std::int32_t status, const std::string& errorMsg) {
  PLDebug::LogWarning(TaskLine(*this, TaskLines::PictureFail, status, errorMsg));
  InvokeAction(OnFailure, status, errorMsg);
}

}  // namespace Pelorin::Tools
