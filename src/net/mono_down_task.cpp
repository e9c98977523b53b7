/*
 * Runs two kinds of GET task, one for files and one for pictures. In both, Execute ends the
 * previous exchange, makes a new request and sends it, and HandlePostRequest takes the result.
 * They differ in failure: the file task hands it to HandleRetry, while the picture task tells
 * OnFailure straight away.
 */
#include "net/mono_down_task.h"

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "net/task_steps.h"

namespace Pelorin::Tools {

using Match3::Datas::PostRetryType;

MonoDownTask::MonoDownTask(std::string url, bool isResultText, TextAction onText, BytesAction onBytes,
                           CodeAction onFailure, std::int64_t seq, PostRetryType postRetryType) {
  PATCHABLE_CONSTRUCTOR(url, isResultText, onText, onBytes, onFailure, seq, postRetryType);
  PrepareTask(*this, std::move(url), seq, postRetryType);
  // Decides which of the two success callbacks the delivery uses, so it must match the callback
  // that the caller filled in.
  IsResultText = isResultText;
  OnSuccess = std::move(onText);
  OnBytes = std::move(onBytes);
  OnFailure = std::move(onFailure);
}

void MonoDownTask::Execute() {
  PATCHABLE(Execute);
  StopHttp();
  _httpRequest = NewRequest("GET", false);
  Send();
}

void MonoDownTask::ClearCallbacks() {
  PATCHABLE(ClearCallbacks);
  OnSuccess = nullptr;
  OnBytes = nullptr;
  OnFailure = nullptr;
}

void MonoDownTask::Stop() {
  PATCHABLE(Stop);
  // Callbacks go first, so that nothing set off by ending the exchange can reach the owner.
  ClearCallbacks();
  StopHttp();
  DisposeHttpRequest();
}

void MonoDownTask::HandleConnectionDetection() {
  PATCHABLE(HandleConnectionDetection);
  RestartAfterConnectionCheck(*this);
}

void MonoDownTask::HandlePostRequest(const engine::HttpResult& result) {
  // A 404 goes to the retry just as a lost connection does.
  if (!result.IsAnswered() || result.IsHttpError()) return HandleRetry(result.status, result.error);
  // An answer without a body is reported and not retried, so OnFailure can receive a success
  // status such as 200 with an empty text.
  if (result.body.empty()) {
    PLDebug::LogWarning(TaskLine(*this, TaskLines::Fail, result.status, result.error));
    return InvokeAction(OnFailure, result.status, std::string());
  }
  DeliverDownload(*this, result, IsResultText, OnSuccess, OnBytes);
  DisposeHttpRequest();
}

MonoGetTextureTask::MonoGetTextureTask(std::string url, std::vector<std::uint8_t> rawData,
                                       TextureAction onSuccess, CodeAction onFailure, std::int64_t seq,
                                       PostRetryType postRetryType) {
  PATCHABLE_CONSTRUCTOR(url, rawData, onSuccess, onFailure, seq, postRetryType);
  PrepareTask(*this, std::move(url), seq, postRetryType);
  RawData = std::move(rawData);  // kept with the task, never sent
  OnSuccess = std::move(onSuccess);
  OnFailure = std::move(onFailure);
}

// RawData plays no part here: the request is a GET made without it.
void MonoGetTextureTask::Execute() {
  PATCHABLE(Execute);
  StopHttp();
  _httpRequest = NewRequest("GET", true);
  Send();
}

void MonoGetTextureTask::ClearCallbacks() {
  PATCHABLE(ClearCallbacks);
  OnSuccess = nullptr;
  OnFailure = nullptr;
}

void MonoGetTextureTask::Stop() {
  PATCHABLE(Stop);
  ClearCallbacks();
  StopHttp();
  DisposeHttpRequest();
}

void MonoGetTextureTask::HandlePostRequest(const engine::HttpResult& result) {
  // OnFailure gets the status and an empty text; the transport's error text is not passed on.
  if (!result.IsAnswered() || result.IsHttpError()) {
    PLDebug::LogWarning(TaskLine(*this, TaskLines::PictureFail, result.status));
    return InvokeAction(OnFailure, result.status, std::string());
  }
  // OnFailure goes along too, so the delivery step can still report a failure after a good status.
  DeliverPicture(*this, result, OnSuccess, OnFailure);
  DisposeHttpRequest();
}

}  // namespace Pelorin::Tools
