#include "net/mono_http_util.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "net/http_log_redaction.h"
#include "net/lib_http_util.h"
#include "net/mono_down_task.h"
#include "net/mono_post_task.h"

namespace Pelorin::Tools {

using Match3::Datas::PostRetryType;

void MonoHttpRunner::Awake() {
  PATCHABLE(Awake);
  if (!MonoHttpUtil::Mono) MonoHttpUtil::Mono = this;
}

void MonoHttpRunner::OnDestroy() {
  PATCHABLE(OnDestroy);
  if (MonoHttpUtil::Mono.Raw() == this) MonoHttpUtil::Mono.Reset();
}

engine::Ref<IHttpUtil> MonoHttpUtil::Create() {
  PATCHABLE_STATIC(MonoHttpUtil, Create);
  if (!Mono) Mono = engine::SceneObject::FindObjectOfType<MonoHttpRunner>();
  if (!Mono) {
    auto holder = engine::SceneObject::Create("MonoHttpUtil");
    holder->DontDestroyOnLoad();
    holder->AddComponent<MonoHttpRunner>();
  }
  if (!_httpUtil) _httpUtil = engine::MakeRef<MonoHttpUtil>();
  return _httpUtil;
}

engine::Ref<MonoHttpUtil> MonoHttpUtil::GetInstance() {
  PATCHABLE_STATIC(MonoHttpUtil, GetInstance);
  return _httpUtil;
}

void MonoHttpUtil::Reset() {
  AMonoPostTask::StopAll();
  _httpUtil = {};
  if (auto mono = Mono.Lock())
    if (auto holder = mono->GetSceneObject()) holder->DestroyNow();
  Mono.Reset();
}

void MonoHttpUtil::SetHeader(const std::string& name, const std::string& value) {
  PATCHABLE(SetHeader, name, value);
  auto same = std::ranges::find_if(HeaderDict, [&](const auto& header) { return header.first == name; });
  if (same != HeaderDict.end())
    same->second = value;
  else
    HeaderDict.emplace_back(name, value);
}

void MonoHttpUtil::SetHeaders(const std::vector<std::string>& kvs) {
  PATCHABLE(SetHeaders, kvs);
  if (kvs.empty()) return HeaderDict.clear();
  if (kvs.size() % 2 != 0)
    return PLDebug::LogError("SetHeaders Error! headerString count is not multiple of 2");
  for (std::size_t i = 0; i < kvs.size(); i += 2) SetHeader(kvs[i], kvs[i + 1]);
}

template <class TTask, class... Args>
engine::Ref<IPostTask> MonoHttpUtil::Start(Args&&... args) {
  auto task = engine::MakeRef<TTask>(std::forward<Args>(args)...);
  task->Execute();
  return task;
}

engine::Ref<IPostTask> MonoHttpUtil::Post(const std::string& url,
                                          const std::map<std::string, std::string>& dict,
                                          TextAction onSuccess, CodeAction onFailure,
                                          PostRetryType postRetryType) {
  PATCHABLE(Post, url, dict, onSuccess, onFailure, postRetryType);
  PLDebug::Log(fmt::format("<HTTPRequest>Time->{0}~SEQ->{1}\n{2}", GetTimeNow(), _seq, url));
  return Start<MonoPostTask>(url, dict, std::move(onSuccess), std::move(onFailure), _seq++, postRetryType);
}

engine::Ref<IPostTask> MonoHttpUtil::Post(const std::string& url, const std::string& rawContent,
                                          const std::optional<std::string>& displayJson, TextAction onSuccess,
                                          CodeAction onFailure, PostRetryType postRetryType) {
  PATCHABLE(Post, url, rawContent, displayJson, onSuccess, onFailure, postRetryType);
  // As on the library transport: secrets masked, a body meant for enciphering never shown.
  const std::string shown = displayJson ? HttpLogRedaction::Redact(*displayJson) : std::string();
  const std::string body = displayJson ? std::string() : HttpLogRedaction::Redact(rawContent);
  PLDebug::Log(
      fmt::format("<HTTPRequest>Time->{0}~SEQ->{1}\n{2}\n{3}\n{4}", GetTimeNow(), _seq, url, shown, body));
  return Start<MonoPostTask>(url, std::vector<std::uint8_t>(rawContent.begin(), rawContent.end()),
                             std::move(onSuccess), std::move(onFailure), _seq++, postRetryType);
}

engine::Ref<IPostTask> MonoHttpUtil::GetTexture(const std::string& url, const std::string& rawContent,
                                                TextureAction onSuccess, CodeAction onFailure,
                                                PostRetryType postRetryType) {
  PATCHABLE(GetTexture, url, rawContent, onSuccess, onFailure, postRetryType);
  PLDebug::Log(fmt::format("<HTTPRequest_Texture>Time->{0}~SEQ->{1}\n{2}\n{3}", GetTimeNow(), _seq, url,
                           HttpLogRedaction::Redact(rawContent)));
  return Start<MonoGetTextureTask>(url, std::vector<std::uint8_t>(rawContent.begin(), rawContent.end()),
                                   std::move(onSuccess), std::move(onFailure), _seq++, postRetryType);
}

engine::Ref<IPostTask> MonoHttpUtil::DownText(const std::string& url, TextAction onSuccess,
                                              CodeAction onFailure, PostRetryType postRetryType) {
  PATCHABLE(DownText, url, onSuccess, onFailure, postRetryType);
  PLDebug::Log(fmt::format("<HTTPRequest_Down>Time->{0}~SEQ->{1}\n{2}", GetTimeNow(), _seq, url));
  return Start<MonoDownTask>(url, true, std::move(onSuccess), BytesAction(), std::move(onFailure), _seq++,
                             postRetryType);
}

engine::Ref<IPostTask> MonoHttpUtil::DownBytes(const std::string& url, BytesAction onSuccess,
                                               CodeAction onFailure, PostRetryType postRetryType) {
  PATCHABLE(DownBytes, url, onSuccess, onFailure, postRetryType);
  PLDebug::Log(fmt::format("<HTTPRequest_Down>Time->{0}~SEQ->{1}\n{2}", GetTimeNow(), _seq, url));
  return Start<MonoDownTask>(url, false, TextAction(), std::move(onSuccess), std::move(onFailure), _seq++,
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
