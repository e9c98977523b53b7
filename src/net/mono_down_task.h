// A file download of the engine-request transport, as text or bytes. Every failure,
// an answer with an HTTP error status included, goes to the retry rounds.
#pragma once

#include <cstdint>
#include <string>

#include "net/a_mono_post_task.h"

namespace Pelorin::Tools {

class MonoDownTask : public AMonoPostTask {
 public:
  /// Takes the text (`IsResultText`) or the bytes.
  TextAction OnSuccess;
  BytesAction OnBytes;
  bool IsResultText = true;

  MonoDownTask(std::string url, bool isResultText, TextAction onText, BytesAction onBytes,
               CodeAction onFailure, std::int64_t seq, Match3::Datas::PostRetryType postRetryType);

  void Execute() override;
  void ClearCallbacks() override;
  void Stop() override;
  void HandleConnectionDetection() override;

 protected:
  ZIN_HIDDEN void HandlePostRequest(const engine::HttpResult& result) override;
};

/// A picture fetch of the engine-request transport: one attempt, every failure reported.
class MonoGetTextureTask : public AMonoPostTask {
 public:
  TextureAction OnSuccess;

  MonoGetTextureTask(std::string url, std::vector<std::uint8_t> rawData, TextureAction onSuccess,
                     CodeAction onFailure, std::int64_t seq, Match3::Datas::PostRetryType postRetryType);

  void Execute() override;
  void ClearCallbacks() override;
  void Stop() override;

 protected:
  ZIN_HIDDEN void HandlePostRequest(const engine::HttpResult& result) override;
};

}  // namespace Pelorin::Tools
