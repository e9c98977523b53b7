// The scripts' own HTTP channel: JSON posts, plain downloads and header probes,
// each handed as one text to a named function of a script module (the answer body,
// the answer's headers as JSON, or the error record of a failed request). Single
// requests wait their turn in a queue; multiple ones start at once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/list.h"
#include "engine/core/script_marks.h"
#include "engine/script/lua_ref.h"
#include "net/i_http_task.h"

namespace Pelorin::Tools {

class HttpLuaUtil : public engine::Object {
 public:
  static inline const std::string _defaultCallbackScript = "Game/Network/HttpNetworkService";

  /// Headers of every request of this utility; scripts may edit them directly.
  engine::Map<std::string, std::string> HeaderDict = engine::Map<std::string, std::string>::New();

  static engine::Ref<HttpLuaUtil> Create();
  /// Stops every task and lets go of the default module's table.
  void Destroy();

  void SetHeader(const std::string& k, const std::string& v);
  void SetHeaders(const std::vector<std::string>& kvs);

  std::int64_t RequestJson(const std::string& url, const std::string& cmd, const std::string& jsonParam,
                           const std::string& callbackScript,
                           HttpRetryType retryType = HttpRetryType::TipRetry,
                           HttpRequestType requestType = HttpRequestType::Single);
  std::int64_t RequestConfig(const std::string& url, const std::string& cmd,
                             const std::string& callbackScript,
                             HttpRetryType retryType = HttpRetryType::TipRetry,
                             HttpRequestType requestType = HttpRequestType::Single);
  /// A HEAD request; the script receives the answer's headers as JSON.
  std::int64_t RequestCountryCode(const std::string& url, const std::string& cmd,
                                  const std::string& callbackScript,
                                  HttpRetryType retryType = HttpRetryType::TipRetry,
                                  HttpRequestType requestType = HttpRequestType::Single);

  /// Ends the task of `seq` without a result and lets the next queued one start.
  void StopHttpTask(std::int64_t seq);
  /// Ends every task without a result.
  void StopAll();
  void RemoveHttpTask(const engine::Ref<IHttpTask>& task);
  /// Starts the queue's head when it waits; the arguments are not read.
  void CheckAndExecute(std::int64_t seq, HttpRequestState reqState);
  void CheckAndExecute();

  /// Tasks alive and tasks waiting in the queue.
  int TaskCount() const { return static_cast<int>(_httpTaskDict.size()); }
  int QueueCount() const { return static_cast<int>(_httpTasks.size()); }

 private:
  std::int64_t RequestHttp(const std::string& url, const std::string& cmd, const std::string& jsonParam,
                           const std::string& callbackScript, HttpMethods method, HttpRetryType retryType,
                           HttpRequestType requestType);
  void OnRequestFinish(const std::string& cmd, const std::string& callbackScript,
                       const std::string& resultJson);
  void OnHttpFinish(std::int64_t seq);
  engine::Ref<engine::LuaTable> HandlerTable(const std::string& callbackScript);

  ZIN_HIDDEN std::map<std::int64_t, engine::Ref<IHttpTask>> _httpTaskDict;
  ZIN_HIDDEN std::vector<engine::Ref<IHttpTask>> _httpTasks;
  bool _isStop = false;
  engine::Ref<engine::LuaTable> _httpHandler;
};

}  // namespace Pelorin::Tools
