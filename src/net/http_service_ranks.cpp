// HttpService: the leaderboards of players and of teams.
#include "engine/script/patch.h"
#include "net/http_service_calls.h"

namespace Pelorin::Match3::Services {

// Both leaderboards post to the same service and method; only the type set in the record differs,
// so this value decides which ranking is asked for.
engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestRankPlayersList(
    const engine::Ref<Datas::SGetPlayerRankParam>& param, PlayerRanksSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestRankPlayersList, param, onSuccess, onFail);
  // Without a record nothing is posted: the caller gets an empty task and neither callback runs.
  if (!param) return {};
  param->type = "player";
  return requests::Post(*this,
                        {"RequestRankPlayersList Error:{0}\n{1}", requests::Val::S_MatchService,
                         requests::Val::M_getUserRankV2},
                        param, std::move(onSuccess), std::move(onFail));
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestRankTeamList(
    const engine::Ref<Datas::SGetPlayerRankParam>& param, TeamRanksSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestRankTeamList, param, onSuccess, onFail);
  if (!param) return {};
  // Written into the caller's own record over any type it held, so a record used earlier for the
  // player ranking can be passed here again.
  param->type = "team";
  return requests::Post(
      *this,
      {"RequestRankTeamList Error:{0}\n{1}", requests::Val::S_MatchService, requests::Val::M_getUserRankV2},
      param, std::move(onSuccess), std::move(onFail));
}

}  // namespace Pelorin::Match3::Services
