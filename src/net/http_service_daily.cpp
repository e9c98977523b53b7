// HttpService: the daily mode's state.
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_post.h"

namespace Pelorin::Match3::Services {

void HttpService::RequestSpecialUnlockInfo(SpecialUnlockSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestSpecialUnlockInfo, onSuccess, onFail);
  PostRecord<Datas::RSpecialUnlock>("获取特殊模式 Error:{0}\n{1}", Datas::Defines::HttpVal::S_MatchService,
                                    Datas::Defines::HttpVal::M_getSpecialUnlockInfo,
                                    engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess),
                                    std::move(onFail), Datas::PostRetryType::NoExtraRetry);
}

}  // namespace Pelorin::Match3::Services
