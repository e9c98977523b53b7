// HttpService: the daily mode's state.
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_calls.h"

namespace Pelorin::Match3::Services {

// Sends an empty common record. An answer without data calls onSuccess with a null record, so
// callers must check it; unreadable data goes to onFail with code 0.
void HttpService::RequestSpecialUnlockInfo(SpecialUnlockSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestSpecialUnlockInfo, onSuccess, onFail);
  requests::Post(
      *this,
      {"获取特殊模式 Error:{0}\n{1}", requests::Val::S_MatchService, requests::Val::M_getSpecialUnlockInfo},
      engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

}  // namespace Pelorin::Match3::Services
