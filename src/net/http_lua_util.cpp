/*
 * Runs the scripts' HTTP requests and passes each result to a named function of a script module.
 * The public request methods differ in HTTP method and body and meet in RequestHttp, which numbers
 * the task, enters it in the table by sequence number, and then starts it or queues it. A task
 * reports back twice: its result goes through OnRequestFinish to the script, and its end goes
 * through OnHttpFinish, which removes it and moves the queue on. Single tasks are in both the
 * table and the queue, multiple ones in the table alone.
 */
#include "net/http_lua_util.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/core/log.h"
#include "engine/script/patch.h"
#include "net/http_helper.h"
#include "net/lib_http_task.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Tools {

engine::Ref<HttpLuaUtil> HttpLuaUtil::Create() {
  PATCHABLE_STATIC(HttpLuaUtil, Create);
  return engine::MakeRef<HttpLuaUtil>();
}

void HttpLuaUtil::Destroy() {
  PATCHABLE(Destroy);
  StopAll();
  // HandlerTable fills this cache again if the default module is asked for later.
  _httpHandler = nullptr;
}

void HttpLuaUtil::SetHeader(const std::string& k, const std::string& v) {
  PATCHABLE(SetHeader, k, v);
  HeaderDict.Set(k, v);
}

void HttpLuaUtil::SetHeaders(const std::vector<std::string>& kvs) {
  PATCHABLE(SetHeaders, kvs);
  // Fewer than two strings are ignored without a log line. An odd count such as 3 is logged and
  // sets no header at all, since the check comes before the first pair is stored.
  if (kvs.size() < 2) return;
  if (kvs.size() % 2 != 0)
    return PLDebug::LogError("SetHeaders Error! headerString count is not multiple of 2");
  for (std::size_t i = 0; i < kvs.size(); i += 2) SetHeader(kvs[i], kvs[i + 1]);
}

std::int64_t HttpLuaUtil::RequestJson(const std::string& url, const std::string& cmd,
                                      const std::string& jsonParam, const std::string& callbackScript,
                                      HttpRetryType retryType, HttpRequestType requestType) {
  PATCHABLE(RequestJson, url, cmd, jsonParam, callbackScript, retryType, requestType);
  return RequestHttp(url, cmd, jsonParam, callbackScript, HttpMethods::POST, retryType, requestType);
}

std::int64_t HttpLuaUtil::RequestConfig(const std::string& url, const std::string& cmd,
                                        const std::string& callbackScript, HttpRetryType retryType,
                                        HttpRequestType requestType) {
  PATCHABLE(RequestConfig, url, cmd, callbackScript, retryType, requestType);
  return RequestHttp(url, cmd, "", callbackScript, HttpMethods::GET, retryType, requestType);
}

std::int64_t HttpLuaUtil::RequestCountryCode(const std::string& url, const std::string& cmd,
                                             const std::string& callbackScript, HttpRetryType retryType,
                                             HttpRequestType requestType) {
  PATCHABLE(RequestCountryCode, url, cmd, callbackScript, retryType, requestType);
  return RequestHttp(url, cmd, "", callbackScript, HttpMethods::HEAD, retryType, requestType);
}

// Returns the sequence number, which StopHttpTask takes to end the request. The task may already
// have finished by the time the caller gets it.
std::int64_t HttpLuaUtil::RequestHttp(const std::string& url, const std::string& cmd,
                                      const std::string& jsonParam, const std::string& callbackScript,
                                      HttpMethods method, HttpRetryType retryType,
                                      HttpRequestType requestType) {
  const std::string script = callbackScript.empty() ? _defaultCallbackScript : callbackScript;
  const std::int64_t seq = HttpHelper::GetSeq();
  // The callbacks hold the utility weakly, so a running task does not keep it alive, and an answer
  // that comes after it is gone is dropped.
  engine::Weak<HttpLuaUtil> weak(this);
  auto onFinish = [weak](const std::string& c, const std::string& s, const std::string& result) {
    if (auto self = weak.Lock()) self->OnRequestFinish(c, s, result);
  };
  auto onHttpFinish = [weak](std::int64_t finished) {
    if (auto self = weak.Lock()) self->OnHttpFinish(finished);
  };
  auto task =
      engine::MakeRef<LibHttpTask>(url, cmd, script, jsonParam, std::move(onFinish), seq,
                                   std::move(onHttpFinish), method, HeaderDict, retryType, requestType);
  // In the table before it can finish: a result may arrive while the queue starts it.
  _httpTaskDict.try_emplace(seq, task);
  if (requestType == HttpRequestType::Multiple) {
    task->Execute();
  } else {
    _httpTasks.push_back(task);
    // Starts the new task only if it is now at the head; otherwise it waits until the tasks before
    // it have left.
    CheckAndExecute();
  }
  return seq;
}

