// HttpService: the season configuration request, and the free post of a tester's record
// to an address of its own.
#include <fmt/format.h>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/core/type_info.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Services {

using ::Pelorin::Tools::PLDebug;

// Asks for the season configuration and hands the answer to onSuccess as raw text, leaving the
// parsing to the caller. param must not be null, since it is dereferenced for both the address and
// the body.
void HttpService::FetchRemoteConfig(const engine::Ref<Datas::SRemoteConfigParam>& param,
                                    TextSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(FetchRemoteConfig, param, onSuccess, onFail);
  const std::string url =
      SetParam(*param, Datas::Defines::HttpVal::Uri, Datas::Defines::HttpVal::S_MatchMoreService,
               Datas::Defines::HttpVal::M_getMatchConfigInfo);
  PostForText("FetchRemoteConfig Error:{0}\n{1}", url, SerializeParam(*param), std::move(onSuccess),
              std::move(onFail));
}

// Unlike the other requests, the caller chooses the base address, service and method. A null param
// is replaced by an empty common record, so there is always something to build the address from.
void HttpService::TestPostUrl(const engine::Ref<Datas::SCommonParam>& param, const std::string& uri,
                              const std::string& service, const std::string& method, TextSuccess onSuccess,
                              CodeFailure onFail) {
  PATCHABLE(TestPostUrl, param, uri, service, method, onSuccess, onFail);
  const auto record = param ? param : engine::MakeRef<Datas::SCommonParam>();
  const std::string url = SetParam(*record, uri, service, method);
  // The record as its own type: a caller may pass any request record here.
  const auto* type = engine::TypeInfo::OfObject(*record);
  // A record whose type has no description is posted as an empty object, "{}".
  std::pair<std::string, std::optional<std::string>> body{
      type ? engine::WriteJson(static_cast<const engine::Object*>(record.Get()), *type) : "{}", std::nullopt};
  PLDebug::LogError(fmt::format("{0} - {1}", url, body.second.value_or("")));
  PostForText("TestPostUrl Error:{0}\n{1}", url, std::move(body), std::move(onSuccess), std::move(onFail));
}

// Shared last step of the two requests above. The answer is never read as a record, so text that
// is not valid JSON still reaches onSuccess. The post task is not returned, so callers cannot stop
// the request.
void HttpService::PostForText(const std::string& name, const std::string& url,
                              std::pair<std::string, std::optional<std::string>> body, TextSuccess onSuccess,
                              CodeFailure onFail) {
  if (!_httpUtil) {
    PLDebug::LogError(" HttpService is not Init !");
    // With no utility the caller hears at once, with code 0, before this method returns.
    if (onFail) onFail(0, "HttpService is not Init");
    return;
  }
  // `name` is the failure line, a format of the code and the text.
  auto fail = [line = name, onFail](std::int32_t code, const std::string& text) {
    // The caller hears before the line is logged. Code 500 with text "busy" logs "TestPostUrl
    // Error:500", then "busy" on the next line.
    if (onFail) onFail(code, text);
    PLDebug::LogError(fmt::format(fmt::runtime(line), code, text));
  };
  auto answer = [onSuccess](const std::string& data) {
    if (onSuccess) onSuccess(data);
  };
  _httpUtil->Post(url, body.first, body.second, std::move(answer), std::move(fail),
                  Datas::PostRetryType::TipRetry);
}

}  // namespace Pelorin::Match3::Services
