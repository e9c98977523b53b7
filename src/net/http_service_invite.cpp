// HttpService: the invitation calls (the player's invite record, the friends'
// ranking, entering a code, the invitee's and the inviter's rewards, the users who
// entered the player's code). Their failures go to the engine's log.
#include <fmt/format.h>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_social_post.h"

namespace Pelorin::Match3::Services {

namespace {

using HttpVal = Datas::Defines::HttpVal;
using Datas::PostRetryType;
using SocialCalls::LogTo;
using SocialCalls::PostFor;
using SocialCalls::Route;
using SocialCalls::TellThenLog;

Route Invite(const char* name, const std::string& method, PostRetryType retry = PostRetryType::NoExtraRetry) {
  return {name, HttpVal::S_InviteFriend, method, retry};
}

}  // namespace

void HttpService::RequestInviteFriendsCode(const engine::Ref<Datas::SCommonParam>& param,
                                           Answer<Datas::InviteFriendsCodeData> onSuccess,
                                           CodeFailure onFail) {
  PATCHABLE(RequestInviteFriendsCode, param, onSuccess, onFail);
  if (LuaLoginSyncData && LuaLoginSyncData->data) {
    // The login delivered the record: the server is not asked again.
    if (!onSuccess) return;
    if (_loginInviteSource.Lock() != LuaLoginSyncData) {
      const auto text = LuaLoginSyncData->Member("invite");
      auto read = SocialCalls::ReadData<Datas::InviteFriendsCodeData>("RequestInviteFriendsCode",
                                                                      text.value_or(std::string()));
      _loginInvite = read.value_or(nullptr);
      _loginInviteSource = LuaLoginSyncData;
    }
    return onSuccess(_loginInvite);
  }
  PostFor<Datas::InviteFriendsCodeData>(
      *this, Invite("RequestInviteFriendsCode", HttpVal::M_getUserInvite, PostRetryType::SilentRetry), *param,
      std::move(onSuccess), TellThenLog("RequestInviteFriendsCode", std::move(onFail), LogTo::EngineError));
}

void HttpService::RequestInviteFriendsRank(const engine::Ref<Datas::SInviteFriendsRankParam>& param,
                                           InviteRankSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestInviteFriendsRank, param, onSuccess, onFail);
  auto fail = TellThenLog("RequestInviteFriendsRank", std::move(onFail), LogTo::EngineWarning);
  auto onData = [onSuccess = std::move(onSuccess), fail](const std::string& data) {
    auto rank = SocialCalls::ReadData<Datas::InviteFriendsRankList>("RequestInviteFriendsRank", data, "list");
    if (!rank) return fail(0, "the answer does not fit its record");
    if (onSuccess)
      onSuccess(*rank ? (*rank)->list : std::vector<engine::Ref<Datas::InviteFriendsRankMember>>());
  };
  SocialCalls::PostText(*this, Invite("RequestInviteFriendsRank", HttpVal::M_getFriendRank), *param,
                        std::move(onData), fail);
}

void HttpService::FillInviteCodeReward1(const engine::Ref<Datas::SInviteFriendsCodeParam>& param,
                                        Answer<Datas::InviteFriendsCodeRewardData> onSuccess,
                                        CodeFailure onFail) {
  PATCHABLE(FillInviteCodeReward1, param, onSuccess, onFail);
  PostFor<Datas::InviteFriendsCodeRewardData>(
      *this, Invite("FillInviteCodeReward1", HttpVal::M_fillInvite), *param, std::move(onSuccess),
      TellThenLog("FillInviteCodeReward1", std::move(onFail), LogTo::EngineWarning));
}

void HttpService::FillInviteCodeReward2(const engine::Ref<Datas::SCommonParam>& param,
                                        Answer<Datas::SPurchaseCommodityResult> onSuccess,
                                        CodeFailure onFail) {
  PATCHABLE(FillInviteCodeReward2, param, onSuccess, onFail);
  PostFor<Datas::SPurchaseCommodityResult>(
      *this, Invite("FillInviteCodeReward2", HttpVal::M_fillInviteReward), *param, std::move(onSuccess),
      TellThenLog("FillInviteCodeReward2", std::move(onFail), LogTo::EngineError));
}

void HttpService::ReceiveInviteFriendsReward(const engine::Ref<Datas::SCommonParam>& param,
                                             Answer<Datas::InviteFriendsRewardData> onSuccess,
                                             CodeFailure onFail) {
  PATCHABLE(ReceiveInviteFriendsReward, param, onSuccess, onFail);
  PostFor<Datas::InviteFriendsRewardData>(
      *this, Invite("ReceiveInviteFriendsReward", HttpVal::M_receiveInviterReward), *param,
      std::move(onSuccess), TellThenLog("ReceiveInviteFriendsReward", std::move(onFail), LogTo::EngineError));
}

void HttpService::RequestInputMyInviteCodeFriends(const engine::Ref<Datas::SCommonParam>& param,
                                                  Answer<Datas::InputInviteCodeFriends> onSuccess,
                                                  CodeFailure onFail) {
  PATCHABLE(RequestInputMyInviteCodeFriends, param, onSuccess, onFail);
  PostFor<Datas::InputInviteCodeFriends>(
      *this, Invite("RequestInputMyInviteCodeFriends", HttpVal::M_getUserFriends), *param,
      std::move(onSuccess),
      TellThenLog("RequestInputMyInviteCodeFriends", std::move(onFail), LogTo::EngineError));
}

}  // namespace Pelorin::Match3::Services
