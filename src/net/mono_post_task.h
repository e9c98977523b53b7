// The POST of the engine-request transport: a form or a raw JSON body, retried in
// rounds of four attempts. Unlike the library POST it reads no reply with an HTTP
// error status (those are retried), sends no sequence headers and shows no
// forced-quit tip.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/a_mono_post_task.h"

namespace Pelorin::Tools {

class MonoPostTask : public AMonoPostTask {
 public:
  TextAction OnSuccess;

  ZIN_HIDDEN MonoPostTask(std::string url, std::map<std::string, std::string> dict, TextAction onSuccess,
                          CodeAction onFailure, std::int64_t seq, Match3::Datas::PostRetryType retryType);
  MonoPostTask(std::string url, std::vector<std::uint8_t> rawData, TextAction onSuccess, CodeAction onFailure,
               std::int64_t seq, Match3::Datas::PostRetryType retryType);

  void Execute() override;
  void ClearCallbacks() override;
  void Stop() override;

 protected:
  ZIN_HIDDEN void HandlePostRequest(const engine::HttpResult& result) override;

 private:
  void HandleEnvelope(const engine::HttpResult& result, const std::string& text);

  bool _isForm = false;  // the dictionary form
};

}  // namespace Pelorin::Tools
