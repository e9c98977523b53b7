/*
 * Gives each request call a number, logs it and starts a task that carries the same number. Create
 * pairs the utility with a runner component: the runner enters itself in Mono when it wakes, and
 * Create only looks for one or adds one. HeaderDict is shared with the tasks, which read it
 * through GetInstance when they send. Reset undoes all of this, after which Create has to run
 * again before GetInstance gives anything.
 */
#include "net/mono_http_util.h"

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "net/lib_http_util.h"
#include "net/mono_down_task.h"
#include "net/mono_post_task.h"
#include "net/util_steps.h"

namespace Pelorin::Tools {

using Match3::Datas::PostRetryType;

void MonoHttpRunner::Awake() {
  PATCHABLE(Awake);
  // The first runner to wake keeps the slot; a second one leaves it alone while the first lives.
  if (!MonoHttpUtil::Mono) MonoHttpUtil::Mono = this;
}

void MonoHttpRunner::OnDestroy() {
  PATCHABLE(OnDestroy);
  // A duplicate that is destroyed must not clear the entry of the runner in use.
  if (MonoHttpUtil::Mono.Raw() == this) MonoHttpUtil::Mono.Reset();
}

engine::Ref<IHttpUtil> MonoHttpUtil::Create() {
  PATCHABLE_STATIC(MonoHttpUtil, Create);
  // A runner may already be in the scene without being entered in Mono, so it is looked for before
  // a second one is made.
  if (!Mono) Mono = engine::SceneObject::FindObjectOfType<MonoHttpRunner>();
  if (!Mono) {
    auto holder = engine::SceneObject::Create("MonoHttpUtil");
    holder->DontDestroyOnLoad();
    // Mono is not set here; the Awake of the new component does it.
    holder->AddComponent<MonoHttpRunner>();
  }
  // Checked apart from the runner: when only the runner was lost, the utility stays, with its
  // headers and its numbering.
  if (!_httpUtil) _httpUtil = engine::MakeRef<MonoHttpUtil>();
  return _httpUtil;
}

engine::Ref<MonoHttpUtil> MonoHttpUtil::GetInstance() {
  PATCHABLE_STATIC(MonoHttpUtil, GetInstance);
  return _httpUtil;
}

void MonoHttpUtil::Reset() {
  // Tasks are stopped while the component that runs their routines still exists.
  AMonoPostTask::StopAll();
  // The next Create makes a new utility, with no default headers and numbers from 0 again.
  _httpUtil = {};
  if (auto mono = Mono.Lock())
    if (auto holder = mono->GetSceneObject()) holder->DestroyNow();
  Mono.Reset();
}

void MonoHttpUtil::SetHeader(const std::string& name, const std::string& value) {
  PATCHABLE(SetHeader, name, value);
  // MonoPostTask reads the list at each send, so a header set now also reaches later retries of a
  // task made earlier.
  SetHeaderIn(HeaderDict, name, value);
}

void MonoHttpUtil::SetHeaders(const std::vector<std::string>& kvs) {
  PATCHABLE(SetHeaders, kvs);
  SetHeadersIn(HeaderDict, kvs);
}

engine::Ref<IPostTask> MonoHttpUtil::Post(const std::string& url,
                                          const std::map<std::string, std::string>& dict,
                                          TextAction onSuccess, CodeAction onFailure,
                                          PostRetryType postRetryType) {
  PATCHABLE(Post, url, dict, onSuccess, onFailure, postRetryType);
  // Logs the number before the call below advances it: with _seq at 7, the log line and the task
  // both get 7 and the next request 8.
  LogFormRequest(GetTimeNow(), _seq, url);
  return StartTask<MonoPostTask>(url, dict, std::move(onSuccess), std::move(onFailure), _seq++,
                                 postRetryType);
}

engine::Ref<IPostTask> MonoHttpUtil::Post(const std::string& url, const std::string& rawContent,
                                          const std::optional<std::string>& displayJson, TextAction onSuccess,
                                          CodeAction onFailure, PostRetryType postRetryType) {
  PATCHABLE(Post, url, rawContent, displayJson, onSuccess, onFailure, postRetryType);
  // displayJson goes to the log alone; the task receives only rawContent.
  LogPostRequest(GetTimeNow(), _seq, url, rawContent, displayJson);
  return StartTask<MonoPostTask>(url, BytesOf(rawContent), std::move(onSuccess), std::move(onFailure), _seq++,
                                 postRetryType);
}

engine::Ref<IPostTask> MonoHttpUtil::GetTexture(const std::string& url, const std::string& rawContent,
                                                TextureAction onSuccess, CodeAction onFailure,
                                                PostRetryType postRetryType) {
  PATCHABLE(GetTexture, url, rawContent, onSuccess, onFailure, postRetryType);
  LogTextureRequest(GetTimeNow(), _seq, url, rawContent);
  return StartTask<MonoGetTextureTask>(url, BytesOf(rawContent), std::move(onSuccess), std::move(onFailure),
                                       _seq++, postRetryType);
}

engine::Ref<IPostTask> MonoHttpUtil::DownText(const std::string& url, TextAction onSuccess,
                                              CodeAction onFailure, PostRetryType postRetryType) {
  PATCHABLE(DownText, url, onSuccess, onFailure, postRetryType);
  LogDownRequest(GetTimeNow(), _seq, url);
  // The flag selects text, so the bytes callback stays empty; DownBytes passes the reverse.
  return StartTask<MonoDownTask>(url, true, std::move(onSuccess), BytesAction(), std::move(onFailure), _seq++,
                                 postRetryType);
}

engine::Ref<IPostTask> MonoHttpUtil::DownBytes(const std::string& url, BytesAction onSuccess,
                                               CodeAction onFailure, PostRetryType postRetryType) {
  PATCHABLE(DownBytes, url, onSuccess, onFailure, postRetryType);
  LogDownRequest(GetTimeNow(), _seq, url);
  return StartTask<MonoDownTask>(url, false, TextAction(), std::move(onSuccess), std::move(onFailure), _seq++,
                                 postRetryType);
}

std::string MonoHttpUtil::GetTimeNow() {
  PATCHABLE_STATIC(MonoHttpUtil, GetTimeNow);
  return LibHttpUtil::GetTimeNow();
}

float MonoHttpUtil::GetSecondsTillNow(const DateTime& start, std::int32_t dp) {
  PATCHABLE_STATIC(MonoHttpUtil, GetSecondsTillNow, start, dp);
  return LibHttpUtil::GetSecondsTillNow(start, dp);
}

}  // namespace Pelorin::Tools
