/*
 * Turns the game's requests into numbered tasks. Post, GetTexture and the two Down methods share
 * one pattern: log the request, build the task that fits, and hand it to StartTask, whose result
 * the caller receives. The counter `_seq` links a log line to its task, and HeaderDict holds the
 * default headers set through SetHeader and SetHeaders. The static time helpers need no instance.
 */
#include "net/lib_http_util.h"

#include "engine/platform/rounding.h"
#include "engine/script/patch.h"
#include "net/lib_down_task.h"
#include "net/lib_http_post_task.h"
#include "net/util_steps.h"

namespace Pelorin::Tools {

// Later calls return the same object and leave its MaxRequestCount alone, since the limit is set
// only when the object is made.
engine::Ref<IHttpUtil> LibHttpUtil::Create() {
  PATCHABLE_STATIC(LibHttpUtil, Create);
  if (!_httpUtil) {
    _httpUtil = engine::MakeRef<LibHttpUtil>();
    _httpUtil->MaxRequestCount = 100;
  }
  return _httpUtil;
}

engine::Ref<LibHttpUtil> LibHttpUtil::GetInstance() {
  PATCHABLE_STATIC(LibHttpUtil, GetInstance);
  return _httpUtil;
}

// Drops just the static reference, so an object still held elsewhere lives on. The next Create
// starts afresh, with no default headers and numbering from 0.
void LibHttpUtil::Reset() { _httpUtil = {}; }

void LibHttpUtil::SetHeader(const std::string& name, const std::string& value) {
  PATCHABLE(SetHeader, name, value);
  SetHeaderIn(HeaderDict, name, value);
}

void LibHttpUtil::SetHeaders(const std::vector<std::string>& kvs) {
  PATCHABLE(SetHeaders, kvs);
  SetHeadersIn(HeaderDict, kvs);
}

engine::Ref<IPostTask> LibHttpUtil::Post(const std::string& url,
                                         const std::map<std::string, std::string>& dict, TextAction onSuccess,
                                         CodeAction onFailure, Match3::Datas::PostRetryType postRetryType) {
  PATCHABLE(Post, url, dict, onSuccess, onFailure, postRetryType);
  // Logs with `_seq` before the next statement advances it, so log and task agree: at 7 both carry
  // 7 and the following request gets 8. The other request methods depend on the same order. The
  // form fields are not passed to the log.
  LogFormRequest(GetTimeNow(), _seq, url);
  return StartTask<LibHttpPostTask>(url, dict, std::move(onSuccess), std::move(onFailure), _seq++,
                                    postRetryType);
}

engine::Ref<IPostTask> LibHttpUtil::Post(const std::string& url, const std::string& rawContent,
                                         const std::optional<std::string>& displayJson, TextAction onSuccess,
                                         CodeAction onFailure, Match3::Datas::PostRetryType postRetryType) {
  PATCHABLE(Post, url, rawContent, displayJson, onSuccess, onFailure, postRetryType);
  // The display text goes to the log alone; the task is given the bytes of `rawContent`.
  LogPostRequest(GetTimeNow(), _seq, url, rawContent, displayJson);
  return StartTask<LibHttpPostTask>(url, BytesOf(rawContent), std::move(onSuccess), std::move(onFailure),
                                    _seq++, postRetryType);
}

engine::Ref<IPostTask> LibHttpUtil::GetTexture(const std::string& url, const std::string& rawContent,
                                               TextureAction onSuccess, CodeAction onFailure,
                                               Match3::Datas::PostRetryType postRetryType) {
  PATCHABLE(GetTexture, url, rawContent, onSuccess, onFailure, postRetryType);
  LogTextureRequest(GetTimeNow(), _seq, url, rawContent);
  return StartTask<LibHttpGetTextureTask>(url, BytesOf(rawContent), std::move(onSuccess),
                                          std::move(onFailure), _seq++, postRetryType);
}

engine::Ref<IPostTask> LibHttpUtil::DownText(const std::string& url, TextAction onSuccess,
                                             CodeAction onFailure,
                                             Match3::Datas::PostRetryType postRetryType) {
  PATCHABLE(DownText, url, onSuccess, onFailure, postRetryType);
  LogDownRequest(GetTimeNow(), _seq, url);
  // The flag selects text, so the bytes callback stays empty; DownBytes passes the reverse pair.
  return StartTask<LibDownTask>(url, true, std::move(onSuccess), BytesAction(), std::move(onFailure), _seq++,
                                postRetryType);
}

engine::Ref<IPostTask> LibHttpUtil::DownBytes(const std::string& url, BytesAction onSuccess,
                                              CodeAction onFailure,
                                              Match3::Datas::PostRetryType postRetryType) {
  PATCHABLE(DownBytes, url, onSuccess, onFailure, postRetryType);
  LogDownRequest(GetTimeNow(), _seq, url);
  return StartTask<LibDownTask>(url, false, TextAction(), std::move(onSuccess), std::move(onFailure), _seq++,
                                postRetryType);
}

std::string LibHttpUtil::GetTimeNow() {
  PATCHABLE_STATIC(LibHttpUtil, GetTimeNow);
  return FormatTime(DateTime::Now());
}

std::string LibHttpUtil::FormatTime(const DateTime& time) {
  PATCHABLE_STATIC(LibHttpUtil, FormatTime, time);
  // The date type writes seven fraction digits; the log shows milliseconds.
  const std::string full = time.Format("yyyy-MM-dd_HH:mm:ss.fffffff");
  // Dropping four of the seven digits cuts and does not round: 01.9996789 becomes 01.999.
  return full.substr(0, full.size() - 4);
}

float LibHttpUtil::GetSecondsTillNow(const DateTime& start, std::int32_t dp) {
  PATCHABLE_STATIC(LibHttpUtil, GetSecondsTillNow, start, dp);
  // Converted to double before the division, which keeps the fraction of a second. The result is
  // negative when `start` lies in the future.
  const double seconds = static_cast<double>(DateTime::Now() - start) / DateTime::kTicksPerSecond;
  // Ties go to the even neighbour: with `dp` 0, 2.5 gives 2 and 3.5 gives 4.
  return static_cast<float>(engine::RoundHalfToEven(seconds, dp));
}

}  // namespace Pelorin::Tools
