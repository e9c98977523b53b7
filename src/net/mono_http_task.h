// The scripts' HTTP task on the engine's request routine: one 5-second limit for the
// whole request, no safety timer, and every failure, an HTTP error status included,
// handed to the retry policy. It keeps the library task's contract; the utility
// creates library tasks, so this one serves code that builds a task itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/net/http_client.h"
#include "engine/routine/routine.h"
#include "net/a_http_task.h"
#include "net/web_request_cert.h"

namespace Pelorin::Tools {

class MonoHttpTask : public AHttpTask {
 public:
  using AHttpTask::AHttpTask;

  void Execute() override;
  void HandleRetry(std::int32_t responseCode, const std::string& errorMsg) override;
  void Abort() override;
  void Finish() override;
  void Stop() override;
  void StopHttp() override;

 protected:
  /// Sends the current request, waits for it and hands its completion on.
  engine::Routine IEExecute();
  /// The completed send in `_httpResponse`.
  ZIN_HIDDEN void HandleRequest();

 private:
  using WebRequestCert = Tools::WebRequestCert;

  engine::HttpRequest BuildRequest() const;
  /// The answer's downloaded text, or none when the send brought no download.
  std::optional<std::string> DownloadedText() const;

  engine::RoutineHandle _ctExecute;                            // the current send's routine
  ZIN_HIDDEN std::optional<engine::HttpRequest> _httpRequest;  // of the current send
  ZIN_HIDDEN std::optional<engine::HttpResult> _httpResponse;  // once the send completed
  engine::HttpRequestId _sentId = 0;                           // 0 while nothing is in flight
};

}  // namespace Pelorin::Tools
