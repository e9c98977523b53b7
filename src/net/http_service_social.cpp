// HttpService: the player calls (another player's profile, the nickname, the picture
// and name, the avatar and frame), the social-network friend list and the notices.
#include <fmt/format.h>

#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_calls.h"

namespace Pelorin::Match3::Services {

namespace {

using namespace requests;

}  // namespace

void HttpService::RequestUserGeneralInfo(const engine::Ref<Datas::SOtherInfo>& param,
                                         Answer<Datas::ResultUserGeneralInfo> onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestUserGeneralInfo, param, onSuccess, onFail);
  Post(*this, {"RequestUserGeneralInfo Error:{0}\n{1}", Val::S_UserService, Val::M_getUserGeneralInfo}, param,
       std::move(onSuccess), std::move(onFail));
}

// The nickname and the picture live under the team service on the server.
void HttpService::ChangeNickName(const engine::Ref<Datas::SChangeNickNameParam>& param,
                                 Answer<Datas::SCommonResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(ChangeNickName, param, onSuccess, onFail);
  Post(*this, {"ChangeNickName Error:{0}\n{1}", Val::S_TeamService, Val::M_getupdateNickName}, param,
       std::move(onSuccess), std::move(onFail));
}

void HttpService::UpdateUserInfo(const engine::Ref<Datas::SUpdateUserInfoParam>& param,
                                 Answer<Datas::SCommonResult> onSuccess, CodeFailure onFail) {
  PATCHABLE(UpdateUserInfo, param, onSuccess, onFail);
  Post(*this, {"UpdateUserInfo Error:{0}\n{1}", Val::S_TeamService, Val::M_updateUserInfo}, param,
       std::move(onSuccess), std::move(onFail));
}

void HttpService::ChangeIconFlag(const engine::Ref<Datas::SIconFlagParam>& param, TextSuccess onSuccess,
                                 CodeFailure onFail) {
  PATCHABLE(ChangeIconFlag, param, onSuccess, onFail);
  const Call call{"ChangeIconFlag Error:{0}\n{1}", Val::S_UserService, Val::M_modifyAvatar};
  auto answer = [onSuccess = std::move(onSuccess)](const std::string& data) {
    if (onSuccess) onSuccess(data);
  };
  Send(*this, call, param, std::move(answer), FailureStep(call, std::move(onFail)), PostRetryType::TipRetry);
}

void HttpService::GetFacebookFriendList(const engine::Ref<Datas::FacebookFriendsParam>& param,
                                        FriendListSuccess onSuccess, Failure onFail) {
  PATCHABLE(GetFacebookFriendList, param, onSuccess, onFail);
  Call call{"GetFacebookFriendList Error:{0}\n{1}", Val::S_FriendService, Val::M_getFacebookFriendList};
  call.logFirst = true;
  // An answer that is not a list still reaches the caller, as no list: the friends
  // page then shows the player alone rather than waiting.
  auto answer = [onSuccess = std::move(onSuccess)](const std::string& data) {
    std::optional<std::vector<engine::Ref<Datas::SFriendMember>>> friends;
    try {
      if (auto read = ReadAnswer<Datas::SFriendMemberList>(data, "GetFacebookFriendList", "list"))
        friends = read->list;
    } catch (const std::exception& error) {
      PLDebug::LogError(fmt::format("GetFacebookFriendList Error:{0}", error.what()));
    }
    if (onSuccess) onSuccess(std::move(friends));
  };
  Send(*this, call, param, std::move(answer), FailureStep(call, Nothing(std::move(onFail))),
       PostRetryType::TipRetry);
}

void HttpService::GetNoticeInfo(const engine::Ref<Datas::SNoticeInfoParam>& param, Failure onSuccess,
                                Failure onFail) {
  PATCHABLE(GetNoticeInfo, param, onSuccess, onFail);
  Call call{"M_listNotification Error:{0}\n{1}", Val::S_NotificationService, Val::M_listNotification};
  call.logFirst = true;
  call.base = Val::NotificationUrl;
  engine::Weak<HttpService> weak(this);
  auto stored = [weak, onSuccess = std::move(onSuccess)](engine::Ref<Datas::SNotificationData> notices) {
    // Stored first: the callback reads the new list from the service.
    if (auto self = weak.Lock()) self->NotificationInfo = notices;
    if (onSuccess) onSuccess();
  };
  Post<Datas::SNotificationData>(*this, call, param, std::move(stored), Nothing(std::move(onFail)));
}

}  // namespace Pelorin::Match3::Services
