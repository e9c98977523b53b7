#include "net/mono_down_task.h"

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/render/image.h"
#include "engine/script/patch.h"
#include "net/fetched_picture.h"

namespace Pelorin::Tools {

using Match3::Datas::PostRetryType;

MonoDownTask::MonoDownTask(std::string url, bool isResultText, TextAction onText, BytesAction onBytes,
                           CodeAction onFailure, std::int64_t seq, PostRetryType postRetryType) {
  PATCHABLE_CONSTRUCTOR(url, isResultText, onText, onBytes, onFailure, seq, postRetryType);
  Url = std::move(url);
  IsResultText = isResultText;
  OnSuccess = std::move(onText);
  OnBytes = std::move(onBytes);
  OnFailure = std::move(onFailure);
  Seq = seq;
  RetryType = postRetryType;
  RequestTime = DateTime::Now();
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
  ClearCallbacks();
  StopHttp();
  DisposeHttpRequest();
}

void MonoDownTask::HandleConnectionDetection() {
  PATCHABLE(HandleConnectionDetection);
  auto [time, duration] = GetTimeDuration();
  PLDebug::LogWarning(
      fmt::format("<HTTP_Connection_Retry>Time->{0}~DURATION->{1}~SEQ->{2}\n{3}", time, duration, Seq, Url));
  RetryCount = 0;
  Execute();
}

void MonoDownTask::HandlePostRequest(const engine::HttpResult& result) {
  if (!result.IsAnswered() || result.IsHttpError()) return HandleRetry(result.status, result.error);
  auto [time, duration] = GetTimeDuration();
  if (result.body.empty()) {
    PLDebug::LogWarning(fmt::format("<HTTPFail>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n~error->{5}",
                                    time, duration, Seq, result.status, Url, result.error));
    return InvokeAction(OnFailure, result.status, std::string());
  }
  const std::string content = IsResultText ? result.Text() : std::to_string(result.body.size());
  PLDebug::Log(fmt::format("<HTTPResult_Down>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n~CONTENT->{5}",
                           time, duration, Seq, result.status, Url, content));
  if (IsResultText)
    InvokeAction(OnSuccess, result.Text());
  else
    InvokeAction(OnBytes, result.body);
  DisposeHttpRequest();
}

MonoGetTextureTask::MonoGetTextureTask(std::string url, std::vector<std::uint8_t> rawData,
                                       TextureAction onSuccess, CodeAction onFailure, std::int64_t seq,
                                       PostRetryType postRetryType) {
  PATCHABLE_CONSTRUCTOR(url, rawData, onSuccess, onFailure, seq, postRetryType);
  Url = std::move(url);
  RawData = std::move(rawData);  // kept with the task, never sent
  OnSuccess = std::move(onSuccess);
  OnFailure = std::move(onFailure);
  Seq = seq;
  RetryType = postRetryType;
  RequestTime = DateTime::Now();
}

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
  auto [time, duration] = GetTimeDuration();
  if (!result.IsAnswered() || result.IsHttpError()) {
    PLDebug::LogWarning(
        fmt::format("<HTTPFail_Texture>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n~error->{5}", time,
                    duration, Seq, result.status, Url, ""));
    return InvokeAction(OnFailure, result.status, std::string());
  }
  auto texture = DecodePicture(result.body, Url);
  if (!texture) {
    PLDebug::LogWarning(
        fmt::format("<HTTPFail_Texture>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\nTexture is null",
                    time, duration, Seq, result.status, Url));
    return InvokeAction(OnFailure, result.status, std::string());
  }
  PLDebug::Log(fmt::format("<HTTPResult_Texture>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n{5}", time,
                           duration, Seq, result.status, Url, texture->Name()));
  InvokeAction(OnSuccess, texture, Url);
  DisposeHttpRequest();
}

}  // namespace Pelorin::Tools
