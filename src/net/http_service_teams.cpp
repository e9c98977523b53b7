// HttpService: the team calls (list, profile, members, creating and editing, joining
// and leaving, asking for and giving cards). Every one is retried with the tip.
#include <fmt/format.h>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_social_post.h"

namespace Pelorin::Match3::Services {

namespace {

using HttpVal = Datas::Defines::HttpVal;
using SocialCalls::PostFor;
using SocialCalls::Route;
using SocialCalls::TellThenLog;

Route Team(const char* name, const std::string& method) { return {name, HttpVal::S_TeamService, method}; }

}  // namespace

void HttpService::RequestTeamList(const engine::Ref<Datas::SGetTeamListParam>& param,
                                  Answer<Datas::TeamListData> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestTeamList, param, onSuccess, onFail);
  PostFor<Datas::TeamListData>(*this, Team("RequestTeamList", HttpVal::M_getTeamList), *param,
                               std::move(onSuccess), TellThenLog("RequestTeamList", std::move(onFail)));
}

void HttpService::RequestTeamInfo(const engine::Ref<Datas::SCommonTeamParam>& param,
                                  Answer<Datas::TeamInfoResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestTeamInfo, param, onSuccess, onFail);
  PostFor<Datas::TeamInfoResult>(*this, Team("RequestTeamInfo", HttpVal::M_getTeamInfo), *param,
                                 std::move(onSuccess), TellThenLog("RequestTeamInfo", std::move(onFail)));
}

void HttpService::RequestTeamItemsList(const engine::Ref<Datas::SCommonTeamParam>& param,
                                       Answer<Datas::SGetTeamItemsResult> onSuccess, Failure onFail) {
  PATCHABLE(RequestTeamItemsList, param, onSuccess, onFail);
  PostFor<Datas::SGetTeamItemsResult>(*this, Team("RequestTeamItemsList", HttpVal::M_getTeamItems), *param,
                                      std::move(onSuccess),
                                      TellThenLog("RequestTeamItemsList", std::move(onFail)));
}

void HttpService::RequestCreateTeam(const engine::Ref<Datas::SCreatTeamParam>& param,
                                    Answer<Datas::SCreateTeamResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestCreateTeam, param, onSuccess, onFail);
  PostFor<Datas::SCreateTeamResult>(*this, Team("RequestCreateTeam", HttpVal::M_creatTeam), *param,
                                    std::move(onSuccess),
                                    TellThenLog("RequestCreateTeam", std::move(onFail)));
}

void HttpService::RequestUpdateTeam(const engine::Ref<Datas::SCreatTeamParam>& param,
                                    Answer<Datas::SCreateTeamResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestUpdateTeam, param, onSuccess, onFail);
  PostFor<Datas::SCreateTeamResult>(*this, Team("RequestUpdateTeam", HttpVal::M_updateTeam), *param,
                                    std::move(onSuccess),
                                    TellThenLog("RequestUpdateTeam", std::move(onFail)));
}

void HttpService::RequestJoinTeam(const engine::Ref<Datas::SJoinTeamParam>& param,
                                  Answer<Datas::SCommonResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestJoinTeam, param, onSuccess, onFail);
  PostFor<Datas::SCommonResult>(*this, Team("RequestJoinTeam", HttpVal::M_joinTeam), *param,
                                std::move(onSuccess), TellThenLog("RequestJoinTeam", std::move(onFail)));
}

void HttpService::RequestLeaveTeam(Answer<Datas::SCommonResult> onSuccess, Failure onFail) {
  PATCHABLE(RequestLeaveTeam, onSuccess, onFail);
  PostFor<Datas::SCommonResult>(*this, Team("RequestLeaveTeam", HttpVal::M_leaveTeam), Datas::SCommonParam(),
                                std::move(onSuccess), TellThenLog("RequestLeaveTeam", std::move(onFail)));
}

void HttpService::RequestAskHelp(const engine::Ref<Datas::SAskingForHelpParam>& param,
                                 Answer<Datas::SCommonResult> onSuccess) {
  PATCHABLE(RequestAskHelp, param, onSuccess);
  PostFor<Datas::SCommonResult>(*this, Team("RequestAskHelp", HttpVal::M_sendHelp), *param,
                                std::move(onSuccess), TellThenLog("RequestAskHelp", CodeFailure()));
}

void HttpService::RequestGiveHelp(const engine::Ref<Datas::SGiveForHelpParam>& param,
                                  Answer<Datas::SCommonResult> onSuccess) {
  PATCHABLE(RequestGiveHelp, param, onSuccess);
  // The log has always spelt this call so; log readers search for it.
  PostFor<Datas::SCommonResult>(*this, Team("RequestGiveHelp", HttpVal::M_help), *param, std::move(onSuccess),
                                TellThenLog("RequestGiveGelp Error:{0}\n{1}", CodeFailure()));
}

void HttpService::GetTeamHelpCard(Answer<Datas::TeamHelpCardData> onSuccess, CodeFailure onFail) {
  PATCHABLE(GetTeamHelpCard, onSuccess, onFail);
  auto fail = TellThenLog("GetTeamHelpCard", std::move(onFail));
  auto onData = [onSuccess = std::move(onSuccess), fail](const std::string& data) {
    // The raw offer goes to the log too, so that an offer that looks wrong can be
    // checked against what the server sent. A warning, not an error: it is no fault.
    ::Pelorin::Tools::PLDebug::LogWarning("s === " + data);
    auto cards = SocialCalls::ReadData<Datas::TeamHelpCardData>("GetTeamHelpCard", data);
    if (!cards) return fail(0, "the answer does not fit its record");
    if (onSuccess) onSuccess(*cards);
  };
  SocialCalls::PostText(*this, Team("GetTeamHelpCard", HttpVal::M_getTeamHelpCard), Datas::SCommonParam(),
                        std::move(onData), fail);
}

}  // namespace Pelorin::Match3::Services
