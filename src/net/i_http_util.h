// The factory of HTTP tasks: numbers each task, keeps the default headers every
// POST carries, logs each request and starts its task. Callers do not know which
// transport serves them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/render/texture.h"
#include "net/a_lib_post_task.h"

namespace Pelorin::Tools {

class IHttpUtil : public engine::Object {
 public:
  using TextAction = ALibPostTask::TextAction;
  using CodeAction = ALibPostTask::CodeAction;
  /// A fetched picture and the address it came from.
  using TextureAction = std::function<void(engine::Ref<engine::Texture>, const std::string&)>;
  using BytesAction = std::function<void(const std::vector<std::uint8_t>&)>;

  /// Names and values alternating; an empty list removes every default header.
  virtual void SetHeaders(const std::vector<std::string>& kvs) = 0;
  /// Form fields.
  ZIN_HIDDEN virtual engine::Ref<IPostTask> Post(const std::string& url,
                                                 const std::map<std::string, std::string>& dict,
                                                 TextAction onSuccess, CodeAction onFailure,
                                                 Match3::Datas::PostRetryType postRetryType) = 0;
  /// A raw body; `displayJson` is what the log shows of it (absent: the body itself).
  virtual engine::Ref<IPostTask> Post(const std::string& url, const std::string& rawContent,
                                      const std::optional<std::string>& displayJson, TextAction onSuccess,
                                      CodeAction onFailure, Match3::Datas::PostRetryType postRetryType) = 0;
  /// Fetches a picture; every failure is reported at once, whatever the policy says.
  /// `rawContent` is kept with the task but not sent.
  virtual engine::Ref<IPostTask> GetTexture(const std::string& url, const std::string& rawContent,
                                            TextureAction onSuccess, CodeAction onFailure,
                                            Match3::Datas::PostRetryType postRetryType) = 0;
  /// Downloads a file as text, retried in rounds by the policy.
  virtual engine::Ref<IPostTask> DownText(const std::string& url, TextAction onSuccess, CodeAction onFailure,
                                          Match3::Datas::PostRetryType postRetryType) = 0;
  /// Downloads a file as bytes, retried in rounds by the policy.
  virtual engine::Ref<IPostTask> DownBytes(const std::string& url, BytesAction onSuccess,
                                           CodeAction onFailure,
                                           Match3::Datas::PostRetryType postRetryType) = 0;

  std::int32_t MaxRequestCount = 0;  // kept for the scripts; limits nothing
};

}  // namespace Pelorin::Tools
