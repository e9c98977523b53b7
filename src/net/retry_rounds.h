// The retry rounds shared by the download tasks and the engine transport's POST: up
// to three retries a round; when a round is used up the call fails (no retries), a
// new round starts (silent), or, under the tip policy, up to three connection checks
// each start a round before the connection-problem handler takes the task.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "net/http_enums.h"
#include "net/task_steps.h"

namespace Pelorin::Tools {

template <class Task>
void RetryInRounds(Task& task, std::int32_t code, const std::string& errorMsg) {
  using Match3::Datas::PostRetryType;
  using Val = Match3::Datas::Defines::HttpVal;
  if (task.RetryType == PostRetryType::NoExtraRetry) task.RetryCount = Val::MaxRetryCount;
  if (task.RetryCount < Val::MaxRetryCount) {
    PLDebug::LogWarning(
        fmt::format("{0}  Http Retry----SEQ->{1}~CODE->{2}\n{3}", errorMsg, task.Seq, code, task.Url));
    task.StopHttp();
    ++task.RetryCount;
    return task.Execute();
  }
  PLDebug::LogWarning(TaskLine(task, TaskLines::Fail, code, errorMsg));
  switch (task.RetryType) {
    case PostRetryType::NoExtraRetry: return task.InvokeAction(task.OnFailure, code, errorMsg);
    case PostRetryType::SilentRetry:
      task.StopHttp();
      task.RetryCount = 0;
      return task.Execute();
    case PostRetryType::TipRetry:
      if (task.CheckCount < Val::MaxCheckCount) {
        ++task.CheckCount;
        return task.HandleConnectionDetection();
      }
      task.RetryCount = 0;
      task.CheckCount = 0;
      return task.HandOverToHttpFailed();
  }
}

}  // namespace Pelorin::Tools
