// HttpService: the player calls (another player's profile, the nickname, the picture
// and name, the avatar and frame), the social-network friend list and the notices.
#include <fmt/format.h>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_social_post.h"

namespace Pelorin::Match3::Services {

namespace {

using HttpVal = Datas::Defines::HttpVal;
using SocialCalls::LogThenTell;
using SocialCalls::PostFor;
using SocialCalls::Route;
using SocialCalls::TellThenLog;

}  // namespace

void HttpService::RequestUserGeneralInfo(const engine::Ref<Datas::SOtherInfo>& param,
                                         Answer<Datas::ResultUserGeneralInfo> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestUserGeneralInfo, param, onSuccess, onFail);
  PostFor<Datas::ResultUserGeneralInfo>(
      *this, {"RequestUserGeneralInfo", HttpVal::S_UserService, HttpVal::M_getUserGeneralInfo}, *param,
      std::move(onSuccess), TellThenLog("RequestUserGeneralInfo", std::move(onFail)));
}

// The nickname and the picture live under the team service on the server.
void HttpService::ChangeNickName(const engine::Ref<Datas::SChangeNickNameParam>& param,
                                 Answer<Datas::SCommonResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(ChangeNickName, param, onSuccess, onFail);
  PostFor<Datas::SCommonResult>(
      *this, {"ChangeNickName", HttpVal::S_TeamService, HttpVal::M_getupdateNickName}, *param,
      std::move(onSuccess), TellThenLog("ChangeNickName", std::move(onFail)));
}

void HttpService::UpdateUserInfo(const engine::Ref<Datas::SUpdateUserInfoParam>& param,
                                 Answer<Datas::SCommonResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(UpdateUserInfo, param, onSuccess, onFail);
  PostFor<Datas::SCommonResult>(*this, {"UpdateUserInfo", HttpVal::S_TeamService, HttpVal::M_updateUserInfo},
                                *param, std::move(onSuccess),
                                TellThenLog("UpdateUserInfo", std::move(onFail)));
}

void HttpService::ChangeIconFlag(const engine::Ref<Datas::SIconFlagParam>& param, TextSuccess onSuccess,
                                 CodeFailure onFail) {
  PATCHABLE(ChangeIconFlag, param, onSuccess, onFail);
  SocialCalls::PostText(
      *this, {"ChangeIconFlag", HttpVal::S_UserService, HttpVal::M_modifyAvatar}, *param,
      [onSuccess = std::move(onSuccess)](const std::string& data) {
        if (onSuccess) onSuccess(data);
      },
      TellThenLog("ChangeIconFlag", std::move(onFail)));
}

void HttpService::GetFacebookFriendList(const engine::Ref<Datas::FacebookFriendsParam>& param,
                                        FriendListSuccess onSuccess, Failure onFail) {
  PATCHABLE(GetFacebookFriendList, param, onSuccess, onFail);
  // An answer that is not a list still reaches the caller, as no list: the friends
  // page then shows the player alone rather than waiting.
  auto onData = [onSuccess = std::move(onSuccess)](const std::string& data) {
    std::optional<std::vector<engine::Ref<Datas::SFriendMember>>> friends;
    try {
      if (!data.empty())
        friends = engine::FromJson<Datas::SFriendMemberList>("{\"list\":" + data + "}")->list;
    } catch (const std::exception& error) {
      ::Pelorin::Tools::PLDebug::LogError(fmt::format("GetFacebookFriendList Error:{0}", error.what()));
    }
    if (onSuccess) onSuccess(std::move(friends));
  };
  SocialCalls::PostText(
      *this, {"GetFacebookFriendList", HttpVal::S_FriendService, HttpVal::M_getFacebookFriendList}, *param,
      std::move(onData), LogThenTell("GetFacebookFriendList Error:{0}\n{1}", std::move(onFail)));
}

void HttpService::GetNoticeInfo(const engine::Ref<Datas::SNoticeInfoParam>& param, Failure onSuccess,
                                Failure onFail) {
  PATCHABLE(GetNoticeInfo, param, onSuccess, onFail);
  engine::Weak<HttpService> weak(this);
  auto fail = LogThenTell("M_listNotification Error:{0}\n{1}", std::move(onFail));
  auto onData = [weak, onSuccess = std::move(onSuccess), fail](const std::string& data) {
    auto notices = SocialCalls::ReadData<Datas::SNotificationData>("GetNoticeInfo", data);
    if (!notices) return fail(0, "the answer does not fit its record");
    // Stored first: the callback reads the new list from the service.
    if (auto self = weak.Lock()) self->NotificationInfo = *notices;
    if (onSuccess) onSuccess();
  };
  const Route route{"GetNoticeInfo", HttpVal::S_NotificationService, HttpVal::M_listNotification,
                    Datas::PostRetryType::TipRetry, HttpVal::NotificationUrl};
  SocialCalls::PostText(*this, route, *param, std::move(onData), fail);
}

}  // namespace Pelorin::Match3::Services