void HttpLuaUtil::CheckAndExecute(std::int64_t seq, HttpRequestState reqState) {
  PATCHABLE(CheckAndExecute, seq, reqState);
  CheckAndExecute();
}

// Can be called at any time: it does nothing while StopAll runs, when the queue is empty, or when
// the head is already running. With a finished task 3 before a waiting task 4, it drops 3 and
// starts 4.
void HttpLuaUtil::CheckAndExecute() {
  PATCHABLE(CheckAndExecute);
  if (_isStop || _httpTasks.empty()) return;
  std::erase_if(_httpTasks,
                [](const auto& task) { return task->RequestState == HttpRequestState::Finished; });
  if (!_httpTasks.empty() && _httpTasks.front()->RequestState == HttpRequestState::Start)
    engine::Ref<IHttpTask>(_httpTasks.front())->Execute();
}

void HttpLuaUtil::RemoveHttpTask(const engine::Ref<IHttpTask>& task) {
  PATCHABLE(RemoveHttpTask, task);
  if (!task) return;
  std::erase(_httpTasks, task);
  _httpTaskDict.erase(task->Seq);
}

void HttpLuaUtil::StopHttpTask(std::int64_t seq) {
  PATCHABLE(StopHttpTask, seq);
  PLDebug::Log(fmt::format("Stop Http By Lua, httpSeq:{0}", seq));
  auto found = _httpTaskDict.find(seq);
  if (found == _httpTaskDict.end()) return;
  // Holds the task beyond its removal from the table, where the found entry becomes invalid.
  engine::Ref<IHttpTask> task = found->second;
  task->Abort();
  task->Stop();
  RemoveHttpTask(task);
  // If the stopped task was the head, the next one would otherwise wait until another request or
  // finish came along.
  CheckAndExecute();
}

void HttpLuaUtil::StopAll() {
  PATCHABLE(StopAll);
  _isStop = true;
  // The table is moved out before any task is stopped, so a callback from Stop finds no entry and
  // cannot disturb the loop. The flag keeps queued work from starting meanwhile, and clearing it
  // at the end lets the utility be used again.
  auto tasks = std::move(_httpTaskDict);
  _httpTaskDict.clear();
  _httpTasks.clear();
  for (auto& [seq, task] : tasks) task->Stop();
  _isStop = false;
}

void HttpLuaUtil::OnHttpFinish(std::int64_t seq) {
  auto found = _httpTaskDict.find(seq);
  // The end of a task that was already stopped or removed is ignored.
  if (found == _httpTaskDict.end()) return;
  engine::Ref<IHttpTask> task = found->second;
  task->Finish();
  RemoveHttpTask(task);
  // The local reference makes this read valid after the removal. Multiple tasks never held up the
  // queue, so their end does not advance it.
  if (task->RequestType == HttpRequestType::Single) CheckAndExecute();
}

// Only the default module's table is cached; other modules are asked for at each answer. A failed
// load caches nothing, so the next answer tries again.
engine::Ref<engine::LuaTable> HttpLuaUtil::HandlerTable(const std::string& callbackScript) {
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  const bool isDefault = callbackScript.empty() || callbackScript == _defaultCallbackScript;
  if (isDefault && _httpHandler) return _httpHandler;
  if (!env || !env->IsValid()) return nullptr;
  engine::Ref<engine::LuaTable> table;
  try {
    table = env->RequireAndGetLocalTable(isDefault ? _defaultCallbackScript : callbackScript);
  } catch (const std::exception&) {
    return nullptr;  // a module that cannot be loaded takes no answers
  }
  if (isDefault) _httpHandler = table;
  return table;
}

void HttpLuaUtil::OnRequestFinish(const std::string& cmd, const std::string& callbackScript,
                                  const std::string& resultJson) {
  if (cmd.empty()) return engine::Log(engine::LogLevel::Error, "Lua[" + cmd + "] -> The 'Lua cmd' is empty");
  if (resultJson.empty())
    return engine::Log(engine::LogLevel::Error, "Lua[" + cmd + "] -> The server response data is empty");
  auto table = HandlerTable(callbackScript);
  // A module without a function named after the command drops the answer without a log line.
  if (!table || !table->GetFunction(cmd)) return;
  table->CallStatic(cmd, resultJson);
}

}  // namespace Pelorin::Tools
