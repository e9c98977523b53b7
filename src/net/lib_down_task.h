// The file download and the picture fetch of the library transport: a GET with no
// body and no envelope, whose answer body is the result. The download retries in
// rounds by its policy; the picture fetch makes one attempt and reports every failure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/a_lib_post_task.h"

namespace Pelorin::Tools {

class LibDownTask : public ALibPostTask {
 public:
  /// Takes the text (`IsResultText`) or the bytes.
  TextAction OnSuccess;
  BytesAction OnBytes;
  CodeAction OnFailure;
  bool IsResultText = true;

  /// Seconds for the whole download, and for its connection.
  static inline int TimeoutMs = 20000;
  static inline int ConnectTimeoutMs = 5000;

  LibDownTask(std::string url, bool isResultText, TextAction onText, BytesAction onBytes,
              CodeAction onFailure, std::int64_t seq, Match3::Datas::PostRetryType postRetryType);

  void Execute() override;
  void ClearCallbacks() override;
  void Stop() override;
  void HandleRetry(std::int32_t responseCode, const std::string& errorMsg) override;
  /// A round of the tip policy is used up: a connection check starts the next one.
  void HandleConnectionDetection();

 protected:
  ZIN_HIDDEN void OnComplete(const engine::HttpResult& result) override;

 private:
  void HandleDownloaded(const engine::HttpResult& result);
};

class LibHttpGetTextureTask : public ALibPostTask {
 public:
  TextureAction OnSuccess;
  CodeAction OnFailure;
  std::vector<std::uint8_t> RawData;  // kept with the task, never sent

  LibHttpGetTextureTask(std::string url, std::vector<std::uint8_t> rawData, TextureAction onSuccess,
                        CodeAction onFailure, std::int64_t seq, Match3::Datas::PostRetryType postRetryType);

  void Execute() override;
  void ClearCallbacks() override;
  void Stop() override;
  /// Picture fetches are never retried.
  void HandleRetry(std::int32_t responseCode, const std::string& errorMsg) override;

 protected:
  ZIN_HIDDEN void OnComplete(const engine::HttpResult& result) override;

 private:
  void HandlePicture(const engine::HttpResult& result);
  void Fail(std::int32_t status, const std::string& errorMsg);
};

}  // namespace Pelorin::Tools
