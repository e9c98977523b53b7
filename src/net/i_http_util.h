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
#include "net/a_lib_post_task.h"

namespace Pelorin::Tools {

class IHttpUtil : public engine::Object {
 public:
  using TextAction = ALibPostTask::TextAction;
  using CodeAction = ALibPostTask::CodeAction;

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

  std::int32_t MaxRequestCount = 100;  // kept for the scripts; limits nothing
};

}  // namespace Pelorin::Tools
