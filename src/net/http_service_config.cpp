// HttpService: the season configuration request.
#include <fmt/format.h>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Services {

using ::Pelorin::Tools::PLDebug;

void HttpService::FetchRemoteConfig(const engine::Ref<Datas::SRemoteConfigParam>& param,
                                    TextSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(FetchRemoteConfig, param, onSuccess, onFail);
  if (!_httpUtil) {
    PLDebug::LogError(" HttpService is not Init !");
    if (onFail) onFail(0, "HttpService is not Init");
    return;
  }
  const std::string url =
      SetParam(*param, Datas::Defines::HttpVal::Uri, Datas::Defines::HttpVal::S_MatchMoreService,
               Datas::Defines::HttpVal::M_getMatchConfigInfo);
  auto [body, shown] = SerializeParam(*param);
  auto fail = [onFail](std::int32_t code, const std::string& text) {
    if (onFail) onFail(code, text);
    PLDebug::LogError(fmt::format("FetchRemoteConfig Error:{}\n{}", code, text));
  };
  auto answer = [onSuccess](const std::string& data) {
    if (onSuccess) onSuccess(data);
  };
  _httpUtil->Post(url, body, shown, std::move(answer), std::move(fail), Datas::PostRetryType::TipRetry);
}

}  // namespace Pelorin::Match3::Services
