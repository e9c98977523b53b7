// HttpService: the team calls (list, profile, members, creating and editing, joining
// and leaving, asking for and giving cards). Every one is retried with the tip.
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_calls.h"

namespace Pelorin::Match3::Services {

namespace {

using namespace requests;

// The calls in this file build their Call here, so the service is named once and only the failure
// line and the method differ. No retry policy is passed, which leaves it to Call's own default.
Call Team(const std::string& failureLine, const std::string& method) {
  return {failureLine, Val::S_TeamService, method};
}

}  // namespace

void HttpService::RequestTeamList(const engine::Ref<Datas::SGetTeamListParam>& param,
                                  Answer<Datas::TeamListData> onSuccess, CodeFailure onFail) {
  // The patch point has to stay ahead of Post, which moves the callbacks away; a patch reached
  // later would be handed moved-from ones.
  PATCHABLE(RequestTeamList, param, onSuccess, onFail);
  Post(*this, Team("RequestTeamList Error:{0}\n{1}", Val::M_getTeamList), param, std::move(onSuccess),
       std::move(onFail));
}

void HttpService::RequestTeamInfo(const engine::Ref<Datas::SCommonTeamParam>& param,
                                  Answer<Datas::TeamInfoResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestTeamInfo, param, onSuccess, onFail);
  Post(*this, Team("RequestTeamInfo Error:{0}\n{1}", Val::M_getTeamInfo), param, std::move(onSuccess),
       std::move(onFail));
}

void HttpService::RequestTeamItemsList(const engine::Ref<Datas::SCommonTeamParam>& param,
                                       Answer<Datas::SGetTeamItemsResult> onSuccess, Failure onFail) {
  PATCHABLE(RequestTeamItemsList, param, onSuccess, onFail);
  // This onFail takes no code or text, unlike the CodeFailure that RequestTeamInfo hands straight
  // on, so it goes through Nothing to fit what Post takes.
  Post(*this, Team("RequestTeamItemsList Error:{0}\n{1}", Val::M_getTeamItems), param, std::move(onSuccess),
       Nothing(std::move(onFail)));
}

void HttpService::RequestCreateTeam(const engine::Ref<Datas::SCreatTeamParam>& param,
                                    Answer<Datas::SCreateTeamResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestCreateTeam, param, onSuccess, onFail);
  Post(*this, Team("RequestCreateTeam Error:{0}\n{1}", Val::M_creatTeam), param, std::move(onSuccess),
       std::move(onFail));
}

// The record types are the same as RequestCreateTeam's, so the compiler cannot catch a mix-up:
// only Val::M_updateTeam makes this an edit and not a new team.
void HttpService::RequestUpdateTeam(const engine::Ref<Datas::SCreatTeamParam>& param,
                                    Answer<Datas::SCreateTeamResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestUpdateTeam, param, onSuccess, onFail);
  Post(*this, Team("RequestUpdateTeam Error:{0}\n{1}", Val::M_updateTeam), param, std::move(onSuccess),
       std::move(onFail));
}

void HttpService::RequestJoinTeam(const engine::Ref<Datas::SJoinTeamParam>& param,
                                  Answer<Datas::SCommonResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestJoinTeam, param, onSuccess, onFail);
  Post(*this, Team("RequestJoinTeam Error:{0}\n{1}", Val::M_joinTeam), param, std::move(onSuccess),
       std::move(onFail));
}

void HttpService::RequestLeaveTeam(Answer<Datas::SCommonResult> onSuccess, Failure onFail) {
  PATCHABLE(RequestLeaveTeam, onSuccess, onFail);
  // The caller has nothing to fill in, so a fresh SCommonParam is made for Post. That happens
  // after the patch point, so a patch gets the two callbacks and no record.
  Post(*this, Team("RequestLeaveTeam Error:{0}\n{1}", Val::M_leaveTeam),
       engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), Nothing(std::move(onFail)));
}

// The signature has no failure callback and Post gets an empty one, so a caller that waits for
// onSuccess is not told here that the request failed.
void HttpService::RequestAskHelp(const engine::Ref<Datas::SAskingForHelpParam>& param,
                                 Answer<Datas::SCommonResult> onSuccess) {
  PATCHABLE(RequestAskHelp, param, onSuccess);
  Post(*this, Team("RequestAskHelp Error:{0}\n{1}", Val::M_sendHelp), param, std::move(onSuccess), {});
}

void HttpService::RequestGiveHelp(const engine::Ref<Datas::SGiveForHelpParam>& param,
                                  Answer<Datas::SCommonResult> onSuccess) {
  // The patch point goes by the method's real name and the log line by its own spelling; the two
  // are not meant to match.
  PATCHABLE(RequestGiveHelp, param, onSuccess);
  // The log has always spelt this call so; log readers search for it.
  Post(*this, Team("RequestGiveGelp Error:{0}\n{1}", Val::M_help), param, std::move(onSuccess), {});
}

void HttpService::GetTeamHelpCard(Answer<Datas::TeamHelpCardData> onSuccess, CodeFailure onFail) {
  PATCHABLE(GetTeamHelpCard, onSuccess, onFail);
  // Kept in a variable because beforeRead has to be set before Post gets the call. Team returns a
  // new Call each time, so the hook stays with this one.
  auto call = Team("GetTeamHelpCard Error:{0}\n{1}", Val::M_getTeamHelpCard);
  // The raw offer goes to the log too, so that an offer that looks wrong can be
  // checked against what the server sent. A warning, not an error: it is no fault.
  call.beforeRead = [](const std::string& data) { PLDebug::LogWarning("s === " + data); };
  Post(*this, call, engine::MakeRef<Datas::SCommonParam>(), std::move(onSuccess), std::move(onFail));
}

}  // namespace Pelorin::Match3::Services
