// The steps that the tasks of both transports take alike, written once over either
// transport's task: what a task notes when it is made, the log line of an attempt, the
// restart after a connection check, the delivery of a download or a picture, the form
// body, and the opening of the reply envelope. Each transport keeps its own retry rules
// and bookkeeping.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/date_time.h"
#include "core/pl_debug.h"
#include "engine/net/http_client.h"
#include "net/fetched_picture.h"
#include "net/http_log_redaction.h"
#include "net/s_common_result.h"

namespace Pelorin::Tools {

/// The lines of an attempt, as the log reads them: the time, the duration, the sequence
/// number, the code, the URL and (where the line has one) the detail.
namespace TaskLines {
inline constexpr std::string_view Result = "<HTTPResult>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n{5}";
inline constexpr std::string_view Retry =
    "<HTTPRetry>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n~error->{5}";
inline constexpr std::string_view Fail =
    "<HTTPFail>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n~error->{5}";
inline constexpr std::string_view Unreadable =
    "<HTTPFail>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n~Result Can Not Deserialize\n{5}";
inline constexpr std::string_view NoResult =
    "<HTTPFail>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n~Result Object is null\nResultText:{5}";
inline constexpr std::string_view Downloaded =
    "<HTTPResult_Down>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n~CONTENT->{5}";
inline constexpr std::string_view Picture =
    "<HTTPResult_Texture>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n{5}";
inline constexpr std::string_view PictureFail =
    "<HTTPFail_Texture>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n~error->{5}";
inline constexpr std::string_view PictureNoData =
    "<HTTPFail_Texture>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\n~error->No Data Downloaded";
inline constexpr std::string_view PictureNull =
    "<HTTPFail_Texture>Time->{0}~DURATION->{1}~SEQ->{2}~CODE->{3}\n{4}\nTexture is null";
}  // namespace TaskLines

/// What a task notes when it is made: its address, its number, its retry policy and the
/// time it was made.
template <class Task>
void PrepareTask(Task& task, std::string url, std::int64_t seq, Match3::Datas::PostRetryType retryType) {
  task.Url = std::move(url);
  task.Seq = seq;
  task.RetryType = retryType;
  task.RequestTime = DateTime::Now();
}

/// One of `TaskLines` filled in for `task`.
template <class Task>
std::string TaskLine(Task& task, std::string_view line, std::int32_t code, std::string_view detail = {}) {
  auto [time, duration] = task.GetTimeDuration();
  return fmt::format(fmt::runtime(line), time, duration, task.Seq, code, task.Url, detail);
}

/// A connection check passed: the task starts a new round of retries.
template <class Task>
void RestartAfterConnectionCheck(Task& task) {
  auto [time, duration] = task.GetTimeDuration();
  PLDebug::LogWarning(fmt::format("<HTTP_Connection_Retry>Time->{0}~DURATION->{1}~SEQ->{2}\n{3}", time,
                                  duration, task.Seq, task.Url));
  task.RetryCount = 0;
  task.Execute();
}

/// Hands a downloaded body on as text or bytes. The download has been delivered once
/// the callback runs: an error it raises is the caller's own, logged here, and never
/// turns into a second, failure callback.
template <class Task, class TextAction, class BytesAction>
void DeliverDownload(Task& task, const engine::HttpResult& result, bool isText, const TextAction& onText,
                     const BytesAction& onBytes) {
  const std::string content = isText ? result.Text() : std::to_string(result.body.size());
  PLDebug::Log(TaskLine(task, TaskLines::Downloaded, result.status, content));
  try {
    if (isText)
      task.InvokeAction(onText, result.Text());
    else
      task.InvokeAction(onBytes, result.body);
  } catch (const std::exception& error) {
    PLDebug::LogWarning(TaskLine(task, TaskLines::PictureFail, result.status, error.what()));
  }
}

/// Decodes a fetched picture and hands it on, or fails once: four bytes or fewer hold
/// no picture, whatever a decoder makes of them, and a decoder's error is a failure.
template <class Task, class TextureAction, class CodeAction>
void DeliverPicture(Task& task, const engine::HttpResult& result, const TextureAction& onSuccess,
                    const CodeAction& onFailure) {
  engine::Ref<engine::Texture> texture;
  try {
    if (result.body.size() > 4) texture = DecodePicture(result.body, task.Url);
  } catch (const std::exception& error) {
    PLDebug::LogWarning(TaskLine(task, TaskLines::PictureFail, result.status, error.what()));
    return task.InvokeAction(onFailure, result.status, std::string(error.what()));
  }
  if (!texture) {
    PLDebug::LogWarning(TaskLine(task, TaskLines::PictureNull, result.status));
    return task.InvokeAction(onFailure, result.status, std::string());
  }
  PLDebug::Log(TaskLine(task, TaskLines::Picture, result.status, texture->Name()));
  task.InvokeAction(onSuccess, texture, task.Url);
}

/// The dictionary form's fields as a URL-encoded body.
inline std::vector<std::uint8_t> FormBody(const std::map<std::string, std::string>& fields) {
  const std::string form = engine::HttpRequest::FormEncode(
      std::vector<std::pair<std::string, std::string>>(fields.begin(), fields.end()));
  return {form.begin(), form.end()};
}

/// The reply's envelope, or none; a body that is there but no envelope is logged as such.
template <class Task>
engine::Ref<Match3::Datas::SCommonResult> OpenEnvelope(Task& task, std::int32_t status,
                                                       const std::string& text) {
  auto envelope = Match3::Datas::SCommonResult::Parse(text);
  if (!envelope && !text.empty() && text != "null")
    PLDebug::LogWarning(TaskLine(task, TaskLines::Unreadable, status, HttpLogRedaction::Redact(text)));
  return envelope;
}

}  // namespace Pelorin::Tools
