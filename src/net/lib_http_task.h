// The scripts' HTTP task on the HTTP client library: 8-second time-outs, a 12-second
// safety timer, retries of transport failures by the policy, and every answer that
// arrived handed to the script once, successful or not.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/net/http_client.h"
#include "net/a_http_task.h"

namespace Pelorin::Tools {

class LibHttpTask : public AHttpTask {
 public:
  using AHttpTask::AHttpTask;

  void Execute() override;
  void HandleRetry(std::int32_t responseCode, const std::string& errorMsg) override;
  void Abort() override;
  void Finish() override;
  void Stop() override;
  void StopHttp() override;

 protected:
  /// One send's completion, on the main thread; an ended send's never arrives.
  ZIN_HIDDEN void HandleRequest(const engine::HttpResult& response);

 private:
  engine::HttpRequest BuildRequest() const;
  void HandleAnswer(const engine::HttpResult& response);
  void HandleBrokenAnswer(const engine::HttpResult& response);

  ZIN_HIDDEN std::optional<engine::HttpRequest> _httpRequest;  // of the current send
  engine::HttpRequestId _sentId = 0;                           // 0 while nothing is in flight
};

}  // namespace Pelorin::Tools
