// HttpService: the leaderboards of players and of teams.
#include "engine/script/patch.h"
#include "net/http_service_post.h"

namespace Pelorin::Match3::Services {

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestRankPlayersList(
    const engine::Ref<Datas::SGetPlayerRankParam>& param, PlayerRanksSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestRankPlayersList, param, onSuccess, onFail);
  if (!param) return {};
  param->type = "player";
  return PostRecord<Datas::PlayerRanksResult>(
      "RequestRankPlayersList Error:{0}\n{1}", Datas::Defines::HttpVal::S_MatchService,
      Datas::Defines::HttpVal::M_getUserRankV2, param, std::move(onSuccess), std::move(onFail),
      Datas::PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestRankTeamList(
    const engine::Ref<Datas::SGetPlayerRankParam>& param, TeamRanksSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestRankTeamList, param, onSuccess, onFail);
  if (!param) return {};
  param->type = "team";
  return PostRecord<Datas::TeamRanksResult>(
      "RequestRankTeamList Error:{0}\n{1}", Datas::Defines::HttpVal::S_MatchService,
      Datas::Defines::HttpVal::M_getUserRankV2, param, std::move(onSuccess), std::move(onFail),
      Datas::PostRetryType::TipRetry);
}

}  // namespace Pelorin::Match3::Services
